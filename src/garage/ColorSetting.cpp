#include "garage/ColorSetting.h"

#include <fmt/format.h>

#include "garage/DailyBonus.h"
#include "garage/GarageGUIController.h"
#include "garage/LockList.h"
#include "platform/engine/Engine.h"
#include "platform/render/MeshRenderer.h"
#include "platform/system/Analytics.h"
#include "platform/ui/Image.h"
#include "progress/PrefArrays.h"
#include "progress/PrefKeys.h"
#include "progress/Prefs.h"

namespace {

GarageGUIController* MainGui() {
    engine::GameObject* main = engine::Engine::Current().FindWithTag("MAIN");
    return main ? main->GetComponent<GarageGUIController>() : nullptr;
}

void Open(const engine::Ref<engine::GameObject>& dialog) {
    if (dialog) dialog->SetActive(true);
}

}  // namespace

CarColorClass* ColorSetting::Entry(int num) {
    if (num < 0 || static_cast<size_t>(num) >= carColorEntity.size()) return nullptr;
    return &carColorEntity[static_cast<size_t>(num)];
}

void ColorSetting::OnEnable() {
    engine::PrefStore* store = Prefs::Store();
    colorNum = store ? store->GetInt(PrefKeys::CarColor(carNum), 0) : 0;
    // A stored colour past the list (one the car no longer has) falls back to the first.
    if (!Entry(colorNum)) colorNum = 0;
    if (CarColorClass* e = Entry(colorNum)) {
        carMaterial = e->carMaterials;
        carColor = e->carColors;
        PaintCar();
    }
    for (auto& e : carColorEntity)
        if (e.colorBtns) e.colorBtns->color = {e.carColors.r, e.carColors.g, e.carColors.b, btnOpacity};
    // A colour the newer garage unlocked (its per-car list) counts as opened here too.
    const std::vector<bool> newer = PrefArrays::GetBoolArray(PrefKeys::ColorSet(carNum));
    for (size_t k = 0; k < carColorEntity.size(); ++k) {
        CarColorClass& e = carColorEntity[k];
        const std::string key = PrefKeys::ColorState(carNum, static_cast<int>(k));
        int s = store && store->HasKey(key) ? store->GetInt(key, -1) : -1;
        if (s < 0 && k < newer.size() && !newer[k]) s = 0;
        // Only the four states mean anything; another stored number keeps the authored one.
        if (s >= 0 && s <= static_cast<int>(ColorState::ClosedByMoney))
            e.colorState = static_cast<ColorState>(s);
        // The badge shows what choosing the colour will do: a colour that paints at once
        // wears none, whether its openness was stored or authored.
        if (e.color_lock)
            e.color_lock->SetActive(e.colorState == ColorState::ClosedByAds ||
                                    e.colorState == ColorState::ClosedByTime);
    }
}

void ColorSetting::PaintCar() {
    for (const auto& part : colorableParts) {
        if (!part) continue;
        auto* r = part->GetComponent<engine::MeshRenderer>();
        if (!r) continue;
        if (carMaterial && !r->HasOwnMaterial()) r->sharedMaterial = carMaterial;
        r->material().SetColor(colorName, carColor);
    }
    PrefArrays::SetColor(PrefKeys::CarColor2(carNum), carColor);
}

void ColorSetting::SetColor(int num) {
    CarColorClass* e = Entry(num);
    if (!e) return;  // a button past the list
    colorNum = num;  // kept even when locked, so an unlock opens this colour
    if (e->colorState == ColorState::ClosedByTime) {
        if (auto* gui = MainGui()) Open(gui->dialogTimeRemain);
        return;
    }
    if (e->colorState == ColorState::ClosedByAds) {
        if (auto* gui = MainGui()) Open(gui->dialogShowVideo);
        return;
    }
    carMaterial = e->carMaterials;
    carColor = e->carColors;
    PaintCar();
    if (engine::PrefStore* store = Prefs::Store()) store->SetInt(PrefKeys::CarColor(carNum), colorNum);
    if (auto* a = engine::Engine::Current().GetService<engine::Analytics>())
        a->CustomEvent(fmt::format("Set Car Color {} for Car {}", colorNum, carNum));
}

void ColorSetting::OpenedRewardColor() {
    CarColorClass* e = Entry(colorNum);
    if (!e) return;
    if (engine::PrefStore* store = Prefs::Store()) store->SetInt(PrefKeys::ColorState(carNum, colorNum), 0);
    if (e->color_lock) e->color_lock->SetActive(false);
    e->colorState = ColorState::Opened;
    // The newer garage keeps its locks per car in one list: open the colour there too, so
    // the two garages never disagree about it.
    const std::string listKey = PrefKeys::ColorSet(carNum);
    std::vector<bool> list = LockList::Load(listKey, static_cast<int>(carColorEntity.size()), 0);
    if (static_cast<size_t>(colorNum) < list.size() && list[static_cast<size_t>(colorNum)]) {
        list[static_cast<size_t>(colorNum)] = false;
        LockList::Save(listKey, list);
    }
}

void ColorSetting::OpenedTimeColor() {
    if (auto* timer = GetComponent<DailyBonus>()) colorNum = timer->colorNum;
    OpenedRewardColor();
}

void ColorSetting::DumpState(DumpFields& out) const {
    out.emplace_back("colorNum", std::to_string(colorNum));
    std::string states;
    for (const auto& e : carColorEntity)
        states += std::to_string(static_cast<int>(e.colorState));
    out.emplace_back("colorStates", states);
}
