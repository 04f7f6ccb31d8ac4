// Counts down to the opening of one timed colour of a car of the single-screen garage: the
// colour opens by itself a day after the player first met it. The opening moment is kept as
// local date-and-time text under "LastPlayTime_" car "_" colour; the time left shows in two
// labels. It counts only while its car is shown.
#pragma once

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"
#include "platform/system/DateTime.h"

namespace engine {
class Text;
}

class DailyBonus : public engine::Behaviour {
public:
    static constexpr int64_t kWait = 86400;  // seconds from the first meeting to the opening

    // Authored with the car.
    int carNum = 0;
    int colorNum = 0;
    engine::Ref<engine::Text> timer, timer2;

    void CheckDailyBonus();  // reads the opening moment, or sets it a day ahead
    void PlayerBuyedCar();   // runs the countdown again

    // "HH:MM:SS" of a span; a span below zero shows as zero.
    static std::string Format(int64_t seconds);
    static engine::DateTime Now();  // the game's clock, or the device's without one

    void Awake() override;
    void Start() override;
    void Update() override;
    void DumpState(DumpFields& out) const override;

    // ---- run time ----
    engine::DateTime dateNow, dateLate;
    std::string formattedTime;
    bool isWorked = true;
};
