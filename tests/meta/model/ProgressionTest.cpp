/*
 * Checks experience, trophy road and war pass state, first part by part and then as built together
 * by GameProgression. Small local setting types supply the members that the models read.
 * Experience and trophy road calls put their notifications on a TestQueue, so a test first sees an
 * empty log and then calls InvokePostExecutionEvents to release them. War-pass notifications take
 * no queue and reach subscribers during the call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "meta/model/GameProgression.h"
#include "tests/meta/model/TestQueue.h"

using namespace Halvrek::SharedLogic;
namespace Progression = Halvrek::SharedLogic::MetaModels::GameProgressionModel;
using Progression::TrophyRoadModel;
using Halvrek::SharedLogic::MetaModels::Testing::TestQueue;
using Experience = Progression::ExperienceModel::ExperienceModel;
using WarPass = Progression::WarPassModel::WarPassModel;
using Season = Progression::WarPassModel::SeasonModel;
using PassLevel = Progression::WarPassModel::WarPassLevel;

namespace {

// Level table shaped like the settings' one: rows by MinExperience, rows returned by identity.
struct Row {
    // Zero-based, whereas Level() is the one-based number carried by level notifications: the row
    // at 20 points has index 1 and level 2.
    int32_t levelIndex;
    int32_t MinExperience;
    int32_t Level() const { return levelIndex + 1; }
};
struct Levels {
    std::vector<Row> rows;
    // Returns the last row whose threshold has been reached, by looking for the first following
    // row that is still out of reach. Rows must be ascending. For 25 the row at 20 is passed and
    // the row at 100 is not, so index 1 comes back; exactly 20 gives the same row. Writing i + 1 <
    // size avoids unsigned underflow on an empty table.
    const Row* GetLevel(int32_t exp) const {
        for (size_t i = 0; i + 1 < rows.size(); ++i)
            if (rows[i + 1].MinExperience > exp) return &rows[i];
        return rows.empty() ? nullptr : &rows.back();
    }
    // Needs at least one row, while GetLevel answers an empty table with null.
    int32_t MaxExperience() const { return rows.back().MinExperience; }
};
// The last threshold doubles as the point cap, so level 4 and the maximum of 250 are reached
// together.
const Levels kLevels{{{0, 0}, {1, 20}, {2, 100}, {3, 250}}};

struct ArenaSetting {
    int32_t Level = 0;
    RecordArray<int> Rewards;
};
struct RoadSettings {
    int32_t TrophyRoadVersion = 0;
    RecordArray<ArenaSetting> Arenas;
    // Packs both arguments into one number so that a swap shows: arena 3 and reward 2 give 302,
    // not 203.
    int32_t CalculateTrophyRoadStepReached(int32_t arena, int32_t reward) const { return arena * 100 + reward; }
};

}  // namespace

TEST(ExperienceModelTest, PointsStayInRangeAndLevelChangesAreQueuedFirst) {
    struct Case {
        int32_t start;
        int32_t add;
        int32_t points;
        std::vector<std::string> log;
    };
    // Add notifications carry the requested amount, not the part applied: 0 plus 1000 ends at 250
    // but reports 1000. That step crosses three thresholds and still yields a single level
    // notification, with the final level.
    const Case cases[] = {
        {250, 100, 250, {"add 100"}},             // at the maximum: unchanged, no level-up
        {30, -50, 0, {"level 1", "add -50"}},     // downwards across a boundary also counts
        {10, 15, 25, {"level 2", "add 15"}},
        {10, 5, 15, {"add 5"}},
        {0, 1000, 250, {"level 4", "add 1000"}},  // clipped to the maximum
    };
    for (const auto& c : cases) {
        Experience m;
        m.points = c.start;
        TestQueue q;
        std::vector<std::string> log;
        m.LevelUp.Subscribe([&](int32_t l) { log.push_back("level " + std::to_string(l)); });
        m.OnAddPoints.Subscribe([&](int32_t a) { log.push_back("add " + std::to_string(a)); });
        m.AddPoints(c.add, kLevels, q);
        EXPECT_EQ(m.points, c.points) << c.start << " + " << c.add;
        EXPECT_TRUE(log.empty());
        q.InvokePostExecutionEvents();
        EXPECT_EQ(log, c.log) << c.start << " + " << c.add;
    }
}

TEST(TrophyRoadModelTest, BuiltFromSettings) {
    RoadSettings s;
    s.TrophyRoadVersion = 7;
    s.Arenas = std::vector<Box<ArenaSetting>>{};
    s.Arenas->emplace_back(ArenaSetting{0, std::vector<Box<int>>{1, 2, 3}});
    s.Arenas->emplace_back(ArenaSetting{1, std::vector<Box<int>>{}});
    TrophyRoadModel road(s);
    EXPECT_EQ(road.CurrentTrophyRoadVersion, 7);
    EXPECT_EQ(road.Trophies->Value, 0);
    EXPECT_EQ(road.MaximumAchievedTrophies->Value, 0);
    ASSERT_TRUE(road.EndlessModel.HasValue());
    ASSERT_EQ(road.ArenaModels->size(), 2u);
    EXPECT_EQ((*road.ArenaModels)[0]->rewardModels->size(), 3u);
    EXPECT_TRUE((*road.ArenaModels)[1]->rewardModels->empty());
    // Construction stamps this date, so it is not left at the minimum value.
    EXPECT_NE(road.DateMaximumTrophies, Halvrek::Wire::DateTime::MinValue);
    // Compares addresses: the lookup returns the stored arena itself, and null for a number that
    // no arena has.
    EXPECT_EQ(road.GetArenaModel(1), (*road.ArenaModels)[1].Get());
    EXPECT_EQ(road.GetArenaModel(5), nullptr);

    RoadSettings empty;
    empty.Arenas = std::vector<Box<ArenaSetting>>{};
    EXPECT_TRUE(TrophyRoadModel(empty).ArenaModels->empty());
}

TEST(TrophyRoadModelTest, NotificationsCaptureTheirArguments) {
    TrophyRoadModel road;
    TestQueue q;
    std::vector<std::string> log;
    road.OnInvokeTrophyRoadStepReached.Subscribe([&](int32_t s) { log.push_back("step " + std::to_string(s)); });
    road.OnChangeEndlessRewards.Subscribe([&](int32_t i, int32_t c, bool h) {
        log.push_back("endless " + std::to_string(i) + " " + std::to_string(c) + (h ? " yes" : " no"));
    });
    road.OnLevelUp.Subscribe([&](int32_t l) { log.push_back("arena " + std::to_string(l)); });
    RoadSettings s;
    road.InvokeTrophyRoadStepReached(3, 2, s, q);
    road.InvokeOnChangeEndlessRewards(1, 4, true, q);
    road.InvokeOnLevelUp(6, q);
    EXPECT_TRUE(log.empty());
    // The three calls have already returned here, yet their arguments are delivered intact and in
    // the order they were queued.
    q.InvokePostExecutionEvents();
    EXPECT_EQ(log, (std::vector<std::string>{"step 302", "endless 1 4 yes", "arena 6"}));
}

TEST(WarPassModelTest, SeasonsAndRewards) {
    WarPass wp;
    EXPECT_EQ(wp.CurrenSeasonId, -1);
    EXPECT_EQ(wp.GetCurrentSeason(), nullptr);
    EXPECT_EQ(wp.TokenPool->Tokens, 0);

    Season s;
    s.SeasonId = 4;
    // Two levels make 0 and 1 the valid indexes. Index 2 therefore throws out_of_range below,
    // while the unknown season 9 gives NullReferenceError instead.
    s.Levels = std::vector<Box<PassLevel>>{PassLevel{}, PassLevel{}};
    wp.Seasons->emplace_back(s);
    wp.CurrenSeasonId = 4;
    ASSERT_NE(wp.GetCurrentSeason(), nullptr);
    EXPECT_EQ(wp.GetSeason(4)->Tokens->Value, 0);

    int raised = 0;
    wp.OnSeasonStart.Subscribe([&](int32_t) { ++raised; });
    // Issuing the same reward twice is accepted and leaves it obtained. Neither call touches the
    // premium reward or raises a season start.
    wp.IssueFreeReward(4, 1);
    wp.IssueFreeReward(4, 1);
    EXPECT_TRUE((*wp.GetSeason(4)->Levels)[1]->freeRewardModel->IsObtained);
    EXPECT_FALSE((*wp.GetSeason(4)->Levels)[1]->premiumRewardModel->IsObtained);
    EXPECT_EQ(raised, 0);
    EXPECT_THROW(wp.IssuePremiumReward(4, 2), std::out_of_range);
    EXPECT_THROW(wp.IssuePremiumReward(9, 0), NullReferenceError);

    wp.InvokeOnSeasonStart(4);
    EXPECT_EQ(raised, 1) << "war-pass notifications are immediate";
}

TEST(GameProgressionTest, NewFromSettings) {
    struct Settings {
        Box<RoadSettings> TrophyRoadSettings;
    } gs;
    gs.TrophyRoadSettings = RoadSettings{3, std::vector<Box<ArenaSetting>>{ArenaSetting{0, {}}}};
    // The {} above leaves Rewards without an array; this makes it present and empty before the
    // constructor reads it.
    gs.TrophyRoadSettings->Arenas->front()->Rewards = std::vector<Box<int>>{};
    MetaModels::GameProgression p(gs);
    EXPECT_EQ(p.WarPassModel->CurrenSeasonId, -1);
    EXPECT_EQ(p.ExperienceModel->points, 0);
    EXPECT_EQ(p.TrophyRoadModel->CurrentTrophyRoadVersion, 3);
    EXPECT_EQ(p.TrophyRoadModel->ArenaModels->size(), 1u);
}
