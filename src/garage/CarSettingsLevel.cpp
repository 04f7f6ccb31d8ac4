#include "garage/CarSettingsLevel.h"

#include "garage/GarageController.h"
#include "garage/LockList.h"
#include "platform/engine/Engine.h"
#include "platform/render/MeshRenderer.h"
#include "progress/PrefKeys.h"
#include "progress/Prefs.h"

void CarSettingsLevel::Start() {
    isMenu = engine::Engine::Current().FindObjectOfType<GarageController>() != nullptr;
    if (isMenu) {
        // The newer garage's list under the same key; a first visit stores it locked but
        // for the default colour, as that garage would.
        locked = LockList::Load(PrefKeys::ColorSet(carId), static_cast<int>(colors.size()), defaultColor);
        if (defaultColor >= 0 && static_cast<size_t>(defaultColor) < locked.size())
            locked[static_cast<size_t>(defaultColor)] = false;
    }
    engine::PrefStore* store = Prefs::Store();
    Paint(store ? store->GetInt(PrefKeys::CarColor(carId), defaultColor) : defaultColor);
}

void CarSettingsLevel::Paint(int num) {
    // A stored colour the car no longer has paints nothing rather than reading past the list.
    if (num < 0 || static_cast<size_t>(num) >= colors.size()) return;
    for (const auto& part : colorableParts)
        if (part)
            if (auto* r = part->GetComponent<engine::MeshRenderer>())
                r->material().SetColor(colorName, colors[static_cast<size_t>(num)]);
}

void CarSettingsLevel::SetColor(int num) {
    Paint(num);
    if (num < 0 || static_cast<size_t>(num) >= colors.size()) return;
    if (engine::PrefStore* store = Prefs::Store()) store->SetInt(PrefKeys::CarColor(carId), num);
}

void CarSettingsLevel::OpenedRewardColor(int num) {
    SetColor(num);
    if (num >= 0 && static_cast<size_t>(num) < locked.size()) locked[static_cast<size_t>(num)] = false;
    LockList::Save(PrefKeys::ColorSet(carId), locked);
}
