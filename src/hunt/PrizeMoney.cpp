#include "hunt/PrizeMoney.h"

#include <algorithm>

#include "platform/render/MeshRenderer.h"
#include "progress/PlayerMoney.h"
#include "progress/Prefs.h"

namespace {

engine::MeshRenderer* RendererOf(const engine::Ref<engine::Transform>& t) {
    return t ? t->GetComponent<engine::MeshRenderer>() : nullptr;
}

}  // namespace

void PrizeMoney::Awake() {
    const engine::PrefStore* store = Prefs::Store();
    const bool stored = store && store->HasKey(key);
    if (stored) moneyPack = store->GetString(key);
    // A level that gained packs since the last run: the new ones are still there.
    if (!stored || moneyPack.size() < pack.size()) {
        moneyPack.resize(std::max(moneyPack.size(), pack.size()), '1');
        Store();
    }
    for (size_t i = 0; i < pack.size(); ++i) {
        if (moneyPack[i] != '0' || !pack[i]) continue;
        if (engine::MeshRenderer* r = RendererOf(pack[i])) r->SetEnabled(false);
        pack[i]->gameObject().SetActive(false);
    }
}

void PrizeMoney::GoldFind() {
    if (money) {
        // The level's other wallet (the controller's, for kills) pays into the same stored
        // balance: add to what is stored, not to this wallet's copy from the level's start.
        money->LoadMoney();
        money->AddMoney(prizeAmount, false);
    }
    // A pack whose renderer is off has been picked up, this time or earlier.
    for (size_t i = 0; i < pack.size(); ++i) {
        const engine::MeshRenderer* r = RendererOf(pack[i]);
        if (r && !r->enabled() && moneyPack[i] == '1') moneyPack[i] = '0';
    }
    Store();
}

void PrizeMoney::Store() const {
    if (engine::PrefStore* store = Prefs::Store()) store->SetString(key, moneyPack);
}
