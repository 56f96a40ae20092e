// The overview camera over the built-in map faces the local team's spawn heading, so that the local
// side is at the bottom of the screen whichever team the player has; on the window's landscape screen
// the stage's own tilt draws the whole map between the HUD's top bar and the hand strip, its near edge
// across a good part of the screen's width.
#include <gtest/gtest.h>

// First: the rig's header means the engine's UI by UI::, which the client's UI namespace would hide.
#include "tests/client/battle/scene/BattleSceneRig.h"

#include "client/battlefield/scene/BattlefieldStage.h"
#include "platform/engine/Camera.h"

namespace Halvrek::Client::Battle::Testing {
namespace {

TEST(BattlefieldStageTest, TheCameraLooksFromTheLocalTeamsSideWhicheverTeamItIs) {
    BattleScene scene;
    scene.world.screen.SetResolution(540, 960, true);
    ASSERT_TRUE(scene.session->Start());
    ASSERT_NE(scene.Session(), nullptr);
    const SimKit::Frame& frame = scene.Session()->VerifiedFrame();
    GroundBounds bounds;
    const SimKit::SimNavMesh* mesh = nullptr;
    ASSERT_TRUE(MapGroundOf(frame, bounds, mesh));
    const Mathf::Vector3 lowZ{(bounds.xMin + bounds.xMax) / 2, 0, bounds.zMin};
    const Mathf::Vector3 highZ{(bounds.xMin + bounds.xMax) / 2, 0, bounds.zMax};
    struct Case {
        int32_t team;
        float yaw;
        Mathf::Vector3 own, other;  // the middle of the team's own map edge and of the opponent's
    };
    const std::vector<Case> cases = {{0, 0, lowZ, highZ}, {1, 180, highZ, lowZ}};
    for (const Case& c : cases) {
        EXPECT_NEAR(TeamSpawnYaw(frame, c.team), c.yaw, 1e-3f) << c.team;
        Engine::GameObject& object = scene.world.CreateGameObject("Camera " + std::to_string(c.team));
        auto& camera = object.AddComponent<Engine::Camera>();
        camera.fieldOfView = 50;
        PlaceOverviewCamera(camera, bounds, 55, TeamSpawnYaw(frame, c.team));
        const Mathf::Vector3 own = camera.WorldToScreenPoint(c.own), other = camera.WorldToScreenPoint(c.other);
        // Screen rows count from the bottom: the team's own edge is the lower one, both on the screen.
        EXPECT_LT(own.y, other.y) << c.team;
        EXPECT_NEAR(own.x, 270, 1) << c.team;
        for (const Mathf::Vector3 s : {own, other}) {
            EXPECT_GT(s.z, 0) << c.team;
            EXPECT_GE(s.y, 0) << c.team;
            EXPECT_LE(s.y, 960) << c.team;
        }
        scene.world.Destroy(object);
    }
}

TEST(BattlefieldStageTest, OnALandscapeScreenTheWholeMapStandsBetweenTheHudsBarsAndItsNearEdgeSpansMuchOfTheWidth) {
    BattleScene scene;
    scene.world.screen.SetResolution(960, 540, false);
    ASSERT_TRUE(scene.session->Start());
    GroundBounds bounds;
    const SimKit::SimNavMesh* mesh = nullptr;
    ASSERT_TRUE(MapGroundOf(scene.Session()->VerifiedFrame(), bounds, mesh));
    Engine::GameObject& object = scene.world.CreateGameObject("Camera");
    auto& camera = object.AddComponent<Engine::Camera>();
    camera.fieldOfView = 50;
    const float covered = HandStripShare(960, 540);
    PlaceOverviewCamera(camera, bounds, BattlefieldStage::OverviewPitch, 0, covered, BattlefieldStage::OverviewTopShare);
    const Mathf::Vector3 nearLeft = camera.WorldToScreenPoint({bounds.xMin, 0, bounds.zMin});
    const Mathf::Vector3 nearRight = camera.WorldToScreenPoint({bounds.xMax, 0, bounds.zMin});
    const Mathf::Vector3 farLeft = camera.WorldToScreenPoint({bounds.xMin, 0, bounds.zMax});
    const Mathf::Vector3 farRight = camera.WorldToScreenPoint({bounds.xMax, 0, bounds.zMax});
    for (const Mathf::Vector3& corner : {nearLeft, nearRight, farLeft, farRight}) {
        EXPECT_GE(corner.x, 0);
        EXPECT_LE(corner.x, 960);
        EXPECT_GE(corner.y, 540 * covered - 1);
        EXPECT_LE(corner.y, 540 * (1 - BattlefieldStage::OverviewTopShare) + 1);
    }
    // A steep look drew the map as a narrow column (its near edge a quarter of the width).
    EXPECT_GT(nearRight.x - nearLeft.x, 0.35f * 960);
    EXPECT_GT(farRight.x - farLeft.x, 0.18f * 960);
}

}  // namespace
}  // namespace Halvrek::Client::Battle::Testing
