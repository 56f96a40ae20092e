// The battle scope's battlefield over the real application scope keeps points inside the current
// location's map, as the built-in content's map settings give it; a location without map settings
// leaves points where they are.
#include <gtest/gtest.h>

#include "client/battle/scene/BattleField.h"
#include "client/room/GameDirector.h"
#include "client/app/composition/RoomAdapters.h"
#include "platform/simkit/AssetDatabase.h"
#include "sim/rules/settings/MapSettings.h"
#include "tests/client/app/composition/support/BattleRoomRig.h"

namespace Halvrek::Client::Testing {
namespace {

using BattleFieldBoundsTest = VeteranApplicationTest;

TEST_F(BattleFieldBoundsTest, TheBattlefieldClampsPointsToTheCurrentLocationsMap) {
    auto game = App().Resolve<GameDirector>();
    const auto source = App().Resolve<IBattleSettingsSource>();
    const auto content = App().Resolve<BattleContentDatabase>();
    // The location code is set before the scene is loaded, here and again for the unknown location
    // below.
    game->CurrentBattleLocationCode = "meadow";
    const auto id = source->TryGetMapSettings("meadow");
    ASSERT_TRUE(id.has_value());
    const auto* map = content->assets->Find<Systems::MapSettings>(*id);
    ASSERT_NE(map, nullptr);
    const Battle::BattleField::Bounds bounds = Battle::BattleField::BoundsOf(*map);
    // The strict comparison matters for the cases: with minX equal to maxX the midpoint would lie
    // on the border, not inside the map.
    ASSERT_LT(bounds.minX, bounds.maxX);
    ASSERT_LT(bounds.minZ, bounds.maxZ);

    struct Case {
        Engine::Vector3 point, expected;
        bool onBorder;
    };
    const float midX = (bounds.minX + bounds.maxX) / 2, midZ = (bounds.minZ + bounds.maxZ) / 2;
    // The offsets of 50 put a point outside whatever size the map has. If maxX were 20, a point at
    // x 70 would come back at 20 with its z unchanged. The third case leaves on both axes at once
    // and has to end in the corner.
    const std::vector<Case> cases{
        {{midX, 0, midZ}, {midX, 0, midZ}, false},
        {{bounds.maxX + 50, 0, midZ}, {bounds.maxX, 0, midZ}, true},
        {{bounds.minX - 50, 0, bounds.minZ - 50}, {bounds.minX, 0, bounds.minZ}, true},
        {{midX, 0, bounds.maxZ + 50}, {midX, 0, bounds.maxZ}, true},
    };
    ASSERT_EQ(client->LoadBattleScene(), std::vector<std::string>{});
    auto field = client->SceneScope()->Resolve<Battle::BattleField>();
    for (const Case& c : cases) {
        // The flag starts as the opposite of what is expected, so a ClampPoint that never wrote it
        // would fail the check.
        bool onBorder = !c.onBorder;
        const Engine::Vector3 clamped = field->ClampPoint(c.point, onBorder);
        EXPECT_FLOAT_EQ(clamped.x, c.expected.x);
        EXPECT_FLOAT_EQ(clamped.z, c.expected.z);
        EXPECT_EQ(onBorder, c.onBorder) << c.point.x << "," << c.point.z;
    }

    // A location without map settings: the point stays where it is.
    game->CurrentBattleLocationCode = "no-such-location";
    // The scene is loaded again and the battlefield resolved from the new scope, because field
    // still belongs to the first location.
    ASSERT_EQ(client->LoadBattleScene(), std::vector<std::string>{});
    bool onBorder = true;
    // The same point as in the second case, which the meadow's map pulled back to maxX; here its x
    // has to come through unchanged.
    const Engine::Vector3 far{bounds.maxX + 50, 0, midZ};
    EXPECT_FLOAT_EQ(client->SceneScope()->Resolve<Battle::BattleField>()->ClampPoint(far, onBorder).x, far.x);
    EXPECT_FALSE(onBorder);
    client->UnloadScene();
    Frame();
}

}  // namespace
}  // namespace Halvrek::Client::Testing
