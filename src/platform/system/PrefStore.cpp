/*
 * Keeps all preferences in a hash map that answers every read, with SQLite touched only when
 * opening and when committing. Open fills the map from the file. Setters and deletes then change
 * map entries and list them in `dirty`, while DeleteAll sets `wipeAll`. Commit replays the wipe
 * and then the listed entries in one transaction, and Settle clears the pending state only once
 * that has succeeded. Without a database the same path runs, but Commit goes straight to Settle.
 */
#include "platform/system/PrefStore.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <system_error>

#include <fmt/format.h>

#include "platform/engine/Debug.h"
#include "platform/system/PrefDatabase.h"
#include "platform/system/SaveFile.h"

namespace engine {

const char* PrefKindName(PrefKind kind) {
    switch (kind) {
        case PrefKind::Int:
            return "int";
        case PrefKind::Float:
            return "float";
        case PrefKind::Text:
            return "text";
    }
    // Reached only by a value outside the three enumerators.
    return "int";
}

PrefStore::PrefStore() = default;

PrefStore::~PrefStore() {
    // The members are still alive while this body runs, so the map and the database can be used;
    // the result is dropped, as no later commit could retry.
    Commit();
}

std::unique_ptr<PrefStore> PrefStore::OpenInMemory() {
    return std::make_unique<PrefStore>();
}

std::unique_ptr<PrefStore> PrefStore::Open(const std::filesystem::path& dataDir) {
    auto store = std::make_unique<PrefStore>();
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (ec) {
        Debug::LogError("prefs: cannot create " + dataDir.string() + ": " + ec.message() +
                        "; progress will not be kept this run");
        // `db` is still null here, which is what makes the store memory only; the other early
        // returns rely on the same.
        return store;
    }
    const auto file = dataDir / "prefs.sqlite";
    // A FIFO or a device at the name would hang the first read for ever; the journal files
    // the database opens beside it as well.
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        auto part = file;
        part += suffix;
        if (std::string problem = SaveFile::NotRegular(part); !problem.empty()) {
            Debug::LogError("prefs: " + part.string() + " " + problem +
                            "; progress will not be kept this run");
            return store;
        }
    }
    SaveFile::CreatePrivate(file);
    const auto keep = [&](std::string key, PrefValue value) {
        // Loaded entries start live, clean and stored, so the first change to one goes out as an
        // UPDATE.
        store->slots.insert_or_assign(std::move(key), Slot{std::move(value), true, false, true});
    };
    store->db = PrefDatabase::Open(file);
    if (!store->db) {
        if (std::filesystem::exists(file, ec) && PrefDatabase::ReadSnapshot(file, keep))
            Debug::Log("prefs: read " + std::to_string(store->slots.size()) + " entries from " +
                       file.string() + " without write access");
        return store;
    }
    const bool read = store->db->ReadAll(keep);
    // Rows read before the error stay usable and the database stays open. A key that was not
    // reached has no slot, so setting it later goes through INSERT OR REPLACE.
    if (!read)
        Debug::LogError("prefs: cannot read every entry of " + store->db->File().string() + " (" +
                        store->db->LastError() + ")");
    return store;
}

// A deleted entry stays in the map until the next commit, so `live` has to be tested as well. The
// pointer leads into the slot and shows later changes to it.
const PrefValue* PrefStore::Find(std::string_view key) const {
    const auto it = slots.find(key);
    return it != slots.end() && it->second.live ? &it->second.value : nullptr;
}

bool PrefStore::HasKey(std::string_view key) const {
    return Find(key) != nullptr;
}

int PrefStore::GetInt(std::string_view key, int defaultValue) const {
    const PrefValue* value = Find(key);
    const int32_t* stored = value ? std::get_if<int32_t>(value) : nullptr;
    return stored ? *stored : defaultValue;
}

float PrefStore::GetFloat(std::string_view key, float defaultValue) const {
    return GetFloat(key, defaultValue, -std::numeric_limits<float>::max(), std::numeric_limits<float>::max());
}

float PrefStore::GetFloat(std::string_view key, float defaultValue, float min, float max) const {
    const PrefValue* value = Find(key);
    const float* stored = value ? std::get_if<float>(value) : nullptr;
    if (!stored) return defaultValue;
    // NaN fails both tests; an infinity or an edited value fails one.
    if (*stored >= min && *stored <= max) return *stored;
    // The stored value is left as it is, so every such read warns again. For example, 1e39 in the
    // file is loaded as infinity, fails the upper test and gives the default, which is not itself
    // checked against the range.
    Debug::LogWarning(fmt::format("prefs: '{}' holds {}, not a number from {} to {}; using {}", key, *stored,
                                  min, max, defaultValue));
    return defaultValue;
}

std::string PrefStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const PrefValue* value = Find(key);
    const std::string* stored = value ? std::get_if<std::string>(value) : nullptr;
    return stored ? *stored : std::string(defaultValue);
}

// Callers must then set the value and call MarkDirty. Reviving a deleted slot keeps its `stored`
// and `dirty` flags: delete then set within one frame leaves a single listing, written as an
// update if the row exists.
PrefStore::Slots::value_type& PrefStore::Touch(std::string_view key) {
    auto it = slots.find(key);
    if (it == slots.end()) it = slots.emplace(std::string(key), Slot{}).first;
    it->second.live = true;
    return *it;
}

void PrefStore::MarkDirty(Slots::value_type& entry) {
    // One listing per entry is enough, since Commit reads the latest value; Settle also depends on
    // it, because a second listing of an erased entry would dangle.
    if (entry.second.dirty) return;
    entry.second.dirty = true;
    dirty.push_back(&entry);
}

// The game writes at every change, often the same value again; those cost nothing.
void PrefStore::SetInt(std::string_view key, int value) {
    const PrefValue* old = Find(key);
    // The kind is tested first because std::get throws on a mismatch; int 5 over float 5 therefore
    // counts as a change.
    if (old && std::holds_alternative<int32_t>(*old) && std::get<int32_t>(*old) == value) return;
    auto& entry = Touch(key);
    entry.second.value = int32_t{value};
    MarkDirty(entry);
}

void PrefStore::SetFloat(std::string_view key, float value) {
    const PrefValue* old = Find(key);
    // Bitwise: -0 over 0 is a change, the same NaN again is not.
    if (old && std::holds_alternative<float>(*old) &&
        std::bit_cast<uint32_t>(std::get<float>(*old)) == std::bit_cast<uint32_t>(value))
        return;
    auto& entry = Touch(key);
    entry.second.value = value;
    MarkDirty(entry);
}

void PrefStore::SetString(std::string_view key, std::string_view value) {
    const PrefValue* old = Find(key);
    if (old && std::holds_alternative<std::string>(*old) && std::get<std::string>(*old) == value) return;
    auto& entry = Touch(key);
    if (auto* text = std::get_if<std::string>(&entry.second.value))
        text->assign(value);  // reuses the old text's buffer
    else
        entry.second.value.emplace<std::string>(value);
    MarkDirty(entry);
}

void PrefStore::DeleteKey(std::string_view key) {
    const auto it = slots.find(key);
    if (it == slots.end() || !it->second.live) return;
    it->second.live = false;
    // Frees a long text at once instead of holding it until the commit.
    it->second.value = int32_t{0};
    MarkDirty(*it);
}

void PrefStore::DeleteAll() {
    slots.clear();
    // These pointers lead into the nodes just destroyed, so both containers must be emptied
    // together.
    dirty.clear();
    wipeAll = true;
}

bool PrefStore::Commit() {
    if (!HasPendingChanges()) return true;
    if (!db) {
        Settle();
        return true;
    }
    // In key order the B-tree is walked once from left to right instead of hopping about,
    // which is what a frame that rewrites thousands of entries needs.
    if (dirty.size() > 16)
        std::sort(dirty.begin(), dirty.end(),
                  [](const auto* a, const auto* b) { return a->first < b->first; });
    bool ok = db->Begin();
    // The wipe goes first because `dirty` holds only changes made after it. DeleteAll followed by
    // SetInt("a", 5) must end with one row; the other order would delete it.
    if (ok && wipeAll) ok = db->DeleteAll();
    for (size_t i = 0; ok && i < dirty.size(); ++i) {
        const auto& [key, slot] = *dirty[i];
        // Deleting a key that never reached the file matches no row and still succeeds.
        ok = slot.live ? db->Write(key, slot.value, slot.stored) : db->Delete(key);
    }
    if (ok) ok = db->Commit();
    if (!ok) {
        // Rollback does not touch LastError, so Failed still logs the original cause. `dirty` and
        // `wipeAll` are unchanged, and the next commit repeats the whole set.
        db->Rollback();
        return Failed();
    }
    Settle();
    if (failing) {
        failing = false;
        Debug::Log("prefs: saving to " + db->File().string() + " works again");
    }
    return true;
}

void PrefStore::Settle() {
    for (Slots::value_type* entry : dirty) {
        if (entry->second.live) {
            entry->second.dirty = false;
            entry->second.stored = true;
        } else {
            slots.erase(slots.find(entry->first));  // frees only that node; the rest stay put
        }
    }
    dirty.clear();
    wipeAll = false;
}

// Sixty failing frames in a row give one log line; Commit clears `failing` on the next success.
bool PrefStore::Failed() {
    if (!failing) {
        failing = true;
        Debug::LogError("prefs: cannot save to " + db->File().string() + " (" + db->LastError() +
                        "); keeping the changes and trying again");
    }
    return false;
}

std::vector<PrefStore::Entry> PrefStore::Entries() const {
    std::vector<Entry> out;
    out.reserve(slots.size());
    for (const auto& [key, slot] : slots)
        if (slot.live) out.push_back({key, KindOf(slot.value), slot.value});
    // The map has no useful order of its own, so sorting makes the output repeatable.
    std::sort(out.begin(), out.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
    return out;
}

}  // namespace engine
