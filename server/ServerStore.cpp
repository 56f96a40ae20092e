/*
 * Keeps accounts, token digests, player models, the leaderboard, battle results and friends in one
 * SQLite file. Changes go through db_ under mutex_, inside a Transaction and with cached
 * Statements; account, token and model lookups use readDb_ under readMutex_, so they need not wait
 * for a commit. Model saves take a longer path: SaveModelPieces queues a PendingSave under
 * commitMutex_, one waiting caller becomes the committer, and CommitSaves writes the whole group
 * in one transaction. The committer lets go of commitMutex_ before mutex_ is taken, so further
 * saves can queue meanwhile.
 */
#include "server/ServerStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include "platform/msgpack/MessagePackReader.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cctype>

namespace Halvrek::Server {

namespace {

// A guest secret is kept as this prefix and the HMAC-SHA256 of the secret under the database's own
// random salt, never in clear; an older database's clear ids are rewritten so at its first opening.
constexpr std::string_view GuestDigestPrefix = "hmac-sha256:";

// The file and its SQLite companions readable and writable by the user alone. The file is made
// before SQLite opens it, so no other user can open it between its creation and the chmod.
void MakePrivate(const std::filesystem::path& path) {
    // The mode given to open counts only when the file is made here; the fchmod below also narrows
    // a file that already existed.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) throw StoreError("store: cannot create " + path.string());
    const bool ok = ::fchmod(fd, 0600) == 0;
    ::close(fd);
    if (!ok) throw StoreError("store: cannot make " + path.string() + " private");
    // SQLite gives companions it creates the mode of the database file, so just those left from an
    // earlier run need changing.
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        const std::string companion = path.string() + suffix;
        if (::access(companion.c_str(), F_OK) == 0) ::chmod(companion.c_str(), 0600);
    }
}

// Run at every opening; IF NOT EXISTS leaves existing tables untouched, so a column added here
// does not reach an older database by itself. In tokens, an access row names the refresh token
// issued with it and a refresh row has NULL there. In friends, one row stands for a pair, with the
// inviter in from_user; state 0 is an open invite and 1 a friendship.
constexpr const char* Schema = R"sql(
CREATE TABLE IF NOT EXISTS accounts (
  user_id TEXT PRIMARY KEY, guest_id TEXT UNIQUE NOT NULL, name TEXT, avatar INTEGER NOT NULL DEFAULT 0,
  joined_ticks INTEGER NOT NULL, last_played_ticks INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS tokens (
  digest TEXT PRIMARY KEY, user_id TEXT NOT NULL, kind INTEGER NOT NULL, expires_ms INTEGER NOT NULL,
  refresh_digest TEXT);
CREATE INDEX IF NOT EXISTS tokens_by_refresh ON tokens(refresh_digest);
CREATE TABLE IF NOT EXISTS model_rows (
  user_id TEXT NOT NULL, piece INTEGER NOT NULL, bytes BLOB NOT NULL, written INTEGER NOT NULL,
  checksum INTEGER NOT NULL, approved INTEGER NOT NULL DEFAULT 0, pieces INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (user_id, piece)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS leaderboard (
  user_id TEXT PRIMARY KEY, region TEXT NOT NULL, trophies INTEGER NOT NULL, entry BLOB NOT NULL);
CREATE TABLE IF NOT EXISTS battle_results (
  id INTEGER PRIMARY KEY AUTOINCREMENT, user_id TEXT NOT NULL, battle_id TEXT NOT NULL, at_ms INTEGER NOT NULL,
  result BLOB NOT NULL);
CREATE INDEX IF NOT EXISTS battle_results_by_user ON battle_results(user_id, id);
CREATE TABLE IF NOT EXISTS friends (
  from_user TEXT NOT NULL, to_user TEXT NOT NULL, state INTEGER NOT NULL, PRIMARY KEY (from_user, to_user));
CREATE TABLE IF NOT EXISTS store_keys (name TEXT PRIMARY KEY, value BLOB NOT NULL);
)sql";

// A model's rows, ordered by (user, piece), so a save that changes a member or two and the head writes the
// one page that holds them: the head row (piece -1) has the version as `written`, the approved transactions
// and the piece count; each piece row its bytes, the version that wrote them and their checksum.
constexpr int64_t HeadRow = -1;

// FNV-1a over the piece's index and bytes: a row altered, emptied or moved to another index is told apart.
int64_t PieceChecksum(uint32_t index, const std::vector<uint8_t>& bytes) {
    uint64_t h = 14695981039346656037ull;
    const auto mix = [&h](uint8_t b) { h = (h ^ b) * 1099511628211ull; };
    // The index goes in as four bytes, lowest first: 258 mixes 2, 1, 0, 0. Changing this order or
    // the constants would make every stored piece look damaged to LoadModel.
    for (int shift = 0; shift < 32; shift += 8) mix(static_cast<uint8_t>(index >> shift));
    for (const uint8_t b : bytes) mix(b);
    // SQLite integers are signed, so the bits are kept as they are. The number may be negative,
    // which does not matter because it is just compared for equality.
    return static_cast<int64_t>(h);
}

}  // namespace

// Cuts a MessagePack map into piece 0, the map header, and one piece for each key with its value,
// so that a later save can replace single members. The bytes 82 A1 61 01 A1 62 02 become 82, then
// A1 61 01, then A1 62 02. Joined in order, the pieces give the input back, which is what
// LoadModel relies on.
ModelWrite WholeModelWrite(const std::vector<uint8_t>& bytes) {
    ModelWrite write;
    try {
        Wire::MessagePackReader reader(bytes);
        const uint8_t code = reader.PeekCode();
        if ((code >= Wire::MessagePackCode::MinFixMap && code <= Wire::MessagePackCode::MaxFixMap) ||
            code == Wire::MessagePackCode::Map16 ||
            code == Wire::MessagePackCode::Map32) {
            const uint32_t entries = reader.ReadMapHeader();
            size_t from = 0;
            // Takes the bytes from the previous cut up to the reader's position, so neighbouring
            // pieces neither overlap nor leave a gap.
            const auto cut = [&] {
                const size_t to = reader.Position();
                write.pieces.push_back({static_cast<uint32_t>(write.pieces.size()),
                                        std::vector<uint8_t>(bytes.begin() + static_cast<std::ptrdiff_t>(from),
                                                             bytes.begin() + static_cast<std::ptrdiff_t>(to))});
                from = to;
            };
            // The reader has passed just the header here, so this cut makes the header a piece of
            // its own.
            cut();
            for (uint32_t i = 0; i < entries; ++i) {
                (void)reader.ReadKey();
                reader.Skip();
                cut();
            }
            // Bytes after the last entry would belong to no piece and be lost, so the split is
            // given up.
            if (!reader.End()) write.pieces.clear();
        }
    } catch (const Wire::MessagePackSerializationException&) {
        // Pieces cut before the failure are dropped, since they cover just the front of the input.
        write.pieces.clear();
    }
    // Input that is not exactly one map is stored unsplit as piece 0, so a write built here has at
    // least one piece.
    if (write.pieces.empty()) write.pieces.push_back({0, bytes});
    write.pieceCount = static_cast<uint32_t>(write.pieces.size());
    write.whole = true;
    return write;
}

// Two lower-case digits for each byte, high half first: 0x3F gives "3f", and a 32-byte digest
// gives 64 characters.
std::string HexOf(const unsigned char* bytes, size_t n) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(n * 2);
    for (size_t i = 0; i < n; ++i) {
        out.push_back(digits[bytes[i] >> 4]);
        out.push_back(digits[bytes[i] & 15]);
    }
    return out;
}


// A kept statement, borrowed for one use and reset (its bindings cleared, a read's snapshot let go) when
// the borrow ends. The same text asked for again while in use gets a statement of its own.
class ServerStore::Statement {
public:
    Statement(ServerStore& store, const char* sql) : Statement(store.db_, store.statements_, sql) {}
    // The map key is a view of the caller's text, not a copy, so `sql` must outlive the store's
    // cache; string literals do. Equal texts share a slot even when their pointers differ.
    Statement(sqlite3* db, std::map<std::string_view, Prepared>& kept, const char* sql) : db_(db) {
        // References into a std::map stay valid when other entries are added, so slot_ can point
        // here while nested statements are borrowed.
        Prepared& slot = kept[std::string_view(sql)];
        if (slot.stmt && !slot.busy) {
            stmt_ = slot.stmt;
        } else {
            // Reached when the slot is empty or its statement is in use. The first case fills the
            // slot; in the second the new statement stays outside the cache, slot_ stays null, and
            // the destructor finalizes it.
            if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr) != SQLITE_OK) {
                const std::string message = sqlite3_errmsg(db_);
                sqlite3_finalize(stmt_);
                throw StoreError("store: cannot prepare a statement: " + message);
            }
            if (!slot.stmt) slot.stmt = stmt_;
        }
        if (slot.stmt == stmt_) {
            slot_ = &slot;
            slot.busy = true;
        }
    }
    ~Statement() {
        if (!slot_) {
            sqlite3_finalize(stmt_);
            return;
        }
        // A failed step's error is returned again here; it can be ignored because Step has already
        // thrown it.
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
        slot_->busy = false;
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(int i, const std::string& text) {
        // SQLITE_TRANSIENT makes SQLite copy the text, so a temporary such as the result of
        // GuestDigest may be gone before Step runs. Parameters count from 1, while the columns
        // read below count from 0.
        Check(sqlite3_bind_text(stmt_, i, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
        return *this;
    }
    Statement& Bind(int i, const std::optional<std::string>& text) {
        if (!text) {
            Check(sqlite3_bind_null(stmt_, i));
            return *this;
        }
        return Bind(i, *text);
    }
    Statement& Bind(int i, int64_t value) {
        Check(sqlite3_bind_int64(stmt_, i, value));
        return *this;
    }
    Statement& Bind(int i, const std::vector<uint8_t>& blob) {
        Check(sqlite3_bind_blob(stmt_, i, blob.data(), static_cast<int>(blob.size()), SQLITE_TRANSIENT));
        return *this;
    }
    // True while a row is there.
    bool Step() {
        // Any result other than a row or the end becomes a StoreError, which leaves an open
        // Transaction without Commit and so rolls it back.
        const int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        throw StoreError(std::string("store: ") + sqlite3_errmsg(db_));
    }
    void Run() {
        while (Step()) {
        }
    }
    [[nodiscard]] std::string Text(int column) const {
        // The text is fetched before its length, because the fetch may convert the value and
        // change its size. A NULL reads as an empty string; OptionalText keeps the two apart.
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
        return p ? std::string(p, static_cast<size_t>(sqlite3_column_bytes(stmt_, column))) : std::string();
    }
    [[nodiscard]] std::optional<std::string> OptionalText(int column) const {
        if (sqlite3_column_type(stmt_, column) == SQLITE_NULL) return std::nullopt;
        return Text(column);
    }
    [[nodiscard]] int64_t Int(int column) const { return sqlite3_column_int64(stmt_, column); }
    [[nodiscard]] sqlite3_stmt* Raw() const { return stmt_; }
    [[nodiscard]] std::vector<uint8_t> Blob(int column) const {
        // SQLite's pointer is good only until the next step or reset, hence the copy. A blob of no
        // bytes comes back as a null pointer and gives an empty vector, just as NULL does.
        const auto* p = static_cast<const uint8_t*>(sqlite3_column_blob(stmt_, column));
        const int n = sqlite3_column_bytes(stmt_, column);
        return p ? std::vector<uint8_t>(p, p + n) : std::vector<uint8_t>();
    }

private:
    void Check(int rc) const {
        if (rc != SQLITE_OK) throw StoreError(std::string("store: cannot bind a value: ") + sqlite3_errmsg(db_));
    }
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
    Prepared* slot_ = nullptr;
};

// BEGIN IMMEDIATE ... COMMIT; rolled back when left without Commit (an exception on the way).
class ServerStore::Transaction {
public:
    // IMMEDIATE takes the write lock at the start, so a check made inside the transaction still
    // holds when the write follows. A connection cannot nest BEGIN: outside the constructor,
    // callers hold mutex_ first.
    explicit Transaction(ServerStore& store) : store_(store) { Statement(store_, "BEGIN IMMEDIATE").Run(); }
    ~Transaction() {
        // Statements declared after the Transaction are destroyed before it, so their reads have
        // ended by now. The result is ignored, as a destructor is no place to throw.
        if (!done_) sqlite3_exec(store_.db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void Commit() {
        Statement(store_, "COMMIT").Run();
        // Set after COMMIT has succeeded; if COMMIT throws, the destructor still rolls back.
        done_ = true;
    }

private:
    ServerStore& store_;
    bool done_ = false;
};

// One queued save, living on the stack of its caller in SaveModelPieces. The references stay good
// because that caller waits until `done`. Afterwards `version` holds the new version, `error`
// holds a failure, and neither being set means expectedVersion was not the stored one. `done` is
// read and written under commitMutex_.
struct ServerStore::PendingSave {
    const std::string& userId;
    const ModelWrite& write;
    int64_t expectedVersion;
    int64_t approvedTransactions;
    std::optional<int64_t> version;
    std::exception_ptr error;
    bool done = false;
};

// The order matters: the schema must exist before the salt and the migration use its tables, and
// the reading connection opens last, when the file has its final shape.
ServerStore::ServerStore(const std::filesystem::path& path) {
    MakePrivate(path);
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        // A failed open can still hand back a handle, which carries the message and has to be
        // closed; it is null when there was no memory for one.
        const std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        db_ = nullptr;
        throw StoreError("store: cannot open " + path.string() + ": " + message);
    }
    sqlite3_busy_timeout(db_, 5000);
    try {
        // With a write-ahead log readDb_ can read the last committed state while db_ is writing.
        Exec("PRAGMA journal_mode=WAL");
        // FULL syncs the log at each commit, so a save reported as done survives a power cut. That
        // cost is paid once per transaction, which is why CommitSaves puts many saves into one.
        Exec("PRAGMA synchronous=FULL");
        Exec("PRAGMA foreign_keys=ON");
        Exec(Schema);
        LoadGuestSalt();
        MigrateModels();
        // Opened for writing although it just reads, since a reader of a write-ahead log uses the
        // shared-memory file too; query_only below refuses changes to the data.
        if (sqlite3_open_v2(path.c_str(), &readDb_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX, nullptr) != SQLITE_OK)
            throw StoreError("store: cannot open " + path.string() + " for reading: " +
                             (readDb_ ? sqlite3_errmsg(readDb_) : "out of memory"));
        sqlite3_busy_timeout(readDb_, 5000);
        if (sqlite3_exec(readDb_, "PRAGMA query_only=ON", nullptr, nullptr, nullptr) != SQLITE_OK)
            throw StoreError("store: the reading connection cannot be made read-only");
    } catch (...) {
        // No destructor runs for an object whose constructor threw, so both connections are closed
        // here.
        Close();
        throw;
    }
}

ServerStore::~ServerStore() { Close(); }

// Statements are finalized before their connection, because sqlite3_close refuses while any
// remain. Null handles are accepted, so this also works for a store that was opened halfway.
void ServerStore::Close() {
    for (auto& [sql, prepared] : readStatements_) sqlite3_finalize(prepared.stmt);
    readStatements_.clear();
    sqlite3_close(readDb_);
    readDb_ = nullptr;
    for (auto& [sql, prepared] : statements_) sqlite3_finalize(prepared.stmt);
    statements_.clear();
    sqlite3_close(db_);
    db_ = nullptr;
}

// Loads the salt or makes it at the first opening, then rewrites clear guest ids. Both happen in
// one transaction, so no digest can be committed without the salt it was made with. The salt must
// never change afterwards: every stored digest would stop matching its secret.
void ServerStore::LoadGuestSalt() {
    Transaction tx(*this);
    {
        Statement find(*this, "SELECT value FROM store_keys WHERE name = 'guest_salt'");
        if (find.Step()) guestSalt_ = find.Blob(0);
    }
    if (guestSalt_.empty()) {
        guestSalt_.resize(32);
        if (RAND_bytes(guestSalt_.data(), static_cast<int>(guestSalt_.size())) != 1) throw StoreError("store: no random bytes");
        Statement insert(*this, "INSERT INTO store_keys (name, value) VALUES ('guest_salt', ?)");
        insert.Bind(1, guestSalt_).Run();
    }
    // Clear guest ids of an older database become their digests: the players keep their accounts.
    std::vector<std::pair<std::string, std::string>> clear;
    {
        // The prefix has 12 characters, so the first 12 of each id are compared with it; ids
        // already rewritten are left out. The rows are collected first and updated after this read
        // has ended.
        Statement find(*this, "SELECT user_id, guest_id FROM accounts WHERE substr(guest_id, 1, ?) != ?");
        find.Bind(1, static_cast<int64_t>(GuestDigestPrefix.size())).Bind(2, std::string(GuestDigestPrefix));
        while (find.Step()) clear.emplace_back(find.Text(0), find.Text(1));
    }
    for (const auto& [userId, guestId] : clear) {
        Statement update(*this, "UPDATE accounts SET guest_id = ? WHERE user_id = ?");
        update.Bind(1, GuestDigest(guestId)).Bind(2, userId).Run();
    }
    tx.Commit();
    // The clear ids may remain in free pages and the write-ahead log: rewrite the file without them.
    if (!clear.empty()) {
        // VACUUM cannot run inside a transaction, so this follows the commit. The first checkpoint
        // moves the log into the file and empties it; VACUUM writes its rebuilt pages through the
        // log again, so a second checkpoint is needed.
        Exec("PRAGMA wal_checkpoint(TRUNCATE)");
        Exec("VACUUM");
        Exec("PRAGMA wal_checkpoint(TRUNCATE)");
    }
}

// Moves models from the one-blob table `models` into model_rows and drops the old table in the
// same transaction: after a failure the table is still there and the next opening tries again.
// Without that table nothing is done.
void ServerStore::MigrateModels() {
    {
        Statement old(*this, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'models'");
        if (!old.Step()) return;
    }
    Transaction tx(*this);
    {
        Statement rows(*this, "SELECT user_id, bytes, version, approved FROM models");
        while (rows.Step()) {
            const std::string userId = rows.Text(0);
            const int64_t version = rows.Int(2);
            // Zero stands for no head row. With version 5 in the old table, a stored 7 is kept and
            // a stored 3 is replaced.
            int64_t stored = 0;
            {
                Statement head(*this, "SELECT written FROM model_rows WHERE user_id = ? AND piece = -1");
                head.Bind(1, userId);
                if (head.Step()) stored = head.Int(0);
            }
            // A model already kept as pieces (an older program ran on the database since) stays, unless older.
            if (stored >= version && stored != 0) continue;
            const ModelWrite write = WholeModelWrite(rows.Blob(1));
            // The stored version is passed as the expected one, so SaveOne's version check passes.
            PendingSave save{userId, write, stored, 0, std::nullopt, nullptr};
            SaveOne(save);
            // SaveOne adds to the approved count it finds; the old table's total is therefore set
            // over it here.
            Statement set(*this, "UPDATE model_rows SET approved = ? WHERE user_id = ? AND piece = -1");
            set.Bind(1, rows.Int(3)).Bind(2, userId).Run();
            // SaveOne has numbered the rows stored + 1. Head and pieces alike get the old version
            // back, because LoadModel rejects a piece newer than its head: a first move of version
            // 5 writes 1, then 5.
            Statement written(*this, "UPDATE model_rows SET written = ? WHERE user_id = ?");
            written.Bind(1, version).Bind(2, userId).Run();
        }
    }
    // The reading statement had to end with the block above: SQLite does not drop a table that is
    // still being read.
    Exec("DROP TABLE models");
    tx.Commit();
}

// The same secret gives the same text under one salt, so the digest can be looked up with a plain
// equality. It is the prefix followed by 64 hex digits. The constructor fills guestSalt_ before
// this is first called.
std::string ServerStore::GuestDigest(const std::string& guestSecret) const {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (HMAC(EVP_sha256(), guestSalt_.data(), static_cast<int>(guestSalt_.size()),
             reinterpret_cast<const unsigned char*>(guestSecret.data()), guestSecret.size(), digest.data(), &length) == nullptr)
        throw StoreError("store: cannot digest a guest secret");
    return std::string(GuestDigestPrefix) + HexOf(digest.data(), length);
}

// Works on db_ without locking, so it is for the constructor's steps or a caller that already
// holds mutex_.
void ServerStore::Exec(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        // The message is SQLite's own allocation, so it is copied before being freed.
        const std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        throw StoreError("store: " + message);
    }
}

// Lookup and insert share one transaction, so two calls with the same guestId end with one
// account. For a known guest newUserId and nowTicks are not used. The returned row carries the
// digest in guestId, not the secret.
AccountRow ServerStore::FindOrCreateGuest(const std::string& guestId, const std::string& newUserId,
                                          int64_t nowTicks, bool& created) {
    std::lock_guard lock(mutex_);
    Transaction tx(*this);
    AccountRow row;
    {
        Statement find(*this, "SELECT user_id, name, avatar, joined_ticks, last_played_ticks FROM accounts WHERE guest_id = ?");
        find.Bind(1, GuestDigest(guestId));
        if (find.Step()) {
            row.userId = find.Text(0);
            row.guestId = GuestDigest(guestId);
            row.name = find.OptionalText(1);
            row.avatar = static_cast<int32_t>(find.Int(2));
            row.joinedTicks = find.Int(3);
            row.lastPlayedTicks = find.Int(4);
            created = false;
            // SQLite allows a COMMIT while a read still stands on its row; the read ends when
            // `find` goes out of scope.
            tx.Commit();
            return row;
        }
    }
    // A new guest is named after its id until the player picks a name, so every screen has one to show.
    const size_t dash = newUserId.rfind('-');
    // Four characters after the last dash, or the first four when there is none: "user-3fa9c1"
    // gives "Guest 3FA9".
    std::string tag = newUserId.substr(dash == std::string::npos ? 0 : dash + 1, 4);
    for (char& c : tag) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const std::string name = "Guest " + tag;
    Statement insert(*this, "INSERT INTO accounts (user_id, guest_id, name, avatar, joined_ticks, last_played_ticks) "
                          "VALUES (?, ?, ?, 0, ?, ?)");
    insert.Bind(1, newUserId).Bind(2, GuestDigest(guestId)).Bind(3, name).Bind(4, nowTicks).Bind(5, nowTicks).Run();
    tx.Commit();
    // Set after the commit, so a failed insert throws without reporting a new account.
    created = true;
    row.name = name;
    row.userId = newUserId;
    row.guestId = GuestDigest(guestId);
    row.joinedTicks = row.lastPlayedTicks = nowTicks;
    return row;
}

// Reads on the second connection, so it sees the last committed state and does not wait for
// mutex_.
std::optional<AccountRow> ServerStore::FindAccount(const std::string& userId) {
    std::lock_guard lock(readMutex_);
    Statement find(readDb_, readStatements_, "SELECT guest_id, name, avatar, joined_ticks, last_played_ticks FROM accounts WHERE user_id = ?");
    find.Bind(1, userId);
    if (!find.Step()) return std::nullopt;
    AccountRow row;
    row.userId = userId;
    row.guestId = find.Text(0);
    row.name = find.OptionalText(1);
    row.avatar = static_cast<int32_t>(find.Int(2));
    row.joinedTicks = find.Int(3);
    row.lastPlayedTicks = find.Int(4);
    return row;
}

// An absent name is stored as NULL. An unknown userId changes no row and is not reported.
void ServerStore::SetPlayerData(const std::string& userId, const std::optional<std::string>& name, int32_t avatar) {
    std::lock_guard lock(mutex_);
    Transaction tx(*this);
    Statement update(*this, "UPDATE accounts SET name = ?, avatar = ? WHERE user_id = ?");
    update.Bind(1, name).Bind(2, static_cast<int64_t>(avatar)).Bind(3, userId).Run();
    tx.Commit();
}

void ServerStore::TouchAccount(const std::string& userId, int64_t nowTicks) {
    std::lock_guard lock(mutex_);
    Transaction tx(*this);
    Statement update(*this, "UPDATE accounts SET last_played_ticks = ? WHERE user_id = ?");
    update.Bind(1, nowTicks).Bind(2, userId).Run();
    tx.Commit();
}

// Stores an access and a refresh token as a pair. When the pair replaces an older one, the old
// rows go in the same transaction, so a failure leaves the old tokens usable.
void ServerStore::PutTokens(const std::string& userId, const std::string& accessDigest, int64_t accessExpiresMs,
                            const std::string& refreshDigest, int64_t refreshExpiresMs,
                            const std::optional<std::string>& replacedRefreshDigest) {
    std::lock_guard lock(mutex_);
    Transaction tx(*this);
    if (replacedRefreshDigest) {
        // Access tokens are found through the refresh digest they were issued with, so they are
        // dropped together with it.
        Statement dropAccess(*this, "DELETE FROM tokens WHERE refresh_digest = ?");
        dropAccess.Bind(1, *replacedRefreshDigest).Run();
        Statement dropRefresh(*this, "DELETE FROM tokens WHERE digest = ?");
        dropRefresh.Bind(1, *replacedRefreshDigest).Run();
    }
    Statement insert(*this, "INSERT INTO tokens (digest, user_id, kind, expires_ms, refresh_digest) VALUES (?, ?, ?, ?, ?)");
    // Kind 0 is an access token and kind 1 a refresh token; FindToken maps the numbers back.
    insert.Bind(1, accessDigest).Bind(2, userId).Bind(3, int64_t{0}).Bind(4, accessExpiresMs).Bind(5, refreshDigest).Run();
    Statement insertRefresh(*this, "INSERT INTO tokens (digest, user_id, kind, expires_ms, refresh_digest) VALUES (?, ?, ?, ?, NULL)");
    insertRefresh.Bind(1, refreshDigest).Bind(2, userId).Bind(3, int64_t{1}).Bind(4, refreshExpiresMs).Run();
    tx.Commit();
}

// Expiry is not checked here: an expired token is returned until DropExpiredTokens removes it, so
// the caller compares the time in the row.
std::optional<TokenRow> ServerStore::FindToken(const std::string& digest) {
    std::lock_guard lock(readMutex_);
    Statement find(readDb_, readStatements_, "SELECT user_id, kind, expires_ms FROM tokens WHERE digest = ?");
    find.Bind(1, digest);
    if (!find.Step()) return std::nullopt;
    return TokenRow{find.Text(0), find.Int(1) == 1 ? TokenKind::Refresh : TokenKind::Access, find.Int(2)};
}

void ServerStore::DropExpiredTokens(int64_t nowMs) {
    std::lock_guard lock(mutex_);
    Transaction tx(*this);
    // The comparison is strict: a token whose expiry equals nowMs stays until a later call.
    Statement drop(*this, "DELETE FROM tokens WHERE expires_ms < ?");
    drop.Bind(1, nowMs).Run();
    tx.Commit();
}

// Joins the pieces in index order into the model's bytes and checks each row on the way, so a
// damaged model throws instead of coming back short or altered. No rows at all means the user has
// no stored model.
std::optional<StoredModel> ServerStore::LoadModel(const std::string& userId) {
    std::lock_guard lock(readMutex_);
    // One statement, so the head and its pieces come from the same commit.
    Statement find(readDb_, readStatements_,
                   "SELECT piece, bytes, written, checksum, approved, pieces FROM model_rows WHERE user_id = ? ORDER BY piece");
    find.Bind(1, userId);
    if (!find.Step()) return std::nullopt;
    // The head's index of -1 sorts before piece 0, so it must be the first row.
    if (find.Int(0) != HeadRow) throw StoreError("store: the stored model of " + userId + " is damaged: it has no head row");
    StoredModel model{{}, find.Int(2), find.Int(4)};
    const int64_t count = find.Int(5);
    const auto damaged = [&](const std::string& what) {
        return StoreError("store: the stored model of " + userId + " at version " + std::to_string(model.version) +
                          " is damaged: " + what);
    };
    int64_t next = 0;
    while (find.Step()) {
        const int64_t index = find.Int(0);
        // With three pieces and rows 0 and 2 left, the second row has index 2 while `next` is 1,
        // and piece 1 is reported missing.
        if (index != next) throw damaged("piece " + std::to_string(next) + " of " + std::to_string(count) + " is missing");
        if (index >= count) throw damaged("it has a piece past its " + std::to_string(count));
        const std::vector<uint8_t> bytes = find.Blob(1);
        // A piece may be older than the head, because SaveSomePieces rewrites just the changed
        // ones, but never newer.
        if (find.Int(2) > model.version || find.Int(3) != PieceChecksum(static_cast<uint32_t>(index), bytes))
            throw damaged("piece " + std::to_string(index) + " is not what was written");
        model.bytes.insert(model.bytes.end(), bytes.begin(), bytes.end());
        ++next;
    }
    // Catches missing pieces at the end, which the loop cannot see: rows 0 and 1 of three leave
    // `next` at 2.
    if (next != count) throw damaged("piece " + std::to_string(next) + " of " + std::to_string(count) + " is missing");
    return model;
}

// Answers from the cached versions when it can and otherwise reads the head row. Zero means no
// stored model and is not cached. versionsMutex_ and readMutex_ are not held together here.
int64_t ServerStore::ModelVersion(const std::string& userId) {
    {
        std::lock_guard known(versionsMutex_);
        if (const auto it = versions_.find(userId); it != versions_.end()) return it->second;
    }
    int64_t version = 0;
    {
        std::lock_guard lock(readMutex_);
        Statement find(readDb_, readStatements_, "SELECT written FROM model_rows WHERE user_id = ? AND piece = -1");
        find.Bind(1, userId);
        if (!find.Step()) return 0;
        version = find.Int(0);
    }
    // A commit that came in between has put its newer version there already.
    std::lock_guard known(versionsMutex_);
    return versions_.emplace(userId, version).first->second;
}


// Called after the commit, so the cache does not run ahead of the database. Refused saves have no
// version and are skipped; when one user has two accepted saves in a group, the later and higher
// version stays.
void ServerStore::NoteVersions(const std::vector<PendingSave*>& saves) {
    std::lock_guard known(versionsMutex_);
    for (const PendingSave* save : saves)
        if (save->version) versions_[save->userId] = *save->version;
}

// Writes one save inside the caller's transaction. On success it sets save.version; when the
// stored version is not the expected one it returns with the version empty; a save that cannot fit
// throws.
void ServerStore::SaveOne(PendingSave& save) {
    const ModelWrite& write = save.write;
    // CommitSaves may run the same save twice, so a version left from a transaction that was
    // rolled back must not remain.
    save.version.reset();
    for (const ModelPiece& piece : write.pieces)
        if (piece.index >= write.pieceCount) throw StoreError("store: a model piece past the model's piece count");
    // False has two causes, told apart below: another stored version is an ordinary refusal, while
    // the right version with a different piece count throws.
    if (!write.whole && SaveSomePieces(save)) return;
    int64_t current = 0;
    int64_t approved = 0;
    {
        Statement find(*this, "SELECT written, approved FROM model_rows WHERE user_id = ? AND piece = -1");
        find.Bind(1, save.userId);
        if (find.Step()) {
            current = find.Int(0);
            approved = find.Int(1);
        }
    }
    // A missing model counts as version 0, so a first save must expect 0.
    if (current != save.expectedVersion) return;
    if (!write.whole)
        throw StoreError("store: a save of some pieces of " + save.userId + "'s model does not fit the stored model");
    if (write.pieces.size() != write.pieceCount)
        throw StoreError("store: a whole save of " + save.userId + "'s model lacks pieces");
    const int64_t next = current + 1;
    for (const ModelPiece& piece : write.pieces) {
        Statement put(*this, "INSERT INTO model_rows (user_id, piece, bytes, written, checksum) VALUES (?, ?, ?, ?, ?) "
                             "ON CONFLICT(user_id, piece) DO UPDATE SET bytes = excluded.bytes, "
                             "written = excluded.written, checksum = excluded.checksum");
        put.Bind(1, save.userId)
            .Bind(2, static_cast<int64_t>(piece.index))
            .Bind(3, piece.bytes)
            .Bind(4, next)
            .Bind(5, PieceChecksum(piece.index, piece.bytes))
            .Run();
    }
    // Every piece must have been written now: a stale one below the count would join the model.
    Statement stale(*this, "DELETE FROM model_rows WHERE user_id = ? AND piece >= 0 AND (piece >= ? OR written != ?)");
    // A model shrinking from five pieces to three loses rows 3 and 4 here. The test for piece >= 0
    // spares the head, which still has its old version at this point.
    stale.Bind(1, save.userId).Bind(2, static_cast<int64_t>(write.pieceCount)).Bind(3, next).Run();
    // The head comes with empty bytes and a checksum of 0, which LoadModel does not check. Its
    // approved count is the total read above plus this save's.
    Statement head(*this, "INSERT INTO model_rows (user_id, piece, bytes, written, checksum, approved, pieces) "
                          "VALUES (?, -1, x'', ?, 0, ?, ?) ON CONFLICT(user_id, piece) DO UPDATE SET "
                          "written = excluded.written, approved = excluded.approved, pieces = excluded.pieces");
    head.Bind(1, save.userId).Bind(2, next).Bind(3, approved + save.approvedTransactions)
        .Bind(4, static_cast<int64_t>(write.pieceCount)).Run();
    save.version = next;
}

// An approval's save: the head moves on from the expected version (with the same piece count) and the
// changed pieces are written over, one statement each. False, having written nothing, when the head is not
// at that version with that count: the caller then tells a stale save from one that does not fit.
bool ServerStore::SaveSomePieces(PendingSave& save) {
    const ModelWrite& write = save.write;
    const int64_t next = save.expectedVersion + 1;
    {
        // Check and change are one statement: with 7 expected, a head at 7 moves to 8, while a
        // head at any other version matches no row.
        Statement bump(*this, "UPDATE model_rows SET written = ?, approved = approved + ? "
                              "WHERE user_id = ? AND piece = -1 AND written = ? AND pieces = ?");
        bump.Bind(1, next).Bind(2, save.approvedTransactions).Bind(3, save.userId).Bind(4, save.expectedVersion)
            .Bind(5, static_cast<int64_t>(write.pieceCount)).Run();
        // sqlite3_changes speaks of the latest write on the connection, so it is read before
        // another statement runs.
        if (sqlite3_changes(db_) == 0) return false;
    }
    for (const ModelPiece& piece : write.pieces) {
        // An UPDATE rather than an upsert, because each piece must already exist. If one does not,
        // the throw below rolls the moved head back as well.
        Statement put(*this, "UPDATE model_rows SET bytes = ?, written = ?, checksum = ? WHERE user_id = ? AND piece = ?");
        put.Bind(1, piece.bytes).Bind(2, next).Bind(3, PieceChecksum(piece.index, piece.bytes)).Bind(4, save.userId)
            .Bind(5, static_cast<int64_t>(piece.index)).Run();
        if (sqlite3_changes(db_) == 0)
            throw StoreError("store: the stored model of " + save.userId + " is damaged: piece " +
                             std::to_string(piece.index) + " is missing");
    }
    save.version = next;
    return true;
}

// Tries the whole group in one transaction. If that fails, it is rolled back and each save gets a
// transaction of its own, so one bad save does not fail its neighbours. A refused stale save is
// not a failure and leaves the group intact. Errors are stored in the saves instead of thrown,
// because each belongs to a different waiting caller.
void ServerStore::CommitSaves(const std::vector<PendingSave*>& group) {
    std::lock_guard lock(mutex_);
    try {
        Transaction tx(*this);
        for (PendingSave* save : group) SaveOne(*save);
        tx.Commit();
        NoteVersions(group);
        return;
    } catch (...) {
        // A lone save has no neighbours to separate it from, so its error is final and it is not
        // tried again.
        if (group.size() == 1) {
            group[0]->version.reset();
            group[0]->error = std::current_exception();
            return;
        }
    }
    for (PendingSave* save : group) {
        try {
            Transaction tx(*this);
            SaveOne(*save);
            tx.Commit();
            NoteVersions({save});
        } catch (...) {
            save->version.reset();
            save->error = std::current_exception();
        }
    }
}

// Callers of the last commit that come straight back with their next save would otherwise miss the next
// commit and wait for the one after it, so groups would split in two: while saves keep arriving (each within
// a tenth of the last commit's time), the commit waits for them, up to half its own time and never once the
// group is as large as the largest of late. A lone caller never waits.
void ServerStore::GatherSaves(std::unique_lock<std::mutex>& queue) {
    // Entered and left with commitMutex_ held; the wait below releases it so that other callers
    // can add their saves.
    if (lastGroup_ < 2 || pending_.size() >= peakGroup_) return;
    using std::chrono::microseconds;
    const auto now = std::chrono::steady_clock::now();
    // After a commit of 3000 microseconds the whole wait is at most 1500 and each gap 300; after
    // one of 10000 they are 2000 and 1000.
    const auto deadline = now + std::min(lastCommit_ / 2, microseconds(2000));
    const auto gap = std::max(lastCommit_ / 10, microseconds(50));
    while (pending_.size() < peakGroup_) {
        const size_t seen = pending_.size();
        const auto until = std::min(deadline, std::chrono::steady_clock::now() + gap);
        // Each new save starts another gap, but never past the deadline. The predicate ignores
        // wake-ups that bring no save.
        arrived_.wait_until(queue, until, [&] { return pending_.size() > seen; });
        if (pending_.size() == seen || std::chrono::steady_clock::now() >= deadline) return;
    }
}

// The split write is a temporary that lives until the call returns, and the call waits for the
// commit, so the queued save can refer to it.
std::optional<int64_t> ServerStore::SaveModel(const std::string& userId, const std::vector<uint8_t>& bytes,
                                              int64_t expectedVersion, int64_t approvedTransactions) {
    return SaveModelPieces(userId, WholeModelWrite(bytes), expectedVersion, approvedTransactions);
}

// Returns the new version, or nothing when expectedVersion is no longer the stored one; an error
// met while storing this save is thrown here, in its own caller.
std::optional<int64_t> ServerStore::SaveModelPieces(const std::string& userId, const ModelWrite& write,
                                              int64_t expectedVersion, int64_t approvedTransactions) {
    PendingSave save{userId, write, expectedVersion, approvedTransactions, std::nullopt, nullptr};
    std::unique_lock queue(commitMutex_);
    pending_.push_back(&save);
    // GatherSaves is the one place that waits on arrived_, and it runs while committing_ is set.
    if (committing_) arrived_.notify_one();
    // Whoever finds no commit under way commits every save queued so far; the others wait for it, and
    // one of them takes the next group.
    while (!save.done) {
        if (committing_) {
            committed_.wait(queue);
            continue;
        }
        // This flag, not the mutex, keeps a second committer out, since the mutex is released
        // during the commit.
        committing_ = true;
        GatherSaves(queue);
        std::vector<PendingSave*> group;
        // The committer's own save is in this group: it is not done and no commit is under way, so
        // it must still be pending.
        group.swap(pending_);
        queue.unlock();
        const auto started = std::chrono::steady_clock::now();
        CommitSaves(group);
        const auto took = std::chrono::steady_clock::now() - started;
        queue.lock();
        // Marked under the mutex again and before the notify, so a woken caller sees its result
        // complete.
        for (PendingSave* s : group) s->done = true;
        lastCommit_ = std::chrono::duration_cast<std::chrono::microseconds>(took);
        ++commitTimes_.commits;
        commitTimes_.saves += static_cast<int64_t>(group.size());
        commitTimes_.took += lastCommit_;
        // A larger group raises the peak at once, and smaller ones lower it by one per commit:
        // after a peak of 8, groups of 3 give 7, 6, 5 and so on down to 3.
        peakGroup_ = std::max(group.size(), peakGroup_ > 0 ? peakGroup_ - 1 : 0);
        lastGroup_ = group.size();
        committing_ = false;
        // All are woken: those in the group return, and one of those queued since becomes the next
        // committer.
        committed_.notify_all();
    }
    if (save.error) std::rethrow_exception(save.error);
    return save.version;
}

// `commits` grows by one for each group, even one whose saves had to be stored singly; saves
// divided by commits is the average group size.
SaveCommits ServerStore::SaveCommitTimes() {
    std::lock_guard queue(commitMutex_);
    return commitTimes_;
}

// One row per user: a later entry replaces the region, trophies and entry of the earlier one.
void ServerStore::PutLeaderboardEntry(const LeaderboardRow& row) {
    std::lock_guard lock(mutex_);
    Transaction tx(*this);
    Statement put(*this, "INSERT INTO leaderboard (user_id, region, trophies, entry) VALUES (?, ?, ?, ?) "
                       "ON CONFLICT(user_id) DO UPDATE SET region = excluded.region, trophies = excluded.trophies, "
                       "entry = excluded.entry");
    put.Bind(1, row.userId).Bind(2, row.region).Bind(3, static_cast<int64_t>(row.trophyPoints)).Bind(4, row.entry).Run();
    tx.Commit();
}

// Uses the writing connection, so it waits for mutex_ and thus for a model commit under way.
std::optional<LeaderboardRow> ServerStore::LeaderboardRowOf(const std::string& userId) {
    std::lock_guard lock(mutex_);
    Statement find(*this, "SELECT user_id, region, trophies, entry FROM leaderboard WHERE user_id = ?");
    find.Bind(1, userId);
    if (!find.Step()) return std::nullopt;
    return LeaderboardRow{find.Text(0), find.Text(1), static_cast<int32_t>(find.Int(2)), find.Blob(3)};
}

std::vector<LeaderboardRow> ServerStore::Leaderboard(const std::optional<std::string>& region, int32_t limit) {
    std::lock_guard lock(mutex_);
    // The user id breaks ties, so players with equal trophies keep a steady order between calls.
    // SQLite takes a negative limit as no limit.
    Statement find(*this, region ? "SELECT user_id, region, trophies, entry FROM leaderboard WHERE region = ? "
                                 "ORDER BY trophies DESC, user_id LIMIT ?"
                               : "SELECT user_id, region, trophies, entry FROM leaderboard "
                                 "ORDER BY trophies DESC, user_id LIMIT ?");
    // With a region the limit is the second parameter, without one it is the first.
    int i = 1;
    if (region) find.Bind(i++, *region);
    find.Bind(i, static_cast<int64_t>(limit));
    std::vector<LeaderboardRow> rows;
    while (find.Step())
        rows.push_back(LeaderboardRow{find.Text(0), find.Text(1), static_cast<int32_t>(find.Int(2)), find.Blob(3)});
    return rows;
}

void ServerStore::AddBattleResult(const std::string& userId, const std::string& battleId, int64_t nowMs,
                                  const std::vector<uint8_t>& result, int32_t keep) {
    std::lock_guard lock(mutex_);
    Transaction tx(*this);
    Statement put(*this, "INSERT INTO battle_results (user_id, battle_id, at_ms, result) VALUES (?, ?, ?, ?)");
    put.Bind(1, userId).Bind(2, battleId).Bind(3, nowMs).Bind(4, result).Run();
    // AUTOINCREMENT never hands out an old id again, so the highest ids are the newest results.
    // With `keep` at 50, the 51st result pushes out the oldest of this user; other users' rows are
    // untouched.
    Statement trim(*this, "DELETE FROM battle_results WHERE user_id = ? AND id NOT IN "
                        "(SELECT id FROM battle_results WHERE user_id = ? ORDER BY id DESC LIMIT ?)");
    trim.Bind(1, userId).Bind(2, userId).Bind(3, static_cast<int64_t>(keep)).Run();
    tx.Commit();
}

// Newest first, in the same id order that AddBattleResult trims by.
std::vector<std::vector<uint8_t>> ServerStore::BattleResults(const std::string& userId, int32_t limit) {
    std::lock_guard lock(mutex_);
    Statement find(*this, "SELECT result FROM battle_results WHERE user_id = ? ORDER BY id DESC LIMIT ?");
    find.Bind(1, userId).Bind(2, static_cast<int64_t>(limit));
    std::vector<std::vector<uint8_t>> out;
    while (find.Step()) out.push_back(find.Blob(0));
    return out;
}

// Refuses when the pair has a row in either direction, open or accepted. If A has invited B, an
// invite from B to A returns false and does not accept the first.
bool ServerStore::AddFriendInvite(const std::string& fromUserId, const std::string& toUserId) {
    std::lock_guard lock(mutex_);
    Transaction tx(*this);
    {
        Statement find(*this, "SELECT 1 FROM friends WHERE (from_user = ? AND to_user = ?) OR (from_user = ? AND to_user = ?)");
        find.Bind(1, fromUserId).Bind(2, toUserId).Bind(3, toUserId).Bind(4, fromUserId);
        // Leaving without Commit rolls back a transaction that has written nothing.
        if (find.Step()) return false;
    }
    Statement put(*this, "INSERT INTO friends (from_user, to_user, state) VALUES (?, ?, 0)");
    put.Bind(1, fromUserId).Bind(2, toUserId).Run();
    tx.Commit();
    return true;
}

// Touches just an invite that is still open, and the order of the two users matters. Accepting
// sets state 1; declining deletes the row, so a new invite is possible later. False means there
// was no such open invite.
bool ServerStore::AnswerFriendInvite(const std::string& fromUserId, const std::string& toUserId, bool accepted) {
    std::lock_guard lock(mutex_);
    Transaction tx(*this);
    Statement change(*this, accepted ? "UPDATE friends SET state = 1 WHERE from_user = ? AND to_user = ? AND state = 0"
                                   : "DELETE FROM friends WHERE from_user = ? AND to_user = ? AND state = 0");
    change.Bind(1, fromUserId).Bind(2, toUserId).Run();
    const bool changed = sqlite3_changes(db_) > 0;
    tx.Commit();
    return changed;
}

// The state is not looked at, so this ends a friendship and also withdraws or declines an open
// invite, whichever user sent it.
bool ServerStore::RemoveFriend(const std::string& userId, const std::string& otherUserId) {
    std::lock_guard lock(mutex_);
    Transaction tx(*this);
    Statement drop(*this, "DELETE FROM friends WHERE (from_user = ? AND to_user = ?) OR (from_user = ? AND to_user = ?)");
    drop.Bind(1, userId).Bind(2, otherUserId).Bind(3, otherUserId).Bind(4, userId).Run();
    const bool changed = sqlite3_changes(db_) > 0;
    tx.Commit();
    return changed;
}

// The user can stand on either side of a row, so the caller compares both ids to find the other
// one and to see who sent an open invite.
std::vector<FriendRow> ServerStore::FriendRows(const std::string& userId) {
    std::lock_guard lock(mutex_);
    Statement find(*this, "SELECT from_user, to_user, state FROM friends WHERE from_user = ? OR to_user = ? "
                        "ORDER BY from_user, to_user");
    find.Bind(1, userId).Bind(2, userId);
    std::vector<FriendRow> rows;
    while (find.Step())
        rows.push_back(FriendRow{find.Text(0), find.Text(1), find.Int(2) == 1 ? FriendState::Friends : FriendState::Invited});
    return rows;
}

}  // namespace Halvrek::Server
