/*
 * Keeps an index in the preference store and treats the store as the truth: Value and ValueFor
 * load again before they answer, and SetValue saves at once. Without a store the reads give the
 * default.
 */
#include "garage/SelectedObjectIndex.h"

#include <fmt/format.h>

#include "platform/engine/Debug.h"
#include "progress/Prefs.h"

void SelectedObjectIndex::Awake() {
    Load();
}

void SelectedObjectIndex::Load() {
    engine::PrefStore* store = Prefs::Store();
    mValue = store ? store->GetInt(key, defaultValue) : defaultValue;
}

void SelectedObjectIndex::Save() {
    if (engine::PrefStore* store = Prefs::Store()) store->SetInt(key, mValue);
}

int SelectedObjectIndex::Value() {
    Load();
    return mValue;
}

void SelectedObjectIndex::SetValue(int value) {
    mValue = value;
    Save();
}

int SelectedObjectIndex::ValueFor(int count) {
    Load();
    if (mValue >= 0 && mValue < count) return mValue;
    const int stored = mValue;
    // With 3 entries, a stored 5 and a default of 0 the result is 0; with an empty list nothing
    // fits and it is -1.
    mValue = defaultValue >= 0 && defaultValue < count ? defaultValue : -1;
    // The stored entry is left alone: a later version may bring the list back to length.
    engine::Debug::LogWarning(fmt::format(
        "SelectedObjectIndex: index {} under \"{}\" is outside a list of {}; using {}", stored, key, count,
        mValue >= 0 ? fmt::format("the default {}", mValue) : std::string("nothing")));
    return mValue;
}
