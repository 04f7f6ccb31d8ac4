#include "garage/DailyBonus.h"

#include <fmt/format.h>

#include "garage/GarageController.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/system/Clock.h"
#include "platform/ui/Text.h"
#include "progress/PrefKeys.h"
#include "progress/Prefs.h"

engine::DateTime DailyBonus::Now() {
    if (auto* clock = engine::Engine::Current().GetService<engine::Clock>()) return clock->Now();
    return engine::Clock::SystemNow();
}

std::string DailyBonus::Format(int64_t seconds) {
    if (seconds < 0) seconds = 0;
    // Whole hours, not the hours past a day: the wait is at most a day, and a fresh one
    // reads 24:00:00 rather than 00:00:00.
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

void DailyBonus::Awake() {
    engine::PrefStore* store = Prefs::Store();
    const std::string key = PrefKeys::ColorState(carNum, colorNum);
    if (store && store->HasKey(key) && store->GetInt(key, -1) == 0) {
        isWorked = false;
        engine::Debug::Log("1");
    }
}

void DailyBonus::Start() {
    if (isWorked) CheckDailyBonus();
}

void DailyBonus::PlayerBuyedCar() {
    isWorked = true;
    CheckDailyBonus();
}

void DailyBonus::CheckDailyBonus() {
    dateNow = dateLate = Now();
    const std::string key = PrefKeys::LastPlayTime(carNum, colorNum);
    engine::PrefStore* store = Prefs::Store();
    if (!store) return;
    if (!store->HasKey(key)) {
        dateLate = dateNow.AddSeconds(kWait);
        store->SetString(key, dateLate.ToString());
        return;
    }
    // Unreadable text counts as a moment already passed: the colour opens on the next frame
    // (the clock shows whole seconds, so "now" itself would wait for the next one).
    if (auto stored = engine::DateTime::Parse(store->GetString(key, "")))
        dateLate = *stored;
    else
        dateLate = dateNow.AddSeconds(-1);
    // A clock put back (or a moment written by a clock running ahead) would leave more than
    // a day to wait; the wait is never longer than a day from now. The moment only ever
    // moves nearer, so putting the clock back never opens the colour early either.
    if ((dateLate - dateNow).seconds > kWait) {
        dateLate = dateNow.AddSeconds(kWait);
        store->SetString(key, dateLate.ToString());
    }
}

void DailyBonus::Update() {
    if (!isWorked) return;
    const engine::DateTime now = Now();
    // A clock put back while the countdown shows is caught at once, not on the next visit.
    if ((dateLate - now).seconds > kWait) CheckDailyBonus();
    const std::string text = Format((dateLate - now).seconds);
    // The clock moves by whole seconds: the labels change once a second.
    if (text != formattedTime) {
        formattedTime = text;
        if (timer) timer->text = text;
        if (timer2) timer2->text = text;
    }
    if (dateLate < now) {
        if (auto* garage = engine::Engine::Current().FindObjectOfType<GarageController>())
            garage->OpenedTimeColor();
        isWorked = false;
    }
}

void DailyBonus::DumpState(DumpFields& out) const {
    out.emplace_back("isWorked", isWorked ? "true" : "false");
    out.emplace_back("dateLate", dateLate.ToString());
    out.emplace_back("formattedTime", formattedTime);
}
