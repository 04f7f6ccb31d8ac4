// The garage's shared services: the wallet and the no-money dialog that the showroom and
// the weapon rack use, the free coins paid for a watched rewarded video, and the page open.
// Reached through `Instance`; the latest one created wins.
#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

class PlayerMoney2;

class GarageController2 : public engine::Behaviour {
public:
    enum class State { None = 0, Car = 1, Person = 2, Weapon = 3 };

    static inline engine::Ref<GarageController2> Instance;  // the loaded garage's; a destroyed one reads null

    // Authored with the scene.
    engine::Ref<engine::GameObject> freeCoins;      // the free-coins dialog
    engine::Ref<engine::GameObject> dialogNoMoney;  // shown when the wallet cannot pay a price
    int freeCoinsReward = 1000;                     // money for one watched free-coins video

    State CurrentState() const { return currentState; }
    void SetCurrentState(State s) { currentState = s; }

    void OnBtnFreeCoins();    // shows the free-coins dialog
    void OnBtnOkFreeCoins();  // its yes button: a rewarded video, or the coins at once without ads
    void MoneyReward();

    void Awake() override;
    void DumpState(DumpFields& out) const override;

    // ---- run time ----
    engine::Ref<PlayerMoney2> money;  // the wallet on this object
    State currentState = State::None;
};
