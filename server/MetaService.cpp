/*
 * Issues and checks tokens, and keeps each account's model in step with the commands its client
 * sends. Tokens go to the client in clear, while the store sees their digests alone. LoadMetaModel
 * stores and delivers a model and leaves a copy in the session; ApproveCommands replays a batch on
 * that copy, compares result hashes and saves through SaveSessionModel. Both hold the account's
 * lock throughout, and the version kept in the session shows whether its copy still matches the
 * store. Approval counts and presence live in memory under their own mutexes.
 */
#include "server/MetaService.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <exception>
#include <stdexcept>

#include "meta/model/MetaModel.h"
#include "meta/model/commands/CommandsFactory.h"
#include "meta/model/hashing/ModelHashCache.h"
#include "meta/model/random/MetaRandom.h"
#include "meta/model/random/RandomExtensions.h"
#include "meta/model/serialization/CommandTransaction.h"
#include "meta/rules/commands/MetaCommandTable.h"
#include "platform/msgpack/DateTime.h"
#include "platform/msgpack/MessagePackSerializer.h"
#include "platform/msgpack/SerializerOptions.h"
#include "platform/msgpack/TypeNameRegistry.h"

namespace Halvrek::Server {

using SharedLogic::MetaModels::CommandTransaction;
using SharedLogic::MetaModels::CommandsFactory;
using SharedLogic::MetaModels::IsDeveloperCommand;
using SharedLogic::MetaModels::MetaCommandTable;
using SharedLogic::MetaModels::MetaModel;

namespace {

// Gives two hex digits a byte, so 8 bytes make 16 characters. A failed draw throws, since the
// buffer would otherwise pass as a token of zeros.
std::string RandomHex(size_t bytes) {
    std::vector<unsigned char> buffer(bytes);
    if (RAND_bytes(buffer.data(), static_cast<int>(bytes)) != 1) throw std::runtime_error("no random bytes");
    return HexOf(buffer.data(), bytes);
}

int32_t RandomSeed() {
    unsigned char b[4];
    if (RAND_bytes(b, 4) != 1) throw std::runtime_error("no random bytes");
    // Widening to uint32_t first keeps the shift by 24 out of a signed int's sign bit. The mask
    // then clears the top bit, so the seed is 0 to 2147483647: bytes FF 00 00 01 give 0x7F000001.
    return static_cast<int32_t>((uint32_t{b[0]} << 24 | uint32_t{b[1]} << 16 | uint32_t{b[2]} << 8 | b[3]) & 0x7FFFFFFF);
}

// Both statics are built once, on the first call. The options keep a pointer to names, so names
// has to be static too and come first.
const Wire::SerializerOptions& TransactionOptions() {
    static const Wire::TypeNameRegistry names = [] {
        Wire::TypeNameRegistry r;
        MetaCommandTable().RegisterTypeNames(r);
        return r;
    }();
    static const Wire::SerializerOptions options = [] {
        Wire::SerializerOptions o = Wire::SerializerOptions::Default();
        o.TypeNames = &names;
        return o;
    }();
    return options;
}

// Shortens a type name for messages: "A.B.Open" becomes "Open", and a name without a dot stays
// whole.
std::string ShortName(const std::optional<std::string>& type) {
    if (!type) return "(no type)";
    const size_t dot = type->rfind('.');
    return dot == std::string::npos ? *type : type->substr(dot + 1);
}

}  // namespace

// The same token gives the same digest each time, which is what lets a lookup by digest find its
// row. 32 bytes make 64 hex digits.
std::string TokenDigest(const std::string& token) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(token.data(), token.size(), digest, &length, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("token digest failed");
    return HexOf(digest, length);
}

// Uses the wall clock because expiry times are stored and must still mean the same after a
// restart, which a steady clock does not promise.
int64_t UnixMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

ModelSession::ModelSession(std::string userId) : userId_(std::move(userId)) {}
ModelSession::~ModelSession() = default;

// settingsBytes_ is serialized from the member settings_, as the parameter has been moved from by
// then. This relies on settings_ being declared before settingsBytes_.
MetaService::MetaService(ServerStore& store, SharedLogic::GameSettingsModels::GameSettings settings,
                         MetaServiceOptions options, Log log)
    : store_(store),
      settings_(std::move(settings)),
      settingsBytes_(Wire::MessagePackSerializer::Serialize(settings_)),
      options_(std::move(options)),
      log_(std::move(log)) {}

MetaService::~MetaService() = default;

std::string MetaService::NewToken() const { return RandomHex(32); }

std::pair<AccountRow, TokenPair> MetaService::SignInGuest(const std::string& guestId) {
    bool created = false;
    // A user id is drawn on every call, in case the guest id has no account yet. The time here is
    // in ticks, while token times are Unix milliseconds.
    AccountRow account = store_.FindOrCreateGuest(guestId, "u-" + RandomHex(8), Wire::DateTime::UtcNow().Ticks(), created);
    TokenPair pair{NewToken(), NewToken()};
    const int64_t now = UnixMs();
    store_.DropExpiredTokens(now);
    // The lifetimes are in seconds and are converted before adding: 3600 s becomes 3600000 ms.
    store_.PutTokens(account.userId, TokenDigest(pair.accessToken),
                     now + std::chrono::milliseconds(options_.accessTokenLifetime).count(),
                     TokenDigest(pair.refreshToken),
                     now + std::chrono::milliseconds(options_.refreshTokenLifetime).count());
    if (log_) log_((created ? "account: new guest account " : "account: guest signed in ") + account.userId);
    return {std::move(account), std::move(pair)};
}

std::optional<TokenPair> MetaService::Refresh(const std::string& refreshToken) {
    if (refreshToken.empty()) return std::nullopt;
    const std::string digest = TokenDigest(refreshToken);
    const auto row = store_.FindToken(digest);
    const int64_t now = UnixMs();
    // The kind check keeps an access token from being used to refresh. A token whose expiry equals
    // now already counts as expired.
    if (!row || row->kind != TokenKind::Refresh || row->expiresAtMs <= now) return std::nullopt;
    TokenPair pair{NewToken(), NewToken()};
    // The old token's digest goes along, so the call that stores the new pair also retires the old
    // one.
    store_.PutTokens(row->userId, TokenDigest(pair.accessToken),
                     now + std::chrono::milliseconds(options_.accessTokenLifetime).count(),
                     TokenDigest(pair.refreshToken),
                     now + std::chrono::milliseconds(options_.refreshTokenLifetime).count(), digest);
    if (log_) log_("account: tokens refreshed for " + row->userId);
    return pair;
}

// userId is written only when the result is Valid. Expired is reported for an access token whose
// row is still stored; once the row is gone the same token gets Refused.
TokenCheck MetaService::CheckAccessToken(const std::string& accessToken, std::string& userId) {
    if (accessToken.empty()) return TokenCheck::Refused;
    const auto row = store_.FindToken(TokenDigest(accessToken));
    if (!row || row->kind != TokenKind::Access) return TokenCheck::Refused;
    if (row->expiresAtMs <= UnixMs()) return TokenCheck::Expired;
    userId = row->userId;
    return TokenCheck::Valid;
}

// accountsMutex_ is held just long enough to find or make the slot, so waiting on one account does
// not hold up others. Slots are not removed here, so later callers for the same user get the same
// mutex.
std::shared_ptr<std::mutex> MetaService::AccountLock(const std::string& userId) {
    std::lock_guard lock(accountsMutex_);
    auto& slot = accountLocks_[userId];
    if (!slot) slot = std::make_shared<std::mutex>();
    return slot;
}

void MetaService::StartSession(ModelSession& session, MetaModel model, int64_t version) {
    // The old runner was built on the old model and settings, so it goes before they are replaced.
    session.factory_.reset();
    session.model_ = std::make_unique<MetaModel>(std::move(model));
    session.settings_ = std::make_unique<SharedLogic::GameSettingsModels::GameSettings>(settings_);
    session.factory_ = std::make_unique<CommandsFactory>(*session.model_, session.settings_.get(), MetaCommandTable());
    session.version_ = version;
    // With no known piece ids, the next save writes the whole model.
    session.storedPieces_.clear();
}

std::optional<int64_t> MetaService::SaveSessionModel(ModelSession& session, int64_t expectedVersion,
                                                     int64_t approvedTransactions, std::vector<uint8_t>* bytes) {
    // The replay's hashes kept the model's bytes member by member, and know which of them changed.
    auto changes = SharedLogic::Hashing::CachedModelChanges(*session.model_, session.storedPieces_);
    ModelWrite write;
    write.pieceCount = static_cast<uint32_t>(changes.ids.size());
    // If 3 of 12 pieces changed, pieceCount is 12, whole is false and 3 pieces are written.
    write.whole = changes.changed.size() == changes.ids.size();
    write.pieces.reserve(changes.changed.size());
    for (auto& [index, piece] : changes.changed) {
        // The copy has to come before the move below, which empties the piece.
        if (bytes) bytes->insert(bytes->end(), piece.begin(), piece.end());
        write.pieces.push_back({index, std::move(piece)});
    }
    // LoadMetaModel asks for the bytes, right after StartSession cleared the piece ids, so its
    // save is whole. The check comes before the store is touched.
    if (bytes && !write.whole) throw std::logic_error("the whole model's bytes asked of a partial save");
    const auto version = store_.SaveModelPieces(session.UserId(), write, expectedVersion, approvedTransactions);
    // Without a new version the session keeps its old version and ids, which still describe the
    // last state it shared with the store.
    if (version) {
        session.version_ = *version;
        session.storedPieces_ = std::move(changes.ids);
    }
    return version;
}

std::vector<uint8_t> MetaService::LoadMetaModel(ModelSession& session) {
    const auto accountLock = AccountLock(session.UserId());
    std::lock_guard lock(*accountLock);
    const auto stored = store_.LoadModel(session.UserId());
    MetaModel model;
    if (stored) {
        model = Wire::MessagePackSerializer::Deserialize<MetaModel>(stored->bytes);
    } else {
        model = MetaModel(settings_);
        model.randomSeed = RandomSeed();
        // The generator state is derived from the seed just set, so the two must be assigned in
        // this order.
        model.lastRandomState = SharedLogic::RandomExtensions::GetState(SharedLogic::MetaRandom(model.randomSeed));
    }
    // The delivery time is part of the model, so even an existing model is saved again before it
    // goes out. The client's bytes are then the same ones a later replay starts from.
    model.loadTime = Wire::DateTime::UtcNow();
    // The 0 is a placeholder; a successful save below sets the real version.
    StartSession(session, std::move(model), 0);
    std::vector<uint8_t> bytes;
    // Expects version 0 when nothing was stored. On failure the session is emptied, so the next
    // ApproveCommands loads from the store.
    if (!SaveSessionModel(session, stored ? stored->version : 0, 0, &bytes)) {
        session.factory_.reset();
        session.model_.reset();
        throw std::runtime_error("the model changed while it was loaded");
    }
    if (log_) log_("model: delivered to " + session.UserId() + (stored ? "" : " (a new player's model)"));
    return bytes;
}

MetaService::Approval MetaService::ApproveCommands(ModelSession& session, const std::vector<uint8_t>& argument,
                                                   bool single, std::string& reason) {
    std::vector<CommandTransaction> batch;
    try {
        // Reading happens before the lock is taken, so a malformed argument neither waits for the
        // account nor changes the session.
        if (single)
            batch.push_back(Wire::MessagePackSerializer::Deserialize<CommandTransaction>(argument, TransactionOptions()));
        else
            batch = Wire::MessagePackSerializer::Deserialize<std::vector<CommandTransaction>>(argument, TransactionOptions());
    } catch (const std::exception& e) {
        reason = std::string("the transactions do not read: ") + e.what();
        return Approval::Malformed;
    }
    // The shared pointer is a named local declared before the guard, so the mutex outlives its
    // unlocking.
    const auto accountLock = AccountLock(session.UserId());
    std::lock_guard lock(*accountLock);
    // While the versions agree the session's copy is the stored model: only the version is read.
    const int64_t storedVersion = store_.ModelVersion(session.UserId());
    if (!session.model_ || session.version_ != storedVersion) {
        // A new connection, or another one changed the model: replay on what is stored, as the
        // client must have loaded it.
        const auto stored = store_.LoadModel(session.UserId());
        if (!stored) {
            reason = "no model has been delivered to this account";
            return Approval::Rejected;
        }
        StartSession(session, Wire::MessagePackSerializer::Deserialize<MetaModel>(stored->bytes), stored->version);
    }
    auto rollBack = [&](std::string why) {
        reason = std::move(why);
        // The batch changed the session's copy alone: back to what is stored.
        if (const auto stored = store_.LoadModel(session.UserId()))
            StartSession(session, Wire::MessagePackSerializer::Deserialize<MetaModel>(stored->bytes), stored->version);
        else
            session.model_.reset();
        if (log_) log_("model: rejected a batch of " + std::to_string(batch.size()) + " for " + session.UserId() + ": " + reason);
        return Approval::Rejected;
    };
    // Transactions run in order on one model, each building on the result of the one before. A
    // failure at any of them discards the whole batch.
    for (size_t i = 0; i < batch.size(); ++i) {
        const CommandTransaction& t = batch[i];
        // Builds its text only on a failure. Counting starts at 1, so i = 2 in a batch of 5 reads
        // "transaction 3 of 5".
        const auto where = [&] {
            return "transaction " + std::to_string(i + 1) + " of " + std::to_string(batch.size()) + " (" +
                   ShortName(t.commandType) + ")";
        };
        if (t.commandType && IsDeveloperCommand(*t.commandType))
            return rollBack(where() + ": a developer command, which a player may not send");
        try {
            const auto hash = session.factory_->ExecuteCommand(t, false);
            // A hash missing on either side counts as a mismatch.
            if (!t.resultHash || !hash || *hash != *t.resultHash) return rollBack(where() + ": the result hash differs");
        } catch (const std::exception& e) {
            return rollBack(where() + ": " + e.what());
        }
    }
    // An empty batch is approved without a save or a count, but an account with no stored model
    // has already been rejected above.
    if (batch.empty()) return Approval::Approved;
    if (!SaveSessionModel(session, session.version_, static_cast<int64_t>(batch.size())))
        return rollBack("the stored model changed meanwhile");
    NoteApproved(batch.size());
    return Approval::Approved;
}

// One line every ten seconds at most: a busy server approves thousands of batches a second.
void MetaService::NoteApproved(size_t transactions) {
    if (!log_) return;
    std::string line;
    {
        std::lock_guard lock(approvalsMutex_);
        ++approvedBatches_;
        approvedTransactions_ += transactions;
        const auto now = std::chrono::steady_clock::now();
        // Returning here keeps the counts, so they add up until a later approval writes the line.
        // approvalsLogged_ starts at the clock's epoch, so the first approval usually logs at
        // once.
        if (now - approvalsLogged_ < std::chrono::seconds(10)) return;
        line = "model: approved " + std::to_string(approvedBatches_) + (approvedBatches_ == 1 ? " batch (" : " batches (") +
               std::to_string(approvedTransactions_) + " transactions) since the last such line";
        approvedBatches_ = 0;
        approvedTransactions_ = 0;
        approvalsLogged_ = now;
    }
    // Called after the mutex is released, so a slow log does not hold up other approvals.
    log_(line);
}

int32_t MetaService::StoredTrophies(const std::string& userId) {
    const auto stored = store_.LoadModel(userId);
    if (!stored) return 0;
    const MetaModel model = Wire::MessagePackSerializer::Deserialize<MetaModel>(stored->bytes);
    // Each level can be absent, and any gap counts as 0 trophies.
    if (!model.gameProgression || !model.gameProgression->TrophyRoadModel || !model.gameProgression->TrophyRoadModel->Trophies)
        return 0;
    return model.gameProgression->TrophyRoadModel->Trophies->Value;
}

void MetaService::SetPresence(const std::string& userId, int32_t gameStatus) {
    std::lock_guard lock(presenceMutex_);
    // The latest status replaces the one before; it is held in memory and does not outlast the
    // service.
    presence_[userId] = gameStatus;
}

std::optional<int32_t> MetaService::Presence(const std::string& userId) const {
    std::lock_guard lock(presenceMutex_);
    auto it = presence_.find(userId);
    // No value means no status was ever set for this user, which differs from a status of 0.
    if (it == presence_.end()) return std::nullopt;
    return it->second;
}

}  // namespace Halvrek::Server
