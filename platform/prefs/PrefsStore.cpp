/*
 * Loads the whole preferences table into memory when the store opens and answers reads from that
 * map alone. A setter updates the map and a second map of pending changes; saving writes the
 * pending map to SQLite in one transaction and empties it after the commit. Opening makes the file
 * private, checks that its layout is the store's own and then reads the rows. A flag set when
 * opening fails tells the constructor whether to move the file aside and open a new one or to pass
 * the error on.
 */
#include "platform/prefs/PrefsStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include "platform/log/EngineLog.h"

namespace Halvrek::Prefs {

namespace {

// Marks a store this program made; a file with another mark belongs to another program.
constexpr int32_t ApplicationId = 0x48564B50;  // "HVKP"

// A file of another program or of another layout: set aside like a damaged one.
class ForeignFile : public PrefsStoreException {
public:
    using PrefsStoreException::PrefsStoreException;
};

// The store holds the player's sign-in: the file (made before SQLite opens it) and its companions are
// the user's alone.
void MakePrivate(const std::filesystem::path& path) {
    // The mode given to open applies just when the file is created, so fchmod follows to narrow
    // the rights of a file that was there already.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return;  // the open below reports it
    (void)::fchmod(fd, 0600);
    ::close(fd);
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        const std::string companion = path.string() + suffix;
        if (::access(companion.c_str(), F_OK) == 0) (void)::chmod(companion.c_str(), 0600);
    }
}

// Owns one prepared statement: the destructor finalizes it, and copying is off because two owners
// would finalize the same handle. It has to end before its connection is closed, as sqlite3_close
// refuses while a statement is left.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) : db_(db) {
        if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK)
            throw PrefsStoreException(std::string("preferences store: ") + sqlite3_errmsg(db));
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    sqlite3_stmt* get() const { return stmt_; }
    void BindText(int i, std::string_view text) {
        // SQLITE_TRANSIENT makes SQLite copy the text at once, so the view may end before the
        // statement runs. Parameter numbers start at 1.
        Check(sqlite3_bind_text(stmt_, i, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
    }
    void Check(int rc) {
        if (rc != SQLITE_OK) throw PrefsStoreException(std::string("preferences store: ") + sqlite3_errmsg(db_));
    }
    // For statements that return no rows; a row counts as a failure too. The reset and the cleared
    // bindings ready the statement for the next key, so Save can use one prepared statement for
    // the whole pending map.
    void RunToEnd() {
        const int rc = sqlite3_step(stmt_);
        if (rc != SQLITE_DONE) throw PrefsStoreException(std::string("preferences store: ") + sqlite3_errmsg(db_));
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

} // namespace

// Tries at most twice. A failure with damaged_ set moves the file aside and goes on to a second
// Open at the same path; a failure there reaches the caller, as does a first one without the flag,
// such as a database that stays busy.
PrefsStore::PrefsStore(std::filesystem::path path) : path_(std::move(path)) {
    try {
        Open();
        startedEmpty_ = values_.empty();
        return;
    } catch (const PrefsStoreException& e) {
        std::error_code ec;
        if (!damaged_ || !std::filesystem::is_regular_file(path_, ec)) throw;
        // A damaged file would stop every start: it is kept aside for a look and the store starts empty.
        std::filesystem::path copy;
        // Takes the first free number so that earlier copies are kept: with .damaged-1 and
        // .damaged-2 present, the copy becomes .damaged-3.
        for (int n = 1;; ++n) {
            copy = path_;
            copy += ".damaged-" + std::to_string(n);
            if (!std::filesystem::exists(copy, ec)) break;
        }
        std::filesystem::rename(path_, copy, ec);
        if (ec) throw PrefsStoreException("the preferences store " + path_.string() + " is damaged (" + e.what() +
                                          ") and cannot be moved aside: " + ec.message());
        // The companions must leave with the database, or SQLite could find an old write-ahead log
        // beside the new file. Either may be missing, so a failed rename is ignored.
        for (const char* side : {"-wal", "-shm"}) {
            std::filesystem::path extra = path_;
            extra += side;
            std::filesystem::path extraCopy = copy;
            extraCopy += side;
            std::filesystem::rename(extra, extraCopy, ec);
        }
        keptDamagedCopy_ = copy;
        Log::EngineLog::Error("The preferences store " + path_.string() + " is damaged (" + e.what() +
                              "); it was kept as " + copy.string() + " and the preferences start empty.");
    }
    damaged_ = false;
    Open();
}

void PrefsStore::Open() {
    MakePrivate(path_);
    if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        // SQLite mostly hands back a handle even when opening fails; it carries the message and
        // still has to be closed. It is null when there was no memory for it.
        std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        db_ = nullptr;
        throw PrefsStoreException("cannot open preferences store " + path_.string() + ": " + message);
    }
    try {
        sqlite3_busy_timeout(db_, 2000);
        // Comes before the statements below because switching the journal mode, creating the table
        // and setting the mark write to the file.
        CheckOwnLayout();
        Exec("PRAGMA journal_mode=WAL");
        Exec("PRAGMA synchronous=FULL");
        Exec("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)");
        Exec(("PRAGMA application_id = " + std::to_string(ApplicationId)).c_str());
        Statement select(db_, "SELECT key, kind, value FROM prefs");
        int rc;
        while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
            // The text is fetched before its byte count, which then belongs to the UTF-8 form.
            // Building from pointer and length keeps zero bytes inside a key.
            const auto* k = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
            std::string key(k ? k : "", static_cast<size_t>(sqlite3_column_bytes(select.get(), 0)));
            // The kind is the variant index that Save wrote, equal to the PrefKind number. An
            // unknown kind is read as text.
            switch (sqlite3_column_int(select.get(), 1)) {
            case static_cast<int>(PrefKind::Int): values_[key] = static_cast<int32_t>(sqlite3_column_int(select.get(), 2)); break;
            case static_cast<int>(PrefKind::Float):
                values_[key] = static_cast<float>(sqlite3_column_double(select.get(), 2));
                break;
            default: {
                const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 2));
                values_[key] = std::string(t ? t : "", static_cast<size_t>(sqlite3_column_bytes(select.get(), 2)));
            }
            }
        }
        if (rc != SQLITE_DONE) throw PrefsStoreException(std::string("preferences store: ") + sqlite3_errmsg(db_));
    } catch (const ForeignFile&) {
        // No SQLite call failed in this case, so the connection's error code would say nothing;
        // the exception type alone marks the file as one to set aside.
        damaged_ = true;
        sqlite3_close(db_);
        db_ = nullptr;
        throw;
    } catch (...) {
        // Read before the close, while the connection still holds the error. The mask drops the
        // extended part of the code, so SQLITE_CORRUPT_INDEX counts as SQLITE_CORRUPT.
        const int code = sqlite3_extended_errcode(db_) & 0xff;
        damaged_ = code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
        sqlite3_close(db_);
        db_ = nullptr;
        throw;
    }
}

// Before anything is written: an empty file, or one holding this store's table alone with its three
// columns and no other program's mark. Anything else is another program's file or another layout.
void PrefsStore::CheckOwnLayout() {
    std::vector<std::string> objects;
    {
        Statement list(db_, "SELECT type || ' ' || name FROM sqlite_schema WHERE name NOT LIKE 'sqlite_%' ORDER BY name");
        int rc;
        while ((rc = sqlite3_step(list.get())) == SQLITE_ROW) {
            const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(list.get(), 0));
            objects.emplace_back(t ? t : "");
        }
        if (rc != SQLITE_DONE) throw PrefsStoreException(std::string("preferences store: ") + sqlite3_errmsg(db_));
    }
    if (objects.empty()) return;
    if (objects != std::vector<std::string>{"table prefs"})
        throw ForeignFile("not a preferences store (it holds " + objects.front() + (objects.size() > 1 ? ", ..." : "") + ")");
    std::vector<std::string> columns;
    {
        Statement info(db_, "SELECT name FROM pragma_table_info('prefs') ORDER BY cid");
        while (sqlite3_step(info.get()) == SQLITE_ROW) {
            const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(info.get(), 0));
            columns.emplace_back(t ? t : "");
        }
    }
    if (columns != std::vector<std::string>{"key", "kind", "value"}) throw ForeignFile("its prefs table is of another layout");
    Statement id(db_, "PRAGMA application_id");
    const int32_t mark = sqlite3_step(id.get()) == SQLITE_ROW ? sqlite3_column_int(id.get(), 0) : 0;
    // 0: a store of an earlier version, which did not mark its files.
    if (mark != 0 && mark != ApplicationId) throw ForeignFile("the file belongs to another program");
}

PrefsStore::~PrefsStore() {
    try {
        Save();
    } catch (...) {
        Log::EngineLog::Exception(std::current_exception());
    }
    sqlite3_close(db_);
}

void PrefsStore::Exec(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        throw PrefsStoreException("preferences store: " + message);
    }
}

void PrefsStore::Set(std::string_view key, Value value) {
    // values_ gets a copy first and pending_ then takes the original by move; the other order
    // would store a moved-from value.
    values_.insert_or_assign(std::string(key), value);
    pending_.insert_or_assign(std::string(key), std::move(value));
}

void PrefsStore::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
void PrefsStore::SetInt(std::string_view key, int32_t value) { Set(key, value); }
void PrefsStore::SetFloat(std::string_view key, float value) { Set(key, value); }

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = values_.find(key);
    if (it != values_.end())
        if (const auto* s = std::get_if<std::string>(&it->second)) return *s;
    return std::string(defaultValue);
}

int32_t PrefsStore::GetInt(std::string_view key, int32_t defaultValue) const {
    auto it = values_.find(key);
    if (it != values_.end())
        if (const auto* v = std::get_if<int32_t>(&it->second)) return *v;
    return defaultValue;
}

float PrefsStore::GetFloat(std::string_view key, float defaultValue) const {
    auto it = values_.find(key);
    if (it != values_.end())
        if (const auto* v = std::get_if<float>(&it->second)) return *v;
    return defaultValue;
}

bool PrefsStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

std::optional<PrefKind> PrefsStore::KindOf(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    // Relies on the variant listing its types in PrefKind's order: index 0 is text, 1 an integer,
    // 2 a float.
    return static_cast<PrefKind>(it->second.index());
}

void PrefsStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
    // Replaces a pending value of the same key, so a key set and then deleted before a Save ends
    // as a delete.
    pending_.insert_or_assign(std::string(key), std::nullopt);
}

void PrefsStore::DeleteAll() {
    values_.clear();
    // Earlier changes no longer matter once the table is emptied. Keys set afterwards gather here
    // again and are written after the DELETE, so setting a, calling DeleteAll and setting b leaves
    // b alone.
    pending_.clear();
    deleteAll_ = true;
}

void PrefsStore::SaveUnsynced() {
    if (!HasUnsavedChanges()) return;
    // A commit under NORMAL appends to the write-ahead log without a sync; the next FULL commit syncs
    // the log with it.
    Exec("PRAGMA synchronous=NORMAL");
    try {
        Save();
    } catch (...) {
        // Calls SQLite directly, as a throw from Exec would replace the exception being passed on.
        sqlite3_exec(db_, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
        throw;
    }
    Exec("PRAGMA synchronous=FULL");
}

void PrefsStore::Save() {
    if (!HasUnsavedChanges()) return;
    // IMMEDIATE takes the write lock at the start, so a busy database shows before a row is
    // touched.
    Exec("BEGIN IMMEDIATE");
    try {
        if (deleteAll_) Exec("DELETE FROM prefs");
        Statement upsert(db_, "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
                              "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
        Statement remove(db_, "DELETE FROM prefs WHERE key = ?1");
        for (const auto& [key, value] : pending_) {
            if (!value) {
                remove.BindText(1, key);
                remove.RunToEnd();
                continue;
            }
            upsert.BindText(1, key);
            upsert.Check(sqlite3_bind_int(upsert.get(), 2, static_cast<int>(value->index())));
            if (const auto* s = std::get_if<std::string>(&*value))
                upsert.BindText(3, *s);
            else if (const auto* i = std::get_if<int32_t>(&*value))
                upsert.Check(sqlite3_bind_int(upsert.get(), 3, *i));
            else
                upsert.Check(sqlite3_bind_double(upsert.get(), 3, static_cast<double>(std::get<float>(*value))));
            upsert.RunToEnd();
        }
        Exec("COMMIT");
    } catch (...) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    // Reached after the commit alone. When something above fails, both stay as they are and the
    // next Save writes the whole set again.
    pending_.clear();
    deleteAll_ = false;
}

} // namespace Halvrek::Prefs
