/*
 * Checks screen resolution, input edges, camera projection and audio playback through their public
 * calls. The input, camera and audio tests build a Testing::Rig and work on the state its world
 * holds. Time moves only when a test calls rig.Frame(), so a value that changes at a frame
 * boundary can be checked on both sides of it. The screen tests need no world and use plain
 * values.
 */
#include <gtest/gtest.h>

#include "platform/engine/AudioOutput.h"
#include "platform/engine/Camera.h"
#include "tests/platform/engine/EngineTestSupport.h"

namespace Halvrek::Engine {
namespace {

TEST(Screen, ResolutionBands) {
    const std::vector<ResolutionBand> bands{{0, 1080, 1.0f}, {1080, 4000, 0.75f}};
    struct Case {
        Resolution native, expected;
    };
    // 1920x1080 stays whole because 1080 is matched against the bands; matching 1920 would pick
    // the second band and give 1440x810. In the last case 2339 * 0.75 = 1754.25 and 1081 * 0.75 =
    // 810.75, so rounding to nearest would give 811.
    const Case cases[] = {
        {{2400, 1440}, {1800, 1080}}, // second band: 0.75 of each side
        {{1920, 1080}, {1920, 1080}}, // first band (1080 is in (0, 1080]), coefficient 1
        {{8000, 5000}, {8000, 5000}}, // no band: native
        {{2339, 1081}, {1754, 810}},  // products cut toward zero
    };
    for (const auto& c : cases) EXPECT_EQ(PickResolution(bands, c.native), c.expected) << c.native.width;
    EXPECT_EQ(PickResolution({}, {2400, 1440}), (Resolution{2400, 1440}));
}

TEST(Screen, StateAndAspect) {
    ScreenState s;
    s.SetResolution(1800, 1080, true);
    EXPECT_EQ(s.currentResolution(), (Resolution{1800, 1080}));
    EXPECT_FLOAT_EQ(s.aspect(), 1800.0f / 1080.0f);
    s.sleepTimeout = 180;
    EXPECT_EQ(s.sleepTimeout, 180);
    // A zero height would make the aspect a division by zero; the answer is 0 instead.
    s.height = 0;
    EXPECT_EQ(s.aspect(), 0.0f);
}

TEST(Input, EdgesLastOneFrame) {
    Testing::Rig rig;
    InputState& in = rig.world.input;
    in.PressPointer({10, 20});
    in.PressKey(KeyCode::Escape);
    in.touches.push_back({0, {10, 20}, {}});
    EXPECT_TRUE(in.GetMouseButtonDown(0));
    EXPECT_TRUE(in.GetKeyDown(KeyCode::Escape));
    EXPECT_EQ(in.touchCount(), 1);
    // The frame ends the "down" edge, while the held state lasts until the release.
    rig.Frame();
    EXPECT_FALSE(in.GetMouseButtonDown(0));
    EXPECT_TRUE(in.GetMouseButton(0));
    EXPECT_TRUE(in.GetKey(KeyCode::Escape));
    EXPECT_FALSE(in.GetKeyDown(KeyCode::Escape));
    in.ReleasePointer({30, 40});
    in.ReleaseKey(KeyCode::Escape);
    EXPECT_TRUE(in.GetMouseButtonUp(0));
    // ReleasePointer raises the edge for button 0 alone.
    EXPECT_FALSE(in.GetMouseButtonUp(1));
    EXPECT_EQ(in.mousePosition, (Vector2{30, 40}));
    EXPECT_TRUE(in.GetKeyUp(KeyCode::Escape));
    rig.Frame();
    EXPECT_FALSE(in.GetMouseButtonUp(0));
    EXPECT_FALSE(in.GetKey(KeyCode::Escape));
}

TEST(CameraTest, AspectFovAndWorldToScreen) {
    Testing::Rig rig;
    rig.world.screen.SetResolution(1920, 1080, true);
    GameObject& o = rig.world.CreateGameObject("Main Camera");
    o.tag = "MainCamera";
    Camera& cam = o.AddComponent<Camera>();
    EXPECT_EQ(rig.world.MainCamera(), &cam);
    EXPECT_NEAR(cam.aspect(), 1.7777778f, 1e-6f);
    // With a vertical angle of 90 the half height of the view at depth 10 is 10 * tan 45 = 10, and
    // the half width is 10 * 1.7777778.
    cam.fieldOfView = 90;
    // The view centre, and a point at the top edge (tan 45 = 1), one at the right edge.
    const Vector3 centre = cam.WorldToScreenPoint({0, 0, 10});
    EXPECT_NEAR(centre.x, 960, 1e-3f);
    EXPECT_NEAR(centre.y, 540, 1e-3f);
    EXPECT_NEAR(centre.z, 10, 1e-5f);
    EXPECT_NEAR(cam.WorldToScreenPoint({0, 10, 10}).y, 1080, 1e-2f);
    EXPECT_NEAR(cam.WorldToScreenPoint({10 * 1.7777778f, 0, 10}).x, 1920, 1e-2f);
    // Pixel (480, 270) lies halfway between the lower left corner and the centre, so at depth 10
    // it maps to half of each half extent, with both signs negative.
    const Vector3 back = cam.ScreenToWorldPoint({480, 270, 10});
    EXPECT_NEAR(back.x, -5 * 1.7777778f, 1e-3f);
    EXPECT_NEAR(back.y, -5, 1e-3f);

    // Turned to look along +X from (0, 0, 0): a point ahead sits in the middle.
    o.transform().SetLocalEulerAngles({0, 90, 0});
    EXPECT_NEAR(cam.WorldToScreenPoint({7, 0, 0}).x, 960, 1e-2f);
    EXPECT_NEAR(cam.WorldToScreenPoint({7, 0, 0}).z, 7, 1e-4f);

    // The camera is still turned, so the next point's x of 3 is its depth. Its y equals
    // orthographicSize, which is half the view height, and so lands on the top edge.
    cam.orthographic = true;
    cam.orthographicSize = 5;
    EXPECT_NEAR(cam.WorldToScreenPoint({3, 5, 0}).y, 1080, 1e-2f);

    // The horizontal-angle rule: 2 atan(tan(h / 2) / a).
    EXPECT_NEAR(Camera::VerticalFovFor(90, 1.0f), 90, 1e-3f);
    // With h = 90 and a = 2 this is 2 atan(1 / 2), about 53.13 degrees.
    EXPECT_NEAR(Camera::VerticalFovFor(90, 2.0f), 53.130102f, 1e-3f);
    // The tag is still set, but a disabled camera does not count as the main one.
    cam.SetEnabled(false);
    EXPECT_EQ(rig.world.MainCamera(), nullptr);
}

TEST(Audio, MixerGroupsAndTheSilentOutput) {
    Testing::Rig rig;
    AudioOutput& out = rig.world.audio();
    out.AddGroup("Music");
    out.AddGroup("Sfx");
    // A group's parameter is its name followed by "Volume", and it starts at 0. The bare group
    // name and a parameter of a group that was not added are both refused below.
    EXPECT_EQ(out.GetFloat("MusicVolume"), 0.0f);
    EXPECT_TRUE(out.SetFloat("MusicVolume", -80));
    EXPECT_FALSE(out.SetFloat("Music", -10));
    EXPECT_FALSE(out.SetFloat("VoiceVolume", -10));
    EXPECT_EQ(out.GetFloat("VoiceVolume"), std::nullopt);

    GameObject& o = rig.world.CreateGameObject("Speaker");
    AudioSource& src = o.AddComponent<AudioSource>();
    src.clip = "lobby_theme";
    src.outputAudioMixerGroup = "Music";
    src.loop = true;
    src.volume = 0.5f;
    src.Play();
    EXPECT_TRUE(src.isPlaying());
    // A one-shot's own scale multiplies the source's volume: 0.5 * 0.5 = 0.25.
    src.PlayOneShot("click", 0.5f);
    src.mute = true;
    src.PlayOneShot("muted");
    o.SetActive(false);
    EXPECT_FALSE(src.isPlaying());
    src.Play(); // inactive: nothing
    // Two entries remain, the Play and the click: the muted one-shot and the Play on the inactive
    // object leave no record.
    ASSERT_EQ(out.played().size(), 2u);
    EXPECT_EQ(out.played()[0].clip, "lobby_theme");
    EXPECT_EQ(out.played()[0].group, "Music");
    EXPECT_EQ(out.played()[0].groupDecibels, -80);
    EXPECT_TRUE(out.played()[0].loop);
    EXPECT_EQ(out.played()[1].clip, "click");
    EXPECT_FLOAT_EQ(out.played()[1].volume, 0.25f);
    EXPECT_TRUE(out.played()[1].oneShot);
    // The source has loop set, yet its one-shot is recorded as not looping.
    EXPECT_FALSE(out.played()[1].loop);
}

} // namespace
} // namespace Halvrek::Engine
