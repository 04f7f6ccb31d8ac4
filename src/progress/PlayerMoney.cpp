#include "progress/PlayerMoney.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "progress/WalletStore.h"

void PlayerMoney::Start() {
    if (withSound) {
        gameObject().AddComponent<engine::AudioSource>();
        // The first sound player takes the clip, which may be one the object already had.
        engine::AudioSource* player = GetComponent<engine::AudioSource>();
        // A build without the sound simply stays silent.
        player->clip =
            engine::AudioClip::FindAsset(clickSound).empty() ? nullptr : engine::AudioClip::Load(clickSound);
        player->playOnAwake = false;
    }
    LoadMoney();
}

void PlayerMoney::LoadMoney() {
    WalletStore::Load(money);
    ShowMoney();
}

void PlayerMoney::SaveMoney() {
    WalletStore::Save(money);
}

void PlayerMoney::AddMoney(int money, bool sound) {
    this->money = WalletStore::Add(this->money, money);
    SaveMoney();
    ShowMoney();
    if (withSound && sound) {
        if (auto* player = GetComponent<engine::AudioSource>()) player->Play();
    }
}

void PlayerMoney::ShowMoney() {
    if (!moneyTxt) return;
    moneyTxt->text = std::to_string(money);
}
