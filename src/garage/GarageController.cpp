/*
 * Runs the car shop around two numbers: curCarIndex, the car on show, and selCarIndex, the car
 * chosen for the levels. Buttons change these numbers and then call ShowCar, which switches the
 * car objects and refreshes the price, buttons and colour locks from the shown car's components.
 * Buying and selecting also write to the store, so Start can restore the choice on the next load.
 * Paint calls go to the shown car, and rewards come back later through callbacks.
 */
#include "garage/GarageController.h"

#include <fmt/format.h>

#include "garage/CarLocked.h"
#include "garage/CarSettingsLevel.h"
#include "garage/ColorSetting.h"
#include "garage/GarageGUIController.h"
#include "garage/LockList.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/system/Analytics.h"
#include "platform/ui/Text.h"
#include "progress/PlayerMoney.h"
#include "progress/PrefArrays.h"
#include "progress/PrefKeys.h"
#include "progress/Prefs.h"
#include "services/AdsManager.h"

void GarageController::Awake() {
    Instance = this;
    engine::PrefStore* store = Prefs::Store();
    if (!store) return;
    // Rewritten on each load, so even an empty store has one usable car; a colour state of 0 means
    // open.
    store->SetInt(PrefKeys::CarOpen(0), 1);  // the first car is always owned
    for (int k = 0; k < 4; ++k)
        store->SetInt(PrefKeys::ColorState(0, k), 0);  // and its first four colours open
}

void GarageController::Start() {
    guiController = GetComponent<GarageGUIController>();
    money = GetComponent<PlayerMoney>();
    engine::PrefStore* store = Prefs::Store();
    selCarIndex = store ? store->GetInt(PrefKeys::SelectedCarIndex, 0) : 0;
    // A stored choice past the car list (a list that became shorter) shows the first car.
    if (selCarIndex < 0 || selCarIndex >= CarCount()) {
        if (CarCount() > 0)
            engine::Debug::LogWarning(
                fmt::format("GarageController: selected car {} is not in a list of {}; showing 0",
                            selCarIndex, CarCount()));
        selCarIndex = 0;
    }
    // The garage opens on the chosen car, and from here the two numbers part as the player
    // browses.
    curCarIndex = selCarIndex;
    ShowCar(curCarIndex);
}

// Hides every car before showing one, so an index outside the list leaves none visible. The lock
// and colour refresh read curCarIndex rather than the argument, so callers set it first.
void GarageController::ShowCar(int index) {
    for (const auto& car : cars)
        if (car) car->SetActive(false);
    if (index >= 0 && index < CarCount() && cars[static_cast<size_t>(index)])
        cars[static_cast<size_t>(index)]->SetActive(true);
    CheckCarLock();
    RefreshColorSet();
}

// Null when the number is outside the list, the slot is empty or the car has no such component;
// callers must test for it.
CarLocked* GarageController::ShownRecord() const {
    if (curCarIndex < 0 || curCarIndex >= CarCount()) return nullptr;
    const auto& car = cars[static_cast<size_t>(curCarIndex)];
    return car ? car->GetComponent<CarLocked>() : nullptr;
}

CarSettingsLevel* GarageController::ShownSettings() const {
    if (curCarIndex < 0 || curCarIndex >= CarCount()) return nullptr;
    const auto& car = cars[static_cast<size_t>(curCarIndex)];
    return car ? car->GetComponent<CarSettingsLevel>() : nullptr;
}

ColorSetting* GarageController::ShownColorSetting() const {
    if (curCarIndex < 0 || curCarIndex >= CarCount()) return nullptr;
    const auto& car = cars[static_cast<size_t>(curCarIndex)];
    return car ? car->GetComponent<ColorSetting>() : nullptr;
}

// The car's own carLocked flag is the starting point and the store can only open it: a car
// authored as unlocked stays so without a stored key. A car without a record leaves the price and
// buttons as they were.
void GarageController::CheckCarLock() {
    CarLocked* record = ShownRecord();
    if (!record) return;
    if (record->carLocked && PrefArrays::GetBool(PrefKeys::CarOpen(curCarIndex), false))
        record->carLocked = false;
    if (record->carLocked) {
        if (price) price->text = std::to_string(record->carPrice);
        if (btnSelect) btnSelect->SetActive(false);
        if (btnBuy) btnBuy->SetActive(true);
    } else {
        // The chosen car offers nothing to press: with car 2 selected, Select shows on an owned
        // car 1 but not on car 2.
        if (btnSelect) btnSelect->SetActive(curCarIndex != selCarIndex);
        if (btnBuy) btnBuy->SetActive(false);
    }
}

void GarageController::OnBtnNext() {
    if (CarCount() == 0) return;
    // Wraps past the end: with 3 cars, 2 + 1 reaches the count and gives 0.
    curCarIndex = curCarIndex + 1 >= CarCount() ? 0 : curCarIndex + 1;
    ShowCar(curCarIndex);
}

void GarageController::OnBtnPrev() {
    if (CarCount() == 0) return;
    // Wraps the other way: with 3 cars, stepping back from 0 gives 2.
    curCarIndex = curCarIndex <= 0 ? CarCount() - 1 : curCarIndex - 1;
    ShowCar(curCarIndex);
}

void GarageController::OnBtnBuy() {
    CarLocked* record = ShownRecord();
    if (!record || !money || !record->carLocked) return;  // nothing to sell twice
    // Money equal to the price is enough: 1000 buys a car at 1000, 999 does not.
    if (money->money < record->carPrice) return;
    PlayerBuyCar();
}

// Takes the price without testing the balance or the lock, which OnBtnBuy does before calling it.
// The bought car also becomes the selected one.
void GarageController::PlayerBuyCar() {
    CarLocked* record = ShownRecord();
    if (!record || !money) return;
    money->AddMoney(-record->carPrice, false);
    PrefArrays::SetBool(PrefKeys::CarOpen(curCarIndex), true);
    record->carLocked = false;
    selCarIndex = curCarIndex;
    if (engine::PrefStore* store = Prefs::Store()) store->SetInt(PrefKeys::SelectedCarIndex, curCarIndex);
    // Comes after the flag and both numbers are set, so the refresh hides Buy and Select together.
    ShowCar(curCarIndex);
    if (auto* a = engine::Engine::Current().GetService<engine::Analytics>())
        a->CustomEvent("Player Buy Car " + std::to_string(curCarIndex));
}

void GarageController::OnBtnSelect() {
    // Only an owned car goes to the levels; the button is hidden for the others anyway.
    if (CarLocked* record = ShownRecord(); record && record->carLocked) return;
    selCarIndex = curCarIndex;
    if (engine::PrefStore* store = Prefs::Store()) store->SetInt(PrefKeys::SelectedCarIndex, curCarIndex);
    ShowCar(curCarIndex);
}

void GarageController::SelectCar(int num) {
    if (num < 0 || num >= CarCount()) return;
    curCarIndex = num;
    OnBtnSelect();
}

void GarageController::OnBtnFreeCoins() {
    if (!AdsManager::Instance) return;
    // The coins are added only when the reward callback runs, not on the press.
    AdsManager::Instance->ShowAdsReward(RewardCallback(*this, &GarageController::FreeCoinsReward));
}

void GarageController::FreeCoinsReward() {
    if (money) money->AddMoney(freeCoinsReward, false);
}

void GarageController::RefreshColorSet() {
    CarSettingsLevel* settings = ShownSettings();
    if (!settings) return;
    // More icons than the car has colours: the extra ones hide rather than read past its list.
    LockList::ShowOverlays(colorLocker, &settings->locked);
}

void GarageController::SetColor(int num) {
    if (CarSettingsLevel* settings = ShownSettings()) settings->SetColor(num);
}

void GarageController::UnlockColor(int num) {
    if (CarLocked* record = ShownRecord(); record && record->carLocked) return;
    // Kept in a field because the reward callback takes no argument and runs after this method has
    // returned.
    colorToUnlock = num;
    if (AdsManager::Instance)
        AdsManager::Instance->ShowAdsReward(RewardCallback(*this, &GarageController::OpenedRewardColor));
}

void GarageController::OpenedRewardColor() {
    // The range check covers only the icon list, which may be shorter than the car's colours; the
    // car still gets the number.
    if (colorToUnlock >= 0 && colorToUnlock < static_cast<int>(colorLocker.size()))
        if (const auto& icon = colorLocker[static_cast<size_t>(colorToUnlock)]) icon->SetActive(false);
    if (CarSettingsLevel* settings = ShownSettings()) settings->OpenedRewardColor(colorToUnlock);
}

// Called by DailyBonus when its countdown runs out. The time dialog then has nothing left to
// count, so it closes if it is open.
void GarageController::OpenedTimeColor() {
    if (ColorSetting* paint = ShownColorSetting()) paint->OpenedTimeColor();
    if (guiController && guiController->dialogTimeRemain && guiController->dialogTimeRemain->activeSelf())
        guiController->dialogTimeRemain->SetActive(false);
}

void GarageController::DumpState(DumpFields& out) const {
    out.emplace_back("curCarIndex", std::to_string(curCarIndex));
    out.emplace_back("selCarIndex", std::to_string(selCarIndex));
}
