/*
 * Holds a car's chosen colour number, moves it to and from the preference store and pushes the
 * matching list colour to the renderers. Awake builds the key first, since Load and Save both use
 * it. SetColor without saving changes only memory and paint, which lets RestorePaint bring back
 * the stored choice by loading again.
 */
#include "garage/CarColor.h"

#include <fmt/format.h>

#include "platform/engine/Debug.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "progress/PrefKeys.h"
#include "progress/Prefs.h"

void CarColor::Awake() {
    key = PrefKeys::CarColor(carIndex);
    engine::PrefStore* store = Prefs::Store();
    const bool stored = store && store->HasKey(key);
    Load();
    // Only a missing key is filled in with the default. A stored number that Load rejected stays
    // in the store as it was.
    if (!stored) Save();
    Paint();
}

void CarColor::Load() {
    engine::PrefStore* store = Prefs::Store();
    carColorNum = store ? store->GetInt(key, defaultColor) : defaultColor;
    // A stored colour the car no longer has (its list became shorter) would paint nothing.
    if (carColorNum < 0 || carColorNum >= Count()) {
        engine::Debug::LogWarning(
            fmt::format("CarColor: colour {} under \"{}\" is outside a list of {}; using {}", carColorNum,
                        key, Count(), defaultColor));
        carColorNum = defaultColor;
    }
}

void CarColor::Save() {
    if (engine::PrefStore* store = Prefs::Store()) store->SetInt(key, carColorNum);
}

void CarColor::Paint() {
    // SetColor passes its number on unchecked, so this test keeps 7 in a list of 5 from indexing
    // past the end. An empty list also stops here.
    if (carColorNum < 0 || carColorNum >= Count()) return;
    const engine::Color& c = carColors[static_cast<size_t>(carColorNum)];
    for (const auto& r : rends)
        if (r) r->material().SetColor(engine::Material::kMaskColor, c);
}

void CarColor::SetColor(int num, bool save) {
    carColorNum = num;
    if (save) Save();
    Paint();
}

void CarColor::RestorePaint() {
    Load();
    Paint();
}

void CarColor::DumpState(DumpFields& out) const {
    out.emplace_back("carIndex", std::to_string(carIndex));
    out.emplace_back("carColorNum", std::to_string(carColorNum));
    if (carColorNum >= 0 && carColorNum < Count()) {
        const engine::Color& c = carColors[static_cast<size_t>(carColorNum)];
        out.emplace_back("paint", fmt::format("[{:.3f}, {:.3f}, {:.3f}]", c.r, c.g, c.b));
    }
}
