#pragma once
// The list layout test's world: a two-arena road on the meta-services rig, the card world's cards and
// an arena cell built as its template lays it out. Its set-up is compiled once, in ListLayoutRig.cpp.
#include "client/progression/trophy_road/TrophyRoadItemUI.h"

#include "tests/client/progression/trophy_road/RewardFactoryDouble.h"

#include <filesystem>

#include "client/shell/audio/AudioDirector.h"
#include "platform/engine/World.h"
#include "tests/client/services/CardWorld.h"
#include "tests/client/progression/PrefsScope.h"
#include "tests/client/services/MetaServicesRig.h"

namespace Halvrek::Testing::ListLayoutRig {

using namespace Client::Progression;
using Client::Services::ArenaModelAndSettings;
using Client::Services::TrophyRoadRewardId;
using SharedLogic::Source::RewardData::BaseReward;
using SharedLogic::Source::RewardData::RewardType;
using State = Client::Services::TrophyRoadSystem::RewardState;
namespace Settings = SharedLogic::GameSettingsModels;
using Type = TrophyRoadRewardContainerType;

Settings::ArenaSettings Arena(int32_t level, int32_t min, std::vector<std::pair<int32_t, BaseReward>> rewards);

class ListLayoutTest : public ::testing::Test, public CardWorld {
protected:
    ListLayoutTest();
    ~ListLayoutTest() override;

    // Two arenas (rewards at 100, 200, 300 and 400 trophies; the next arena at 500) and the endless road
    // from 900, with the road's signals recorded.
    void PrepareRoad();
    void BuildCell();
    ArenaModelAndSettings A(int32_t level);
    TrophyRoadDataUI Record(int32_t level, bool last);
    void Init(TrophyRoadDataUI data);

    MetaServicesRig rig;
    struct Leaderboard final : Client::Services::ILeaderboardResults {
        void SaveResult() override {}
    } leaderboard;
    Client::Services::TrophyRoadSystem trophyRoad{rig.hub, rig, rig, rig, leaderboard, rig, rig};
    Cards::CardsDirector cards{CardWorld::factory, road, hub, director, groups, [] { return false; }, [](int32_t, int32_t) { return 0; }};
    Engine::World world{rig.loop};
    Engine::TweenManager tweens{rig.loop};
    // The audio service reads its switches from the preferences store.
    PrefsScope prefs;
    Client::AudioDirector audio{world, {}};
    Client::UIAudioController uiAudio{audio};
    struct NoThemes final : IUIDataProvider {
        bool TryGetArena(int32_t, std::string&) const override { return false; }
        std::optional<MapUIData> GetMapData(const std::string&) const override { return std::nullopt; }
    } themes;
    ScriptedRewardFactory rewards{world};
    TrophyRoadItemUI* cell = nullptr;
};

}  // namespace Halvrek::Testing::ListLayoutRig
