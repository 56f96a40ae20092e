// The battle camera rig: preset choice, eased drag, zoom and yaw inside the preset's limits, the lock
// and the finish move.
#include <gtest/gtest.h>

#include "client/battle/input/CameraControl.h"
#include "platform/mathf/Damping.h"
#include "client/battle/scene/BattleField.h"
#include "platform/engine/World.h"
#include "tests/client/shell/assets/ContentFixture.h"

namespace Halvrek::Client::Battle::Testing {
namespace {

using Mathf::SmoothDamp;

using Preset = CameraControl::Preset;

// Every preset built here shares one start pose: the root 10 up and 10 back, pitched 45 degrees,
// with the field of view held between 20 and 60. The expected positions below are counted from
// these values.
Preset MakePreset(std::string name, Engine::Vector2 limits, std::vector<Preset::Position> positions, bool rotation = false) {
    Preset p;
    p._presetName = std::move(name);
    p._presetAspectRatioLimits = limits;
    p._rootStartPosition = {0, 10, -10};
    p._rootStartRotation = {45, 0, 0};
    p._cameraPosition = {0, 0, -1};
    p._positions = std::move(positions);
    p._restrictionFoV = {20, 60};
    p._hasRotation = rotation;
    return p;
}
// Read as X limits, Z limits, field of view and whether the level can be dragged. Wide gives room
// for dragging at 50 degrees; Close is tighter, at 30 degrees, and refuses drags.
const Preset::Position Wide{{-3, 3}, {-20, 0}, 50, true};
const Preset::Position Close{{-1, 1}, {-12, -8}, 30, false};

// Kept apart from the test fixture so that a test can build a second, independent scene with its
// own world beside the first.
struct CameraScene {
    Client::Testing::LoopRig rig;
    // Refers into the world owned by rig, so rig has to stay declared above it.
    Engine::GameObject& root = rig.world.CreateGameObject("CameraRoot");
    Engine::Camera* camera = nullptr;
    CameraControl* control = nullptr;

    void Make(std::vector<Preset> presets) {
        auto& cameraObject = rig.world.CreateGameObject("Camera");
        cameraObject.tag = "MainCamera";
        cameraObject.transform().SetParent(&root.transform());
        camera = &cameraObject.AddComponent<Engine::Camera>();
        control = &root.AddComponent<CameraControl>();
        // The presets must be in place before the frame below, since Start runs in that frame and
        // the tests read the chosen preset right after Make returns.
        control->_presets = std::move(presets);
        rig.Frame(0.02);  // Start
    }
    void Frames(int n) { rig.Frames(n, 0.02); }
    [[nodiscard]] Engine::Vector3 Position() const { return root.transform().position(); }
    // Finds the point of the zero plane under a screen position. A ray that misses fails the test,
    // but the point is still returned.
    [[nodiscard]] Engine::Vector3 Ground(Engine::Vector2 screen) {
        Engine::Vector3 point;
        EXPECT_TRUE(BattleField(rig.world, std::nullopt).RaycastZeroPlaneScreen({screen.x, screen.y, 0}, point));
        return point;
    }
};

struct CameraRig : ::testing::Test, CameraScene {};

TEST_F(CameraRig, TheFirstPresetWhoseRangeHoldsTheScreensShapeIsAppliedAndAnUpperLimitDoesNotHold) {
    const float ratio = 1920.0f / 1080.0f;
    // The screen's ratio is about 1.778. "tablet" ends at 1.5, "exact" ends on the ratio itself
    // and so does not hold it, "phone" starts on it and does. "late" would fit too but comes
    // after, which leaves index 2.
    Make({MakePreset("tablet", {1.0f, 1.5f}, {Wide}), MakePreset("exact", {1.5f, ratio}, {Wide}),
          MakePreset("phone", {ratio, 2.5f}, {Close, Wide}), MakePreset("late", {1.0f, 3.0f}, {Wide})});
    EXPECT_TRUE(control->IsActive());
    EXPECT_EQ(control->IdPreset(), 2);
    EXPECT_EQ(control->CameraCached(), camera);
    // 30 is the field of view of Close, the first level in the applied preset's list: the rig
    // starts on level 0.
    EXPECT_FLOAT_EQ(camera->fieldOfView, 30);
    EXPECT_EQ(camera->transform().localPosition(), (Engine::Vector3{0, 0, -1}));
    EXPECT_NEAR(Position().y, 10, 1e-4);

    CameraScene bare;
    bare.Make({MakePreset("tablet", {1.0f, 1.5f}, {Wide})});
    EXPECT_TRUE(bare.control->IsActive());
    // No preset fits: the camera keeps its scene placement (the first preset's limits still bound the easing).
    EXPECT_FLOAT_EQ(bare.camera->fieldOfView, 60);
    EXPECT_EQ(bare.camera->transform().localPosition(), (Engine::Vector3{0, 0, 0}));
    EXPECT_NEAR(bare.Position().y, 0, 1e-4);
}

TEST_F(CameraRig, DragEasesOnTheGroundPlaneAndEasesBackInsideTheLevelsLimits) {
    Make({MakePreset("phone", {1.0f, 2.5f}, {Wide, Close})});
    // Added to the start at (0, 10, -10), this makes the target (2, 10, -13).
    control->SetDrag({2, 7, -3});  // the Y part is not added
    // Three frames are 0.06 s, so the rig should be on its way but not there yet.
    Frames(3);
    EXPECT_GT(Position().x, 0.5f);
    EXPECT_LT(Position().x, 2.0f);
    Frames(60);
    EXPECT_NEAR(Position().x, 2, 1e-3);
    EXPECT_NEAR(Position().y, 10, 1e-4);
    EXPECT_NEAR(Position().z, -13, 1e-3);
    // From x = 2 this asks for 7, which is past the wide level's 3.
    control->SetDrag({5, 0, 0});
    Frames(60);
    EXPECT_NEAR(Position().x, 3, 1e-3);  // the limit of the wide level
}

TEST_F(CameraRig, APinchZoomsAboutItsCentreAndEndsOnTheNearestLevelWhoseLimitsThenApply) {
    Make({MakePreset("phone", {1.0f, 2.5f}, {Wide, Close})});
    const Engine::Vector2 centre{700, 400};
    const Engine::Vector3 under = Ground(centre);
    // One unit of zoom is 10 degrees: 50 - 15 = 35 after this call, and the next one takes off 5
    // more, giving the 30 expected below.
    control->SetZoom(1.5f, centre);  // 15 degrees in
    control->SetZoom(0.5f, {0, 0});  // a zoom in progress keeps its centre
    Frames(60);
    EXPECT_NEAR(camera->fieldOfView, 30, 1e-2);
    // The same screen point must still cover the same ground after the zoom. Had the second call
    // moved the centre to (0, 0), this point would have drifted.
    const Engine::Vector3 now = Ground(centre);
    EXPECT_NEAR(now.x, under.x, 1e-2);
    EXPECT_NEAR(now.z, under.z, 1e-2);
    control->SetZoom(5.0f, centre);  // past the pinch limits: eased back to 20
    Frames(60);
    EXPECT_NEAR(camera->fieldOfView, 20, 1e-2);
    // Ending the zoom picks the level nearest to the current 20 degrees: Close is 10 away and Wide
    // 30, so level 1 wins and the rig then eases into its narrower limits.
    control->ResetZoom();
    EXPECT_FALSE(control->IsZoom());
    EXPECT_EQ(control->IdPosition(), 1);
    Frames(60);
    // Comparing x with its own clamped value passes when x lies within -1 to 1, give or take the
    // tolerance.
    EXPECT_NEAR(Position().x, std::clamp(Position().x, -1.0f, 1.0f), 1e-3);
    EXPECT_GE(Position().z, -12.001f);
    EXPECT_LE(Position().z, -7.999f);
    const Engine::Vector3 held = Position();
    control->SetDrag({1, 0, 1});  // the close level has no drag
    Frames(10);
    EXPECT_NEAR(Position().x, held.x, 1e-4);

    CameraScene single;
    single.Make({MakePreset("one", {1.0f, 2.5f}, {Wide})});
    single.control->SetZoom(2.0f, centre);
    single.Frames(30);
    single.control->ResetZoom();
    EXPECT_EQ(single.control->IdPosition(), 0);
}

TEST_F(CameraRig, TiesBetweenLevelsGoToTheLowerIndex) {
    Preset::Position a = Wide, b = Close, c = Wide;
    a._foV = 40, b._foV = 60, c._foV = 20;
    Make({MakePreset("phone", {1.0f, 2.5f}, {a, b, c})});
    // Set by hand to make the tie: the levels lie 10, 10 and 30 degrees away.
    camera->fieldOfView = 50;  // as far from 40 as from 60
    control->SetZoom(0, {0, 0});
    control->ResetZoom();
    EXPECT_EQ(control->IdPosition(), 0);
}

TEST_F(CameraRig, TheLockIgnoresNewRequestsButStoredOnesStillEaseOut) {
    Make({MakePreset("phone", {1.0f, 2.5f}, {Wide}, true), MakePreset("flat", {0.1f, 0.5f}, {Wide})});
    // These two requests are made before the lock, so they are stored and must still play out
    // while it holds.
    control->SetDrag({2, 0, 0});
    control->SetRotation(30);
    control->Lock(true);
    // If the lock let these through, x would end at the limit of -3 and the yaw at -60.
    control->SetDrag({-10, 0, 0});
    control->SetRotation(-90);
    control->SetZoom(2, {0, 0});
    Frames(80);
    EXPECT_NEAR(Position().x, 2, 1e-3);
    EXPECT_NEAR(root.transform().localEulerAngles().y, 30, 1e-2);
    EXPECT_FALSE(control->IsZoom());
    control->Lock(false);
    // Yaw requests add up: 30 - 30 = 0. A result of -90 would mean that the turn refused under the
    // lock had been kept.
    control->SetRotation(-30);
    Frames(80);
    EXPECT_NEAR(root.transform().localEulerAngles().y, 0, 1e-2);
}

TEST_F(CameraRig, TheFinishMoveTakesTheRigToTheOriginInFiveSecondsIgnoringLockAndLimits) {
    Make({MakePreset("phone", {1.0f, 2.5f}, {Wide})});
    control->Lock(true);
    control->SetFinishBattleCameraState();
    EXPECT_FALSE(control->IsActive());
    // Halfway through the five seconds, height is halfway from 10 to 0 and the field of view
    // halfway from 50 to 24, which is 37.
    rig.Frames(125, 0.02);  // 2.5 s
    EXPECT_NEAR(Position().y, 5, 0.1);
    EXPECT_NEAR(camera->fieldOfView, 37, 0.3);
    // Another 2.8 s makes 5.3 s in all, a little past the end of the move.
    rig.Frames(140, 0.02);
    EXPECT_NEAR(Position().y, 0, 0.05);
    EXPECT_NEAR(Position().z, 0, 0.05);
    EXPECT_NEAR(camera->fieldOfView, 24, 0.1);
    const Engine::Vector3 done = Position();
    rig.Frames(10, 0.02);
    // Compared exactly, with no tolerance: once the move is over the rig must stand still.
    EXPECT_EQ(Position(), done);
}

TEST(SmoothDampTest, ConvergesWithoutOvershootAndKeepsItsVelocity) {
    // SmoothDamp writes the velocity back through this variable, so it lives outside the loop and
    // carries over from step to step.
    float v = 0;
    float x = 0;
    for (int i = 0; i < 200; ++i) {
        x = SmoothDamp(x, 10, v, 0.05f, 0.016f);
        EXPECT_LE(x, 10.0f);
    }
    EXPECT_NEAR(x, 10, 1e-4);
    float v2 = 0;
    EXPECT_FLOAT_EQ(SmoothDamp(3, 3, v2, 0.05f, 0.016f), 3);
}

}  // namespace
}  // namespace Halvrek::Client::Battle::Testing
