#pragma once
// The client side of the hub: turns calls into messages on the one duplex call and incoming
// messages into results and callbacks, all on the main thread.
//
// Calls awaiting an answer carry a message id from a per-connection counter; answers are matched by
// that id, not by order. An answer whose method id is unknown leaves its call pending; one whose id
// names another method than the call's fails the call; an error answer fails the call with its
// status and detail; when the connection ends every pending call fails. Messages that do not read
// (cut, wrong arity, unknown callback ids, payloads of the wrong type) are dropped with a log line;
// one that read as far as the message id of a pending call fails that call. A call with no answer
// within the call time-out fails with DeadlineExceeded (a transport thread keeps the time and posts
// the expiry to the main thread).
// The access token never appears in a log line or in an error text: texts coming back from the
// server or the transport are scrubbed of it.
#include <chrono>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "client/hub/ClientLog.h"
#include "client/hub/IMetaGameHub.h"
#include "client/hub/IMetaGameHubReceiver.h"
#include "meta/model/serialization/VersionFormatter.h"
#include "platform/rpc/DuplexStream.h"
#include "platform/rpc/IMainThreadDispatcher.h"
#include "platform/rpc/RpcChannel.h"

namespace Halvrek::SharedLogic::Hub {

// Every call of the hub contract as its method id and argument bytes, handed to the transport's
// Call<R>: the awaiting client and its fire-and-forget variant differ only in how a call goes out.
template <class Transport>
class HubCallsOver : public IMetaGameHub {
public:
    Pending<MetaModels::MetaModel> LoadMetaModel() override;
    Pending<bool> ApproveCommand(const MetaModels::CommandTransaction& commandTransaction) override;
    Pending<bool> ApproveCommands(
        const std::vector<MetaModels::CommandTransaction>& commandTransactions) override;
    Pending<Messages::LeaderboardEntries> GetLeaderboards(const Text& region) override;
    Pending<bool> AddLeaderboardEntry(const Messages::LeaderboardEntry& entry) override;
    Pending<std::optional<Messages::PlayerProfileData>> LoadProfile(const Text& userId) override;
    Pending<bool> SaveBattleResult(const Messages::BattleResultData& result) override;
    Pending<Messages::BattleResults> LoadBattleResults() override;
    Pending<bool> ConfirmPurchase(const Text& productId) override;
    Pending<std::optional<Messages::FriendStates>> GetFriends() override;
    Pending<Messages::FriendInvites> GetFriendInvites() override;
    Pending<Messages::FriendInviteResult> InviteFriend(const Text& userId) override;
    Pending<bool> RemoveFriend(const Text& userId) override;
    Pending<Nil> AcceptFriend(const Text& userId, bool isAccepted) override;
    Pending<bool> InviteFriendlyBattle(const Text& userId, const Text& roomId, int32_t timeout,
                                       PlayerData::CardsData::BattleMode battleMode,
                                       const Text& locationCode) override;
    Pending<Nil> CancelFriendlyBattle(const Text& toUserId,
                                      Messages::CancelFriendlyBattleReason reason) override;
    Pending<Nil> RevokeFriendlyBattle(const Text& userId) override;
    Pending<Nil> UpdateGameStatus(Messages::PlayerGameStatus gameStatus) override;
    Pending<bool> Keepalive() override;

private:
    template <class R>
    Pending<R> Out(int32_t methodId, std::vector<uint8_t> argument);
};

class MetaGameHubClient final : public HubCallsOver<MetaGameHubClient>,
                                public std::enable_shared_from_this<MetaGameHubClient> {
public:
    // Sends every call without awaiting an answer: a call completes once written, with the result
    // type's default value.
    class FireAndForgetClient final : public HubCallsOver<FireAndForgetClient> {
    public:
        explicit FireAndForgetClient(MetaGameHubClient& parent) : parent(parent) {}
        MetaGameHubClient& parent;

        // Not supported on this variant: std::logic_error.
        IMetaGameHub& FireAndForget();
        Pending<Nil> DisposeAsync();
        Pending<Rpc::RpcStatus> WaitForDisconnect();

    private:
        friend class HubCallsOver<FireAndForgetClient>;
        template <class R>
        Pending<R> Call(int32_t methodId, std::vector<uint8_t> argument);
    };

    // The request headers of the connection: "authorization" = "Bearer " + token and
    // "versionbalancer" = "<first>.<second>" of the application version.
    [[nodiscard]] static Rpc::Metadata ConnectHeaders(std::string_view accessToken,
                                                      const VersionFormatter& version);

    // Starts the duplex call on the channel; the client takes calls once `Connected()` completes.
    // The receiver, the dispatcher and the log must outlive the client.
    [[nodiscard]] static std::shared_ptr<MetaGameHubClient> Open(
        Rpc::RpcChannel& channel, std::string accessToken, const VersionFormatter& version,
        IMetaGameHubReceiver& receiver, Rpc::IMainThreadDispatcher& dispatcher, IClientLog& log);
    // Open, then the connected client; fails with the transport's RpcException (scrubbed).
    [[nodiscard]] static Pending<std::shared_ptr<MetaGameHubClient>> ConnectAsync(
        Rpc::RpcChannel& channel, std::string accessToken, const VersionFormatter& version,
        IMetaGameHubReceiver& receiver, Rpc::IMainThreadDispatcher& dispatcher, IClientLog& log);

    [[nodiscard]] Pending<Nil> Connected() const { return connected_.GetPending(); }
    [[nodiscard]] IMetaGameHub& FireAndForget() { return fireAndForgetClient; }
    // Closes the call; completes when it has ended.
    Pending<Nil> DisposeAsync();
    // Completes with the final status when the call ends.
    [[nodiscard]] Pending<Rpc::RpcStatus> WaitForDisconnect() const { return disconnected_.GetPending(); }
    [[nodiscard]] size_t PendingCallCount() const { return pending_.size(); }
    static constexpr std::chrono::milliseconds DefaultCallTimeout{30000};
    // For the calls made from now on.
    void SetCallTimeout(std::chrono::milliseconds timeout) { callTimeout_ = timeout; }

    FireAndForgetClient fireAndForgetClient{*this};

    // Tokens replaced in a text that came from outside.
    [[nodiscard]] std::string Scrub(std::string text) const;

    MetaGameHubClient(std::string accessToken, IMetaGameHubReceiver& receiver, IClientLog& log);
    ~MetaGameHubClient() override;
    MetaGameHubClient(const MetaGameHubClient&) = delete;
    MetaGameHubClient& operator=(const MetaGameHubClient&) = delete;

private:
    friend class HubCallsOver<MetaGameHubClient>;
    struct PendingCall {
        int32_t methodId = 0;
        std::function<void(std::span<const uint8_t>)> complete;
        std::function<void(std::exception_ptr)> fail;
        std::chrono::steady_clock::time_point deadline;
    };
    class Watchdog;

    template <class R>
    Pending<R> Call(int32_t methodId, std::vector<uint8_t> argument);
    Pending<Nil> WriteMessage(std::vector<uint8_t> message);
    int32_t NextMessageId();
    void OnMessage(std::vector<uint8_t> message);
    void OnResponseEvent(int32_t methodId, PendingCall& call, std::span<const uint8_t> payload);
    void OnBroadcastEvent(int32_t methodId, std::span<const uint8_t> payload);
    void OnDisconnected(const Rpc::RpcStatus& status);
    void FailCall(int32_t messageId, std::exception_ptr error);
    void ExpireCalls();

    std::string accessToken_;
    IMetaGameHubReceiver& receiver_;
    IClientLog& log_;
    std::shared_ptr<Rpc::DuplexStream> stream_;
    Rpc::Promise<Nil> connected_;
    Rpc::Promise<Rpc::RpcStatus> disconnected_;
    std::map<int32_t, PendingCall> pending_;
    int32_t nextMessageId_ = 1;
    std::chrono::milliseconds callTimeout_ = DefaultCallTimeout;
    std::unique_ptr<Watchdog> watchdog_;
};

extern template class HubCallsOver<MetaGameHubClient>;
extern template class HubCallsOver<MetaGameHubClient::FireAndForgetClient>;

}  // namespace Halvrek::SharedLogic::Hub
