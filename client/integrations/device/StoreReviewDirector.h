#pragma once
// Asks the app store's in-app review for its dialog once the player reached an early war-pass
// milestone (the free reward of the level at index 3): a ticket is requested when the lobby opens and
// the review launched when the war-pass panel is left with that reward obtained. The trophy-road panel
// is watched for the first arena's second reward without launching anything. Also the start-up of the
// device performance tuner.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "client/integrations/device/DeviceServicePorts.h"
#include "platform/signals/SignalHub.h"
#include "platform/tasks/StepRoutines.h"
#include "platform/tasks/Task.h"

namespace Halvrek::Client::WarPass {
class WarPassSystem;
}
namespace Halvrek::Client::Services {
class TrophyRoadSystem;
}

namespace Halvrek::Client::Integrations::Device {

// What the review director reads of the war pass and the trophy road.
class IReviewMilestones {
public:
    virtual ~IReviewMilestones() = default;
    // The level number of the current season's current war-pass level; none without one.
    [[nodiscard]] virtual std::optional<int32_t> CurrentWarPassLevel() const = 0;
    [[nodiscard]] virtual bool IsWarPassFreeRewardObtained(int32_t levelIndex) const = 0;
    [[nodiscard]] virtual int32_t CurrentArenaLevel() const = 0;
    [[nodiscard]] virtual bool IsArenaRewardObtained(int32_t arenaLevel, int32_t rewardIndex) const = 0;
};

class MetaReviewMilestones final : public IReviewMilestones {
public:
    MetaReviewMilestones(const WarPass::WarPassSystem& warPass, const Services::TrophyRoadSystem& trophyRoad)
        : warPass_(warPass), trophyRoad_(trophyRoad) {}
    [[nodiscard]] std::optional<int32_t> CurrentWarPassLevel() const override;
    [[nodiscard]] bool IsWarPassFreeRewardObtained(int32_t levelIndex) const override;
    [[nodiscard]] int32_t CurrentArenaLevel() const override;
    [[nodiscard]] bool IsArenaRewardObtained(int32_t arenaLevel, int32_t rewardIndex) const override;

private:
    const WarPass::WarPassSystem& warPass_;
    const Services::TrophyRoadSystem& trophyRoad_;
};

class StoreReviewDirector {
public:
    static constexpr int32_t WarPassLevelIndex = 3;
    static constexpr int32_t ArenaLevel = 1;
    static constexpr int32_t ArenaRewardIndex = 1;

    StoreReviewDirector(Signals::SignalHub& hub, IReviewMilestones& milestones, IReviewService& review);
    ~StoreReviewDirector();
    StoreReviewDirector(const StoreReviewDirector&) = delete;
    StoreReviewDirector& operator=(const StoreReviewDirector&) = delete;

    void Initialize();
    void OnCloseWarPassPanel();
    void OnCloseTrophyRoadPanel();

    [[nodiscard]] bool CanLaunchReview() const { return canLaunchReview; }
    [[nodiscard]] bool WatchesWarPass() const { return warPassWatch_.Active(); }
    [[nodiscard]] bool WatchesTrophyRoad() const { return trophyRoadWatch_.Active(); }

private:
    enum class Ticket { None, Pending, Received, Failed, Used };
    void RequestReview();
    void LaunchReviewFlow();

    Signals::SignalHub& hub_;
    IReviewMilestones& milestones_;
    IReviewService& review_;
    Ticket requestReview = Ticket::None;
    bool canLaunchReview = false;
    Signals::SignalSubscription warPassWatch_, trophyRoadWatch_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// Starts the performance tuner three frames after its creation.
class FrameTuningWrapper {
public:
    FrameTuningWrapper(IPerformanceTuner& tuner, Tasks::StepRoutines& stepRoutineHolder);
    [[nodiscard]] bool Started() const { return started_; }

private:
    Tasks::Task<void> StartTuner();

    IPerformanceTuner& tuner_;
    Tasks::StepRoutines& routines_;
    bool started_ = false;
};

}  // namespace Halvrek::Client::Integrations::Device
