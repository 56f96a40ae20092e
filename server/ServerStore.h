#pragma once
// The server's one SQLite database: accounts, tokens, meta models, battle results, leaderboard rows
// and friendships. A model is kept as one row per member beside a row with its version: a save writes the
// members whose bytes changed and the new version in one transaction, and a damaged or missing member row
// fails the load instead of giving another model. Every write is committed with a full sync before its call
// returns, so a model is either stored with its approval or not at all; model saves that arrive together
// share one commit (and one sync). Tokens are kept only as their SHA-256 digests, guest secrets only as their
// HMAC-SHA256 under the database's random salt; the file is the user's alone (0600). Values travel as bound
// parameters, never as SQL text; each statement is prepared once and kept. Safe to call from any thread
// (one lock).
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Halvrek::Server {

// Lower-case hexadecimal digits of the bytes (digests, tokens).
[[nodiscard]] std::string HexOf(const unsigned char* bytes, size_t n);

class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct AccountRow {
    std::string userId;
    std::string guestId;  // the guest secret's digest, as stored
    std::optional<std::string> name;
    int32_t avatar = 0;
    int64_t joinedTicks = 0;  // DateTime ticks, UTC
    int64_t lastPlayedTicks = 0;
};

enum class TokenKind : int32_t { Access = 0, Refresh = 1 };

struct TokenRow {
    std::string userId;
    TokenKind kind = TokenKind::Access;
    int64_t expiresAtMs = 0;  // Unix milliseconds
};

// One piece of a stored model: the pieces, in the order of their indexes, make the model's bytes. A model
// is kept as its MessagePack map's header and one piece per member, so a save writes only what changed.
struct ModelPiece {
    uint32_t index = 0;
    std::vector<uint8_t> bytes;
};

struct ModelWrite {
    uint32_t pieceCount = 0;
    // The pieces written; every other piece stays as stored, unless the write is whole (then there is none).
    std::vector<ModelPiece> pieces;
    bool whole = true;
};

// A model's bytes as pieces: a MessagePack map as its header and one piece per entry, anything else whole.
[[nodiscard]] ModelWrite WholeModelWrite(const std::vector<uint8_t>& bytes);

struct StoredModel {
    std::vector<uint8_t> bytes;
    int64_t version = 0;  // counts every stored change of the account's model
    int64_t approvedTransactions = 0;
};

struct LeaderboardRow {
    std::string userId;
    std::string region;
    int32_t trophyPoints = 0;
    std::vector<uint8_t> entry;  // the entry's MessagePack bytes
};

// What the model saves' commits took, since the store opened.
struct SaveCommits {
    int64_t commits = 0;
    int64_t saves = 0;
    std::chrono::microseconds took{0};  // in the commits, their syncs included
};

enum class FriendState : int32_t { Invited = 0, Friends = 1 };

struct FriendRow {
    std::string fromUserId;
    std::string toUserId;
    FriendState state = FriendState::Invited;
};

class ServerStore {
public:
    // Opens or creates the database (its folder must exist). Throws StoreError.
    explicit ServerStore(const std::filesystem::path& path);
    ~ServerStore();
    ServerStore(const ServerStore&) = delete;
    ServerStore& operator=(const ServerStore&) = delete;

    // The account bound to the guest secret, made (with a new user id) when there is none.
    AccountRow FindOrCreateGuest(const std::string& guestId, const std::string& newUserId, int64_t nowTicks,
                                 bool& created);
    [[nodiscard]] std::optional<AccountRow> FindAccount(const std::string& userId);
    void SetPlayerData(const std::string& userId, const std::optional<std::string>& name, int32_t avatar);
    void TouchAccount(const std::string& userId, int64_t nowTicks);

    // Stores a token pair; with `replacedRefreshDigest` that refresh token and every access token of
    // the user issued with it are dropped in the same transaction (a refresh token works once).
    void PutTokens(const std::string& userId, const std::string& accessDigest, int64_t accessExpiresMs,
                   const std::string& refreshDigest, int64_t refreshExpiresMs,
                   const std::optional<std::string>& replacedRefreshDigest = std::nullopt);
    [[nodiscard]] std::optional<TokenRow> FindToken(const std::string& digest);
    // Removes tokens that expired before `nowMs`.
    void DropExpiredTokens(int64_t nowMs);

    [[nodiscard]] std::optional<StoredModel> LoadModel(const std::string& userId);
    // The stored model's version alone (0: none stored), without reading its bytes.
    [[nodiscard]] int64_t ModelVersion(const std::string& userId);
    // Stores the model when the stored version is still `expectedVersion` (0: no model stored yet);
    // the new version, or none when another writer came first. Calls from several threads at once are
    // committed together: each returns once the commit that holds its model is synced.
    std::optional<int64_t> SaveModel(const std::string& userId, const std::vector<uint8_t>& bytes,
                                     int64_t expectedVersion, int64_t approvedTransactions);
    // The same with the model as pieces. A write that is not whole changes the stored model at
    // `expectedVersion` (it must have the same piece count) and is refused with StoreError otherwise.
    std::optional<int64_t> SaveModelPieces(const std::string& userId, const ModelWrite& write,
                                           int64_t expectedVersion, int64_t approvedTransactions);

    [[nodiscard]] SaveCommits SaveCommitTimes();

    void PutLeaderboardEntry(const LeaderboardRow& row);
    [[nodiscard]] std::optional<LeaderboardRow> LeaderboardRowOf(const std::string& userId);
    // Best first; every region when `region` is none.
    [[nodiscard]] std::vector<LeaderboardRow> Leaderboard(const std::optional<std::string>& region, int32_t limit);

    // Adds the result and keeps only the user's newest `keep`.
    void AddBattleResult(const std::string& userId, const std::string& battleId, int64_t nowMs,
                         const std::vector<uint8_t>& result, int32_t keep);
    // Newest first.
    [[nodiscard]] std::vector<std::vector<uint8_t>> BattleResults(const std::string& userId, int32_t limit);

    // False when a row between the two already exists (either way round).
    bool AddFriendInvite(const std::string& fromUserId, const std::string& toUserId);
    // Turns the invitation from `fromUserId` into a friendship (accepted) or drops it; false when there is none.
    bool AnswerFriendInvite(const std::string& fromUserId, const std::string& toUserId, bool accepted);
    bool RemoveFriend(const std::string& userId, const std::string& otherUserId);
    // Every row that names the user, either way round.
    [[nodiscard]] std::vector<FriendRow> FriendRows(const std::string& userId);

private:
    class Statement;
    class Transaction;
    struct PendingSave;
    struct Prepared {
        sqlite3_stmt* stmt = nullptr;
        bool busy = false;
    };
    void Exec(const char* sql);
    // The saves in one transaction; each alone when the group fails, so one bad save fails alone.
    void CommitSaves(const std::vector<PendingSave*>& group);
    void SaveOne(PendingSave& save);
    bool SaveSomePieces(PendingSave& save);
    void NoteVersions(const std::vector<PendingSave*>& saves);
    void LoadGuestSalt();
    // Models of the older layout (one row of bytes each) become pieces.
    void MigrateModels();
    [[nodiscard]] std::string GuestDigest(const std::string& guestSecret) const;

    std::mutex mutex_;
    sqlite3* db_ = nullptr;
    std::vector<uint8_t> guestSalt_;
    // Prepared statements by their SQL text (string literals, which outlive the store).
    std::map<std::string_view, Prepared> statements_;
    // A second connection for the reads on every call's way (tokens, accounts, models): the log lets it read
    // the last commit while the writer syncs the next one, so no read waits for a sync.
    std::mutex readMutex_;
    sqlite3* readDb_ = nullptr;
    std::map<std::string_view, Prepared> readStatements_;
    void Close();
    // Each account's stored model version as this store last committed or read it: the check on every
    // approval's way reads no row. A writer outside this store is still caught by the save's own check.
    std::mutex versionsMutex_;
    std::map<std::string, int64_t, std::less<>> versions_;
    // The group commit: saves wait here while one caller commits everything queued so far.
    std::mutex commitMutex_;
    std::condition_variable committed_;
    std::vector<PendingSave*> pending_;
    bool committing_ = false;
    void GatherSaves(std::unique_lock<std::mutex>& queue);
    std::condition_variable arrived_;
    size_t lastGroup_ = 0;
    size_t peakGroup_ = 0;
    std::chrono::microseconds lastCommit_{0};
    SaveCommits commitTimes_;
};

}  // namespace Halvrek::Server
