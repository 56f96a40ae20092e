#pragma once
// What the local server knows and decides, apart from its transports: guest accounts and their
// tokens, the game settings it hands out, each account's meta model with the approval of the
// client's command transactions (replayed with the shared meta rules on the stored model, approved
// only when every result hash matches, stored in one transaction), and the player's public data,
// leaderboard rows, battle results, presence and friends. Safe to call from any thread.
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "meta/rules/settings/GameSettings.h"
#include "server/ServerStore.h"

namespace Halvrek::SharedLogic::MetaModels {
class MetaModel;
class CommandsFactory;
}

namespace Halvrek::Server {

struct MetaServiceOptions {
    std::chrono::seconds accessTokenLifetime{3600};
    std::chrono::seconds refreshTokenLifetime{30 * 86400};
    // The shared rules' version the server runs; a client's "SharedLogicVersion" must agree in
    // its first two parts.
    std::string sharedLogicVersion;
};

enum class TokenCheck { Valid, Expired, Refused };

struct TokenPair {
    std::string accessToken;
    std::string refreshToken;
};

// One hub connection's hold on its account's model: the copy the client was given and the runner
// whose generator follows the client's live one.
class ModelSession {
public:
    explicit ModelSession(std::string userId);
    ~ModelSession();
    ModelSession(const ModelSession&) = delete;
    ModelSession& operator=(const ModelSession&) = delete;
    [[nodiscard]] const std::string& UserId() const { return userId_; }

private:
    friend class MetaService;
    std::string userId_;
    std::unique_ptr<SharedLogic::MetaModels::MetaModel> model_;
    std::unique_ptr<SharedLogic::GameSettingsModels::GameSettings> settings_;
    std::unique_ptr<SharedLogic::MetaModels::CommandsFactory> factory_;
    int64_t version_ = 0;
    // The ids of the model's pieces as the store holds them at version_ (none: unknown, the next save is whole).
    std::vector<uint64_t> storedPieces_;
};

class MetaService {
public:
    using Log = std::function<void(const std::string&)>;

    MetaService(ServerStore& store, SharedLogic::GameSettingsModels::GameSettings settings, MetaServiceOptions options,
                Log log);
    ~MetaService();

    // Accounts and tokens. A guest id binds one account; every sign-in gives a new token pair.
    // The trophies of the account's stored model (0 before a model was delivered): what its
    // leaderboard row shows, whatever the client says.
    [[nodiscard]] int32_t StoredTrophies(const std::string& userId);
    [[nodiscard]] std::pair<AccountRow, TokenPair> SignInGuest(const std::string& guestId);
    // A new pair for a valid refresh token (which then stops working); none otherwise.
    [[nodiscard]] std::optional<TokenPair> Refresh(const std::string& refreshToken);
    [[nodiscard]] TokenCheck CheckAccessToken(const std::string& accessToken, std::string& userId);

    [[nodiscard]] const std::vector<uint8_t>& SettingsBytes() const { return settingsBytes_; }
    [[nodiscard]] const MetaServiceOptions& Options() const { return options_; }
    [[nodiscard]] ServerStore& Store() { return store_; }

    // The account's stored model (a new player's, stored first, for an account without one), with
    // the time of delivery; the session's runner starts from it.
    [[nodiscard]] std::vector<uint8_t> LoadMetaModel(ModelSession& session);
    enum class Approval { Approved, Rejected, Malformed };
    // Replays the batch (a list of transactions, or one with `single`) on the session's model:
    // Approved and stored when every result hash matched. A batch that is rejected leaves the
    // stored model as it was and puts the session back at the stored model; `reason` says why.
    [[nodiscard]] Approval ApproveCommands(ModelSession& session, const std::vector<uint8_t>& argument, bool single,
                                           std::string& reason);

    void SetPresence(const std::string& userId, int32_t gameStatus);
    [[nodiscard]] std::optional<int32_t> Presence(const std::string& userId) const;

private:
    void StartSession(ModelSession& session, SharedLogic::MetaModels::MetaModel model, int64_t version);
    // Stores the session's model as a change of the stored one at `expectedVersion`: the pieces whose bytes
    // changed since its last save, or all of them. `bytes`, when given, receives the whole model's bytes.
    [[nodiscard]] std::optional<int64_t> SaveSessionModel(ModelSession& session, int64_t expectedVersion,
                                                          int64_t approvedTransactions,
                                                          std::vector<uint8_t>* bytes = nullptr);
    [[nodiscard]] std::shared_ptr<std::mutex> AccountLock(const std::string& userId);
    [[nodiscard]] std::string NewToken() const;
    void NoteApproved(size_t transactions);

    ServerStore& store_;
    SharedLogic::GameSettingsModels::GameSettings settings_;
    std::vector<uint8_t> settingsBytes_;
    MetaServiceOptions options_;
    Log log_;
    // Approvals of one account run one at a time.
    std::mutex accountsMutex_;
    std::map<std::string, std::shared_ptr<std::mutex>> accountLocks_;
    std::mutex approvalsMutex_;
    size_t approvedBatches_ = 0;
    size_t approvedTransactions_ = 0;
    std::chrono::steady_clock::time_point approvalsLogged_{};
    mutable std::mutex presenceMutex_;
    std::map<std::string, int32_t> presence_;
};

// SHA-256 of the token as lower-case hex: what the store keeps.
[[nodiscard]] std::string TokenDigest(const std::string& token);
[[nodiscard]] int64_t UnixMs();

}  // namespace Halvrek::Server
