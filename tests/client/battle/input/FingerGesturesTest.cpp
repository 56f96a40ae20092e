// The gesture library over the engine's touches: notices, indexes, taps and the pinch ratio.
#include <gtest/gtest.h>

#include "client/battle/input/FingerGestures.h"
#include "tests/client/shell/assets/ContentFixture.h"

namespace Halvrek::Client::Battle::Testing {
namespace {

using Lines = std::vector<std::string>;

// Drives the gestures by hand: tests edit the touch list, run a frame and compare the notices
// recorded. Points with y above 1000 count as being over the interface.
struct GestureRig : ::testing::Test {
    Client::Testing::LoopRig rig;
    Engine::InputState input;
    FingerGestures gestures{rig.loop, input, [](Engine::Vector2 p) { return p.y > 1000; }};
    Lines notices;
    // Holds the subscriptions for the length of a test. Being declared last, they are released
    // before the gestures and the notices their callbacks write to.
    std::vector<std::shared_ptr<void>> handles;

    void SetUp() override {
        // Builds a callback that records the notice's name and the finger's index, such as
        // "down0".
        auto note = [this](const char* what) {
            return [this, what](const FingerRef& f) { notices.push_back(std::string(what) + std::to_string(f->Index)); };
        };
        handles = {gestures.OnFingerDown(note("down")), gestures.OnFingerSet(note("set")), gestures.OnFingerUp(note("up")),
                   gestures.OnFingerTap(note("tap"))};
    }
    // Time moves on first, then the gestures read the touches, so changes made beforehand are seen
    // in this frame.
    void Frame(double seconds = 0.05) {
        rig.Frame(seconds);
        gestures.Tick();
    }
    // A known id is moved and a new one is added. The touch then stays down over the following
    // frames until Lift removes it.
    void Touch(int id, Engine::Vector2 at) {
        for (auto& t : input.touches)
            if (t.fingerId == id) {
                t.position = at;
                return;
            }
        input.touches.push_back({id, at, {}});
    }
    void Lift(int id) { std::erase_if(input.touches, [id](const Engine::Touch& t) { return t.fingerId == id; }); }
};

TEST_F(GestureRig, AQuickStillPressIsATapReportedBeforeItsReleaseAndTheFingerStaysForThatFrame) {
    Touch(7, {500, 500});
    Frame();
    Frame();
    Lift(7);
    Frame();
    // Touch id 7 is reported as index 0. "set" comes in both frames of contact, the first
    // included, but not in the frame of the release.
    EXPECT_EQ(notices, (Lines{"down0", "set0", "set0", "tap0", "up0"}));
    ASSERT_EQ(gestures.GetFingers().size(), 1u);
    EXPECT_FALSE(gestures.GetFingers()[0]->Set);
    Frame();
    EXPECT_TRUE(gestures.GetFingers().empty());
}

TEST_F(GestureRig, ALongOrMovedPressIsNoTapAndPositionsAreTracked) {
    Touch(1, {100, 100});
    Frame();
    Touch(1, {160, 100});
    Frame();
    const FingerRef f = gestures.GetFingers()[0];
    EXPECT_EQ(f->PreviousScreenPosition, (Engine::Vector2{100, 100}));
    EXPECT_EQ(f->ScreenPosition, (Engine::Vector2{160, 100}));
    EXPECT_EQ(f->ScreenDelta, (Engine::Vector2{60, 0}));
    Lift(1);
    Frame();
    Touch(2, {100, 1050});  // over the interface
    Frame();
    EXPECT_TRUE(gestures.GetFingers().back()->StartedOverGui);
    // With the frame before, the press lasts 11 frames of 0.05 s, about 0.55 s, which is too long
    // for a tap.
    for (int i = 0; i < 10; ++i) Frame();
    Lift(2);
    Frame();
    // Both presses were given index 0, as the two "up0" notices show, so counting "tap0" covers
    // the moved press and the long one.
    EXPECT_EQ(std::count(notices.begin(), notices.end(), "tap0"), 0);
    EXPECT_EQ(std::count(notices.begin(), notices.end(), "up0"), 2);
}

TEST_F(GestureRig, SecondFingersTakeTheNextFreeIndexAndSpreadingLowersThePinchRatio) {
    Touch(4, {400, 500});
    Frame();
    Touch(9, {600, 500});
    Frame();
    ASSERT_EQ(gestures.GetTwoFingers().size(), 2u);
    EXPECT_EQ(gestures.GetTwoFingers()[1]->Index, 1);
    EXPECT_FLOAT_EQ(gestures.GetPinchRatio(gestures.GetTwoFingers(), -0.15f), 1.0f);
    Touch(4, {350, 500});
    Touch(9, {650, 500});
    Frame();
    // The ratio is the old distance over the new one: the fingers go from 200 to 300 apart, giving
    // about 0.67.
    EXPECT_FLOAT_EQ(gestures.GetPinchRatio(gestures.GetTwoFingers(), -0.15f), 200.0f / 300.0f);
    Lift(4);
    Frame();
    EXPECT_TRUE(gestures.GetTwoFingers().empty());  // the released one still listed, but only one touches
    Frame();
    Touch(5, {100, 100});
    Frame();
    EXPECT_EQ(gestures.GetFingers()[0]->Index, 0);  // the freed index is taken again
    input.axes["Mouse ScrollWheel"] = 1;
    // With no fingers the wheel stands in for the pinch: 1 + 1 * -0.15 = 0.85.
    EXPECT_FLOAT_EQ(gestures.GetPinchRatio({}, -0.15f), 0.85f);
}

}  // namespace
}  // namespace Halvrek::Client::Battle::Testing
