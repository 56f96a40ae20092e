/*
 * Pairs a one-use review ticket with the closing of two reward panels, and separately starts the
 * performance tuner. Initialize subscribes to a panel's close signal only while its reward is
 * still to be obtained, then requests the ticket. The answer arrives later through a callback, and
 * closing the war-pass panel spends the ticket if it has come by then. The ticket state and
 * canLaunchReview change together, and a launch needs both to agree. FrameTuningWrapper shares no
 * state with the director and does its work in a coroutine.
 */
#include "client/integrations/device/StoreReviewDirector.h"

#include "client/shell/contracts/ClientSignals.h"
#include "platform/log/EngineLog.h"

namespace Halvrek::Client::Integrations::Device {

const char* TunerErrorName(TunerErrorCode code) {
    switch (code) {
        case TunerErrorCode::Ok: return "Ok";
        case TunerErrorCode::NoGameActivity: return "NoGameActivity";
        case TunerErrorCode::VersionNotSupported: return "VersionNotSupported";
        case TunerErrorCode::BadParameter: return "BadParameter";
        case TunerErrorCode::AlreadyStarted: return "AlreadyStarted";
        case TunerErrorCode::Unknown: return "Unknown";
    }
    return "Unknown";
}

StoreReviewDirector::StoreReviewDirector(Signals::SignalHub& hub, IReviewMilestones& milestones, IReviewService& review)
    : hub_(hub), milestones_(milestones), review_(review) {}

// Service callbacks hold only a weak reference to this flag; clearing it makes a late answer
// return before it touches any member.
StoreReviewDirector::~StoreReviewDirector() { *alive_ = false; }

void StoreReviewDirector::Initialize() {
    const auto level = milestones_.CurrentWarPassLevel();
    // The level is tested before it is dereferenced, so having none means no watch. Level 3 with
    // its reward open is watched, level 4 is not, and a signal the hub does not declare is not
    // subscribed to.
    if (level && *level <= WarPassLevelIndex && !milestones_.IsWarPassFreeRewardObtained(WarPassLevelIndex) &&
        hub_.IsDeclared<CloseWarPassPanelSignal>())
        warPassWatch_ = hub_.Subscribe<CloseWarPassPanelSignal>(std::function<void()>([this] { OnCloseWarPassPanel(); }));
    if (milestones_.CurrentArenaLevel() <= ArenaLevel && !milestones_.IsArenaRewardObtained(ArenaLevel, ArenaRewardIndex) &&
        hub_.IsDeclared<CloseTrophyRoadPanelSignal>())
        trophyRoadWatch_ = hub_.Subscribe<CloseTrophyRoadPanelSignal>(std::function<void()>([this] { OnCloseTrophyRoadPanel(); }));
    RequestReview();
}

void StoreReviewDirector::RequestReview() {
    // Pending is set before the call, so an answer delivered at once is not overwritten.
    requestReview = Ticket::Pending;
    std::weak_ptr<bool> alive = alive_;
    review_.RequestReviewFlow([this, alive](int32_t errorCode) {
        if (auto a = alive.lock(); !a || !*a) return;
        canLaunchReview = errorCode == 0;
        requestReview = canLaunchReview ? Ticket::Received : Ticket::Failed;
        if (!canLaunchReview) Log::EngineLog::Error("Review ticket request failed with error code " + std::to_string(errorCode));
    });
}

void StoreReviewDirector::OnCloseWarPassPanel() {
    // Closing the panel before the reward is obtained keeps the watch for the next close.
    // Afterwards the watch ends with this one attempt, even if no ticket had arrived.
    if (!milestones_.IsWarPassFreeRewardObtained(WarPassLevelIndex)) return;
    LaunchReviewFlow();
    warPassWatch_.Dispose();
}

void StoreReviewDirector::OnCloseTrophyRoadPanel() {
    if (milestones_.IsArenaRewardObtained(ArenaLevel, ArenaRewardIndex)) trophyRoadWatch_.Dispose();
}

void StoreReviewDirector::LaunchReviewFlow() {
    if (!canLaunchReview || requestReview != Ticket::Received) return;
    // A ticket serves one launch.
    requestReview = Ticket::Used;
    canLaunchReview = false;
    std::weak_ptr<bool> alive = alive_;
    review_.LaunchReviewFlow([alive](int32_t errorCode) {
        if (auto a = alive.lock(); !a || !*a) return;
        if (errorCode != 0) Log::EngineLog::Error("Review launch failed with error code " + std::to_string(errorCode));
    });
}

// ---- tuner ----

FrameTuningWrapper::FrameTuningWrapper(IPerformanceTuner& tuner, Tasks::StepRoutines& stepRoutineHolder)
    : tuner_(tuner), routines_(stepRoutineHolder) {
    routines_.Start(StartTuner());
}

Tasks::Task<void> FrameTuningWrapper::StartTuner() {
    for (int frame = 0; frame < 3; ++frame) {
        co_await routines_.Loop().WaitForEndOfFrame();
        co_await routines_.Loop().NextFrame();
    }
    const TunerErrorCode result = tuner_.Start();
    started_ = true;
    Log::EngineLog::Info(std::string("Performance tuner started: ") + TunerErrorName(result));
    tuner_.SetUploadCallback(
        [](const std::string& requestName) { Log::EngineLog::Info("Telemetry uploaded with request name: " + requestName); });
}

}  // namespace Halvrek::Client::Integrations::Device
