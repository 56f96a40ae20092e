// The trophy road panel rig's road settings and model edits: the one file of the rig that reads the
// whole settings and model.
#include "meta/model/MetaModel.h"
#include "meta/rules/settings/GameSettings.h"
#include "tests/client/progression/trophy_road/TrophyRoadPanelRoad.h"
#include "tests/client/progression/trophy_road/TrophyRoadSteps.h"

namespace Halvrek::Testing::TrophyRoadPanelRig {
namespace {

using SharedLogic::Source::RewardData::BaseReward;
using SharedLogic::Source::RewardData::RewardType;
namespace Settings = SharedLogic::GameSettingsModels;

// Makes one arena whose location name follows from its level, so level 1 gives "loc1". The gold
// range and the single available card are the same for each arena, and step trophies are totals,
// not offsets: 250 in the arena that starts at 200.
Settings::ArenaSettings Arena(int32_t level, int32_t min, std::vector<std::pair<int32_t, BaseReward>> rewards) {
    Settings::ArenaSettings a;
    a.Level = level;
    a.MinTrophies = min;
    a.GoldRewardMin = 1;
    a.GoldRewardMax = 2;
    SetRewardSteps(a, rewards);
    a.Locations = std::vector<SharedLogic::NullableString>{"loc" + std::to_string(level)};
    a.AvailableCards = std::vector<SharedLogic::NullableString>{"archer"};
    return a;
}

}  // namespace

// Arenas start at 0, 200 and 400. The last has no reward steps, so nothing is set between 250 and
// the endless road's start at 1000.
void UseThreeArenaRoad(Settings::GameSettings& settings) {
    Settings::TrophyRoadSettings road;
    road.Arenas.emplace();
    road.Arenas->emplace_back(Arena(0, 0, {{50, BaseReward(RewardType::Gold, 100)}, {100, BaseReward(RewardType::Gem, 5)}}));
    road.Arenas->emplace_back(Arena(1, 200, {{250, BaseReward(RewardType::Gold, 10)}}));
    road.Arenas->emplace_back(Arena(2, 400, {}));
    Settings::EndlessSettings endless;
    endless.MinTrophies = 1000;
    endless.RewardStep = 100;
    endless.ScaleStep = 50;
    // Two different gold amounts, so a test can tell which of the endless rewards it got.
    endless.Rewards = std::vector<SharedLogic::Box<BaseReward>>{BaseReward(RewardType::Gold, 7), BaseReward(RewardType::Gold, 9)};
    road.Endless = endless;
    settings.TrophyRoadSettings = road;
}

// The edit runs after this function has returned, so it captures its arguments by value.
std::function<void(SharedLogic::MetaModels::MetaModel&)> ReachedEdit(int32_t trophies, int32_t maximum, std::vector<int32_t> viewed) {
    return [=](SharedLogic::MetaModels::MetaModel& m) {
        auto& r = *m.gameProgression->TrophyRoadModel;
        r.Trophies->Value = trophies;
        r.MaximumAchievedTrophies->Value = maximum;
        // The level is used directly as an index, which works because the arenas were added in
        // level order; on this road it must be 0 to 2. Arenas not listed keep the flag they had.
        for (int32_t level : viewed) (*r.ArenaModels)[static_cast<size_t>(level)]->IsViewed = true;
    };
}

}  // namespace Halvrek::Testing::TrophyRoadPanelRig
