// The file behind the preference store: one SQLite database in WAL mode with a single
// key/value table. Only PrefStore talks to it; every statement is prepared once and every key
// and value goes in as a bound parameter.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/system/PrefValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class PrefDatabase {
public:
    // Opens (or creates) the file. A file that is not a readable store is moved aside to
    // `<name>.corrupt-<time>` with one warning, and a fresh one is made. Null (with an error
    // logged) only when no database can be had at that path at all.
    static std::unique_ptr<PrefDatabase> Open(const std::filesystem::path& file);

    class Token {  // only Open can make one
        Token() = default;
        friend class PrefDatabase;
    };
    PrefDatabase(Token, std::filesystem::path file) : file(std::move(file)) {}
    ~PrefDatabase();
    PrefDatabase(const PrefDatabase&) = delete;
    PrefDatabase& operator=(const PrefDatabase&) = delete;

    using Sink = std::function<void(std::string key, PrefValue value)>;

    // Hands every stored entry to `sink`; false (with LastError) if the rows cannot be read.
    bool ReadAll(const Sink& sink);
    // The same from a file that cannot be opened for writing (a read-only folder or file), so
    // that the player's progress still shows even if nothing new can be kept.
    static bool ReadSnapshot(const std::filesystem::path& file, const Sink& sink);

    // One write transaction. A failed step leaves the file as it was after Rollback.
    bool Begin();
    // Stores the value under the key; `stored` says the file should already hold a row for it.
    bool Write(std::string_view key, const PrefValue& value, bool stored);
    bool Delete(std::string_view key);
    bool DeleteAll();
    bool Commit();
    void Rollback();

    const std::string& LastError() const { return lastError; }
    const std::filesystem::path& File() const { return file; }

private:
    struct CloseDb {
        void operator()(sqlite3* db) const;
    };
    struct FinalizeStmt {
        void operator()(sqlite3_stmt* stmt) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStmt>;

    enum class Setup { Ok, NotAStore, CannotOpen };
    Setup Connect();  // open, pragmas, check, table, statements
    bool Prepare(Statement& stmt, const char* sql);
    bool Run(sqlite3_stmt* stmt);  // step to done and reset
    void CloseUntouched();         // closes without writing to or deleting any file
    void NoteError(std::string_view what);

    std::filesystem::path file;  // the database file itself
    std::string lastError;       // cause of the last failed call, for the store's log line

    // ---- run time ----
    std::unique_ptr<sqlite3, CloseDb> db;  // declared first: it closes after the statements
    Statement begin, commit, rollback, update, replace, remove, removeAll, selectAll;
};

}  // namespace engine
