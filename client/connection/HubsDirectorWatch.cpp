// The hub director's watch over its connection (the heartbeat and the disconnect watch), its player
// status and its background keep-alive: apart from the connection itself in HubsDirector.cpp so that no
// one file compiles every coroutine of the director.
#include <fmt/format.h>

#include "client/connection/HubFailures.h"
#include "client/connection/HubsDirector.h"
#include "client/shell/contracts/ClientSignals.h"

namespace Halvrek::Client::Network {

using SharedLogic::Messages::PlayerGameStatus;

namespace {

constexpr const char* Bool(bool value) { return value ? "True" : "False"; }

}  // namespace

// Pings the hub while the channel is Ready and the token is not canceled, pausing
// HEARTBEAT_INTERVAL after each answer. An answer of false is logged and the loop goes on, but an
// exception ends the loop; nothing in it starts it again.
Tasks::Task<void> HubsDirector::Heartbeat(Tasks::CancellationToken cancel) {
    // The copy of the shared flag stays valid when the director is gone. After the wait for the
    // hub it must be read before any member is touched, since this may no longer exist by then.
    const std::shared_ptr<bool> director = alive_;
    try {
        while (ChannelState() == Rpc::ConnectivityState::Ready && !cancel.IsCancellationRequested()) {
            if (!metaGameHub_) throw NoHub();
            // A copy of its own keeps the client alive during the wait, even if metaGameHub_ is
            // reset or replaced meanwhile.
            HubClient hub = metaGameHub_;
            const auto noted = static_cast<float>(loop_.RealtimeSinceStartup());
            const bool alive = co_await hub->Keepalive();
            if (!*director) co_return;
            // The clock counts in seconds: 12.50 noted and 12.53 now gives about 30 ms. The figure
            // includes the time until this coroutine is resumed.
            const float ms = (static_cast<float>(loop_.RealtimeSinceStartup()) - noted) * 1000.0f;
            Log(fmt::format("IsAlive: {} ms: {}", Bool(alive), ms));
            co_await loop_.DelayMilliseconds(HEARTBEAT_INTERVAL, Tasks::DelayType::UnscaledDeltaTime, cancel);
        }
    } catch (const Tasks::OperationCanceledException&) {
        // the connection was shut down during the pause
    } catch (...) {
        if (*director) Log("Skip keep alive\n" + Describe(std::current_exception()));
    }
}

// Waits until the given client's connection ends, then disposes of the connection and reconnects,
// unless the token was canceled. A missing client or an error during the wait is logged and leads
// down the same path as an ordinary disconnect.
Tasks::Task<void> HubsDirector::RegisterDisconnectEvent(HubClient streamingClient, Tasks::CancellationToken cancel) {
    const std::shared_ptr<bool> director = alive_;
    try {
        if (!streamingClient) throw NoHub();
        (void)co_await streamingClient->WaitForDisconnect();
    } catch (...) {
        if (*director) Log(Describe(std::current_exception()));
    }
    // Gives up this coroutine's hold on the old client before the pause, so that the watch does
    // not keep it alive through the disposal and the reconnect.
    streamingClient.reset();
    if (!*director) co_return;
    // Pauses one second. The token is not passed, so a cancellation does not throw here; it is
    // tested after the pause, which also catches one requested during that second.
    co_await loop_.DelayMilliseconds(1000, Tasks::DelayType::UnscaledDeltaTime);
    if (!*director) co_return;
    Log(fmt::format("Disconnected from the server. Canceled: {}", Bool(cancel.IsCancellationRequested())));
    if (cancel.IsCancellationRequested()) co_return;
    // The old connection has to be taken down before a new one is tried, so the two steps are
    // awaited in this order.
    co_await Dispose();
    co_await TryReconnectServerAsync(cancel);
}

// Starts a new disconnect watch on the current hub. If there is no hub, the watch fails at once
// with NoHub and so goes on to the pause and the reconnect. Without a shutdown source the token is
// None, which leaves the watch without a cancellation.
void HubsDirector::OnCommandsApprovedRequestProblemSignal() {
    const Tasks::CancellationToken token =
        shutdownCancellation_ ? shutdownCancellation_->Token() : Tasks::CancellationToken::None();
    RegisterDisconnectEvent(metaGameHub_, token).Forget();
}

// Failures end here as a log line, which lets UpdatePlayerGameStatus drop the task without losing
// an error.
Tasks::Task<void> HubsDirector::SendGameStatus(PlayerGameStatus gameStatus) {
    try {
        if (!metaGameHub_) throw NoHub();
        HubClient hub = metaGameHub_;
        (void)co_await hub->UpdateGameStatus(gameStatus);
    } catch (...) {
        Log("Skip update status\n" + Describe(std::current_exception()));
    }
}

void HubsDirector::UpdatePlayerGameStatus(PlayerGameStatus gameStatus) { SendGameStatus(gameStatus).Forget(); }

// Any scene other than the lobby and the start scene counts as a battle. StartScene sends nothing,
// so the last reported status stands.
void HubsDirector::OnSceneLoaded(const std::string& sceneName) {
    if (sceneName == "Lobby")
        UpdatePlayerGameStatus(PlayerGameStatus::InLobby);
    else if (sceneName != "StartScene")
        UpdatePlayerGameStatus(PlayerGameStatus::InBattle);
}

void HubsDirector::OnApplicationFocusChanged(bool isFocus) {
    // Set before anything else, because BackgroundTask reads it to decide whether it still has
    // work to do.
    focused_ = isFocus;
    if (isFocus) {
        // An id of -1 means that there is no task to stop; BackgroundTaskExpired puts it back to
        // that value.
        if (backgroundTaskId_ != -1) backgroundTasks_.StopTask(backgroundTaskId_);
        UpdatePlayerGameStatus(scenesDirector_.IsBattleSceneLoaded() ? PlayerGameStatus::InBattle
                                                                     : PlayerGameStatus::InLobby);
        return;
    }
    UpdatePlayerGameStatus(PlayerGameStatus::GameHidden);
    backgroundTaskId_ = backgroundTasks_.StartTask(
        5000, [this](int32_t id) { BackgroundTask(id); }, [this](int32_t id) { BackgroundTaskExpired(id); });
    Log("Unfocused. Start Task: " + std::to_string(backgroundTaskId_));
}

// One round of the background keep-alive. It pings while the channel is Ready and a hub exists;
// otherwise it logs the channel state and stops the task.
void HubsDirector::BackgroundTask(int32_t taskId) {
    if (focused_) return;
    if (channel_ && channel_->State() == Rpc::ConnectivityState::Ready && metaGameHub_) {
        // The answer comes back through the main-thread queue, so the callback does not block on it.
        Rpc::Pending<bool> alive;
        // A call that throws at the start is turned into a failed result, so the callback below
        // handles both kinds of failure in one place.
        try {
            alive = metaGameHub_->Keepalive();
        } catch (...) {
            alive = Rpc::Pending<bool>::FromError(std::current_exception());
        }
        alive.Then([this, taskId](const Rpc::Pending<bool>& done) {
            if (done.HasError()) {
                Log("Error: " + Describe(done.Error()));
                // An error stops the task, whereas an answer of false is just logged and leaves
                // the task running.
                backgroundTasks_.StopTask(taskId);
                return;
            }
            Log(fmt::format("Background IsAlive: {}", Bool(done.Get())));
        });
        return;
    }
    Log("Skip Background IsAlive. Channel: " +
        (channel_ ? std::string(Rpc::ConnectivityStateName(channel_->State())) : std::string()));
    backgroundTasks_.StopTask(taskId);
}

void HubsDirector::BackgroundTaskExpired(int32_t taskId) {
    Log("Background task expired. TaskID: " + std::to_string(taskId));
    backgroundTaskId_ = -1;
}

}  // namespace Halvrek::Client::Network
