// The default ground of each map and the footprint keys a unit needs on the active map.
#include "client/battlefield/scene/GroundDirector.h"

#include <gtest/gtest.h>

#include "client/shell/settings/ClientSettingsAssets.h"
#include "platform/engine/SceneManager.h"

namespace Halvrek::Client::Battle {
namespace {

// The data covers the awkward cases: the unit has two keys for grass, of which the first counts,
// and none for water or sand, which gives an empty key. Maps that are not listed fall back to
// stone.
struct GroundRig {
    GroundRig() {
        settings->_defaultGround = GroundType::Stone;
        settings->_groundSettings = {{"meadow", GroundType::Grass, {GroundType::Water, GroundType::Stone}},
                                     {"dunes", GroundType::Sand, {}}};
        unit.footprintsVFXKeys = {{GroundType::Grass, "steps-grass"}, {GroundType::Stone, "steps-stone"},
                                  {GroundType::Grass, "steps-grass-2"}};
    }
    // Loading takes frames to complete, so the loop runs up to three of them until the map is
    // active. A failed assertion leaves only this method, and the calling test goes on.
    void Enter(const std::string& map) {
        scenes.Install(map, [](Engine::World&, Engine::Scene&) {});
        scenes.LoadSceneAsync(map);
        for (int i = 0; i < 3 && world.activeScene().name() != map; ++i) loop.RunFrame(0.02);
        ASSERT_EQ(world.activeScene().name(), map);
    }
    Tasks::FrameLoop loop;
    Engine::World world{loop};
    Engine::SceneManager scenes{world, 1};
    // Must stay above the director, which takes it while the members are built in order. The
    // constructor body fills in the values afterwards, so the director has to read them when
    // asked.
    std::shared_ptr<GroundTypeSettings> settings = std::make_shared<GroundTypeSettings>();
    GroundDirector director{world, settings};
    UnitEffectsData unit;
};

TEST(GroundDirectorTest, DefaultGroundByMapAndFootprintKeyByGround) {
    GroundRig rig;
    EXPECT_EQ(rig.director.GetDefaultGroundTypeByMapCode("meadow"), GroundType::Grass);
    EXPECT_EQ(rig.director.GetDefaultGroundTypeByMapCode("dunes"), GroundType::Sand);
    EXPECT_EQ(rig.director.GetDefaultGroundTypeByMapCode("Meadow"), GroundType::Stone);  // ordinal match only
    EXPECT_EQ(GroundDirector::GetUnitEffectKeyByGroundType(rig.unit, GroundType::Grass), "steps-grass");  // the first entry
    EXPECT_EQ(GroundDirector::GetUnitEffectKeyByGroundType(rig.unit, GroundType::Water), "");
    rig.Enter("dunes");
    EXPECT_EQ(rig.director.GetCurrentMapDefaultGroundType(), GroundType::Sand);
}

TEST(GroundDirectorTest, KeysOfTheActiveMapInOrderOfDefaultThenZones) {
    struct Case {
        const char* map;
        std::vector<std::string> keys;
    };
    // Meadow gives grass, then its zones water and stone, hence the empty key in the middle. Swamp
    // has no settings and uses the default stone.
    for (const Case& c : {Case{"meadow", {"steps-grass", "", "steps-stone"}}, Case{"dunes", {""}}, Case{"swamp", {"steps-stone"}}}) {
        GroundRig rig;
        rig.Enter(c.map);
        // The entry already in the list must survive, as keys are appended. If the list were
        // cleared first, the erase below would drop a real key and the comparison would fail.
        std::vector<std::string> keys{"kept"};
        rig.director.GetUnitEffectsByCurrentMap(rig.unit, keys);
        keys.erase(keys.begin());
        EXPECT_EQ(keys, c.keys) << c.map;
    }
}

}  // namespace
}  // namespace Halvrek::Client::Battle
