// The store meeting a damaged file, a locked file and a full disk: a log line with the cause,
// the game's values kept in memory, and never a crash.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <random>

#include "SystemTestSupport.h"
#include "platform/system/PrefStore.h"

using engine::LogBook;
using engine::LogLevel;
using engine::PrefStore;
using system_test::LinesWith;
using system_test::ScratchDir;
using system_test::WriteFile;

namespace {

namespace fs = std::filesystem;

// Lists the files that Open renamed. Sorting puts the main file first, because a name sorts before
// the same name with "-wal" or "-shm" added; the damage test relies on that for moved[0].
std::vector<fs::path> MovedAside(const fs::path& dir) {
    std::vector<fs::path> out;
    for (const auto& item : fs::directory_iterator(dir))
        if (item.path().filename().string().starts_with("prefs.sqlite.corrupt-")) out.push_back(item.path());
    std::sort(out.begin(), out.end());
    return out;
}

// A real store with enough rows to span many pages, closed so that all of it is in the main file.
void WriteRealStore(const fs::path& dir) {
    auto store = PrefStore::Open(dir);
    // 300 values of 1000 bytes make about 300,000 bytes, enough for the cases that cut the file
    // short or overwrite a stretch of it.
    for (int i = 0; i < 300; ++i)
        store->SetString("key" + std::to_string(i), std::string(1000, 'a' + i % 26));
    store->Commit();
}

// One way to spoil a store. make is a plain function pointer, so the lambdas below cannot capture
// anything and get the folder as their argument.
struct Damage {
    const char* name;
    void (*make)(const fs::path& dir);
};

const Damage kDamages[] = {
    {"RandomBytes",
     [](const fs::path& dir) {
         // A fixed seed, so the same garbage is written on every run.
         std::mt19937 rng(7);
         std::string bytes(8192, '\0');
         for (char& c : bytes)
             c = static_cast<char>(rng());
         WriteFile(dir / "prefs.sqlite", bytes);
     }},
    {"ShortText", [](const fs::path& dir) { WriteFile(dir / "prefs.sqlite", std::string(50, 'x')); }},
    {"HeaderOnly",
     [](const fs::path& dir) {
         // The length is given because the signature ends in a zero byte, which a plain C string
         // would drop: 15 characters plus the zero make 16.
         std::string bytes("SQLite format 3\0", 16);
         // An SQLite header is 100 bytes long. Here the signature is right but all the fields
         // after it are zero, so checking the signature alone would not reveal the damage.
         bytes.resize(100, '\0');
         WriteFile(dir / "prefs.sqlite", bytes);
     }},
    {"Truncated",
     [](const fs::path& dir) {
         WriteRealStore(dir);
         // The file is a whole number of pages, so half of it plus 100 bytes ends in the middle of
         // a page.
         fs::resize_file(dir / "prefs.sqlite", fs::file_size(dir / "prefs.sqlite") / 2 + 100);
     }},
    {"OverwrittenPages",
     [](const fs::path& dir) {
         WriteRealStore(dir);
         std::string bytes = system_test::ReadFile(dir / "prefs.sqlite");
         // Bytes 4096 to 12287 are replaced while the header at the start stays intact, so the
         // damage lies only in the contents behind a valid beginning.
         for (size_t i = 4096; i < 4096 * 3; ++i)
             bytes[i] = static_cast<char>(i * 31);
         WriteFile(dir / "prefs.sqlite", bytes);
     }},
    {"GarbageWithLog",
     [](const fs::path& dir) {
         WriteFile(dir / "prefs.sqlite", std::string(4096, 'g'));
         WriteFile(dir / "prefs.sqlite-wal", std::string(4096, 'w'));
     }},
    {"SomeoneElsesTable",
     [](const fs::path& dir) {
         // A perfectly valid database whose prefs table has other columns: the store has to look
         // at the table, not just at the file format.
         sqlite3* db = nullptr;
         sqlite3_open((dir / "prefs.sqlite").c_str(), &db);
         sqlite3_exec(db, "CREATE TABLE prefs(a INTEGER, b INTEGER)", nullptr, nullptr, nullptr);
         sqlite3_close(db);
     }},
};

class PrefStoreDamageTest : public testing::TestWithParam<Damage> {};

TEST_P(PrefStoreDamageTest, ADamagedFileIsMovedAsideAndAFreshStoreOpens) {
    ScratchDir dir;
    GetParam().make(dir.Path());
    // Read before Open, which renames the file; afterwards this copy is the only way to tell that
    // the moved file was left unchanged.
    const std::string damaged = system_test::ReadFile(dir / "prefs.sqlite");
    const bool hadLog = fs::exists(dir / "prefs.sqlite-wal");

    // Created after the damage was made, so that only messages from this Open are counted.
    LogBook book;
    auto store = PrefStore::Open(dir.Path());
    EXPECT_EQ(LinesWith(book, LogLevel::Warning, "is not a readable store"), 1);
    EXPECT_EQ(book.Lines().size(), 1u);
    ASSERT_TRUE(store->IsPersistent());
    EXPECT_TRUE(store->Entries().empty());

    // The damaged file is kept for whoever looks into it, with its log beside it.
    const auto moved = MovedAside(dir.Path());
    ASSERT_FALSE(moved.empty());
    EXPECT_TRUE(system_test::ReadFile(moved[0]) == damaged);
    // Whatever else was moved must carry the main file's new name plus its suffix, since SQLite
    // finds a log by the name of its database.
    for (size_t i = 1; i < moved.size(); ++i)
        EXPECT_TRUE(moved[i] == moved[0].string() + "-wal" || moved[i] == moved[0].string() + "-shm")
            << moved[i];
    if (hadLog) {
        ASSERT_GE(moved.size(), 2u);
        EXPECT_TRUE(system_test::ReadFile(moved[0].string() + "-wal") == std::string(4096, 'w'));
    }

    store->SetInt("money", 5);
    store->Commit();
    // Closes the store so that the value read next comes from the file and not from this object's
    // memory.
    store.reset();
    EXPECT_EQ(PrefStore::Open(dir.Path())->GetInt("money"), 5);
    // Still one line: the replacement store opened without a new warning.
    EXPECT_EQ(book.Lines().size(), 1u);
}

// The damage names become part of the test names, where only letters, digits and underscores may
// be used.
INSTANTIATE_TEST_SUITE_P(Files, PrefStoreDamageTest, testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PrefStoreFailureTest, AnEmptyFileIsAnEmptyStoreNotADamagedOne) {
    ScratchDir dir;
    // SQLite treats a file of zero bytes as a new, empty database, so there is nothing to move
    // aside.
    WriteFile(dir / "prefs.sqlite", "");
    LogBook book;
    auto store = PrefStore::Open(dir.Path());
    EXPECT_TRUE(store->IsPersistent());
    EXPECT_TRUE(book.Lines().empty());
    EXPECT_TRUE(MovedAside(dir.Path()).empty());
}

TEST(PrefStoreFailureTest, WithoutAFolderTheStoreRunsFromMemory) {
    ScratchDir dir;
    WriteFile(dir / "taken", "a file where the folder should be");
    LogBook book;
    auto store = PrefStore::Open(dir / "taken");
    EXPECT_EQ(LinesWith(book, LogLevel::Error, "cannot create"), 1);
    EXPECT_FALSE(store->IsPersistent());
    store->SetInt("money", 3);
    // With no file behind the store, a commit has nothing to write and counts as a success, so the
    // game need not treat this case specially.
    EXPECT_TRUE(store->Commit());
    EXPECT_EQ(store->GetInt("money"), 3);
}

TEST(PrefStoreFailureTest, ALockedFileFailsOnceQuietlyAndTheNextCommitCatchesUp) {
    ScratchDir dir;
    LogBook book;
    auto store = PrefStore::Open(dir.Path());
    store->SetInt("money", 1);
    ASSERT_TRUE(store->Commit());

    // Another process in the middle of a write holds the file.
    sqlite3* other = nullptr;
    sqlite3_open((dir / "prefs.sqlite").c_str(), &other);
    // BEGIN IMMEDIATE takes the write lock at once, without changing anything, so the store's
    // commits are shut out until the ROLLBACK.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    store->SetInt("money", 2);
    store->SetString("digest", "two");
    for (int frame = 0; frame < 5; ++frame) {
        EXPECT_FALSE(store->Commit());
        // Set after three failed commits. It must be saved together with the older changes by the
        // first commit that succeeds.
        if (frame == 2) store->SetInt("later", 3);  // changes keep piling up meanwhile
    }
    EXPECT_EQ(LinesWith(book, LogLevel::Error, "cannot save"), 1);
    EXPECT_EQ(store->GetInt("money"), 2);
    // A failed commit keeps its changes pending; dropping them would lose the values without a
    // trace once the lock is gone.
    EXPECT_TRUE(store->HasPendingChanges());

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_TRUE(store->Commit());
    // The second commit checks that the recovery is announced once and not on every success. With
    // the earlier error that makes two lines in all.
    EXPECT_TRUE(store->Commit());
    EXPECT_EQ(LinesWith(book, LogLevel::Info, "works again"), 1);
    EXPECT_EQ(book.Lines().size(), 2u);

    // A second store on the same folder has only the file to read from, so it shows what was
    // really saved.
    auto reader = PrefStore::Open(dir.Path());
    EXPECT_EQ(reader->GetInt("money"), 2);
    EXPECT_EQ(reader->GetString("digest"), "two");
    EXPECT_EQ(reader->GetInt("later"), 3);
}

// The file size limit stands in for a full disk; it is the child's alone, so the test runs
// in its own process. The child says what went wrong on stderr and exits non-zero.
void FullDiskScenario(const fs::path& dir) {
    auto fail = [](const char* what) {
        std::fprintf(stderr, "%s\n", what);
        _exit(1);
    };
    // Without this the default action of SIGXFSZ would end the child at the first oversized write,
    // before the store could report anything.
    signal(SIGXFSZ, SIG_IGN);  // a write past the limit then fails with EFBIG instead of killing
    LogBook book;
    auto store = PrefStore::Open(dir);
    store->SetInt("money", 1);
    if (!store->Commit()) fail("first commit failed");

    // The limit equals the present size of the write-ahead log, so the log cannot grow by a single
    // byte. That file is there because the store is still open.
    const rlim_t used = fs::file_size(dir / "prefs.sqlite-wal");
    // Only the soft limit is lowered. An unprivileged process may raise it again only up to the
    // hard limit, which therefore stays at infinity.
    rlimit limit{used, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &limit);
    store->SetInt("money", 2);
    // 20000 bytes span several pages, so this commit cannot fit into the space the log already
    // has.
    store->SetString("big", std::string(20000, 'b'));
    for (int frame = 0; frame < 3; ++frame)
        if (store->Commit()) fail("a commit past the size limit succeeded");
    if (LinesWith(book, LogLevel::Error, "cannot save") != 1) fail("the failure was not logged exactly once");
    if (store->GetInt("money") != 2) fail("the value in memory was lost");

    limit.rlim_cur = RLIM_INFINITY;
    setrlimit(RLIMIT_FSIZE, &limit);
    if (!store->Commit()) fail("the commit after space came back failed");
    if (LinesWith(book, LogLevel::Info, "works again") != 1) fail("the recovery was not logged once");
    store.reset();
    auto reader = PrefStore::Open(dir);
    if (reader->GetInt("money") != 2 || reader->GetString("big").size() != 20000)
        fail("reopened values differ");
    // Ends the child at once, without exit handlers; status 0 is what EXPECT_EXIT in the test
    // below accepts as success.
    _exit(0);
}

TEST(PrefStoreFailureTest, AFullDiskFailsOnceAndTheNextCommitRetries) {
    ScratchDir dir;
    EXPECT_EXIT(FullDiskScenario(dir.Path()), testing::ExitedWithCode(0), "");
}

// Stores the player cannot write. Root writes anywhere, so each child drops to nobody first.
void DropRoot() {
    // The group goes first: once the user is no longer root, the process may not change its group.
    // If either call fails the child stops, since a test run as root would prove nothing.
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) {
        std::fprintf(stderr, "cannot drop to nobody\n");
        _exit(1);
    }
}

void Fail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    _exit(1);
}

// Folder and file read-only: what is there still loads and the game goes on from memory.
void ReadOnlyFolderScenario(const fs::path& dir) {
    // Has to come before Open, so that the store meets the file permissions as an ordinary user.
    DropRoot();
    LogBook book;
    auto store = PrefStore::Open(dir);
    if (LinesWith(book, LogLevel::Error, "cannot open") != 1) Fail("the cause was not logged once");
    if (store->IsPersistent()) Fail("a read-only folder counts as writable");
    if (store->GetInt("money") != 7 || store->GetString("digest") != "d7")
        Fail("the stored values did not load");
    store->SetInt("money", 8);
    // The result is ignored on purpose: what matters here is that the new value stays readable.
    store->Commit();
    if (store->GetInt("money") != 8) Fail("the value in memory was lost");
    _exit(0);
}

// Only the file read-only: it opens, and every commit fails, logged once.
void ReadOnlyFileScenario(const fs::path& dir) {
    DropRoot();
    LogBook book;
    auto store = PrefStore::Open(dir);
    if (store->GetInt("money") != 7) Fail("the stored value did not load");
    store->SetInt("money", 8);
    for (int frame = 0; frame < 3; ++frame)
        if (store->Commit()) Fail("a commit to a read-only file succeeded");
    if (LinesWith(book, LogLevel::Error, "cannot save") != 1) Fail("the failure was not logged exactly once");
    if (store->GetInt("money") != 8) Fail("the value in memory was lost");
    _exit(0);
}

// Writes a store holding 7 and "d7", then takes away write access. The inner block closes the
// store first, and since Commit is never called, closing it is what saves the values.
void MakeReadOnlyStore(const fs::path& dir, bool folderToo) {
    {
        auto store = PrefStore::Open(dir);
        store->SetInt("money", 7);
        store->SetString("digest", "d7");
    }
    const auto readable = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    const auto enterable = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    fs::permissions(dir / "prefs.sqlite", readable);
    // With folderToo the folder gets mode 0755, so users other than its owner can enter and read
    // but create nothing. Otherwise it gets 0777, and only the file's own mode 0444 stands in the
    // way of a write.
    fs::permissions(dir, folderToo ? readable | enterable | fs::perms::owner_write : fs::perms::all);
}

TEST(PrefStoreFailureTest, AReadOnlyFolderStillLoads) {
    ScratchDir dir;
    MakeReadOnlyStore(dir.Path(), true);
    EXPECT_EXIT(ReadOnlyFolderScenario(dir.Path()), testing::ExitedWithCode(0), "");
}

TEST(PrefStoreFailureTest, AReadOnlyFileFailsItsCommitsOnce) {
    ScratchDir dir;
    MakeReadOnlyStore(dir.Path(), false);
    EXPECT_EXIT(ReadOnlyFileScenario(dir.Path()), testing::ExitedWithCode(0), "");
}

}  // namespace
