/*
 * Checks that PrefStore keeps typed settings by key, in memory and in a SQLite file named
 * prefs.sqlite inside the folder it is given. The file tests write through one store, commit, and
 * then judge the outcome through a second store or through Query, so that the first store's own
 * memory cannot vouch for the file. Query is also used to edit rows from outside, which shows what
 * a commit touches and how odd stored values are read. Parameterized tests run the same steps over
 * pairs of value kinds and over the calls that must commit.
 */
#include "platform/system/PrefStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <limits>

#include "SystemTestSupport.h"

using engine::LogBook;
using engine::LogLevel;
using engine::PrefKind;
using engine::PrefStore;
using engine::PrefValue;
using system_test::ScratchDir;

namespace {

// Looks at the file the way an outside tool would, with its own connection.
std::string Query(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    // Read-write because tests also send UPDATE, INSERT and DELETE through here. Without the
    // CREATE flag, looking at a missing file does not bring it into being.
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    std::string out;
    // The callback runs once per result row. Columns are joined by '|' and each row ends in ';',
    // so two rows of two columns read "a|5;b|99;", and a statement that yields no rows gives an
    // empty string.
    sqlite3_exec(
        db, sql.c_str(),
        [](void* text, int columns, char** values, char**) {
            auto& s = *static_cast<std::string*>(text);
            for (int i = 0; i < columns; ++i)
                s += std::string(values[i] ? values[i] : "NULL") + (i + 1 < columns ? "|" : "");
            s += ";";
            // Any value but zero would make sqlite3_exec stop after this row.
            return 0;
        },
        &out, nullptr);
    sqlite3_close(db);
    return out;
}

TEST(PrefStoreTest, MissingKeysAnswerTheDefaults) {
    PrefStore store;
    EXPECT_FALSE(store.HasKey("money"));
    EXPECT_EQ(store.GetInt("money"), 0);
    EXPECT_EQ(store.GetInt("playerLevel", 3), 3);
    EXPECT_EQ(store.GetString("moneyPack"), "");
    EXPECT_EQ(store.GetString("moneyPack", "111"), "111");
    EXPECT_EQ(store.GetFloat("Sensitivity"), 0.0f);
    // Exact comparison is fine for floats here: the default comes back as it was passed, with no
    // arithmetic on the way.
    EXPECT_EQ(store.GetFloat("Sensitivity", 0.15f), 0.15f);
}

// Each row: the kind written first, then the kind that replaces it under the same key.
struct Replacement {
    PrefKind first, second;
};
class PrefStoreKindTest : public testing::TestWithParam<Replacement> {};

// The int 42 and the text "42" share their digits on purpose: a store that converted between kinds
// would answer the wrong getter and be caught by ExpectOnly.
void Put(PrefStore& store, PrefKind kind) {
    switch (kind) {
        case PrefKind::Int:
            store.SetInt("k", 42);
            break;
        case PrefKind::Float:
            store.SetFloat("k", 2.5f);
            break;
        case PrefKind::Text:
            store.SetString("k", "42");
            break;
    }
}

// Only the getter of the stored kind sees the value; the others answer their defaults.
void ExpectOnly(const PrefStore& store, PrefKind kind) {
    EXPECT_TRUE(store.HasKey("k"));
    // The defaults -1 and "none" are values Put does not write, so a default can't be mistaken for
    // a stored value.
    EXPECT_EQ(store.GetInt("k", -1), kind == PrefKind::Int ? 42 : -1);
    EXPECT_EQ(store.GetFloat("k", -1), kind == PrefKind::Float ? 2.5f : -1);
    EXPECT_EQ(store.GetString("k", "none"), kind == PrefKind::Text ? "42" : "none");
}

TEST_P(PrefStoreKindTest, SettingAKindReplacesTheEarlierOne) {
    ScratchDir dir;
    {
        auto store = PrefStore::Open(dir.Path());
        Put(*store, GetParam().first);
        ExpectOnly(*store, GetParam().first);
        // Committing the first kind puts its row in the file, so the second commit has to replace
        // an existing row and not merely a value in memory.
        store->Commit();
        Put(*store, GetParam().second);
        ExpectOnly(*store, GetParam().second);
        store->Commit();
    }
    // The temporary store lives until the end of the full statement, long enough for the reference
    // passed to ExpectOnly.
    ExpectOnly(*PrefStore::Open(dir.Path()), GetParam().second);  // and the file agrees
}

INSTANTIATE_TEST_SUITE_P(AllPairs, PrefStoreKindTest,
                         testing::Values(Replacement{PrefKind::Int, PrefKind::Float},
                                         Replacement{PrefKind::Int, PrefKind::Text},
                                         Replacement{PrefKind::Float, PrefKind::Int},
                                         Replacement{PrefKind::Float, PrefKind::Text},
                                         Replacement{PrefKind::Text, PrefKind::Int},
                                         Replacement{PrefKind::Text, PrefKind::Float}));

// Compares floats by their bytes, because == calls -0.0f and 0.0f equal and would hide a lost
// sign. The index check comes first, so the std::get on b cannot throw.
bool SameValue(const PrefValue& a, const PrefValue& b) {
    if (a.index() != b.index()) return false;
    if (const float* f = std::get_if<float>(&a))
        return std::memcmp(f, &std::get<float>(b), sizeof(float)) == 0;
    return a == b;
}

TEST(PrefStoreTest, AwkwardKeysAndValuesRoundTripThroughTheFile) {
    const std::string big(10 * 1024, 'z');
    // The explicit length keeps all three characters; built from the literal alone, the string
    // would end at the NUL and hold just "a".
    const std::string withNul("a\0b", 3);
    // The rows stand in byte order of their keys, from the empty key to the Cyrillic one, because
    // the check below pairs them with Entries() by position. A new row must go in its sorted
    // place, and its kind must match the type held in its value, or std::get throws.
    const std::vector<PrefStore::Entry> written = {
        {"", PrefKind::Text, std::string("empty key")},
        {"'); DROP TABLE prefs; --", PrefKind::Text, std::string("\"quoted\" and 'single'")},
        {"big", PrefKind::Text, big},
        {"denormal", PrefKind::Float, std::numeric_limits<float>::denorm_min()},
        {"empty", PrefKind::Text, std::string()},
        {"infinity", PrefKind::Float, std::numeric_limits<float>::infinity()},
        {"max", PrefKind::Int, INT_MAX},
        {"min", PrefKind::Int, INT_MIN},
        {"negativeZero", PrefKind::Float, -0.0f},
        {"nul", PrefKind::Text, withNul},
        {"sensitivity", PrefKind::Float, 0.15f},
        {"Охота 🦌", PrefKind::Text, std::string("Медведь \u00e9\u4e2d")},
    };
    ScratchDir dir;
    {
        auto store = PrefStore::Open(dir.Path());
        ASSERT_TRUE(store->IsPersistent());
        for (const auto& e : written) {
            if (e.kind == PrefKind::Int) store->SetInt(e.key, std::get<int32_t>(e.value));
            if (e.kind == PrefKind::Float) store->SetFloat(e.key, std::get<float>(e.value));
            if (e.kind == PrefKind::Text) store->SetString(e.key, std::get<std::string>(e.value));
        }
        store->Run(0);
    }
    // The auto makes a copy of the list, so it outlives the temporary store it came from.
    const auto read = PrefStore::Open(dir.Path())->Entries();
    // Has to be an ASSERT: with more rows read than written, the loop would index past the end of
    // the expected list.
    ASSERT_EQ(read.size(), written.size());
    for (size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i].key, written[i].key);
        EXPECT_EQ(read[i].kind, written[i].kind) << written[i].key;
        EXPECT_TRUE(SameValue(read[i].value, written[i].value)) << written[i].key;
    }
    // The full row count also shows that the key made of SQL was stored as plain data and the
    // table is still there.
    EXPECT_EQ(Query(dir / "prefs.sqlite", "SELECT count(*) FROM prefs"), "12;");
}

TEST(PrefStoreTest, TheFileKeepsEachValueAsItsOwnType) {
    ScratchDir dir;
    {
        auto store = PrefStore::Open(dir.Path());
        store->SetInt("money", 1500);
        // A quarter is exact in binary, so SQLite prints it back as 0.25. A value such as 0.15f
        // would show extra digits once widened to a double.
        store->SetFloat("Sensitivity", 0.25f);
        store->SetString("digest", "42");  // digits stay text
        store->Save();
    }
    EXPECT_EQ(Query(dir / "prefs.sqlite", "SELECT name, typeof(value), value FROM prefs ORDER BY name"),
              "Sensitivity|real|0.25;digest|text|42;money|integer|1500;");
    // WAL mode is recorded in the database file itself, which is why a separate connection can see
    // it.
    EXPECT_EQ(Query(dir / "prefs.sqlite", "PRAGMA journal_mode"), "wal;");
}

TEST(PrefStoreTest, ACommitWritesOnlyWhatChanged) {
    ScratchDir dir;
    auto store = PrefStore::Open(dir.Path());
    store->SetInt("a", 1);
    store->SetInt("b", 2);
    ASSERT_TRUE(store->Commit());
    // Changed behind the store's back: a commit that rewrote every key would undo this.
    Query(dir / "prefs.sqlite", "UPDATE prefs SET value = 99 WHERE name = 'b'");
    store->SetInt("b", 2);  // the same value again is no change at all
    EXPECT_FALSE(store->HasPendingChanges());
    // Now only "a" differs from what was last committed, so the commit should write 5 there and
    // leave the outside 99 in "b" alone.
    store->SetInt("a", 5);
    ASSERT_TRUE(store->Commit());
    EXPECT_EQ(Query(dir / "prefs.sqlite", "SELECT name, value FROM prefs ORDER BY name"), "a|5;b|99;");

    // A row removed behind its back is written again rather than lost.
    Query(dir / "prefs.sqlite", "DELETE FROM prefs WHERE name = 'a'");
    // A bare UPDATE would match no row here and the 6 would vanish without an error, so the commit
    // must be able to insert as well.
    store->SetInt("a", 6);
    ASSERT_TRUE(store->Commit());
    EXPECT_EQ(Query(dir / "prefs.sqlite", "SELECT name, value FROM prefs ORDER BY name"), "a|6;b|99;");
}

TEST(PrefStoreTest, DeletionsReachTheFile) {
    ScratchDir dir;
    {
        auto store = PrefStore::Open(dir.Path());
        store->SetInt("a", 1);
        store->SetInt("b", 2);
        store->SetString("c", "x");
        store->Commit();
        store->DeleteKey("a");
        EXPECT_FALSE(store->HasKey("a"));
        store->Commit();
        // Read by a second store while the first is still open: "b" and "c" are left.
        EXPECT_EQ(PrefStore::Open(dir.Path())->Entries().size(), 2u);

        // The wipe and the later changes to "d" share one commit, so their order matters. "b" and
        // "c" must go, and of set 4, delete, set 5, the last call wins.
        store->DeleteAll();
        store->SetInt("d", 4);  // written after the wipe in the same frame, so it stays
        store->DeleteKey("d");
        store->SetInt("d", 5);
        store->Commit();
    }
    const auto entries = PrefStore::Open(dir.Path())->Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].key, "d");
    EXPECT_EQ(std::get<int32_t>(entries[0].value), 5);
}

// The parameter is a plain function pointer, so the lambdas that supply it must not capture
// anything.
class PrefStoreHookTest : public testing::TestWithParam<void (*)(PrefStore&)> {};

TEST_P(PrefStoreHookTest, EveryEngineMomentCommits) {
    ScratchDir dir;
    auto store = PrefStore::Open(dir.Path());
    store->SetInt("money", 10);
    store->SetString("digest", "d10");
    GetParam()(*store);
    EXPECT_FALSE(store->HasPendingChanges());
    // A second connection sees the committed state while the store is still open.
    auto reader = PrefStore::Open(dir.Path());
    EXPECT_EQ(reader->GetInt("money"), 10);
    EXPECT_EQ(reader->GetString("digest"), "d10");
}

INSTANTIATE_TEST_SUITE_P(Moments, PrefStoreHookTest,
                         testing::Values([](PrefStore& s) { s.Run(0); },
                                         [](PrefStore& s) { s.OnSceneLoad(); },
                                         [](PrefStore& s) { s.OnQuit(); }, [](PrefStore& s) { s.Save(); }));

TEST(PrefStoreTest, EntriesListEveryKindSortedByKey) {
    auto store = PrefStore::OpenInMemory();
    EXPECT_FALSE(store->IsPersistent());
    store->SetString("b", "text");
    store->SetFloat("c", 1.5f);
    store->SetInt("a", 7);
    // Set and deleted before any commit, so the key must leave no trace in the list.
    store->SetInt("gone", 1);
    store->DeleteKey("gone");
    // A store with no file behind it still reports its commit as a success.
    EXPECT_TRUE(store->Commit());
    const auto entries = store->Entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].key, "a");
    EXPECT_EQ(entries[0].kind, PrefKind::Int);
    EXPECT_EQ(entries[1].key, "b");
    EXPECT_EQ(entries[1].kind, PrefKind::Text);
    EXPECT_EQ(entries[2].key, "c");
    EXPECT_EQ(entries[2].kind, PrefKind::Float);
    EXPECT_STREQ(engine::PrefKindName(entries[2].kind), "float");
}

TEST(PrefStoreTest, OpeningMakesTheMissingFolders) {
    ScratchDir dir;
    const auto nested = dir / "a" / "b";
    auto store = PrefStore::Open(nested);
    EXPECT_TRUE(store->IsPersistent());
    // The file is there right after opening, before any value is set or committed.
    EXPECT_TRUE(std::filesystem::exists(nested / "prefs.sqlite"));
}

}  // namespace

namespace {

// An outside edit can store any integer; one wider than 32 bits reads as the nearest one the
// store holds, and says so (a balance edited that way then fails its digest, and that reset
// has a reason in the log).
TEST(PrefStoreTest, AWideIntegerReadsAsTheNearestWithAWarning) {
    ScratchDir dir;
    LogBook book;
    // Opening the store makes the table that the INSERT below needs.
    PrefStore::Open(dir.Path())->SetInt("seed", 1);
    Query(dir / "prefs.sqlite", "INSERT INTO prefs VALUES('money', 99999999999), ('debt', -99999999999);");
    auto store = PrefStore::Open(dir.Path());
    // The value is clamped, not cut to its low 32 bits, which would turn 99999999999 into the
    // believable 1215752191.
    EXPECT_EQ(store->GetInt("money"), INT_MAX);
    EXPECT_EQ(store->GetInt("debt"), INT_MIN);
    EXPECT_EQ(system_test::LinesWith(
                  book, LogLevel::Warning,
                  "prefs: 'money' holds 99999999999, outside the 32-bit range; read as 2147483647"),
              1);
}

// An outside edit can store any real; past the float range, or past a setting's own range, the
// reader gets its default and a warning, never an infinity to multiply a camera with.
TEST(PrefStoreTest, StoredFloatsAreCheckedWhenRead) {
    ScratchDir dir;
    LogBook book;
    PrefStore::Open(dir.Path())->SetFloat("seed", 1);  // makes the file and its table
    Query(dir / "prefs.sqlite", "INSERT INTO prefs VALUES('huge', 1e300), ('edited', 50.0), ('fine', 0.4);");
    auto store = PrefStore::Open(dir.Path());
    // 1e300 is far past the largest float, about 3.4e38, so it turns into infinity when narrowed.
    // That is why the warning below says "holds inf".
    EXPECT_FLOAT_EQ(store->GetFloat("huge", 0.15f), 0.15f);
    EXPECT_FLOAT_EQ(store->GetFloat("edited", 0.15f, 0, 10), 0.15f);
    EXPECT_FLOAT_EQ(store->GetFloat("fine", 0.15f, 0, 10), 0.4f);
    EXPECT_FLOAT_EQ(store->GetFloat("edited", 0.15f), 50.0f);  // no range given: any finite value
    EXPECT_EQ(system_test::LinesWith(book, LogLevel::Warning, "prefs: 'huge' holds inf"), 1);
    EXPECT_EQ(system_test::LinesWith(book, LogLevel::Warning,
                                     "prefs: 'edited' holds 50, not a number from 0 to 10"),
              1);
}

// The file and its journal are the player's alone, whatever the umask.
TEST(PrefStoreTest, TheFileIsCreatedForItsOwnerOnly) {
    ScratchDir dir;
    // With this mask an ordinary 0666 create would end up as 0644, readable by everyone, so a pass
    // means the store narrows the mode itself. The mask belongs to the whole process, so the old
    // one is put back at the end.
    const mode_t old = ::umask(022);
    {
        auto store = PrefStore::Open(dir.Path());
        store->SetInt("a", 1);
        store->Commit();
        EXPECT_EQ(std::filesystem::status(dir / "prefs.sqlite").permissions() & std::filesystem::perms::all,
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    }
    ::umask(old);
}

}  // namespace
