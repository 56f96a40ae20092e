// The trophy road's fixture: its three-arena road with the endless part and the battle rating, built once
// for the trophy road's test files.
#include "tests/client/services/TrophyRoadFixture.h"

namespace Halvrek::Testing::TrophyRoadTests {
namespace {

// A reward that falls due at a trophy count; the count is a total on the whole road, not one
// relative to the arena.
Settings::TrophyRoadRewardSettings Milestone(int32_t min, BaseReward reward) {
    Settings::TrophyRoadRewardSettings m;
    m.MinTrophies = min;
    m.Reward = reward;
    return m;
}

// Location names are derived from the level, so arena 1 has "field1" and "hill1" and a test can
// tell from a name which arena it came from. Without an unlock argument the arena gets a
// default-constructed reward.
Settings::ArenaSettings Arena(int32_t level, int32_t min, std::vector<Settings::TrophyRoadRewardSettings> rewards,
                              std::vector<std::string> cards, BaseReward unlock = BaseReward()) {
    Settings::ArenaSettings a;
    a.Level = level;
    a.MinTrophies = min;
    a.RewardForArenaUnlock = unlock;
    a.AvailableCards.emplace();
    for (auto& c : cards) a.AvailableCards->emplace_back(c);
    a.Locations = std::vector<SharedLogic::NullableString>{"field" + std::to_string(level), "hill" + std::to_string(level)};
    a.GoldRewardMin = 10;
    a.GoldRewardMax = 20;
    a.Rewards.emplace();
    for (auto& r : rewards) a.Rewards->emplace_back(r);
    return a;
}

}  // namespace

// Fills the rig's settings first and routes the commands last. The arenas begin at 0, 200 and 400
// trophies, and each milestone lies at or above the start of its own arena and below the next one.
TrophyRoadSystemTest::TrophyRoadSystemTest() {
    Settings::TrophyRoadSettings road;
    road.Arenas.emplace();
    road.Arenas->emplace_back(Arena(0, 0,
                                    {Milestone(50, BaseReward(RewardType::Gold, 100)),
                                     Milestone(100, BaseReward(RewardType::AccessBattleMode, std::string("FlagPoints")))},
                                    {"archer", "knight"}));
    // The only arena with an unlock reward of its own, 50 gold. Its milestone at 300 carries a
    // default-constructed reward, so the road also has a step without a set prize.
    road.Arenas->emplace_back(Arena(1, 200,
                                    {Milestone(250, BaseReward(RewardType::Emoji, std::string("smile"))),
                                     Milestone(300, BaseReward())},
                                    {"catapult"}, BaseReward(RewardType::Gold, 50)));
    // "archer" is listed here and in arena 0, so a card can appear in more than one arena.
    road.Arenas->emplace_back(Arena(2, 400, {Milestone(450, BaseReward(RewardType::Gold, 10))}, {"archer", "druid"}));
    Settings::EndlessSettings endless;
    // Far above the last milestone at 450, which leaves a wide stretch without rewards. The three
    // amounts differ, so a test can tell which endless reward it got.
    endless.MinTrophies = 3000;
    endless.RewardStep = 30;
    endless.Rewards.emplace();
    for (int v : {5, 6, 7}) endless.Rewards->emplace_back(BaseReward(RewardType::Gold, v));
    road.Endless = endless;
    rig.settings.TrophyRoadSettings = road;
    Settings::BattleRewardSettings rating;
    rating._ratingWinFactor = 30;
    rating._ratingLoseFactor = 30;
    rating._minRatingForLose = 0;
    rig.settings.battleRewardSettings = rating;

    RouteTrophyRoadCommands(rig);
}

}  // namespace Halvrek::Testing::TrophyRoadTests
