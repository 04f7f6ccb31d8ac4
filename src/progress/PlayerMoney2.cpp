/*
 * Shows the balance held in moneyAmount and leaves the loading, saving and adding to WalletStore.
 * A change runs in one order: add, save, show, then sound.
 */
#include "progress/PlayerMoney2.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "progress/WalletStore.h"

void PlayerMoney2::Awake() {
    Load();
    Show();
}

void PlayerMoney2::Load() {
    WalletStore::Load(moneyAmount);
}

void PlayerMoney2::Save() {
    WalletStore::Save(moneyAmount);
}

void PlayerMoney2::DumpState(DumpFields& out) const {
    out.emplace_back("moneyAmount", std::to_string(moneyAmount));
    out.emplace_back("digestMatches", WalletStore::StoredPairMatches() ? "true" : "false");
}

void PlayerMoney2::Show() {
    if (!moneyTxt) return;
    moneyTxt->text = std::to_string(moneyAmount);
}

// The reload also replaces moneyAmount, so a following AddMoney starts from the balance just read.
int PlayerMoney2::GetMoney() {
    Load();
    return moneyAmount;
}

void PlayerMoney2::AddMoney(int money) {
    moneyAmount = WalletStore::Add(moneyAmount, money);
    Save();
    Show();
    Sfx();
}

void PlayerMoney2::Sfx() {
    if (!moneySfx) return;
    if (!audioSource) {
        audioSource = GetComponent<engine::AudioSource>();
        if (!audioSource) {
            auto& added = gameObject().AddComponent<engine::AudioSource>();
            added.playOnAwake = false;  // it sounds for money only, not when the object wakes again
            audioSource = added;
        }
    }
    // Set before each play, since a source found on the object may hold another clip.
    audioSource->clip = moneySfx;
    audioSource->Play();
}
