// The war pass over a season started by the real season check, moved by the real war-pass commands.
#include "client/quests/WarPassSystem.h"

#include "meta/model/MetaModel.h"
#include "meta/rules/settings/GameSettings.h"
#include "tests/client/quests/QuestsRig.h"

namespace Halvrek::Testing {
namespace {

using Client::WarPass::ProgressRewardState;
using Client::WarPass::WarPassRewardId;
using Type = WarPassRewardId::WarPassRewardType;

class WarPassSystemTest : public ::testing::Test {
protected:
    // The season goes into the settings before Install, because the season check that runs on the
    // model update can start only a season it finds there.
    void Start(std::vector<int32_t> rows, int32_t minPoints = 50) {
        rig.UseSeason(std::move(rows), minPoints);
        rig.Install();
    }
    QuestsRig rig;
};

TEST_F(WarPassSystemTest, ModelUpdateStartsTheDueSeasonAndTurnsItsEventsIntoSignals) {
    // The listeners come before Start, since the season signals are fired while it runs and would
    // otherwise be missed.
    auto& started = rig.Listen<Client::OnSeasonStartedSignal>();
    auto& wipes = rig.Listen<Client::WipeQuestsSignal>();
    auto& added = rig.Listen<Client::OnTokensAddedSignal>();
    auto& unlocked = rig.Listen<Client::OnWarPassLevelUnlockSignal>();
    Start({0, 100, 200});
    EXPECT_EQ(rig.warPass.CurrentSeasonId(), 1);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].SeasonId, 1);
    EXPECT_EQ(wipes.size(), 1u);
    rig.warPass.AddTokens(150);
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0].Amount, 150);
    EXPECT_EQ(rig.warPass.Tokens(), 150);
    // 150 tokens reach the rows at 0 and 100 but not the one at 200, so the unlock signals name
    // rows 0 and 1, in that order.
    std::vector<int32_t> levels;
    for (const auto& u : unlocked) levels.push_back(u.RewardId);
    EXPECT_EQ(levels, (std::vector<int32_t>{0, 1}));
}

TEST_F(WarPassSystemTest, NoModelMeansNoSeason) {
    // Nothing was installed, so each query has to give its empty answer instead of reading a
    // model: -1, no value, 0 or the minimum date.
    EXPECT_EQ(rig.warPass.CurrentSeasonId(), -1);
    EXPECT_FALSE(rig.warPass.GetCurrentSeason().has_value());
    EXPECT_FALSE(rig.warPass.GetCurrentLevel(1).has_value());
    EXPECT_EQ(rig.warPass.GetAvailableRewardCount(1), 0);
    EXPECT_EQ(rig.warPass.GetSeasonEndDate(1), Wire::DateTime::MinValue);
}

TEST_F(WarPassSystemTest, LevelReachedByTokens) {
    Start({10, 100, 200, 300});
    struct Case {
        int32_t tokens;
        int32_t level;
    };
    // A threshold counts as reached when it is met exactly: 100 gives row 1, while 99 is still row
    // 0. Far past the end, 5000 stays at row 3. Both lookups must agree, one reading the tokens
    // from the model and the other taking them as an argument.
    for (const Case c : {Case{100, 1}, Case{99, 0}, Case{200, 2}, Case{5000, 3}, Case{9, 3} /* below the first row */}) {
        rig.SetTokens(c.tokens);
        ASSERT_TRUE(rig.warPass.GetCurrentLevel(1).has_value());
        EXPECT_EQ(rig.warPass.GetCurrentLevel(1)->Level(), c.level) << c.tokens;
        EXPECT_EQ(rig.warPass.GetProgressLevelByTokens(c.tokens)->Level(), c.level) << c.tokens;
    }
    const auto last = *rig.warPass.GetLastLevelSettings(1);
    // The last row is its own successor, so a caller gets a valid row and not an index past the
    // end.
    EXPECT_EQ(rig.warPass.GetNextLevel(1, last).Level(), 3);
    rig.SetTokens(150);
    EXPECT_EQ(rig.warPass.GetNextLevel(1)->Level(), 2);
    // Four rows have the ids 0 to 3, so 4 is the first one out of range.
    EXPECT_FALSE(rig.warPass.GetProgressItemById(4).has_value());
    EXPECT_FALSE(rig.warPass.GetProgressItemById(-1).has_value());
}

TEST_F(WarPassSystemTest, RewardStatesFollowTokensPassAndObtainedMarks) {
    Start({0, 100});
    rig.SetTokens(100);
    ProgressRewardState free{}, premium{};
    // The row refers to the live model, so the mark set through it below is seen by the next
    // GetRewardState call.
    const auto row1 = *rig.warPass.GetProgressItemById(1);
    rig.warPass.GetRewardState(1, row1, free, premium);
    EXPECT_EQ(free, ProgressRewardState::Available);
    EXPECT_EQ(premium, ProgressRewardState::Locked);
    rig.Season().PremiumPassIsActive = true;
    rig.warPass.GetRewardState(1, row1, free, premium);
    EXPECT_EQ(premium, ProgressRewardState::Available);
    // The pass is switched off again right after the mark is set. The reward stays Obtained, so
    // the mark is checked before the pass.
    row1.Model->premiumRewardModel->IsObtained = true;
    rig.Season().PremiumPassIsActive = false;
    rig.warPass.GetRewardState(1, row1, free, premium);
    EXPECT_EQ(premium, ProgressRewardState::Obtained);
    // One token short of the row at 100. Premium is Locked although its obtained mark is still
    // set, so the tokens are checked before the mark.
    rig.SetTokens(99);
    rig.warPass.GetRewardState(1, row1, free, premium);
    EXPECT_EQ(free, ProgressRewardState::Locked);
    EXPECT_EQ(premium, ProgressRewardState::Locked);
}

TEST_F(WarPassSystemTest, AvailableRewardsSkipNoneRewardsAndPremiumWithoutPass) {
    // SeasonOf gives each row a reward on both sides. Row 1's free reward is replaced by an empty
    // one here, before the season is added to the settings.
    auto season = SeasonOf(1, rig.clock.now.AddDays(-1), {0, 100, 200});
    (*season.LevelsSettings)[1]->FreeRewardCode = BaseReward();
    rig.AddSeason(season);
    rig.Install();
    rig.SetTokens(100);
    EXPECT_EQ(rig.warPass.GetAvailableRewardCount(1), 1);  // row 0 free; row 1 has no free reward
    rig.Season().PremiumPassIsActive = true;
    // 100 tokens reach rows 0 and 1. With the pass that makes 3: the free reward of row 0 and the
    // premium rewards of rows 0 and 1.
    EXPECT_EQ(rig.warPass.GetAvailableRewardCount(1), 3);
    std::optional<BaseReward> reward;
    ASSERT_TRUE(rig.warPass.TryIssueReward(1, {0, Type::FreeReward}, reward));
    // The free reward is 10 × (index + 1), so row 0 pays 10.
    EXPECT_EQ(reward->Value, 10);
    EXPECT_EQ(rig.warPass.GetAvailableRewardCount(1), 2);
    // Row 0 counts as obtained although its premium reward is still open.
    EXPECT_EQ(rig.warPass.CountLevelsObtained(1), 1);
    EXPECT_FALSE(rig.warPass.TryIssueReward(1, {0, Type::FreeReward}, reward));  // already obtained
    // The refused claim also clears the output, so the reward of the earlier claim cannot be taken
    // for a new one.
    EXPECT_FALSE(reward.has_value());
}

TEST_F(WarPassSystemTest, IssuingRefusesWhatTheCommandWouldRefuse) {
    Start({0, 100});
    // 50 tokens reach row 0 but not the row at 100.
    rig.SetTokens(50);
    std::optional<BaseReward> reward;
    // Refusals are decided before a signal is fired, so the three claims below must not change
    // this count.
    const size_t before = rig.fired.size();
    EXPECT_FALSE(rig.warPass.TryIssueReward(1, {1, Type::FreeReward}, reward));     // not reached
    EXPECT_FALSE(rig.warPass.TryIssueReward(1, {0, Type::PremiumReward}, reward));  // no pass
    // Refused here even though the row is reached; the repeatable reward is claimed through
    // TryIssueRepeatableReward.
    EXPECT_FALSE(rig.warPass.TryIssueReward(1, {0, Type::RepeatableReward}, reward));
    EXPECT_EQ(rig.fired.size(), before);
    rig.Season().PremiumPassIsActive = true;
    const int32_t gems = rig.model->gameResources->Gems->Value;
    ASSERT_TRUE(rig.warPass.TryIssueReward(1, {0, Type::PremiumReward}, reward));
    EXPECT_EQ(rig.model->gameResources->Gems->Value, gems + 1);
}

TEST_F(WarPassSystemTest, RepeatableRewardPastTheLastRow) {
    Start({0, 100}, 50);
    rig.SetTokens(130);
    // Counted from the last row: 130 - 100 = 30, short of the 50 that one repetition costs.
    EXPECT_EQ(rig.warPass.GetRepeatableRewardTokens(1), 30);
    EXPECT_EQ(rig.warPass.GetRepeatableRewardState(1), ProgressRewardState::Locked);
    std::optional<BaseReward> reward;
    EXPECT_FALSE(rig.warPass.TryIssueRepeatableReward(1, reward));
    // 160 - 100 = 60 covers the 50, so one reward can be claimed.
    rig.SetTokens(160);
    EXPECT_EQ(rig.warPass.GetRepeatableRewardState(1), ProgressRewardState::Available);
    ASSERT_TRUE(rig.warPass.TryIssueRepeatableReward(1, reward));
    EXPECT_EQ(reward->Value, 5);
    // 160 - 50 = 110, so the 10 tokens beyond the price carry over to the next repetition.
    EXPECT_EQ(rig.warPass.Tokens(), 110);  // the command takes MinPoints off
}

TEST_F(WarPassSystemTest, ClampTokenRewardOnlyAtTheLastLevel) {
    Start({0, 100}, 50);
    // At the last row, 100, a reward is cut to the room left in one repetition of 50. At 130
    // tokens 30 are used, so 40 becomes 20; at 100 tokens 70 becomes 50; at 150 there is no room
    // and it becomes 0. At 50 tokens the last row is not reached and the 40 stays whole.
    struct Case {
        int32_t tokens;
        int32_t reward;
        int32_t clamped;
    };
    // 170 tokens: 70 of the 50 the repeatable reward costs; the claim adds nothing rather than taking 20.
    for (const Case c : {Case{130, 40, 20}, Case{50, 40, 40}, Case{100, 70, 50}, Case{170, 40, 0}, Case{150, 40, 0}}) {
        rig.SetTokens(c.tokens);
        // The clamp changes its argument in place, so it gets a copy and the case keeps its
        // original reward.
        int32_t reward = c.reward;
        rig.warPass.ClampTokenReward(reward);
        EXPECT_EQ(reward, c.clamped) << c.tokens;
    }
}

TEST_F(WarPassSystemTest, PlusLevelsSkipCountsLevelsPastTheLastAsRepetitions) {
    std::vector<int32_t> rows;
    // Ten rows from 0 to 900, so level n starts at n × 100 and the last level is 9.
    for (int i = 0; i < 10; ++i) rows.push_back(i * 100);
    Start(rows, 100);
    // 5 + 9 = 14 is 5 past the last level. Those 5 become repetitions of 100 on top of 900, which
    // gives 1400; the 20 tokens beyond level 5 are not added.
    rig.SetTokens(520);  // level 5
    rig.warPass.WarpassPlusLevelsSkip(9);
    EXPECT_EQ(rig.warPass.Tokens(), 900 + 5 * 100);
    // 1 + 3 = 4 stays within the rows, so the tokens land exactly on row 4's 400.
    rig.SetTokens(120);  // level 1
    rig.warPass.WarpassPlusLevelsSkip(3);
    EXPECT_EQ(rig.warPass.Tokens(), 400);
    const size_t before = rig.fired.size();
    // A skip of no levels returns without firing a command.
    rig.warPass.WarpassPlusLevelsSkip(0);
    EXPECT_EQ(rig.fired.size(), before);
}

// Rows cost 20, 30 and 40: at level 1 the purchase buys row 2, and both the check and the command
// take row 2's price.
TEST_F(WarPassSystemTest, BuyingALevelChecksAndChargesThePriceOfTheRowBought) {
    Start({0, 100, 200});
    rig.SetTokens(150);
    rig.SetGems(39);  // enough for the current row, not for the one bought
    // The price is filled in even when the purchase is refused, so a caller can show what the
    // level would have cost.
    int32_t price = 0;
    EXPECT_FALSE(rig.warPass.TryBuyLevel(price));
    EXPECT_EQ(price, 40);
    EXPECT_EQ(rig.Count("BuyWarPassLevelSignal"), 0);
    // 45 - 40 leaves 5 gems, and the tokens rise from 150 to row 2's threshold of 200, not by a
    // fixed amount.
    rig.SetGems(45);
    EXPECT_TRUE(rig.warPass.TryBuyLevel(price));
    EXPECT_EQ(price, 40);
    EXPECT_EQ(rig.Count("BuyWarPassLevelSignal"), 1);
    EXPECT_EQ(rig.warPass.Tokens(), 200);
    EXPECT_EQ(rig.model->gameResources->Gems->Value, 5);
    // From below the first level's tokens the current level is row 0 and the row bought is row 1.
    rig.SetTokens(40);
    // Exactly the price of row 1: having just enough is accepted and leaves 0 gems.
    rig.SetGems(30);
    EXPECT_TRUE(rig.warPass.TryBuyLevel(price));
    EXPECT_EQ(price, 30);
    EXPECT_EQ(rig.warPass.Tokens(), 100);
    EXPECT_EQ(rig.model->gameResources->Gems->Value, 0);
}

// The last level has no level to skip to: nothing is asked for and the gems stay.
TEST_F(WarPassSystemTest, NoLevelIsBoughtAtTheLastLevel) {
    Start({0, 100, 200});
    // More than a row costs, so the refusal below cannot be put down to missing gems.
    rig.SetGems(100);
    int32_t price = 0;
    // Tests both the exact threshold of the last row and a value beyond it.
    for (int32_t tokens : {200, 250}) {
        SCOPED_TRACE(tokens);
        rig.SetTokens(tokens);
        EXPECT_FALSE(rig.warPass.TryBuyLevel(price));
        EXPECT_EQ(rig.Count("BuyWarPassLevelSignal"), 0);
        EXPECT_EQ(rig.warPass.Tokens(), tokens);
        EXPECT_EQ(rig.model->gameResources->Gems->Value, 100);
    }
}

TEST_F(WarPassSystemTest, SeasonCodesAndDaysSinceTheEnd) {
    EXPECT_EQ(Client::WarPass::WarPassSystem::GetSeasonCode(7), "Season_7");
    EXPECT_EQ(Client::WarPass::WarPassSystem::GetSeasonCode(7, true, 2), "Season_7_Name_part_2");
    EXPECT_EQ(Client::WarPass::WarPassSystem::GetSeasonCode(3, true, 1), "Season_3_Name_part_1");
    // No Install here: the answers come from the season dates in the settings and the clock,
    // without a model.
    const Wire::DateTime now = rig.clock.now;
    rig.AddSeason(SeasonOf(1, now.AddDays(-30).AddHours(-10), {0}));  // ended 10 hours ago
    rig.AddSeason(SeasonOf(2, now.AddDays(-30).AddHours(-49), {0}));  // ended 49 hours ago
    // 10 hours are reported as 1 day, while 49 hours are 2 and not 3. Whole days are counted,
    // then, with 1 as the lowest result here.
    EXPECT_EQ(rig.warPass.GetSeasonDaysAgo(1), 1);
    EXPECT_EQ(rig.warPass.GetSeasonDaysAgo(2), 2);
}

// Between seasons the next season is the earliest start still ahead, and the time to it never goes below
// zero once it has started.
TEST_F(WarPassSystemTest, TheNextSeasonIsTheEarliestStartAheadAndItsTimeNeverNegative) {
    const Wire::DateTime now = rig.clock.now;
    // With no season in the settings there is no next one, so the result is empty rather than an
    // id.
    EXPECT_EQ(rig.warPass.NextSeasonId(), std::nullopt);
    rig.AddSeason(SeasonOf(1, now.AddDays(-40), {0}));                 // over
    rig.AddSeason(SeasonOf(3, now.AddDays(9), {0}));                   // later
    rig.AddSeason(SeasonOf(2, now.AddDays(1).AddHours(13), {0}));      // next, listed after the later one
    EXPECT_EQ(rig.warPass.NextSeasonId(), std::optional<int32_t>(2));
    // One day and 13 hours ahead, with the hours kept. Season 1 began 40 days ago and gives zero,
    // not a negative span.
    EXPECT_EQ(rig.warPass.TimeToSeasonStart(2), Wire::TimeSpan(1, 13, 0, 0, 0));
    EXPECT_EQ(rig.warPass.TimeToSeasonStart(1), Wire::TimeSpan{});
    EXPECT_EQ(rig.warPass.TimeToSeasonStart(9), Wire::TimeSpan{});  // not in the settings
}

TEST_F(WarPassSystemTest, TokenRecoveryAsksForRefillsOnlyBelowThePoolSize) {
    Start({0, 100});
    // A full pool: asking for the recovery time returns the 2 hours and sends no command.
    rig.model->gameProgression->WarPassModel->TokenPool->Tokens = rig.warPass.MaxTokenPool();
    rig.model->gameProgression->WarPassModel->TokenPool->nextPoolRecoveryTime = rig.clock.now.AddHours(2);
    EXPECT_EQ(rig.warPass.TokenRecoveryTime().TotalHours(), 2);
    EXPECT_EQ(rig.Count("ProceedTokenPoolRecoveryWarPassSignal"), 0);
    // With the pool empty, the same query also fires the refill command once, so it is more than a
    // plain read.
    rig.model->gameProgression->WarPassModel->TokenPool->Tokens = 0;
    (void)rig.warPass.TokenRecoveryTime();
    EXPECT_EQ(rig.Count("ProceedTokenPoolRecoveryWarPassSignal"), 1);
}

TEST_F(WarPassSystemTest, EmojiLookupNamesTheRowAndTheSide) {
    // Puts one emoji on the premium side of row 1 and another on the free side of row 2, so the
    // lookups must get both the row and the side right.
    auto season = SeasonOf(1, rig.clock.now.AddDays(-1), {0, 100, 200});
    (*season.LevelsSettings)[1]->PremiumRewardCode = BaseReward(RewardType::Emoji, std::string("wave"));
    (*season.LevelsSettings)[2]->FreeRewardCode = BaseReward(RewardType::Emoji, std::string("smile"));
    rig.AddSeason(season);
    rig.Install();
    int32_t level = 0;
    bool premium = true;
    ASSERT_TRUE(rig.warPass.TryGetLevelIndexWithEmojiCurrentSeason("wave", level, premium));
    EXPECT_EQ(level, 1);
    EXPECT_TRUE(premium);
    ASSERT_TRUE(rig.warPass.TryGetLevelIndexWithEmoji("smile", 1, level, premium));
    EXPECT_EQ(level, 2);
    EXPECT_FALSE(premium);
    // Season 2 does not exist, so the lookup fails. It sets the level to -1, and the 2 found just
    // before cannot be mistaken for a match.
    EXPECT_FALSE(rig.warPass.TryGetLevelIndexWithEmoji("smile", 2, level, premium));
    EXPECT_EQ(level, -1);
}

}  // namespace
}  // namespace Halvrek::Testing
