// The preference store: typed values by string key, read from memory, written to
// `prefs.sqlite` in the data directory. Every change of a frame lands in one transaction at
// the end of that frame (and at Save, scene load and quit), so a crash loses at most the
// last frame and never keeps half of it: the money and its digest are written together.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/Service.h"
#include "platform/system/PrefValue.h"

namespace engine {

class PrefDatabase;

class PrefStore : public Service {
public:
    struct Entry {
        std::string key;
        PrefKind kind;
        PrefValue value;
    };

    PrefStore();            // memory only: nothing ever reaches a file (tests that need no disk)
    ~PrefStore() override;  // commits what is still pending
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    // `prefs.sqlite` in dataDir, created with the folder if missing. Never null: when no file
    // can be had the store runs from memory and says so in the log.
    static std::unique_ptr<PrefStore> Open(const std::filesystem::path& dataDir);
    static std::unique_ptr<PrefStore> OpenInMemory();

    // A getter of another kind than the stored one answers its default.
    bool HasKey(std::string_view key) const;
    const PrefValue* Value(std::string_view key) const { return Find(key); }  // null when missing
    int GetInt(std::string_view key) const { return GetInt(key, 0); }
    int GetInt(std::string_view key, int defaultValue) const;
    // A stored float outside [min, max] (an infinity or NaN with no range) answers the default
    // with a warning: an edited setting must not make the camera NaN.
    float GetFloat(std::string_view key, float defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue, float min, float max) const;
    std::string GetString(std::string_view key) const { return GetString(key, {}); }
    std::string GetString(std::string_view key, std::string_view defaultValue) const;

    // Setting one kind replaces whatever kind was stored under the key.
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    void Save() { Commit(); }  // the game's forced flush
    // Writes every change since the last commit in one transaction. On failure the changes
    // stay in memory and pending, and the next commit tries again; false until then.
    bool Commit();

    std::vector<Entry> Entries() const;  // every stored entry, sorted by key (headless dump)
    bool HasPendingChanges() const { return wipeAll || !dirty.empty(); }
    bool IsPersistent() const { return db != nullptr; }

    ServicePhase Phase() const override { return ServicePhase::EndOfFrame; }
    void Run(float /*dt*/) override { Commit(); }
    void OnSceneLoad() override { Commit(); }
    void OnQuit() override { Commit(); }

private:
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
    };
    struct Slot {
        PrefValue value;
        bool live = true;     // false: deleted in memory, the row still to be removed
        bool dirty = false;   // listed in `dirty`
        bool stored = false;  // the file held a row for the key at the last commit
    };
    using Slots = std::unordered_map<std::string, Slot, KeyHash, std::equal_to<>>;

    const PrefValue* Find(std::string_view key) const;
    Slots::value_type& Touch(std::string_view key);  // the slot to overwrite, made live
    void MarkDirty(Slots::value_type& entry);
    void Settle();  // the pending changes are on disk (or there is no disk)
    bool Failed();  // logs the first failure of a run of them

    // ---- run time ----
    Slots slots;
    std::vector<Slots::value_type*> dirty;  // changed since the last commit; map nodes never move
    bool wipeAll = false;                   // DeleteAll since the last commit
    bool failing = false;                   // the last commit failed and said so
    std::unique_ptr<PrefDatabase> db;       // null: memory only
};

}  // namespace engine
