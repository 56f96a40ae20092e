/*
 * Casts rays at box colliders and builds rays from a camera, comparing both with numbers worked
 * out by hand. The first test fills a small world, runs a table of rays through one layer mask,
 * then switches a box off and casts again. The second keeps one camera and changes it from
 * perspective to orthographic, so its last checks still rest on the position and resolution set at
 * its start.
 */
#include <gtest/gtest.h>

#include "platform/engine/Physics.h"
#include "platform/engine/World.h"
#include "tests/platform/engine/EngineTestSupport.h"

namespace Halvrek::Engine {
namespace {

TEST(PhysicsTest, RaysHitTheNearestBoxOfTheMaskedLayersInItsObjectsSpace) {
    Testing::Rig rig;
    GameObject& ground = rig.world.CreateGameObject("Ground");
    ground.layer = Physics::NameToLayer("Ground");
    ground.AddComponent<BoxCollider>().size = {10, 1, 10};  // top face at y = 0.5
    GameObject& raised = rig.world.CreateGameObject("Raised");
    raised.layer = ground.layer;
    raised.transform().SetLocalPosition({3, 2, 0});
    raised.transform().SetLocalScale({2, 2, 2});  // a 2x2x2 box: top face at y = 3
    raised.AddComponent<BoxCollider>();
    GameObject& other = rig.world.CreateGameObject("Decoration");
    other.AddComponent<BoxCollider>().size = {100, 100, 100};  // Default layer, contains the rays' origins

    // The mask leaves out the Default layer, so the 100-unit box around the origins can't turn up
    // as a hit.
    const int32_t mask = Physics::GetMask("Ground");
    struct Case {
        Vector3 origin, direction;
        float maxDistance;
        bool hits;
        Vector3 point;
    };
    const Case cases[] = {
        {{0, 10, 0}, {0, -1, 0}, 1000, true, {0, 0.5f, 0}},
        {{3, 10, 0}, {0, -1, 0}, 1000, true, {3, 3, 0}},     // the raised box is nearer
        {{3, 10, 0}, {0, -1, 0}, 5, false, {}},              // beyond the length
        {{20, 10, 0}, {0, -1, 0}, 1000, false, {}},          // beside every box
        {{0, 10, 0}, {0, 1, 0}, 1000, false, {}},            // pointing away
        {{0, 0, 0}, {0, -1, 0}, 1000, false, {}},            // starting inside
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        EXPECT_EQ(Physics::Raycast(rig.world, {c.origin, c.direction}, c.maxDistance, mask, hit), c.hits) << c.origin.x;
        if (!c.hits) continue;
        EXPECT_NEAR(hit.point.x, c.point.x, 1e-4f);
        EXPECT_NEAR(hit.point.y, c.point.y, 1e-4f);
        EXPECT_NEAR(hit.point.z, c.point.z, 1e-4f);
    }
    // With the raised box inactive, the ray that stopped at y = 3 must go on to the ground, which
    // spans x from -5 to 5.
    raised.SetActive(false);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(rig.world, {{3, 10, 0}, {0, -1, 0}}, 1000, mask, hit));
    EXPECT_EQ(hit.collider, ground.GetComponent<BoxCollider>());
    EXPECT_EQ(Physics::NameToLayer("Nowhere"), -1);
    // An index of -1 can't be used as a bit position, so an unknown name has to give an empty
    // mask.
    EXPECT_EQ(Physics::GetMask("Nowhere"), 0);
    EXPECT_EQ(rig.world.Instantiate(ground).layer, ground.layer);
}

TEST(PhysicsTest, ScreenRaysStartAtThePerspectiveCameraAndPassTheScreenPoint) {
    Testing::Rig rig;
    rig.world.screen.SetResolution(1920, 1080, true);
    GameObject& o = rig.world.CreateGameObject("Main Camera");
    Camera& cam = o.AddComponent<Camera>();
    // Half of 90 degrees is 45, so the ray through the top edge rises as much as it goes forward:
    // y = 1 / sqrt(2), about 0.707.
    cam.fieldOfView = 90;
    o.transform().SetLocalPosition({1, 2, 3});
    const Ray centre = cam.ScreenPointToRay({960, 540, 0});
    EXPECT_NEAR(centre.origin.x, 1, 1e-5f);
    EXPECT_NEAR(centre.direction.z, 1, 1e-5f);
    const Ray top = cam.ScreenPointToRay({960, 1080, 0});
    EXPECT_NEAR(top.direction.y, std::sqrt(0.5f), 1e-4f);  // 45 degrees up
    cam.orthographic = true;
    const Ray flat = cam.ScreenPointToRay({960, 1080, 0});
    // Orthographic rays stay parallel and move their origin instead: the top edge lies
    // orthographicSize above the camera's y of 2.
    EXPECT_NEAR(flat.origin.y, 2 + cam.orthographicSize, 1e-4f);
    EXPECT_NEAR(flat.direction.z, 1, 1e-5f);
}

}  // namespace
}  // namespace Halvrek::Engine
