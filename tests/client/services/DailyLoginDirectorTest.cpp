// The daily-login cycle kept in step with the client clock through the real daily-login commands.
#include "client/services/DailyLoginDirector.h"

#include "meta/rules/commands/dailylogin/CreateNewDailyLoginRewardsCommand.h"
#include "meta/rules/commands/dailylogin/IssueDailyLoginRewardCommand.h"
#include "meta/rules/commands/dailylogin/ResetActiveDailyLoginRewardCommand.h"
#include "meta/rules/commands/dailylogin/UnlockDailyLoginRewardCommand.h"
#include "meta/rules/commands/dailylogin/ViewDailyLoginRewardsCommand.h"
#include "platform/log/EngineLog.h"
#include "meta/model/MetaModel.h"
#include "meta/rules/settings/GameSettings.h"
#include "tests/client/services/MetaServicesRig.h"

namespace Halvrek::Testing {
namespace {

using Client::Services::DailyLoginDirector;
using SharedLogic::MetaModels::CommandArguments::Args;
using SharedLogic::Source::RewardData::BaseReward;
using SharedLogic::Source::RewardData::RewardType;
namespace Commands = SharedLogic::MetaModels::Commands::DailyLogins;
namespace Daily = SharedLogic::Source::GameSettings::DailyLogins;
using Wire::DateTime;

// Reward i is worth gold + i, so Set(7, 10) pays 10 to 16 and the amount paid tells which reward
// was claimed. Zero days gives an empty set.
Daily::DailyLoginRewardSettings Set(int32_t days, int32_t gold) {
    Daily::DailyLoginRewardSettings s;
    for (int32_t i = 0; i < days; ++i) s.Rewards->emplace_back(BaseReward(RewardType::Gold, gold + i));
    return s;
}

class DailyLoginDirectorTest : public ::testing::Test {
protected:
    const DateTime D{2026, 12, 20, 0, 0, 0, Wire::DateTimeKind::Utc};

    DailyLoginDirectorTest() {
        // The three sets differ in length, 7, 3 and 4, so the size of ActiveRewards alone shows
        // which one a cycle was made from. They go into the rig before the first Install, which
        // builds its model from the current settings.
        Daily::DailyLoginSettings settings;
        settings.FirstDailyRewards = Set(7, 10);
        settings.DailyRewards->emplace_back(Set(3, 100));
        settings.DailyRewards->emplace_back(Set(4, 200));
        rig.settings.dailyLoginSettings = settings;
        rig.Route<Commands::CreateNewDailyLoginRewardsCommand>("CreateNewDailyLoginRewardMetaSignal");
        rig.Route<Commands::ResetActiveDailyLoginRewardCommand>("ResetActiveDailyLoginRewardMetaSignal");
        rig.Route<Commands::UnlockDailyLoginRewardCommand>("UnlockDailyLoginRewardMetaSignal");
        rig.Route<Commands::IssueDailyLoginRewardCommand>("IssueDailyLoginRewardMetaSignal");
        rig.Route<Commands::ViewDailyLoginRewardsCommand>("ViewDailyLoginRewardsMetaSignal");
        // Comes after the routes and before a test's first Install: the tests expect the director
        // to react to the installed model without asking it for an update.
        director.Initialize();
    }
    // A first cycle started on day D with the first `obtained` rewards claimed.
    void CycleOfDayD(int32_t obtained, double daysLater) {
        // Captures by value because the rig keeps the edit after this call returns and applies it
        // to each model it installs.
        rig.edit = [=, this](SharedLogic::MetaModels::MetaModel& m) {
            auto& d = *m.dailyLogin;
            d.RewardIteration = 0;
            d.StartActivationDate = D;
            std::vector<SharedLogic::Box<SharedLogic::MetaModels::DailyLogins::DailyLoginRewardModel>> states;
            for (int32_t i = 0; i < 7; ++i) {
                SharedLogic::MetaModels::DailyLogins::DailyLoginRewardModel r;
                // With obtained at 3, rewards 0 to 2 are unlocked and claimed while 3 to 6 stay
                // locked; 7 claims the whole cycle.
                r.IsUnlocked = r.IsObtained = i < obtained;
                states.emplace_back(r);
            }
            d.ActiveRewards = std::move(states);
        };
        // The clock moves before Install, since the director picks the day's reward while the
        // model is being announced. 3.4 days after D is 23 December, 09:36.
        rig.clock.now = D.AddDays(daysLater);
        // Forgets the signals of an earlier cycle, so one test can call this several times and
        // check each run alone.
        rig.fired.clear();
        rig.Install();
    }
    // Goes through rig.model on each call because Install puts a new model there; don't keep the
    // reference across an Install.
    const SharedLogic::MetaModels::DailyLogins::DailyLoginModel& Model() { return *rig.model->dailyLogin; }

    // Declared before the director, which takes it in its constructor and has to be destroyed
    // first.
    MetaServicesRig rig;
    DailyLoginDirector director{rig, rig, rig, rig, rig};
};

TEST_F(DailyLoginDirectorTest, ANewPlayerGetsTheFirstCycleWithTodaysRewardReady) {
    rig.scriptedDraws = {1};
    rig.Install();
    ASSERT_EQ(rig.Names(), (std::vector<std::string>{"CreateNewDailyLoginRewardMetaSignal", "UnlockDailyLoginRewardMetaSignal"}));
    // The draw goes out with the command even for a first cycle, where index 1 would otherwise
    // mean the set of 4.
    EXPECT_EQ(rig.fired[0].args, Args(rig.clock.now, 1));
    EXPECT_EQ(rig.fired[1].args, Args(0));
    EXPECT_EQ(Model().RewardIteration, 0);
    ASSERT_EQ(Model().ActiveRewards->size(), 7u);  // the first-cycle set, whatever the draw
    EXPECT_TRUE(director.HasReadyToClaimReward());
    EXPECT_EQ(director.GetLastObtainedRewardIndex(), -1);

    const auto* states = &Model().ActiveRewards;
    const DailyLoginDirector::RewardSet* set = nullptr;
    director.GetRewardsStateAndSettings(states, set);
    // Compares addresses: the director must hand out the settings' own set, not an equal copy.
    EXPECT_EQ(set, rig.settings.dailyLoginSettings->FirstDailyRewards.Get());

    // Read before the claim because the check is on the difference: reward 0 of the first set pays
    // 10.
    const int32_t gold = rig.model->gameResources->Gold->Value;
    director.ClaimDailyLoginReward();
    EXPECT_EQ(rig.fired.back().args, Args(0));
    EXPECT_EQ(rig.model->gameResources->Gold->Value, gold + 10);
    EXPECT_EQ(director.GetLastObtainedRewardIndex(), 0);
    EXPECT_FALSE(director.HasReadyToClaimReward());

    // Opened only now, so the single entry expected below belongs to the second claim, which finds
    // nothing ready, logs that and fires no signal.
    Log::ScopedLogCapture capture;
    const size_t fired = rig.fired.size();
    director.ClaimDailyLoginReward();
    EXPECT_EQ(rig.fired.size(), fired);
    ASSERT_EQ(capture.Entries().size(), 1u);
    EXPECT_NE(capture.Entries()[0].text.find("All items claim"), std::string::npos);
}

// The clock stands at 3.4 days in all three parts, so today's reward is index 3 and only the
// number of claimed rewards decides the outcome: 3 opens it, 2 restarts the cycle and 4 leaves
// nothing to do.
TEST_F(DailyLoginDirectorTest, ThreeDaysIntoASevenDayCycle) {
    CycleOfDayD(3, 3.4);  // every day claimed: today's reward opens
    EXPECT_EQ(rig.Names(), (std::vector<std::string>{"UnlockDailyLoginRewardMetaSignal"}));
    EXPECT_EQ(rig.fired[0].args, Args(3));
    EXPECT_TRUE((*Model().ActiveRewards)[3]->IsUnlocked);

    CycleOfDayD(2, 3.4);  // a day missed: the cycle restarts today
    EXPECT_EQ(rig.Names(), (std::vector<std::string>{"ResetActiveDailyLoginRewardMetaSignal", "UnlockDailyLoginRewardMetaSignal"}));
    // The new start is midnight of day 3, although the clock reads 09:36: the time of day is
    // dropped.
    EXPECT_EQ(Model().StartActivationDate.Ticks(), D.AddDays(3).Ticks());
    EXPECT_EQ(director.GetLastObtainedRewardIndex(), -1);
    EXPECT_TRUE((*Model().ActiveRewards)[0]->IsUnlocked);

    CycleOfDayD(4, 3.4);  // today's already claimed
    EXPECT_TRUE(rig.fired.empty());
}

// The seven rewards cover days 0 to 6, so exactly 7.0 days is the first moment outside the cycle.
TEST_F(DailyLoginDirectorTest, TheDayAfterTheCycleStartsANewOneFromTheDrawnSet) {
    rig.scriptedDraws = {1};
    CycleOfDayD(7, 7.0);
    EXPECT_EQ(rig.Names(), (std::vector<std::string>{"CreateNewDailyLoginRewardMetaSignal", "UnlockDailyLoginRewardMetaSignal"}));
    // Exactly one draw is made, with 0 and the number of repeating sets as its bounds; the
    // scripted 1 picks the second set, which has 4 rewards.
    EXPECT_EQ(rig.draws, (std::vector<std::pair<int32_t, int32_t>>{{0, 2}}));
    EXPECT_EQ(Model().RewardIteration, 1);
    EXPECT_EQ(Model().CurrentSettingsIndex, 1);
    EXPECT_EQ(Model().ActiveRewards->size(), 4u);
    const auto* states = &Model().ActiveRewards;
    const DailyLoginDirector::RewardSet* set = nullptr;
    director.GetRewardsStateAndSettings(states, set);
    EXPECT_EQ(set, (*rig.settings.dailyLoginSettings->DailyRewards)[1].Get());
}

TEST_F(DailyLoginDirectorTest, ASecondUpdateOnTheSameDayUnlocksTheSameReward) {
    CycleOfDayD(3, 3.2);
    // Plain auto drops the reference and copies the model; with a reference the last check would
    // compare the model with itself.
    const auto before = Model();
    director.UpdateDailyLoginRewardStates();
    EXPECT_EQ(rig.fired.back().args, Args(3));
    EXPECT_EQ(Model(), before);
}

// The rule goes by calendar date, not by elapsed hours. With now at 20 December, 12:00, a view at
// 23:00 the evening before is only 13 hours old and still allows a new one. The two cases a week
// back guard against comparing just the weekday or the hour.
TEST_F(DailyLoginDirectorTest, RewardsViewedOncePerDay) {
    struct Case {
        DateTime lastView;
        bool can;
    };
    const DateTime now = D.AddHours(12);
    const Case cases[] = {
        {D.AddHours(10), false},                   // this morning
        {D.AddHours(11).AddMinutes(59), false},    // a minute ago
        {D.AddHours(-1), true},                    // yesterday
        {D.AddDays(-7).AddHours(9), true},         // a week ago, earlier hour
        {D.AddDays(-7).AddHours(13), true},        // same weekday, nearly a week apart
    };
    for (const auto& c : cases) {
        // Capturing c by reference is enough here because Install runs the edit within the same
        // pass of the loop.
        rig.edit = [&](SharedLogic::MetaModels::MetaModel& m) { m.dailyLogin->LastViewRewardsDate = c.lastView; };
        rig.clock.now = now;
        rig.Install();
        EXPECT_EQ(director.CanViewRewardsToday(), c.can) << c.lastView.Ticks();
    }
}

TEST_F(DailyLoginDirectorTest, SavingTheViewRecordsTheTime) {
    rig.Install();
    director.SaveViewRewardsToday();
    EXPECT_EQ(Model().LastViewRewardsDate, rig.clock.now);
    EXPECT_FALSE(director.CanViewRewardsToday());
    // Counted after the first save: the second one finds today's view already recorded and fires
    // nothing.
    const size_t fired = rig.fired.size();
    director.SaveViewRewardsToday();
    EXPECT_EQ(rig.fired.size(), fired);
}

}  // namespace
}  // namespace Halvrek::Testing
