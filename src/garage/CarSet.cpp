/*
 * Runs the showroom page from two indices on the same object: the car being browsed and the car
 * chosen. Stepping and buying end in UpdateCarStatus, which shows the one car, then works out the
 * buy and select buttons, then the paint panel. CheckCarLock leaves the shown car's locker in
 * carLocker, and the buy handlers work on that, so it has to run after each change of the browsed
 * index. Awake must fetch both indices before Start places the browsed one.
 */
#include "garage/CarSet.h"

#include "garage/AvailableColors.h"
#include "garage/CarColor.h"
#include "garage/CarLocker.h"
#include "garage/ColorButtons.h"
#include "garage/CurrentObjectIndex.h"
#include "garage/GarageController2.h"
#include "garage/LockersColor.h"
#include "garage/SelectedObjectIndex.h"
#include "platform/ui/Text.h"
#include "progress/PlayerMoney2.h"

namespace {
void SetActive(const engine::Ref<engine::GameObject>& o, bool active) {
    if (o) o->SetActive(active);
}
}  // namespace

void CarSet::Awake() {
    currentObjectIndex = GetComponent<CurrentObjectIndex>();
    selectedObjectIndex = GetComponent<SelectedObjectIndex>();
}

void CarSet::Start() {
    // A stored choice past the end of the list (a car taken out) shows the default car.
    if (currentObjectIndex && selectedObjectIndex)
        currentObjectIndex->SetValue(std::max(0, selectedObjectIndex->ValueFor(Count())));
    UpdateCarStatus();
}

engine::GameObject* CarSet::Shown() const {
    if (!currentObjectIndex) return nullptr;
    const int i = currentObjectIndex->Value();
    // An empty list or an index outside it gives null, which callers treat as a page without a
    // car.
    return i >= 0 && i < Count() ? cars[static_cast<size_t>(i)].get() : nullptr;
}

void CarSet::OnBtnNext() {
    if (currentObjectIndex) currentObjectIndex->NextValue(Count());
    UpdateCarStatus();
}

void CarSet::OnBtnPrev() {
    if (currentObjectIndex) currentObjectIndex->PrevValue(Count());
    UpdateCarStatus();
}

void CarSet::OnBtnBuy() {
    if (!carLocker || !GarageController2::Instance || !GarageController2::Instance->money) return;
    // Having exactly the price is enough: 500 in the wallet buys a car at 500, while 501 opens the
    // dialog.
    if (GarageController2::Instance->money->GetMoney() < carLocker->CarPrice()) {
        SetActive(GarageController2::Instance->dialogNoMoney, true);
        return;
    }
    OnBtnBuyOk();
}

void CarSet::OnBtnBuyOk() {
    if (!carLocker || !GarageController2::Instance || !GarageController2::Instance->money) return;
    GarageController2::Instance->money->AddMoney(-carLocker->CarPrice());
    carLocker->SetCarIsUnlocked(true);
    OnBtnSelect();
    // Refreshing last lets the page read the new unlocked flag and the new choice, so the select
    // button stays hidden and the paint panel can open.
    UpdateCarStatus();
}

void CarSet::OnBtnSelect() {
    if (selectedObjectIndex && currentObjectIndex) selectedObjectIndex->SetValue(currentObjectIndex->Value());
    SetActive(buttonSelect, false);
}

void CarSet::RefreshState() {
    UpdateCarStatus();
}

void CarSet::UpdateCarStatus() {
    ShowCar();
    CheckCarLock();
    SetCarColor();
}

void CarSet::ShowCar() {
    // Every car is switched, not just the previous one, so it doesn't matter which were active
    // before.
    const int shown = currentObjectIndex ? currentObjectIndex->Value() : 0;
    for (int i = 0; i < Count(); ++i)
        SetActive(cars[static_cast<size_t>(i)], i == shown);
}

void CarSet::CheckCarLock() {
    // Both buttons start hidden and at most one comes back: buy for a locked car, select for a
    // usable one. A car without a locker counts as usable.
    SetActive(buttonSelect, false);
    SetActive(buttonBuy, false);
    engine::GameObject* car = Shown();
    carLocker = car ? car->GetComponent<CarLocker>() : nullptr;
    bool buying = false;
    if (carLocker) {
        carLocker->LoadStatus();
        if (!carLocker->carIsUnlocked) {
            buying = true;
            SetActive(buttonBuy, true);
            if (labelPrice) labelPrice->text = std::to_string(carLocker->CarPrice());
        }
    }
    // Browsing car 2 while car 0 is chosen offers select; browsing car 0 itself does not.
    if (!buying && selectedObjectIndex && currentObjectIndex)
        SetActive(buttonSelect, selectedObjectIndex->Value() != currentObjectIndex->Value());
}

void CarSet::SetCarColor() {
    engine::GameObject* panel = nullptr;
    if (colorButtons && colorButtons->transform().parent())
        panel = &colorButtons->transform().parent()->gameObject();
    // The panel is hidden ahead of the early returns below, so a locked car or one without a
    // CarColor never keeps the previous car's panel.
    if (panel) panel->SetActive(false);
    engine::GameObject* car = Shown();
    carColor = car ? car->GetComponent<CarColor>() : nullptr;
    availableColors = car ? car->GetComponent<AvailableColors>() : nullptr;
    if (!carColor) return;
    if (CarLocker* locker = car->GetComponent<CarLocker>()) {
        locker->LoadStatus();
        if (!locker->carIsUnlocked) return;
    }
    if (panel) panel->SetActive(true);
    if (colorButtons) colorButtons->PaintBtns(*carColor);
    if (colorLockers && availableColors) colorLockers->SetLockers(*availableColors);
}

void CarSet::DumpState(DumpFields& out) const {
    out.emplace_back("shown", std::to_string(currentObjectIndex ? currentObjectIndex->Value() : -1));
}
