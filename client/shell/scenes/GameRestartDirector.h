#pragma once
// The soft restart: the process never restarts. The director shows the restart panel, lets the restart
// blockers wind down for a bounded time, fires GameRestartedSignal (every service holding server-derived
// state drops it) and loads the start scene again. Application scope, main thread only.
//
// One restart runs at a time: a request while one runs joins it. Blockers are held weakly: one that no
// longer exists is dropped and never called.
#include <memory>
#include <vector>

#include "client/shell/scenes/ScenesDirector.h"
#include "platform/signals/SignalHub.h"
#include "platform/tasks/FrameLoop.h"
#include "platform/tasks/Task.h"

namespace Halvrek::Client {

// A service the restart waits for.
class IGameRestartBlocker {
public:
    virtual ~IGameRestartBlocker() = default;
    // The restart has begun: stop or cancel the work in progress.
    virtual void PrepareToRestart() = 0;
    // True once the service may be torn down.
    virtual bool ReadyToRestart() = 0;
};

// The top UI layer's part in the restart.
class IRestartGamePanel {
public:
    virtual ~IRestartGamePanel() = default;
    // Puts the restart loading panel on top of the top layer's stack.
    virtual void OpenRestartGamePanel() = 0;
};

class GameRestartDirector {
public:
    // The pause between notifying the blockers and checking them, in milliseconds of game time.
    static constexpr int Second = 1000;
    // The longest wait for the blockers, in seconds of unscaled time.
    static constexpr float BlockersTimeout = 5.0f;

    GameRestartDirector(Tasks::FrameLoop& loop, Signals::SignalHub& hub, IRestartGamePanel& topUI, ScenesDirector& scenes);
    GameRestartDirector(const GameRestartDirector&) = delete;
    GameRestartDirector& operator=(const GameRestartDirector&) = delete;

    // Appended in order; a blocker registered twice is held twice. Held weakly.
    void RegisterBlocker(std::weak_ptr<IGameRestartBlocker> blocker);
    // Runs the restart sequence, fire and forget; while one runs, the request joins it.
    void RestartGame();
    [[nodiscard]] bool IsProceedRestart() const { return isProceedRestart; }
    // Completes when no restart runs (at once when none does).
    Tasks::Task<void> WaitForRestart();

    // How many sequences have started (joined requests start none).
    [[nodiscard]] int RestartsStarted() const { return restartsStarted_; }

private:
    Tasks::Task<void> Sequence();
    void NotifyBlockers();
    void ClearNullBlockers();
    Tasks::Task<void> CheckBlockers();

    Tasks::FrameLoop* loop_;
    Signals::SignalHub* hub_;
    IRestartGamePanel* topUI_;
    ScenesDirector* scenes_;
    std::vector<std::weak_ptr<IGameRestartBlocker>> blockers;
    bool isProceedRestart = false;
    int restartsStarted_ = 0;
    Tasks::Task<void> running_;
};

} // namespace Halvrek::Client
