/*
 * Publishes itself as the shared instance, takes the wallet from its own object and pays
 * freeCoinsReward into it once the dialog's offer is accepted, through a rewarded video or at once
 * without an ads manager.
 */
#include "garage/GarageController2.h"

#include "garage/LockList.h"
#include "progress/PlayerMoney2.h"

void GarageController2::Awake() {
    Instance = this;
    money = GetComponent<PlayerMoney2>();
}

void GarageController2::OnBtnFreeCoins() {
    if (freeCoins) freeCoins->SetActive(true);
}

void GarageController2::OnBtnOkFreeCoins() {
    LockList::RewardedVideo(*this, [this] { MoneyReward(); });
}

void GarageController2::MoneyReward() {
    if (money) money->AddMoney(freeCoinsReward);
}

void GarageController2::DumpState(DumpFields& out) const {
    out.emplace_back("currentState", std::to_string(static_cast<int>(currentState)));
}
