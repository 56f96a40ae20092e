/*
 * Checks the war pass settings: finding a season by id, the most tokens a season can take, the end
 * date reckoned from start and duration, and the token pool defaults. The season tests fill an
 * optional season list through one helper and query the settings object; the date test works on a
 * bare season. The list has to be emplaced before seasons go in, and leaving it out is itself a
 * tested case.
 */
#include <gtest/gtest.h>

#include "meta/rules/settings/warpass/WarPassSettings.h"

using namespace Halvrek::SharedLogic;
using namespace Halvrek::SharedLogic::GameSettingsModels::WarPass;
using Halvrek::Wire::DateTime;
using Halvrek::Wire::DateTimeKind;

namespace {

// Level numbers follow the position, so {0, 250} makes level 1 need 250 tokens. A repeatable
// reward is set even for a cost of 0, so a test that wants none has to clear it afterwards.
SeasonSettings Season(int32_t id, std::vector<int32_t> levelTokens, int32_t repeatableCost) {
    SeasonSettings season;
    season.SeasonId = id;
    // Emplaced before the loop, so an empty levelTokens gives a list that is present but has no
    // levels.
    season.LevelsSettings.emplace();
    for (size_t i = 0; i < levelTokens.size(); ++i) {
        WarPassLevelSettings level;
        level.Level = static_cast<int32_t>(i);
        level.MinTokens = levelTokens[i];
        season.LevelsSettings->emplace_back(level);
    }
    RepeatableRewardSettings repeatable;
    repeatable.MinPoints = repeatableCost;
    season.RepeatableRewardSettings = repeatable;
    return season;
}

}  // namespace

TEST(WarPassSettingsTest, GetSeasonGivesTheEarlierOfTwoEqualIds) {
    WarPassSettings settings;
    settings.Seasons.emplace();
    settings.Seasons->emplace_back(Season(1, {0, 100}, 10));
    // A null entry in mid-list: the lookup must step over it to reach season 2 at index 2.
    settings.Seasons->emplace_back(nullptr);
    settings.Seasons->emplace_back(Season(2, {0, 500}, 20));
    settings.Seasons->emplace_back(Season(1, {0, 900}, 30));

    EXPECT_EQ(settings.GetSeason(1), (*settings.Seasons)[0].Get());
    EXPECT_EQ(settings.GetSeason(2), (*settings.Seasons)[2].Get());
    EXPECT_EQ(settings.GetSeason(3), nullptr);
    // 100 + 10 from the first season 1; the later one would give 900 + 30 = 930.
    EXPECT_EQ(settings.GetMaxSeasonTokens(1), 110);
}

TEST(WarPassSettingsTest, MaxSeasonTokensIsTheLastLevelPlusOneRepeatableReward) {
    WarPassSettings settings;
    settings.Seasons.emplace();
    settings.Seasons->emplace_back(Season(7, {0, 250, 600, 1000}, 150));
    EXPECT_EQ(settings.GetMaxSeasonTokens(7), 1150);
}

TEST(WarPassSettingsTest, MaxSeasonTokensOfAMissingSeasonIsNoValue) {
    WarPassSettings settings;
    // The season list itself is absent here, not merely empty.
    EXPECT_EQ(settings.GetSeason(1), nullptr);
    EXPECT_EQ(settings.GetMaxSeasonTokens(1), std::nullopt);

    settings.Seasons.emplace();
    settings.Seasons->emplace_back(Season(1, {}, 150));  // no levels
    SeasonSettings noRepeatable = Season(2, {0, 10}, 0);
    noRepeatable.RepeatableRewardSettings = nullptr;
    settings.Seasons->emplace_back(noRepeatable);
    // Season 1 has no levels, season 2 no repeatable reward and season 3 does not exist. None of
    // them falls back to a partial sum such as 10 for season 2.
    EXPECT_EQ(settings.GetMaxSeasonTokens(1), std::nullopt);
    EXPECT_EQ(settings.GetMaxSeasonTokens(2), std::nullopt);
    EXPECT_EQ(settings.GetMaxSeasonTokens(3), std::nullopt);
}

TEST(WarPassSettingsTest, EndDateAddsWholeDaysKeepingTheTimeOfDay) {
    SeasonSettings season;
    season.StartDate = DateTime(2023, 3, 1, 10, 0, 0, DateTimeKind::Utc);
    season.Duration = 30;
    // The expected date names no kind, so the kind is checked on its own below.
    EXPECT_EQ(season.EndDate(), DateTime(2023, 3, 31, 10, 0, 0));
    EXPECT_EQ(season.EndDate().Kind(), DateTimeKind::Utc);

    season.StartDate = DateTime(2024, 2, 28, 23, 59, 0);
    season.Duration = 2;  // across a leap day
    EXPECT_EQ(season.EndDate(), DateTime(2024, 3, 1, 23, 59, 0));
    season.Duration = -28;
    // A negative duration counts backwards: 28 days before 28 February is 31 January.
    EXPECT_EQ(season.EndDate(), DateTime(2024, 1, 31, 23, 59, 0));
}

TEST(WarPassSettingsTest, TokenPoolDefaults) {
    const TokenPoolSettings pool;
    EXPECT_EQ(pool.BattleTokenPool, 200);
    EXPECT_EQ(pool.TokensForWin, 20);
    EXPECT_EQ(pool.TokensForLose, 7);
    EXPECT_EQ(pool.TokensForDraw, 10);
    EXPECT_EQ(pool.PartsOfAccrual, 20);
    EXPECT_EQ(pool.TimeToAllTokenPoolRecoveryInHours, 24);
}
