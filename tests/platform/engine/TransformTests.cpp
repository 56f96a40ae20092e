#include <gtest/gtest.h>

#include "tests/platform/engine/EngineTestSupport.h"

namespace Halvrek::Engine {
namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

struct EulerCase {
    Vector3 euler;
    Vector3 forward; // the turned Z axis
    Vector3 right;   // the turned X axis
};

// z is applied first, then x, then y: (90, 90, 0) tips forward down, then turns it about y (no effect on down).
TEST(Transforms, EulerAnglesTurnZThenXThenY) {
    const EulerCase cases[] = {
        {{0, 90, 0}, {1, 0, 0}, {0, 0, -1}},
        {{90, 0, 0}, {0, -1, 0}, {1, 0, 0}},
        {{0, 0, 90}, {0, 0, 1}, {0, 1, 0}},
        {{90, 90, 0}, {0, -1, 0}, {0, 0, -1}},
        {{0, 90, 90}, {1, 0, 0}, {0, 1, 0}},  // z turns X to Y first; the y turn then leaves Y alone
        {{90, 0, 90}, {0, -1, 0}, {0, 0, 1}}, // X -> Y by z, then x turns Y to +Z
    };
    for (const auto& c : cases) {
        const Matrix3 r = Matrix3::FromEuler(c.euler);
        ExpectNear(r * Vector3{0, 0, 1}, c.forward);
        ExpectNear(r * Vector3{1, 0, 0}, c.right);
    }
}

TEST(Transforms, EulerAnglesReadBackInZeroTo360) {
    const Vector3 cases[] = {{30, 45, 60}, {10, 200, 300}, {350, 5, 0}, {0, 0, 0}, {-30, 0, 0}};
    const Vector3 expected[] = {{30, 45, 60}, {10, 200, 300}, {350, 5, 0}, {0, 0, 0}, {330, 0, 0}};
    for (size_t i = 0; i < std::size(cases); ++i) ExpectNear(Matrix3::FromEuler(cases[i]).ToEuler(), expected[i], 1e-2f);
}

TEST(Transforms, RotateTurnsAboutLocalAxes) {
    Testing::Rig rig;
    Transform& t = rig.world.CreateGameObject().transform();
    t.SetLocalEulerAngles({0, 90, 0}); // forward is +X, local X is -Z
    t.Rotate({0, 0, 90});              // about the local forward: local X turns onto world up
    ExpectNear(t.forward(), {1, 0, 0});
    ExpectNear(t.localRotation() * Vector3{1, 0, 0}, {0, 1, 0});
    t.Rotate({90, 0, 0}); // about the local X (now world up): forward +X turns to -Z
    ExpectNear(t.forward(), {0, 0, -1});
}

TEST(Transforms, WorldPositionGoesThroughParents) {
    Testing::Rig rig;
    Transform& parent = rig.world.CreateGameObject("P").transform();
    Transform& child = rig.world.CreateGameObject("C").transform();
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalEulerAngles({0, 90, 0});
    parent.SetLocalScale({2, 2, 2});
    child.SetParent(&parent);
    child.SetLocalPosition({0, 0, 1}); // along the parent's forward (+X), doubled
    ExpectNear(child.position(), {12, 0, 0});
    ExpectNear(child.forward(), {1, 0, 0});
    ExpectNear(child.eulerAngles(), {0, 90, 0}, 1e-2f);

    child.SetPosition({10, 4, 0});
    ExpectNear(child.localPosition(), {0, 2, 0});
    ExpectNear(parent.InverseTransformPoint({14, 0, 0}), {0, 0, 2});
    ExpectNear(parent.TransformPoint({0, 0, 2}), {14, 0, 0});
}

TEST(Transforms, RectCornersFollowSizeAndPivot) {
    Testing::Rig rig;
    auto& rect = static_cast<RectTransform&>(rig.world.CreateUIObject("R").transform());
    rect.sizeDelta = {200, 100};
    rect.pivot = {0, 1};
    rect.SetAnchoredPosition({50, 300});
    EXPECT_EQ(rect.rect(), (Rect{0, -100, 200, 100}));
    const auto corners = rect.GetWorldCorners();
    ExpectNear(corners[0], {50, 200, 0});
    ExpectNear(corners[2], {250, 300, 0});
    rect.SetSizeWithCurrentAnchors(true, 80);
    EXPECT_EQ(rect.sizeDelta.x, 80);
}

} // namespace
} // namespace Halvrek::Engine

namespace Halvrek::Engine {
namespace {

TEST(Transforms, ASiblingIndexMovesAChildAmongItsSiblings) {
    Tasks::FrameLoop loop;
    World world{loop};
    Transform& parent = world.CreateGameObject("Parent").transform();
    std::vector<Transform*> children;
    for (const char* name : {"a", "b", "c"}) {
        children.push_back(&world.CreateGameObject(name).transform());
        children.back()->SetParent(&parent);
    }
    EXPECT_EQ(children[2]->GetSiblingIndex(), 2u);
    children[2]->SetSiblingIndex(0);
    EXPECT_EQ(parent.children(), (std::vector<Transform*>{children[2], children[0], children[1]}));
    children[2]->SetSiblingIndex(10);  // past the end: the last place
    EXPECT_EQ(parent.children().back(), children[2]);
    EXPECT_EQ(parent.GetSiblingIndex(), 0u);  // a root
}

}  // namespace
}  // namespace Halvrek::Engine
