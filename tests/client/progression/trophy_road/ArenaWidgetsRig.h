/*
 * Gives the arena widget tests a fixture in which real widgets and a real trophy road system run
 * over scripted data. The constructor fills the road and installs the model; a test then builds a
 * widget with Card or Info, feeds it an arena from road and reads the widget's fields directly.
 * Small provider structs answer the widgets' lookups from members that a test can change at run
 * time. Reached swaps in a model with other trophies, and signals the widgets fire are read back
 * from the rig.
 */
#pragma once
// The arena card, the arena info panel and the chest popup on a small two-arena road: the real
// trophy road system and chest data on the meta-services rig, scripted pictures and locations. The
// set-up is compiled once, in ArenaWidgetsRig.cpp, for the widgets' test files.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "client/progression/trophy_road/TrophyRoadArenaRewardUI.h"
#include "client/progression/trophy_road/TrophyRoadArenaUI.h"
#include "platform/engine/World.h"
#include "tests/client/progression/trophy_road/ArenaRoadSettings.h"

namespace Halvrek::Testing::ArenaWidgets {

using namespace Client::Progression;
using Client::Services::GameType;
using Client::Services::TrophyRoadSystem;
using SharedLogic::Source::RewardData::BaseReward;
using SharedLogic::Source::RewardData::RewardType;
using State = TrophyRoadSystem::RewardState;
namespace Settings = SharedLogic::GameSettingsModels;

// Themed art is opt-in: themed starts empty, so an arena uses plain art until a test adds its
// level. A miss leaves sprite untouched. Map data exists for any code, so "field0" gives
// "field0_bg".
struct DataProvider final : IUIDataProvider {
    bool TryGetArena(int32_t level, std::string& sprite) const override {
        const auto it = themed.find(level);
        if (it == themed.end()) return false;
        sprite = it->second;
        return true;
    }
    std::optional<MapUIData> GetMapData(const std::string& code) const override { return MapUIData{code + "_bg"}; }
    std::map<int32_t, std::string> themed;
};
struct Sprites final : ILobbySpritesProvider {
    std::string GetTrophyRoadArenaSprite(const std::string& code) const override { return code + "ArenaPlaceholder"; }
    std::string GetTrophyRoadMapRewardSprite(const std::string& code) const override { return code + "_reward"; }
};
struct LobbySettings final : ILobbySettingsProvider {
    std::vector<ChestViewSO> GetChests() const override { return chests; }
    // Returns the first chest with that code, so a duplicate further down is never reached. The
    // comma expression copies the chest into view and then yields true; on a miss view keeps its
    // old content.
    bool TryGetChest(const std::string& code, ChestViewSO& view) const override {
        for (const auto& c : chests)
            if (c.code == code) return view = c, true;
        return false;
    }
    std::vector<ChestViewSO> chests;
};
struct Locations final : IBattleLocationViews {
    bool TryGetLocationView(const std::string& code, BattleLocationView& view) const override {
        // A prefix test: rfind with position 0 can match only at the start. "field0" and
        // "field_end0" pass, while "cave0" fails and so gives the panel a location without a view.
        if (code.rfind("field", 0) != 0) return false;
        view = {code, {1, 0, 0, 1}};
        return true;
    }
};
// Lets the chest data provider be built without a card catalogue: each lookup fails and leaves the
// output argument alone.
struct NoRarities final : Client::Services::ICardRarityLookup {
    bool TryGetCardRarity(const std::string&, Client::Services::ChestRarity&) const override { return false; }
};
// Keeps every lock state it is given, in order, so a test sees how often the card set it as well
// as the last value.
struct AnimatedArena final : Engine::Cloneable<AnimatedArena, TrophyRoadThemedArena> {
    void SetLockState(bool locked) override { lockStates.push_back(locked); }
    std::vector<bool> lockStates;
};

// Member order matters here. The rig comes first because the road system, the chest data, the
// world and the tweens are all constructed from it, and reverse destruction lets it go after them.
class ArenaWidgetsTest : public ::testing::Test {
protected:
    ArenaWidgetsTest();
    ~ArenaWidgetsTest() override;

    template <class T>
    T& Child(Engine::GameObject& parent, const std::string& name) {
        // The object gets its parent before the component is added, so T is attached to an object
        // already in place in the hierarchy.
        auto& o = world.CreateUIObject(name);
        o.transform().SetParent(&parent.transform());
        return o.AddComponent<T>();
    }
    Engine::GameObject& Object(Engine::GameObject& parent, const std::string& name);

    // An arena card with every authored widget.
    TrophyRoadArenaUI& Card();

    // The arena info panel with three location slots, a chest template, a popup with three rarity rows.
    TrophyRoadArenaRewardUI& Info();
    void Reached(int32_t maximum);

    Rig rig;
    struct Leaderboard final : Client::Services::ILeaderboardResults {
        void SaveResult() override {}
    } leaderboard;
    // The rig fills five of the seven parameters through its different interfaces. This runs
    // before the fixture's constructor body, so the road settings are not yet filled at this
    // point.
    TrophyRoadSystem road{rig.hub, rig, rig, rig, leaderboard, rig, rig};
    NoRarities rarities;
    Client::Services::ChestDataProvider chests{rig, rarities};
    Engine::World world{rig.loop};
    Engine::TweenManager tweens{rig.loop};
    DataProvider data;
    Sprites sprites;
    LobbySettings lobby;
    Locations locations;
    // Null until Info has run.
    UI::LayoutGroup* goldLayout = nullptr;
    std::vector<float> faded;
};

}  // namespace Halvrek::Testing::ArenaWidgets
