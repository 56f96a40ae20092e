// Ground queries over a ground box and a camera looking down at the battlefield.
#include <gtest/gtest.h>

#include "client/battle/scene/BattleField.h"
#include "platform/engine/Camera.h"

namespace Halvrek::Client::Battle::Testing {
namespace {

struct FieldRig {
    FieldRig() {
        world.screen.SetResolution(1000, 1000, true);
        Engine::GameObject& ground = world.CreateGameObject("Ground");
        ground.layer = Engine::Physics::NameToLayer(BattleField::GroundLayer);
        ground.transform().SetLocalPosition({0, 0.5f, 0});
        ground.AddComponent<Engine::BoxCollider>().size = {40, 1, 60};  // ground surface at y = 1
        Engine::GameObject& camera = world.CreateGameObject("Main Camera");
        camera.tag = "MainCamera";
        camera.AddComponent<Engine::Camera>().fieldOfView = 90;
        camera.transform().SetLocalPosition({0, 20, 0});
        camera.transform().SetLocalEulerAngles({90, 0, 0});  // looking straight down
    }
    Tasks::FrameLoop loop;
    Engine::World world{loop};
    BattleField field{world, BattleField::Bounds{-10, 10, -15, 15}};
};

TEST(BattleFieldTest, ClampPointPullsPointsIntoTheBoundsAndOntoTheGround) {
    FieldRig rig;
    struct Case {
        Engine::Vector3 point;
        bool onBorder;
        Engine::Vector3 result;
    };
    const Case cases[] = {
        {{2, 5, 3}, false, {2, 1, 3}},          // inside: the ground under it
        {{10.05f, 5, 0}, false, {10, 1, 0}},    // moved by 0.05: clamped, not on the border
        {{50, 5, -40}, true, {10, 1, -15}},     // far outside: onto the border
    };
    for (const Case& c : cases) {
        bool onBorder = !c.onBorder;
        const Engine::Vector3 r = rig.field.ClampPoint(c.point, onBorder);
        EXPECT_EQ(onBorder, c.onBorder) << c.point.x;
        EXPECT_NEAR(r.x, c.result.x, 1e-4f);
        EXPECT_NEAR(r.y, c.result.y, 1e-4f);
        EXPECT_NEAR(r.z, c.result.z, 1e-4f);
    }
    BattleField unbounded(rig.world, std::nullopt);
    bool onBorder = true;
    const Engine::Vector3 same = unbounded.ClampPoint({50, 5, 0}, onBorder);
    EXPECT_FALSE(onBorder);
    EXPECT_EQ(same.x, 50);
}

TEST(BattleFieldTest, ScreenPointsLandOnTheGroundAndTheZeroPlane) {
    FieldRig rig;
    Engine::Vector3 p;
    ASSERT_TRUE(rig.field.RaycastGroundScreen({500, 500, 0}, p));
    EXPECT_NEAR(p.y, 1, 1e-4f);
    EXPECT_NEAR(p.x, 0, 1e-4f);
    ASSERT_TRUE(rig.field.RaycastZeroPlaneScreen({500, 500, 0}, p));
    EXPECT_NEAR(p.y, 0, 1e-4f);
    ASSERT_TRUE(rig.field.RaycastGroundDownPoint({3, -50, 4}, p));  // the ground above a point counts too
    EXPECT_NEAR(p.y, 1, 1e-4f);
    EXPECT_FALSE(rig.field.RaycastGroundDownPoint({300, 0, 0}, p));
    EXPECT_EQ(p.x, 0);

    // A camera looking at the horizon: a point above it meets neither the zero plane nor the ground.
    Engine::Camera* camera = rig.world.MainCamera();
    camera->transform().SetLocalEulerAngles({0, 0, 0});
    EXPECT_FALSE(rig.field.RaycastZeroPlaneScreen({500, 900, 0}, p));
    EXPECT_EQ(p.z, 0);
    EXPECT_TRUE(rig.field.RaycastZeroPlaneScreen({500, 100, 0}, p));
    EXPECT_NEAR(p.y, 0, 1e-3f);
    EXPECT_GT(p.z, 0);
}

}  // namespace
}  // namespace Halvrek::Client::Battle::Testing
