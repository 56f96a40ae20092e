/*
 * Holds the hub connection and moves events between it and the client's signals. A connect repeats
 * ConnectOnce and sorts each failure into a refused token, a cancellation or a plain failure; when
 * it gives up, it reports the problem and asks for a restart. Success stores the hub and starts
 * its disconnect watch and heartbeat on that connect's token, which Dispose cancels. Server
 * callbacks go out as signals, some of them held back while a battle scene is loaded.
 */
#include "client/connection/HubsDirector.h"

#include <fmt/format.h>

#include <stdexcept>

#include "client/connection/HubFailures.h"
#include "client/shell/contracts/ClientSignals.h"
#include "meta/model/MetaModel.h"
#include "platform/rpc/RpcException.h"
#include "wire/messages/friends/CancelBattleInviteSignal.h"
#include "wire/messages/friends/FriendlyBattleInvite.h"
#include "wire/messages/friends/RevokeBattleInviteSignal.h"

namespace Halvrek::Client::Network {

using SharedLogic::Hub::LogChannel;
namespace Messages = SharedLogic::Messages;

namespace {

// The server refused the token: our transport reports Unauthenticated; a proxy in front of the hub
// answers the stream with HTTP 401, which arrives as Cancelled with this detail.
bool IsRefusedToken(const std::exception_ptr& error) {
    // Rethrowing is how the type behind an exception_ptr is found. Cancelled counts only with
    // exactly this detail, so other cancelled calls, like exceptions of other types, take the
    // plain retry path and cause no token refresh.
    try {
        std::rethrow_exception(error);
    } catch (const Rpc::RpcException& e) {
        return e.Code() == Rpc::StatusCode::Unauthenticated ||
               (e.Code() == Rpc::StatusCode::Cancelled && e.Detail() == "Received http2 header with status: 401");
    } catch (...) {
        return false;
    }
}

}  // namespace

HubsDirector::HubsDirector(Tasks::FrameLoop& loop, Rpc::IMainThreadDispatcher& dispatcher,
                           Rpc::RpcChannelConfig endpoint, std::string applicationVersion,
                           IAccessTokenSource& authDirector, Signals::SignalHub& signalBus,
                           ConnectionDirector& connectionDirector, IBattleSceneState& scenesDirector,
                           ConnectionStatusInfoCollector& infoCollector, IBackgroundTaskService& backgroundTasks,
                           SharedLogic::Hub::IClientLog& log)
    : loop_(loop),
      dispatcher_(dispatcher),
      endpoint_(std::move(endpoint)),
      version_(applicationVersion),
      authDirector_(authDirector),
      signalBus_(signalBus),
      connectionDirector_(connectionDirector),
      scenesDirector_(scenesDirector),
      infoCollector_(infoCollector),
      backgroundTasks_(backgroundTasks),
      log_(log) {
    // These replace whatever the caller's configuration holds, and must be set before
    // CreateChannel, which builds the channel from endpoint_.
    endpoint_.keepaliveTimeMs = 5000;
    endpoint_.keepaliveTimeoutMs = 5000;
    CreateChannel();
    subscriptions_.push_back(signalBus_.Subscribe<DisconnectMetaHubSignal>(std::function<void()>([this] {
        Dispose().Forget();
    })));
    subscriptions_.push_back(signalBus_.Subscribe<GameConnectionErrorSignal>(std::function<void()>([this] {
        Dispose().Forget();
    })));
    subscriptions_.push_back(signalBus_.Subscribe<CommandsApprovedRequestProblemSignal>(
        std::function<void()>([this] { OnCommandsApprovedRequestProblemSignal(); })));
    subscriptions_.push_back(signalBus_.SubscribeId<bool>(
        "OnApplicationFocus", [this](const bool& isFocus) { OnApplicationFocusChanged(isFocus); }));
    subscriptions_.push_back(signalBus_.Subscribe<SceneLoadedSignal>(
        std::function<void(const SceneLoadedSignal&)>([this](const SceneLoadedSignal& s) { OnSceneLoaded(s.SceneName); })));
}

HubsDirector::~HubsDirector() {
    *alive_ = false;
    // The handlers capture this, so they go before the members they use. The alive flag is lowered
    // before the cancel, so a routine woken by it already finds the director marked as gone.
    subscriptions_.clear();
    if (shutdownCancellation_) shutdownCancellation_->Cancel();
}

void HubsDirector::Log(std::string_view line) { log_.Write(LogChannel::Network, line); }

void HubsDirector::CreateChannel() { channel_ = std::make_unique<Rpc::RpcChannel>(endpoint_); }

Rpc::ConnectivityState HubsDirector::ChannelState() {
    return channel_ ? channel_->State() : Rpc::ConnectivityState::Shutdown;
}

// Makes one attempt that ends on whichever comes first, the connect's outcome or the token's
// cancellation. The caller must have made channel_, which is dereferenced here.
Tasks::Task<HubsDirector::HubClient> HubsDirector::ConnectOnce(Tasks::CancellationToken token) {
    Rpc::Promise<HubClient> result;
    auto connecting = SharedLogic::Hub::MetaGameHubClient::ConnectAsync(*channel_, authDirector_.AccessToken(),
                                                                        version_, *this, dispatcher_, log_);
    connecting.Then([result](const Rpc::Pending<HubClient>& done) mutable {
        if (done.HasError()) {
            result.SetError(done.Error());
        } else if (result.IsDone()) {
            done.Get()->DisposeAsync();  // connected after the shutdown: nobody will use it
        } else {
            result.SetValue(done.Get());
        }
    });
    // Cancelling does not stop the connect itself; it only ends the wait with
    // OperationCanceledException. The connect may still succeed later, which is why the handler
    // above checks whether the result is already done. The registration stays in a local so that
    // it lasts through the await.
    auto registration = token.Register([result]() mutable { result.Fail(Tasks::OperationCanceledException()); });
    co_return co_await result.GetPending();
}

Tasks::Task<HubsDirector::HubClient> HubsDirector::ConnectToMetaGameHub(bool isReconnect) {
    // Each connect has its own source, so an earlier Dispose, which cancelled the previous one,
    // does not stop this attempt.
    shutdownCancellation_ = std::make_shared<Tasks::CancellationTokenSource>();
    const Tasks::CancellationToken token = shutdownCancellation_->Token();
    if (!channel_) CreateChannel();
    std::string lastException;
    int32_t tryCount = 0;
    int32_t refusals = 0;
    while (!token.IsCancellationRequested() && tryCount < MAX_RETRIES) {
        Log("Connecting to the server...");
        if (!channel_) CreateChannel();
        HubClient client;
        std::exception_ptr failure;
        try {
            client = co_await ConnectOnce(token);
        } catch (...) {
            // The exception is kept and handled below because C++ does not allow co_await inside a
            // catch block, and the handling waits for a token refresh or a delay.
            failure = std::current_exception();
        }
        if (!failure) {
            metaGameHub_ = client;
            RegisterDisconnectEvent(client, token).Forget();
            Log("Connection is established.");
            Heartbeat(token).Forget();
            co_return client;
        }
        if (IsRefusedToken(failure)) {
            lastException = Describe(failure);
            std::exception_ptr refreshFailure;
            try {
                co_await authDirector_.RefreshToken();
            } catch (...) {
                refreshFailure = std::current_exception();
            }
            // The sign-in service handles its own failure; the next try uses whatever token it holds.
            if (refreshFailure) Log("Token refresh failed: " + Describe(refreshFailure));
            // A refusal uses up a try even when the refresh worked. Six refusals in a row wait
            // only after the second to the fifth, four times 3 seconds, so 12 seconds in all.
            ++tryCount;
            // A fresh token is tried at once; one refused again waits like any failed try, or the six
            // tries are spent in a moment against a sign-in service that is down.
            if (++refusals > 1 && tryCount < MAX_RETRIES) {
                Log(fmt::format("The token was refused again. Retry after {} seconds...", DELAY_RETRY / 1000));
                co_await loop_.DelayMilliseconds(DELAY_RETRY, Tasks::DelayType::UnscaledDeltaTime);
            }
            continue;
        }
        // A shutdown during the attempt arrives here as a failure too; leaving now avoids the
        // retry delay.
        if (token.IsCancellationRequested()) {
            lastException = Describe(failure);
            Log("Skip retry");
            break;
        }
        Log(Describe(failure));
        Log(fmt::format("Failed to connect to the server. Retry after {} seconds...", DELAY_RETRY / 1000));
        ++tryCount;
        // The delay is not given the token, so a cancel during it is noticed by the loop condition
        // once the wait is over.
        co_await loop_.DelayMilliseconds(DELAY_RETRY, Tasks::DelayType::UnscaledDeltaTime);
    }
    // Reached after the last failed try and also after a cancellation. The caller gets null, with
    // the report and the restart request already made.
    infoCollector_.SendProblemInfo(isReconnect ? Problems::ReconnectToMetaHubFailed : Problems::ConnectToMetaHubFailed,
                                   fmt::format("{}; \n tryCount: {}", lastException, tryCount));
    connectionDirector_.RestartGameAfterModelDesync();
    metaGameHub_.reset();
    co_return nullptr;
}

Tasks::Task<void> HubsDirector::TryReconnectServerAsync(Tasks::CancellationToken) {
    Log("Reconnecting to the server...");
    // This makes its own cancellation source, so the token passed to this method is not used. A
    // null hub needs only a log line, as the connect has already reported it.
    HubClient hub = co_await ConnectToMetaGameHub(true);
    if (!hub) {
        Log("Fail reconnect.");
        co_return;
    }
    // The signal is fired only after the whole model has loaded; a failed load leaves through the
    // task instead. The local hub pointer keeps the client alive during the wait, even if the
    // member is cleared.
    auto model = std::make_shared<SharedLogic::MetaModels::MetaModel>(co_await hub->LoadMetaModel());
    signalBus_.Fire(Meta::MetaModelReloadedSignal{std::move(model)});
    Log("Reconnected.");
}

Tasks::Task<void> HubsDirector::Dispose() {
    // Cancelling first ends a connect that is still waiting. A second call, for example when both
    // subscribed signals arrive, finds no hub and no channel left and has nothing to close.
    if (shutdownCancellation_) shutdownCancellation_->Cancel();
    // The hub and the channel are let go of at once: a connect started while the hub's call closes (a soft
    // restart does that) makes a channel of its own, which this dispose must not drop when it resumes.
    HubClient hub = std::move(metaGameHub_);
    metaGameHub_.reset();
    std::unique_ptr<Rpc::RpcChannel> channel = std::move(channel_);
    channel_.reset();
    // The hub was connected over this channel, so its call is closed before the channel is
    // disposed.
    if (hub) co_await hub->DisposeAsync();
    if (channel) channel->Dispose();
}

// ---- server callbacks ----

void HubsDirector::OnModelUpdated(const SharedLogic::MetaModels::MetaModel& metaModel) {
    // The callback only lends the model by reference, so the signal carries a copy that its
    // receivers can keep.
    signalBus_.Fire(Meta::MetaModelReloadedSignal{std::make_shared<SharedLogic::MetaModels::MetaModel>(metaModel)});
}

void HubsDirector::OnRequestAddFriend(const Messages::FriendInvite& friendInvite) {
    // A request that arrives during a battle is dropped here; it is not stored for later.
    if (scenesDirector_.IsBattleSceneLoaded()) return;
    signalBus_.Fire(RequestFriendArrivedSignal{friendInvite});
}

void HubsDirector::OnFriendRequestAccepted(const std::optional<std::string>& userIdAccepted) {
    if (scenesDirector_.IsBattleSceneLoaded()) return;
    signalBus_.Fire(FriendRequestAcceptedSignal{userIdAccepted});
}

void HubsDirector::OnFriendlyBattleInviteArrived(const Messages::FriendlyBattleInvite& inviteToBattle) {
    if (scenesDirector_.IsBattleSceneLoaded()) {
        // Unlike a friend request, a battle invite is answered during a battle, giving InBattle as
        // the reason, and no signal is fired.
        CancelFriendlyBattle(inviteToBattle.sourceUserId, Messages::CancelFriendlyBattleReason::InBattle);
        return;
    }
    signalBus_.Fire(FriendlyBattleRequestArrivedSignal{inviteToBattle});
}

void HubsDirector::OnFriendlyBattleCancelled(const Messages::CancelBattleInviteSignal& signal) {
    Log("Cancel friendly battle arrived!");
    // Cancellations and revocations are passed on without the battle scene check.
    signalBus_.Fire(signal);
}

void HubsDirector::OnFriendlyBattleRevoked(const Messages::RevokeBattleInviteSignal& signal) {
    Log("Friendly battle revoked!");
    signalBus_.Fire(signal);
}

}  // namespace Halvrek::Client::Network
