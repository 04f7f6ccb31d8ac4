/*
 * Writes turn a value into an integer or a PrefBlock text and hand it to the store; bool and bool
 * array reads go the other way. Each call asks Prefs for the store afresh, so none is cached here.
 * Decoding problems arrive as a PrefBlock::Problem and become log lines here.
 */
#include "progress/PrefArrays.h"

#include <string>

#include "platform/engine/Debug.h"
#include "progress/PrefBlock.h"
#include "progress/Prefs.h"

namespace {

void Corrupt(std::string_view key) {
    engine::Debug::LogError("Corrupt preference file for " + std::string(key));
}

}  // namespace

bool PrefArrays::SetBool(std::string_view key, bool value) {
    engine::PrefStore* store = Prefs::Store();
    if (!store) return false;
    store->SetInt(key, value ? 1 : 0);
    return true;
}

bool PrefArrays::GetBool(std::string_view key, bool defaultValue) {
    engine::PrefStore* store = Prefs::Store();
    if (!store) return defaultValue;
    // The default goes in as 1 or 0 so one comparison serves both cases; a stored 7 reads as false
    // even when the default is true.
    return store->GetInt(key, defaultValue ? 1 : 0) == 1;
}

bool PrefArrays::SetBoolArray(std::string_view key, const std::vector<bool>& entries) {
    engine::PrefStore* store = Prefs::Store();
    if (!store) return false;
    store->SetString(key, PrefBlock::EncodeBoolArray(entries));
    return true;
}

std::vector<bool> PrefArrays::GetBoolArray(std::string_view key) {
    engine::PrefStore* store = Prefs::Store();
    if (!store || !store->HasKey(key)) return {};
    // A damaged entry is reported and read as empty; it stays as it is in the store, so
    // nothing is lost that a later fix could recover.
    PrefBlock::BoolArray decoded = PrefBlock::DecodeBoolArray(store->GetString(key));
    switch (decoded.problem) {
        case PrefBlock::Problem::None:
            break;
        case PrefBlock::Problem::Damaged:
            Corrupt(key);
            break;
        case PrefBlock::Problem::NotABoolArray:
            engine::Debug::LogError(std::string(key) + " is not a boolean array");
            break;
    }
    // Both problem cases carry no entries, so after logging they end in an empty result.
    return std::move(decoded.entries);
}

std::vector<bool> PrefArrays::GetBoolArray(std::string_view key, bool defaultValue, int size) {
    engine::PrefStore* store = Prefs::Store();
    // A damaged array under the key comes back empty, not filled with defaults.
    if (store && store->HasKey(key)) return GetBoolArray(key);
    // A negative size becomes 0 first, since casting -1 to size_t would ask for an enormous
    // vector.
    return std::vector<bool>(static_cast<size_t>(size > 0 ? size : 0), defaultValue);
}

bool PrefArrays::SetColor(std::string_view key, const engine::Color& colour) {
    engine::PrefStore* store = Prefs::Store();
    if (!store) return false;
    store->SetString(key, PrefBlock::EncodeColor(colour));
    return true;
}
