#include "garage/PersonItem.h"

#include <fmt/format.h>

#include "platform/engine/Debug.h"
#include "progress/Prefs.h"

void PersonItem::Awake() {
    Load();
    Show();
}

void PersonItem::Load() {
    engine::PrefStore* store = Prefs::Store();
    const bool stored = store && store->HasKey(key);
    mValue = stored ? store->GetInt(key, defaultValue) : defaultValue;
    // An item number the list no longer has (the list became shorter) would dress the figure
    // in nothing: it wears the item open from the start instead.
    if (stored && (mValue < 0 || mValue >= Count())) {
        engine::Debug::LogWarning(fmt::format("{}: item {} under \"{}\" is outside a list of {}; using {}",
                                              TypeName(), mValue, key, Count(), defaultItem));
        mValue = defaultItem;
    }
}

void PersonItem::Save() {
    if (engine::PrefStore* store = Prefs::Store()) store->SetInt(key, mValue);
}

void PersonItem::Restore() {
    Load();
    Show();
}

void PersonItem::Show() {
    if (mValue >= 0 && mValue < Count()) Wear(mValue);
}

void PersonItem::Set(int num, bool save) {
    mValue = num;
    if (save) Save();
    Show();
}

void PersonItem::DumpState(DumpFields& out) const {
    out.emplace_back("mValue", std::to_string(mValue));
}
