/*
 * Tests small scene components: a card viewer's lights and perk effect, camera angle and
 * background scale by screen shape, a delayed spinning object and a popup that hides on outside
 * clicks. They share a rig with manual clocks. Its frames advance real time, run the loop and then
 * end the input frame, in that order, so a release set before a frame is seen by that frame alone.
 * The two scalers work when they are enabled, so their tests set the screen first and then switch
 * the object off and on.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "client/shell/scenes/SceneHelpers.h"
#include "platform/engine/World.h"
#include "platform/tasks/Clocks.h"
#include "platform/tasks/FrameLoop.h"

namespace Halvrek::Client {
namespace {

struct HelperRig : ::testing::Test {
    Tasks::ManualRealtimeClock realtime;
    Tasks::ManualWallClock wall;
    Tasks::FrameLoop loop{realtime, wall};
    Engine::World world{loop};

    void Frames(int count, double seconds) {
        for (int i = 0; i < count; ++i) {
            realtime.AdvanceSeconds(seconds);
            loop.RunFrame(seconds);
            world.input.EndFrame();
        }
    }
    Engine::GameObject& Inactive(const char* name) {
        Engine::GameObject& object = world.CreateGameObject(name);
        object.SetActive(false);
        return object;
    }
};

using SceneFor3DModelTest = HelperRig;

// The first entry of a rarity decides. Epic's first entry has no light, so its second one is not
// tried, and the lookup fails and leaves no data.
TEST_F(SceneFor3DModelTest, SetupLightSwitchesOnlyTheFirstEntryOfTheRarityWhenItHasALight) {
    Engine::GameObject& rare = Inactive("RareLights");
    Engine::GameObject& epicSecond = Inactive("EpicLights2");
    Engine::GameObject& common = world.CreateGameObject("CommonLights"); // left on from an earlier card
    auto& viewer = world.CreateGameObject("Viewer").AddComponent<SceneFor3DModelController>();
    viewer._rarityData = {{CardRarity::Common, &common},
                          {CardRarity::Rare, &rare},
                          {CardRarity::Epic, {}},
                          {CardRarity::Epic, &epicSecond}};

    viewer.SetupLight(CardRarity::Epic);      // its first entry has no light
    viewer.SetupLight(CardRarity::Legendary); // no entry
    EXPECT_FALSE(rare.activeSelf());
    EXPECT_FALSE(epicSecond.activeSelf());
    const SceneFor3DModelController::RarityData* data = nullptr;
    EXPECT_FALSE(viewer.TryGetRarityData(CardRarity::Epic, data));
    EXPECT_EQ(data, nullptr);

    viewer.SetupLight(CardRarity::Rare);
    EXPECT_TRUE(rare.activeSelf());
    EXPECT_TRUE(common.activeSelf()); // other rarities are not switched off
    ASSERT_TRUE(viewer.TryGetRarityData(CardRarity::Rare, data));
    EXPECT_EQ(data->lightGO.Get(), &rare);
}

// Each call starts its own two-second routine, and a later call neither cancels nor prolongs an
// earlier one: started at 0 s and 1 s, they switch the effect off at 2 s and 3 s.
TEST_F(SceneFor3DModelTest, EachPerkAnimationSwitchesTheEffectOffTwoSecondsAfterItsOwnStart) {
    Engine::GameObject& effect = Inactive("PerkUpgrade");
    auto& viewer = world.CreateGameObject("Viewer").AddComponent<SceneFor3DModelController>();
    viewer._perkUpgradeGO = &effect;

    viewer.PlayUnlockPerkAnimation(); // at 0 s
    EXPECT_TRUE(effect.activeSelf());
    Frames(4, 0.25);
    viewer.PlayUnlockPerkAnimation(); // at 1 s
    Frames(3, 0.25);
    EXPECT_TRUE(effect.activeSelf()); // 1.75 s
    Frames(1, 0.25);
    EXPECT_FALSE(effect.activeSelf()); // 2 s: the first routine ends it

    // Switched on by hand, so that the end of the second routine can be seen.
    effect.SetActive(true);
    Frames(3, 0.25);
    EXPECT_TRUE(effect.activeSelf()); // 2.75 s
    Frames(1, 0.25);
    EXPECT_FALSE(effect.activeSelf()); // 3 s: the second routine ends it too

    // Game time: a paused game keeps the effect on.
    viewer.PlayUnlockPerkAnimation();
    loop.SetTimeScale(0);
    // 5 s of real time pass while game time stands still; the nine frames after the pause add 2.25
    // s and finish the routine.
    Frames(20, 0.25);
    EXPECT_TRUE(effect.activeSelf());
    loop.SetTimeScale(1);
    Frames(9, 0.25);
    EXPECT_FALSE(effect.activeSelf());
}

TEST_F(SceneFor3DModelTest, DestroyingTheViewerEndsItsRoutinesWithoutTouchingTheEffectAgain) {
    Engine::GameObject& effect = Inactive("PerkUpgrade");
    Engine::GameObject& viewerObject = world.CreateGameObject("Viewer");
    auto& viewer = viewerObject.AddComponent<SceneFor3DModelController>();
    viewer._perkUpgradeGO = &effect;
    viewer.PlayUnlockPerkAnimation();
    world.Destroy(viewerObject);
    // 3 s, past the moment when the routine would have switched the effect off; it ended with its
    // component.
    Frames(12, 0.25);
    EXPECT_TRUE(effect.activeSelf());
}

using CameraFoVTest = HelperRig;

// From an aspect of 1.7 upwards the vertical reference is used as it is; below that the angle is 2
// atan(tan(horizontal / 2) / aspect), at 1.6 thus 2 atan(0.625) = 64.01 degrees. The change is a
// jump: at 1.7 the formula would give about 60.9, where 50 is expected.
TEST_F(CameraFoVTest, WideScreensTakeTheVerticalReferenceNarrowOnesKeepTheHorizontalAngle) {
    struct Case {
        int width, height;
        float expected;
    };
    // Vertical reference 50, horizontal reference 90.
    const Case cases[] = {
        {2400, 1080, 50.0f},   // 2.22
        {1700, 1000, 50.0f},   // exactly 1.7
        {1920, 1200, 64.01f},  // 1.6: 2 atan(tan 45 / 1.6)
        {1000, 1000, 90.0f},   // square: the horizontal angle itself
    };
    Engine::GameObject& object = world.CreateGameObject("Camera");
    auto& camera = object.AddComponent<Engine::Camera>();
    auto& scaler = object.AddComponent<CameraFoVScalerUI>();
    scaler._camera = &camera;
    scaler._horizontalFovRef = 90;
    scaler._verticalFovRef = 50;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        world.screen.SetResolution(c.width, c.height, true);
        // A value that no case expects, so a result left from the case before cannot pass.
        camera.fieldOfView = 1;
        object.SetActive(false);
        EXPECT_FLOAT_EQ(camera.fieldOfView, 1); // only enabling sets it
        object.SetActive(true);
        EXPECT_NEAR(camera.fieldOfView, c.expected, 0.01f);
    }
}

using SeasonBgTest = HelperRig;

// The reference is 1624 x 750. On a screen 750 high with an aspect below 1.7 the scale is 1624 /
// width, so a width of 1000 gives 1.624; above 1.8 it stays 1. In between, the mean of both is
// taken: at 1280 it is (1 + 1.26875) / 2 = 1.134375.
TEST_F(SeasonBgTest, ScaleFillsTheScreenAndBlendsBothAxesBetweenAspectsOnePointSevenAndOnePointEight) {
    struct Case {
        int width, height;
        float expected;
    };
    const Case cases[] = {
        {1624, 750, 1.0f},                        // 2.17
        {1280, 750, (1.0f + 1.26875f) / 2},       // 1.71: w = 1, h = 1.26875
        {1000, 750, 1.624f},                      // 1.33
        {1275, 750, (1.0f + 1624.0f / 1275) / 2}, // exactly 1.7: blended
        {2400, 1080, 1.0f},                       // 2.22: height only, though w is above 1
        {3248, 1500, 1.0f},                       // twice the reference
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        EXPECT_NEAR(SeasonBgScalerUI::ScaleFor(c.width, c.height), c.expected, 1e-4f);
    }
    EXPECT_NEAR(SeasonBgScalerUI::ScaleFor(1280, 750), 1.134f, 1e-3f);

    Engine::GameObject& image = world.CreateUIObject("SeasonBg");
    Engine::GameObject& holder = world.CreateGameObject("Holder");
    // The scaler sits on an object of its own and reaches the image through a pointer, so
    // switching the holder leaves the image active.
    auto& scaler = holder.AddComponent<SeasonBgScalerUI>();
    scaler._imageTransform = dynamic_cast<Engine::RectTransform*>(&image.transform());
    world.screen.SetResolution(1000, 750, true);
    // Enabling applies the scale, so it has to come after the image and the resolution are set.
    holder.SetActive(false);
    holder.SetActive(true);
    const Engine::Vector3 scale = image.transform().localScale();
    EXPECT_NEAR(scale.x, 1.624f, 1e-4f);
    EXPECT_NEAR(scale.y, 1.624f, 1e-4f);
    EXPECT_NEAR(scale.z, 1.624f, 1e-4f);
}

using RotateObjectTest = HelperRig;

// Compares matrices rather than Euler angles, since different angles can describe the same
// rotation.
void ExpectSameRotation(const Engine::Matrix3& a, const Engine::Matrix3& b) {
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(a.m[r][c], b.m[r][c], 1e-4f) << r << "," << c;
}

TEST_F(RotateObjectTest, WaitsOutTheDelayThenEasesThePerFrameRotationInTheObjectsOwnFrame) {
    // Gives the object a creation time other than 0, to show that the delay counts from there: 0.5
    // + 2 = 2.5.
    Frames(1, 0.5); // created at game time 0.5
    Engine::GameObject& object = world.CreateGameObject("Spinner");
    // The tilt makes the order of multiplication matter: start * step turns about the object's own
    // axis, step * start would turn about the parent's.
    object.transform().SetLocalEulerAngles({90, 0, 0});
    const Engine::Matrix3 start = object.transform().localRotation();
    auto& rotate = object.AddComponent<RotateObject>();
    EXPECT_FLOAT_EQ(rotate.m_Time, 0.5f);
    rotate.m_delay = 2;
    rotate.RotateOffset = {0, 10, 0};
    rotate.RotateMulti = {0, 2, 0};

    Frames(3, 0.5); // up to 2.0: still inside the delay
    ExpectSameRotation(object.transform().localRotation(), start);
    EXPECT_FLOAT_EQ(rotate.RotateMulti.y, 2);

    Frames(1, 0.5); // 2.5: 2 + (10 - 2) * 0.5 = 6
    EXPECT_FLOAT_EQ(rotate.RotateMulti.y, 6);
    // The eased value is a turn per frame, applied whole and not scaled by frame time: 6 degrees
    // here, 8 in the next frame.
    Engine::Matrix3 expected = start * Engine::Matrix3::FromEuler({0, 6, 0});
    ExpectSameRotation(object.transform().localRotation(), expected);

    Frames(1, 0.5); // 6 + 4 * 0.5 = 8, turned after the current rotation
    EXPECT_FLOAT_EQ(rotate.RotateMulti.y, 8);
    expected = expected * Engine::Matrix3::FromEuler({0, 8, 0});
    ExpectSameRotation(object.transform().localRotation(), expected);

    // Unclamped, 8 + (10 - 8) * 3 would overshoot to 14.
    Frames(1, 3.0); // a long frame clamps the step to 1
    EXPECT_FLOAT_EQ(rotate.RotateMulti.y, 10);
    EXPECT_FLOAT_EQ(rotate.RotateMulti.x, 0);
}

struct HideIfClickedOutsideTest : HelperRig {
    Engine::GameObject& panel = world.CreateUIObject("Popup");
    void SetUp() override {
        auto& rect = dynamic_cast<Engine::RectTransform&>(panel.transform());
        rect.SetAnchoredPosition({500, 500});
        rect.sizeDelta = {100, 100}; // 450..550 on both axes, no camera: screen pixels
    }
    // Press and release get a frame each, so the component sees them one after the other.
    void ReleaseAt(float x, float y) {
        world.input.PressPointer({x, y});
        Frames(1, 0.1);
        world.input.ReleasePointer({x, y});
        Frames(1, 0.1);
    }
};

TEST_F(HideIfClickedOutsideTest, OnlyAReleaseOutsideTheRectangleHidesTheObject) {
    auto& hide = panel.AddComponent<HideIfClickedOutside>();
    EXPECT_TRUE(hide.canHideIfNotClicked);
    EXPECT_EQ(hide.rectTransform.Get(), &panel.transform());

    ReleaseAt(500, 520);
    ReleaseAt(550, 450); // on the edge
    EXPECT_TRUE(panel.activeSelf());

    world.input.PressPointer({900, 100}); // held outside, not released
    Frames(3, 0.1);
    EXPECT_TRUE(panel.activeSelf());
    world.input.ReleasePointer({900, 100});
    Frames(1, 0.1);
    EXPECT_FALSE(panel.activeSelf());
    // Hiding the object clears the flag, as disabling the behaviour does further down.
    EXPECT_FALSE(hide.canHideIfNotClicked);

    // Shown again, but with the behaviour disabled: releases outside are ignored.
    panel.SetActive(true);
    hide.SetEnabled(false);
    EXPECT_FALSE(hide.canHideIfNotClicked);
    ReleaseAt(10, 10);
    EXPECT_TRUE(panel.activeSelf());
}

// The static test needs no component on the object and reads the current input directly. No loop
// frame runs here, so one release stays current for several calls until EndFrame clears it.
TEST_F(HideIfClickedOutsideTest, TheTestForAnyObjectLeavesInactiveObjectsAndReleasesInsideAlone) {
    Engine::GameObject& other = world.CreateUIObject("Other");
    other.SetActive(false);
    world.input.ReleasePointer({10, 10});
    HideIfClickedOutside::HideGOIfClickedOutside(other);
    EXPECT_FALSE(other.activeSelf());
    HideIfClickedOutside::HideGOIfClickedOutside(panel);
    EXPECT_FALSE(panel.activeSelf());

    panel.SetActive(true);
    world.input.EndFrame();
    world.input.ReleasePointer({460, 540});
    HideIfClickedOutside::HideGOIfClickedOutside(panel);
    EXPECT_TRUE(panel.activeSelf());
    world.input.EndFrame();
    world.input.mousePosition = {10, 10}; // no release this frame
    HideIfClickedOutside::HideGOIfClickedOutside(panel);
    EXPECT_TRUE(panel.activeSelf());
}

// The two points give opposite answers with and without the camera: 500, 500 lies in the panel's
// world rectangle but outside its screen one, and 1460, 1000 the other way round.
TEST_F(HideIfClickedOutsideTest, TheRectangleIsTakenThroughTheMainCamera) {
    Engine::GameObject& cameraObject = world.CreateGameObject("Main Camera");
    cameraObject.tag = "MainCamera";
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    camera.orthographic = true;
    // The size is half the visible height, so 1080 units cover 1080 pixels. With the origin at the
    // screen centre, 960, 540, world 450 lands at 1410 across and 990 up.
    camera.orthographicSize = 540; // one world unit per pixel on 1920 x 1080, centred on the origin
    cameraObject.transform().SetLocalPosition({0, 0, -10});
    world.screen.SetResolution(1920, 1080, true);
    // The panel spans 450..550 in world units: 1410..1510 x 990..1090 on the screen.
    world.input.ReleasePointer({500, 500}); // inside in world units, outside on the screen
    HideIfClickedOutside::HideGOIfClickedOutside(panel);
    EXPECT_FALSE(panel.activeSelf());
    panel.SetActive(true);
    world.input.EndFrame();
    world.input.ReleasePointer({1460, 1000});
    HideIfClickedOutside::HideGOIfClickedOutside(panel);
    EXPECT_TRUE(panel.activeSelf());
}

} // namespace
} // namespace Halvrek::Client
