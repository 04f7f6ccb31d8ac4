#include "platform/system/PrefDatabase.h"

#include <sqlite3.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <ctime>
#include <limits>
#include <system_error>

#include "platform/engine/Debug.h"

namespace engine {

namespace {

// Codes that mean "these bytes are not a store we can read", as opposed to "cannot get at
// the file right now". Opening is lazy: garbage shows up only at the first real read.
bool IsDamage(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

std::string LocalStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix) {
    std::filesystem::path out = file;
    out += std::string(suffix);
    return out;
}

// Moves the damaged file and its WAL companions aside under one free name.
bool MoveAside(const std::filesystem::path& file, std::filesystem::path& movedTo) {
    namespace fs = std::filesystem;
    const std::string stamp = ".corrupt-" + LocalStamp();
    std::error_code ec;
    movedTo = WithSuffix(file, stamp);
    for (int n = 2; fs::exists(movedTo, ec) && n < 100; ++n)
        movedTo = WithSuffix(file, stamp + "-" + std::to_string(n));
    fs::rename(file, movedTo, ec);
    if (ec) {
        Debug::LogError("prefs: cannot move the damaged " + file.string() + " aside: " + ec.message() +
                        "; progress will not be kept this run");
        return false;
    }
    for (const char* companion : {"-wal", "-shm"}) {
        const fs::path from = WithSuffix(file, companion);
        if (!fs::exists(from, ec)) continue;
        fs::rename(from, WithSuffix(movedTo, companion), ec);
        // A stale companion next to the fresh file would be replayed into it.
        if (ec) fs::remove(from, ec);
    }
    return true;
}

}  // namespace

void PrefDatabase::CloseDb::operator()(sqlite3* handle) const {
    sqlite3_close_v2(handle);
}
void PrefDatabase::FinalizeStmt::operator()(sqlite3_stmt* stmt) const {
    sqlite3_finalize(stmt);
}

PrefDatabase::~PrefDatabase() = default;

std::unique_ptr<PrefDatabase> PrefDatabase::Open(const std::filesystem::path& file) {
    auto store = std::make_unique<PrefDatabase>(Token{}, file);
    Setup setup = store->Connect();
    if (setup == Setup::NotAStore) {
        const std::string cause = store->lastError;
        store->CloseUntouched();
        store = std::make_unique<PrefDatabase>(Token{}, file);
        std::filesystem::path movedTo;
        if (!MoveAside(file, movedTo)) return nullptr;
        Debug::LogWarning("prefs: " + file.string() + " is not a readable store (" + cause +
                          "); moved it to " + movedTo.filename().string() + " and started a fresh one");
        setup = store->Connect();
    }
    if (setup != Setup::Ok) {
        Debug::LogError("prefs: cannot open " + file.string() + " (" + store->lastError +
                        "); progress will not be kept this run");
        return nullptr;
    }
    return store;
}

void PrefDatabase::CloseUntouched() {
    if (!db) return;
    // Closing would otherwise fold the log into the main file and delete it, which is exactly
    // what must not happen to a file we are about to keep as evidence.
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    int keep = 1;
    sqlite3_file_control(db.get(), "main", SQLITE_FCNTL_PERSIST_WAL, &keep);
    begin.reset();
    commit.reset();
    rollback.reset();
    update.reset();
    replace.reset();
    remove.reset();
    removeAll.reset();
    selectAll.reset();
    db.reset();
}

PrefDatabase::Setup PrefDatabase::Connect() {
    sqlite3* raw = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    const int rc = sqlite3_open_v2(file.c_str(), &raw, flags, nullptr);
    db.reset(raw);
    if (rc != SQLITE_OK) {
        lastError = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
        return Setup::CannotOpen;
    }
    sqlite3_extended_result_codes(db.get(), 1);

    // The first real read is the one that finds garbage, and every later step may still find damage.
    auto exec = [&](const char* sql, int (*row)(void*, int, char**, char**), void* out) {
        char* message = nullptr;
        const int code = sqlite3_exec(db.get(), sql, row, out, &message);
        if (code != SQLITE_OK) lastError = message ? message : sqlite3_errstr(code);
        sqlite3_free(message);
        return code;
    };
    auto firstColumn = [](void* out, int columns, char** values, char**) {
        auto& text = *static_cast<std::string*>(out);
        if (text.empty() && columns > 0 && values[0]) text = values[0];
        return 0;
    };
    auto verdict = [](int code) { return IsDamage(code) ? Setup::NotAStore : Setup::CannotOpen; };

    std::string check;
    if (int code = exec("PRAGMA quick_check", firstColumn, &check); code != SQLITE_OK) return verdict(code);
    if (check != "ok") {
        lastError = "integrity check: " + check;
        return Setup::NotAStore;
    }
    const char* table =
        "CREATE TABLE IF NOT EXISTS prefs(name TEXT PRIMARY KEY NOT NULL, value ANY) STRICT, WITHOUT ROWID";
    if (int code = exec(table, nullptr, nullptr); code != SQLITE_OK) return verdict(code);

    // A table of that name with another shape is somebody else's file: treat it as unreadable,
    // and find out before switching the journal mode rewrites its header.
    const bool prepared =
        Prepare(begin, "BEGIN IMMEDIATE") && Prepare(commit, "COMMIT") && Prepare(rollback, "ROLLBACK") &&
        Prepare(update, "UPDATE prefs SET value = ?2 WHERE name = ?1") &&
        Prepare(replace, "INSERT OR REPLACE INTO prefs(name, value) VALUES(?1, ?2)") &&
        Prepare(remove, "DELETE FROM prefs WHERE name = ?1") && Prepare(removeAll, "DELETE FROM prefs") &&
        Prepare(selectAll, "SELECT name, value FROM prefs");
    if (!prepared) return Setup::NotAStore;

    std::string mode;
    if (int code = exec("PRAGMA journal_mode=WAL", firstColumn, &mode); code != SQLITE_OK)
        return verdict(code);
    if (mode != "wal")
        Debug::LogWarning("prefs: " + file.string() + " cannot use a write-ahead log (journal mode " + mode +
                          ")");
    if (int code = exec("PRAGMA synchronous=NORMAL", nullptr, nullptr); code != SQLITE_OK)
        return verdict(code);
    return Setup::Ok;
}

bool PrefDatabase::Prepare(Statement& stmt, const char* sql) {
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v3(db.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    stmt.reset(raw);
    if (rc != SQLITE_OK) NoteError("prepare");
    return rc == SQLITE_OK;
}

void PrefDatabase::NoteError(std::string_view what) {
    lastError = std::string(what) + ": " + sqlite3_errmsg(db.get());
}

bool PrefDatabase::Run(sqlite3_stmt* stmt) {
    const int rc = sqlite3_step(stmt);
    const bool ok = rc == SQLITE_DONE || rc == SQLITE_ROW;
    if (!ok) NoteError(sqlite3_sql(stmt));
    sqlite3_reset(stmt);  // the bindings stay; every use binds all of them again
    return ok;
}

namespace {

// Steps a "SELECT name, value" to its end; the step's final code.
int ReadRows(sqlite3_stmt* stmt, const PrefDatabase::Sink& sink) {
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        std::string key(keyText ? keyText : "", static_cast<size_t>(sqlite3_column_bytes(stmt, 0)));
        switch (sqlite3_column_type(stmt, 1)) {
            case SQLITE_INTEGER: {
                // Only an outside edit can store a wider integer; keep the nearest one we can hold.
                const sqlite3_int64 wide = sqlite3_column_int64(stmt, 1);
                const auto held = static_cast<int32_t>(std::clamp<sqlite3_int64>(wide, INT32_MIN, INT32_MAX));
                if (held != wide)
                    Debug::LogWarning("prefs: '" + key + "' holds " + std::to_string(wide) +
                                      ", outside the 32-bit range; read as " + std::to_string(held));
                sink(std::move(key), held);
                break;
            }
            case SQLITE_FLOAT: {
                // Past the float range the cast is undefined; infinity says "too large" and is
                // refused when the value is read.
                const double wide = sqlite3_column_double(stmt, 1);
                const float held = wide > FLT_MAX    ? std::numeric_limits<float>::infinity()
                                   : wide < -FLT_MAX ? -std::numeric_limits<float>::infinity()
                                                     : static_cast<float>(wide);
                sink(std::move(key), held);
                break;
            }
            case SQLITE_TEXT:
            case SQLITE_BLOB: {
                const auto* bytes = static_cast<const char*>(sqlite3_column_blob(stmt, 1));
                const auto size = static_cast<size_t>(sqlite3_column_bytes(stmt, 1));
                sink(std::move(key), std::string(bytes ? bytes : "", bytes ? size : 0));
                break;
            }
            default:
                break;  // NULL: nothing stored under the key
        }
    }
    return rc;
}

// A path as a file: URI, every byte outside the plain set escaped.
std::string FileUri(const std::filesystem::path& file) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (unsigned char c : file.string()) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' ||
            c == '.' || c == '-' || c == '_' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 0xf];
        }
    }
    return uri;
}

}  // namespace

bool PrefDatabase::ReadAll(const Sink& sink) {
    const int rc = ReadRows(selectAll.get(), sink);
    if (rc != SQLITE_DONE) NoteError("read");
    sqlite3_reset(selectAll.get());
    return rc == SQLITE_DONE;
}

bool PrefDatabase::ReadSnapshot(const std::filesystem::path& file, const Sink& sink) {
    // Immutable: a WAL file in a folder we cannot write has no shared memory to open, and
    // nobody else is writing it either.
    const std::string uri = FileUri(file) + "?mode=ro&immutable=1";
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(uri.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    std::unique_ptr<sqlite3, CloseDb> db(raw);
    if (rc != SQLITE_OK) return false;
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(db.get(), "SELECT name, value FROM prefs", -1, &select, nullptr) != SQLITE_OK)
        return false;
    const Statement owned(select);
    return ReadRows(select, sink) == SQLITE_DONE;
}

bool PrefDatabase::Begin() {
    return Run(begin.get());
}
bool PrefDatabase::Commit() {
    return Run(commit.get());
}

void PrefDatabase::Rollback() {
    // A failed COMMIT may already have rolled back on its own.
    if (!sqlite3_get_autocommit(db.get())) {
        sqlite3_step(rollback.get());
        sqlite3_reset(rollback.get());
    }
}

namespace {
// A null pointer would bind SQL NULL; an empty key is still a key.
void BindKey(sqlite3_stmt* stmt, std::string_view key) {
    sqlite3_bind_text64(stmt, 1, key.data() ? key.data() : "", key.size(), SQLITE_STATIC, SQLITE_UTF8);
}

void BindValue(sqlite3_stmt* stmt, const PrefValue& value) {
    switch (KindOf(value)) {
        case PrefKind::Int:
            sqlite3_bind_int(stmt, 2, std::get<int32_t>(value));
            break;
        case PrefKind::Float:
            sqlite3_bind_double(stmt, 2, std::get<float>(value));
            break;
        case PrefKind::Text: {
            const std::string& text = std::get<std::string>(value);
            sqlite3_bind_text64(stmt, 2, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
            break;
        }
    }
}
}  // namespace

bool PrefDatabase::Write(std::string_view key, const PrefValue& value, bool stored) {
    // Key and value stay alive in the store's map until Run returns, so SQLite need not copy them.
    if (stored) {
        // Rewriting a row in place costs half of a replace, which deletes and inserts.
        BindKey(update.get(), key);
        BindValue(update.get(), value);
        if (!Run(update.get())) return false;
        if (sqlite3_changes(db.get()) > 0) return true;
        // Someone removed the row behind our back: fall through and insert it again.
    }
    BindKey(replace.get(), key);
    BindValue(replace.get(), value);
    return Run(replace.get());
}

bool PrefDatabase::Delete(std::string_view key) {
    BindKey(remove.get(), key);
    return Run(remove.get());
}

bool PrefDatabase::DeleteAll() {
    return Run(removeAll.get());
}

}  // namespace engine
