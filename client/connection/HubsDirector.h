#pragma once
// The client's one service around the meta server's hub: connects it with retries and token
// refresh, keeps it alive with a heartbeat, notices a lost connection and reconnects (fetching the
// model again), sends the player's presence, keeps the hub alive from a background task while the
// application is out of focus, and wraps the hub calls of the client's services so that no failure
// escapes them. It also receives the server's callbacks and turns them into signals.
//
// Main thread only. The service lives as long as the process: its connection tasks refer to it.
// Signals it subscribes to (declared by the installers): DisconnectMetaHubSignal,
// GameConnectionErrorSignal, CommandsApprovedRequestProblemSignal, SceneLoadedSignal and the value
// signal "OnApplicationFocus"; it fires MetaModelReloadedSignal and the friends signals below.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "client/connection/ConnectionDirector.h"
#include "client/connection/ConnectionServices.h"
#include "client/connection/ConnectionStatusInfoCollector.h"
#include "client/hub/ClientLog.h"
#include "client/hub/IMetaGameHubReceiver.h"
#include "client/hub/MetaGameHubClient.h"
#include "client/meta/ExecutorServices.h"
#include "meta/model/serialization/VersionFormatter.h"
#include "platform/rpc/IMainThreadDispatcher.h"
#include "platform/rpc/RpcChannel.h"
#include "platform/signals/SignalHub.h"
#include "platform/tasks/FrameLoop.h"
#include "platform/tasks/Task.h"
#include "wire/messages/friends/FriendInvite.h"
#include "wire/messages/friends/FriendlyBattleInvite.h"
#include "wire/messages/profile/LeaderboardEntries.h"

namespace Halvrek::Client::Network {

// The friends service's signals raised by the server's callbacks.
struct RequestFriendArrivedSignal {
    SharedLogic::Messages::FriendInvite invite;
};
struct FriendRequestAcceptedSignal {
    std::optional<std::string> userIdAccepted;
};
struct FriendlyBattleRequestArrivedSignal {
    SharedLogic::Messages::FriendlyBattleInvite invite;
};

class HubsDirector final : public SharedLogic::Hub::IMetaGameHubReceiver, public Meta::IHubAccess {
public:
    static constexpr int32_t MAX_RETRIES = 6;
    static constexpr int32_t DELAY_RETRY = 3000;
    static constexpr int32_t HEARTBEAT_INTERVAL = 18000;

    using HubClient = std::shared_ptr<SharedLogic::Hub::MetaGameHubClient>;
    using Text = std::optional<std::string>;

    // The hub endpoint (TLS, checked against the configured roots; the keep-alive options are set
    // here) and the application version sent with the connection. Prepares the channel, does not connect.
    HubsDirector(Tasks::FrameLoop& loop, Rpc::IMainThreadDispatcher& dispatcher, Rpc::RpcChannelConfig endpoint,
                 std::string applicationVersion, IAccessTokenSource& authDirector, Signals::SignalHub& signalBus,
                 ConnectionDirector& connectionDirector, IBattleSceneState& scenesDirector,
                 ConnectionStatusInfoCollector& infoCollector, IBackgroundTaskService& backgroundTasks,
                 SharedLogic::Hub::IClientLog& log);
    ~HubsDirector() override;
    HubsDirector(const HubsDirector&) = delete;
    HubsDirector& operator=(const HubsDirector&) = delete;

    SharedLogic::Hub::IMetaGameHub* MetaGameHub() override { return metaGameHub_.get(); }
    // Shutdown when there is no channel.
    Rpc::ConnectivityState ChannelState() override;
    [[nodiscard]] bool HasChannel() const { return channel_ != nullptr; }
    [[nodiscard]] int32_t BackgroundTaskId() const { return backgroundTaskId_; }

    // Up to six tries; none after a failure (reported, and the desync restart requested).
    Tasks::Task<HubClient> ConnectToMetaGameHub(bool isReconnect);
    // Fire and forget; a failure is only logged.
    void UpdatePlayerGameStatus(SharedLogic::Messages::PlayerGameStatus gameStatus);
    // Cancels the connection (its heartbeat and disconnect watchers stop), disposes the hub and the channel.
    Tasks::Task<void> Dispose();

    void OnSceneLoaded(const std::string& sceneName);
    void OnApplicationFocusChanged(bool isFocus);
    void OnCommandsApprovedRequestProblemSignal();
    void BackgroundTask(int32_t taskId);
    void BackgroundTaskExpired(int32_t taskId);

    // Hub calls for the client's services: a failure (no hub, a lost connection, an error answer)
    // writes one log line and gives the empty or negative result.
    Tasks::Task<std::optional<SharedLogic::Messages::LeaderboardEntries::Boards>> LoadLeaderboards(Text region);
    Tasks::Task<bool> AddLeaderboardEntry(SharedLogic::Messages::LeaderboardEntry entry);
    Tasks::Task<std::optional<SharedLogic::Messages::PlayerProfileData>> LoadRemotePlayerProfile(Text userId);
    void SaveBattleResult(SharedLogic::Messages::BattleResultData battleResultData);
    Tasks::Task<std::optional<SharedLogic::Messages::BattleResults>> LoadBattleResults();
    Tasks::Task<std::optional<SharedLogic::Messages::FriendStates>> GetFriends();
    Tasks::Task<std::optional<SharedLogic::Messages::FriendInvites>> GetFriendInvites();
    Tasks::Task<SharedLogic::Messages::FriendInviteResult> InviteFriend(Text userId);
    Tasks::Task<bool> RemoveFriend(Text userId);
    Tasks::Task<void> AcceptFriend(Text userId, bool isAccepted);
    Tasks::Task<bool> InviteFriendlyBattle(Text userId, Text roomId, SharedLogic::PlayerData::CardsData::BattleMode battleMode,
                                           Text locationCode, int32_t timeout);
    // Started and not awaited: only a failure to start (no hub) is seen.
    void CancelFriendlyBattle(const Text& userId, SharedLogic::Messages::CancelFriendlyBattleReason reason);
    void RevokeFriendlyBattle(const Text& userId);
    void ConfirmPurchase(Text productId);

    void OnModelUpdated(const SharedLogic::MetaModels::MetaModel& metaModel) override;
    void OnRequestAddFriend(const SharedLogic::Messages::FriendInvite& friendInvite) override;
    void OnFriendRequestAccepted(const std::optional<std::string>& userIdAccepted) override;
    void OnFriendlyBattleInviteArrived(const SharedLogic::Messages::FriendlyBattleInvite& inviteToBattle) override;
    void OnFriendlyBattleCancelled(const SharedLogic::Messages::CancelBattleInviteSignal& signal) override;
    void OnFriendlyBattleRevoked(const SharedLogic::Messages::RevokeBattleInviteSignal& signal) override;

private:
    void CreateChannel();
    Tasks::Task<HubClient> ConnectOnce(Tasks::CancellationToken token);
    Tasks::Task<void> Heartbeat(Tasks::CancellationToken cancel);
    Tasks::Task<void> RegisterDisconnectEvent(HubClient streamingClient, Tasks::CancellationToken cancel);
    Tasks::Task<void> TryReconnectServerAsync(Tasks::CancellationToken cancel);
    Tasks::Task<void> SendGameStatus(SharedLogic::Messages::PlayerGameStatus gameStatus);
    template <class T, class R>
    Tasks::Task<T> Guarded(Rpc::Pending<R> pending, T onFailure, const char* failureLine);
    void Log(std::string_view line);

    Tasks::FrameLoop& loop_;
    Rpc::IMainThreadDispatcher& dispatcher_;
    Rpc::RpcChannelConfig endpoint_;
    SharedLogic::VersionFormatter version_;
    IAccessTokenSource& authDirector_;
    Signals::SignalHub& signalBus_;
    ConnectionDirector& connectionDirector_;
    IBattleSceneState& scenesDirector_;
    ConnectionStatusInfoCollector& infoCollector_;
    IBackgroundTaskService& backgroundTasks_;
    SharedLogic::Hub::IClientLog& log_;

    std::unique_ptr<Rpc::RpcChannel> channel_;
    std::shared_ptr<Tasks::CancellationTokenSource> shutdownCancellation_;
    HubClient metaGameHub_;
    // False once the director is gone: its forgotten routines (the disconnect watch, the heartbeat) hold the
    // connection and resume when it ends, possibly after the director.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    int32_t backgroundTaskId_ = -1;
    bool focused_ = true;
    std::vector<Signals::SignalSubscription> subscriptions_;
};

}  // namespace Halvrek::Client::Network
