// The in-app review: which panels are watched, the ticket, the one launch after the war-pass
// milestone, failures; and the performance tuner's delayed start.
#include <gtest/gtest.h>

#include "client/integrations/device/StoreReviewDirector.h"
#include "client/shell/contracts/ClientSignals.h"
#include "platform/log/EngineLog.h"

namespace Halvrek::Testing {
namespace {

using namespace Client::Integrations::Device;

// Scripts the milestones, the review service and the performance tuner so that each answer comes
// when the test chooses. The review tests open a lobby, answer its ticket request, close panels
// through the hub and count launches; the last test runs frames by hand until the tuner starts.
// The milestones answer true only for war pass item 3 and for reward 1 of arena 1, so a director
// asking about another index would see nothing obtained.
struct FakeMilestones final : IReviewMilestones {
    std::optional<int32_t> CurrentWarPassLevel() const override { return warPassLevel; }
    bool IsWarPassFreeRewardObtained(int32_t index) const override { return index == 3 && warPassRewardObtained; }
    int32_t CurrentArenaLevel() const override { return arenaLevel; }
    bool IsArenaRewardObtained(int32_t arena, int32_t reward) const override { return arena == 1 && reward == 1 && arenaRewardObtained; }
    std::optional<int32_t> warPassLevel = 2;
    bool warPassRewardObtained = false;
    int32_t arenaLevel = 0;
    bool arenaRewardObtained = false;
};

// Both calls only count and keep the callback, so a test decides when and with what code it is
// answered. A newer request replaces the kept callback of an earlier one.
struct ScriptedReview final : IReviewService {
    void RequestReviewFlow(std::function<void(int32_t)> done) override {
        ++requests;
        pendingRequest = std::move(done);
    }
    void LaunchReviewFlow(std::function<void(int32_t)> done) override {
        ++launches;
        pendingLaunch = std::move(done);
    }
    int requests = 0, launches = 0;
    std::function<void(int32_t)> pendingRequest, pendingLaunch;
};

class StoreReviewDirectorTest : public ::testing::Test {
protected:
    // Both panel signals are declared before a director is initialized on the hub.
    StoreReviewDirectorTest() {
        hub.DeclareSignal<Client::CloseWarPassPanelSignal>();
        hub.DeclareSignal<Client::CloseTrophyRoadPanelSignal>();
    }
    // Answers the ticket request straight after initializing; 0 means success and any other code a
    // failure.
    std::unique_ptr<StoreReviewDirector> OpenLobby(int32_t ticketError = 0) {
        auto d = std::make_unique<StoreReviewDirector>(hub, milestones, review);
        d->Initialize();
        if (review.pendingRequest) review.pendingRequest(ticketError);
        return d;
    }
    Tasks::FrameLoop loop;
    Signals::SignalHub hub{loop, "review"};
    FakeMilestones milestones;
    ScriptedReview review;
};

TEST_F(StoreReviewDirectorTest, TheWarPassMilestoneLaunchesExactlyOneReviewPerLobby) {
    auto d = OpenLobby();
    EXPECT_TRUE(d->CanLaunchReview());
    hub.Fire(Client::CloseWarPassPanelSignal{});
    // Closing the panel before the reward is obtained neither launches a review nor ends the
    // watch.
    EXPECT_EQ(review.launches, 0);
    EXPECT_TRUE(d->WatchesWarPass());
    milestones.warPassRewardObtained = true;
    hub.Fire(Client::CloseWarPassPanelSignal{});
    hub.Fire(Client::CloseWarPassPanelSignal{});
    EXPECT_EQ(review.launches, 1);
    EXPECT_FALSE(d->WatchesWarPass());
    // Called directly, past the hub, to show that the handler itself refuses a second launch and
    // does not rely on being unsubscribed.
    d->OnCloseWarPassPanel();
    EXPECT_EQ(review.launches, 1);

    d.reset();
    auto next = OpenLobby();
    // The reward is already obtained when this lobby opens, so there is nothing to watch for, yet
    // a ticket is still requested.
    EXPECT_FALSE(next->WatchesWarPass());
    EXPECT_EQ(review.requests, 2);
}

TEST_F(StoreReviewDirectorTest, PlayersPastTheMilestoneLevelAreNotWatched) {
    // Two levels from the milestone upwards, and no level at all.
    for (const std::optional<int32_t> level : {std::optional<int32_t>(4), std::optional<int32_t>(9), std::optional<int32_t>()}) {
        milestones.warPassLevel = level;
        auto d = OpenLobby();
        EXPECT_FALSE(d->WatchesWarPass());
        milestones.warPassRewardObtained = true;
        hub.Fire(Client::CloseWarPassPanelSignal{});
        // Cleared again so that the next lobby opens with the reward open and only the level can
        // keep it from watching.
        milestones.warPassRewardObtained = false;
    }
    EXPECT_EQ(review.launches, 0);
}

TEST_F(StoreReviewDirectorTest, LeavingTheTrophyRoadNeverLaunchesAReview) {
    auto d = OpenLobby();
    EXPECT_TRUE(d->WatchesTrophyRoad());
    hub.Fire(Client::CloseTrophyRoadPanelSignal{});
    EXPECT_TRUE(d->WatchesTrophyRoad());
    milestones.arenaRewardObtained = true;
    // Even with the war pass milestone reached, closing the trophy road only ends its own watch.
    milestones.warPassRewardObtained = true;
    hub.Fire(Client::CloseTrophyRoadPanelSignal{});
    EXPECT_FALSE(d->WatchesTrophyRoad());
    EXPECT_EQ(review.launches, 0);

    // Past arena 1 the level alone rules out the watch, although the reward is not obtained.
    milestones.arenaLevel = 2;
    milestones.arenaRewardObtained = false;
    EXPECT_FALSE(OpenLobby()->WatchesTrophyRoad());
}

TEST_F(StoreReviewDirectorTest, AFailedTicketLaunchesNothingButEndsTheWatch) {
    // The capture must exist before the lobby opens, because the failed ticket is logged while
    // OpenLobby answers it.
    Log::ScopedLogCapture capture;
    auto d = OpenLobby(-7);
    EXPECT_FALSE(d->CanLaunchReview());
    ASSERT_EQ(capture.Count(Log::LogLevel::Error), 1u);
    EXPECT_NE(capture.Entries()[0].text.find("-7"), std::string::npos);
    milestones.warPassRewardObtained = true;
    hub.Fire(Client::CloseWarPassPanelSignal{});
    EXPECT_EQ(review.launches, 0);
    // The milestone is used up even though no review could be shown.
    EXPECT_FALSE(d->WatchesWarPass());
}

TEST_F(StoreReviewDirectorTest, LaunchFailuresAreLoggedAndLateAnswersOfAGoneLobbyIgnored) {
    Log::ScopedLogCapture capture;
    auto d = OpenLobby();
    milestones.warPassRewardObtained = true;
    hub.Fire(Client::CloseWarPassPanelSignal{});
    // Calling an empty std::function would throw, so the test stops here if no launch was asked
    // for.
    ASSERT_TRUE(review.pendingLaunch);
    review.pendingLaunch(3);
    EXPECT_EQ(capture.Count(Log::LogLevel::Error), 1u);

    milestones.warPassRewardObtained = false;
    auto other = std::make_unique<StoreReviewDirector>(hub, milestones, review);
    other->Initialize();
    // The second director is destroyed with its ticket request unanswered; the answer that follows
    // must neither reach it nor log another error.
    other.reset();
    review.pendingRequest(0);
    EXPECT_EQ(capture.Count(Log::LogLevel::Error), 1u);
}

struct RecordingTuner final : IPerformanceTuner {
    TunerErrorCode Start() override {
        ++starts;
        return result;
    }
    void SetUploadCallback(std::function<void(const std::string&)> cb) override { onUpload = std::move(cb); }
    TunerErrorCode result = TunerErrorCode::Ok;
    int starts = 0;
    std::function<void(const std::string&)> onUpload;
};

TEST(FrameTuningWrapperTest, StartsTheTunerAfterThreeFramesAndLogsUploads) {
    Tasks::FrameLoop loop;
    Tasks::StepRoutines routines(loop);
    RecordingTuner tuner;
    // A refusal from the tuner is logged by name, but the wrapper still counts as started and
    // still receives uploads.
    tuner.result = TunerErrorCode::VersionNotSupported;
    Log::ScopedLogCapture capture;
    FrameTuningWrapper wrapper(tuner, routines);
    loop.RunFrame(0.016);
    loop.RunFrame(0.016);
    // Two frames are not enough; the start is checked only after the fourth, so the test does not
    // pin which of the last two made it.
    EXPECT_EQ(tuner.starts, 0);
    loop.RunFrame(0.016);
    loop.RunFrame(0.016);
    EXPECT_EQ(tuner.starts, 1);
    EXPECT_TRUE(wrapper.Started());
    ASSERT_TRUE(tuner.onUpload);
    tuner.onUpload("report-12");
    std::vector<std::string> lines;
    for (const auto& e : capture.Entries()) lines.push_back(e.text);
    EXPECT_EQ(lines, (std::vector<std::string>{"Performance tuner started: VersionNotSupported",
                                               "Telemetry uploaded with request name: report-12"}));
    // Further frames must not start the tuner a second time.
    for (int i = 0; i < 5; ++i) loop.RunFrame(0.016);
    EXPECT_EQ(tuner.starts, 1);
}

}  // namespace
}  // namespace Halvrek::Testing
