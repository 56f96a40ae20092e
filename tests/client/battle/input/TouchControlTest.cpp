// Touch input: squad gestures, camera gestures, the screen's edge band and the hand's await mode.
#include <gtest/gtest.h>

#include "client/battle/input/TouchControl.h"
#include "tests/client/shell/assets/ContentFixture.h"

namespace Halvrek::Client::Battle::Testing {
namespace {

using Lines = std::vector<std::string>;

// Drives a TouchControl with hand-made fingers and checks what it sends to the troops, the orders
// and the camera. TouchRig changes a shared finger and passes it to the subscribed handlers; its
// Frame then advances the loop, ticks the control and retires lifted fingers. Field answers ground
// and squad queries from fixed geometry and records the calls it receives, mostly as text lines
// whose order the tests compare. Time passes only through Frame, so each test decides how long a
// touch has lasted.
struct Gestures final : IFingerGestures {
    std::vector<FingerRef> GetFingers() const override { return fingers; }
    // Anything but exactly two fingers gives an empty list, so one finger or three never look like
    // a pair.
    std::vector<FingerRef> GetTwoFingers() const override { return fingers.size() == 2 ? fingers : std::vector<FingerRef>{}; }
    // Returns the ratio chosen by the test whatever the fingers do, so a pinch needs no finger
    // movement; the sensitivity is checked on the way.
    float GetPinchRatio(const std::vector<FingerRef>&, float sensitivity) const override {
        EXPECT_FLOAT_EQ(sensitivity, -0.15f);
        return pinch;
    }
    std::shared_ptr<void> OnFingerDown(Handler h) override { return Keep(down, std::move(h)); }
    std::shared_ptr<void> OnFingerSet(Handler h) override { return Keep(set, std::move(h)); }
    std::shared_ptr<void> OnFingerUp(Handler h) override { return Keep(up, std::move(h)); }
    std::shared_ptr<void> OnFingerTap(Handler h) override { return Keep(tap, std::move(h)); }
    // The caller owns the handler through the returned pointer and the list only watches it.
    // Dropping that pointer is what ends the subscription, so a caller that ignores it is never
    // called.
    std::shared_ptr<void> Keep(std::vector<std::weak_ptr<Handler>>& list, Handler h) {
        auto held = std::make_shared<Handler>(std::move(h));
        list.push_back(held);
        return held;
    }
    // A handler whose owner has gone fails to lock and is skipped; the locked copy keeps the
    // others alive during their call.
    static void Call(const std::vector<std::weak_ptr<Handler>>& list, const FingerRef& f) {
        for (const auto& w : list)
            if (auto h = w.lock()) (*h)(f);
    }
    std::vector<FingerRef> fingers;
    std::vector<std::weak_ptr<Handler>> down, set, up, tap;
    float pinch = 1;
};

struct TestTroopView final : Troops::ITroopView {
    Troops::TroopType GetTroopType() const override { return Troops::TroopType::Squad; }
    Mathf::Vector3 Position() const override { return {}; }
    bool IsVisible() const override { return true; }
    bool IsBerserk() const override { return false; }
    bool Exists() const override { return true; }
    SimKit::EntityHandle Entity() const override { return {}; }
    bool HasEntityBinding() const override { return false; }
};

struct Field final : ITouchTroops, ITouchOrders, ITouchGround, IBattleCamera {
    // Screen pixels map to the ground at a tenth.
    bool RaycastGroundScreen(Mathf::Vector3 s, Mathf::Vector3& p) const override {
        // Screen y becomes ground z: pixel (500, 500) lands on (50, 0, 50), where the own squad
        // stands.
        p = {s.x / 10, 0, s.y / 10};
        return true;
    }
    bool RaycastZeroPlaneScreen(Mathf::Vector3 s, Mathf::Vector3& p) const override { return RaycastGroundScreen(s, p); }
    // The own squad stands at (50, 0, 50) and the opponent at (80, 0, 50). A radius of 3 on the
    // ground is 30 pixels on the screen, so a touch at x 524 still hits the own squad.
    std::shared_ptr<Troops::TroopData> GetTroopAtPoint(Mathf::Vector3 p, float radius, bool onlySquad, bool& isAlly) const override {
        EXPECT_TRUE(onlySquad);
        EXPECT_FLOAT_EQ(radius, 3);
        isAlly = false;
        // The comma expression sets the flag before the squad is returned; the other two results
        // leave it false.
        if (Mathf::Vector3::Distance(p, {50, 0, 50}) <= radius) return isAlly = true, own;
        if (Mathf::Vector3::Distance(p, {80, 0, 50}) <= radius) return enemy;
        return nullptr;
    }
    bool HasOrder() const override { return drawing; }
    void Select(const std::shared_ptr<Troops::TroopData>& t, bool status) override {
        calls.push_back("Select(" + t->code + "," + (status ? "1" : "0") + ")");
    }
    void SetOrder(const std::shared_ptr<Troops::TroopData>& t, TypeAction type, std::shared_ptr<IOrderFinger>) override {
        // Indexed by the enum's numeric value, so the names must stand in the order of TypeAction.
        static const char* names[] = {"Empty", "Tap", "TapAndDraw", "DoubleTap", "DoubleTapAndDraw"};
        calls.push_back(std::string("SetOrder(") + t->code + "," + names[static_cast<int>(type)] + ")");
    }
    // Adds up over calls, so a test reads the total movement and not the last step.
    void SetDrag(Engine::Vector3 d) override { drag = drag + d; }
    void SetZoom(float v, Engine::Vector2 c) override {
        zooms.push_back(v);
        centre = c;
    }
    void ResetZoom() override { calls.push_back("ResetZoom"); }
    void SetRotation(float v) override { rotations.push_back(v); }

    // Must stay above the two squads, whose initializers use it; members are built in the order of
    // declaration.
    TestTroopView view;
    std::shared_ptr<Troops::TroopData> own = std::make_shared<Troops::TroopData>(view, "legion", 0, 0, 1);
    std::shared_ptr<Troops::TroopData> enemy = std::make_shared<Troops::TroopData>(view, "raiders", 1, 0, 1);
    bool drawing = false;
    Lines calls;
    Engine::Vector3 drag;
    std::vector<float> zooms, rotations;
    Engine::Vector2 centre;
};

struct TouchRig : ::testing::Test {
    Client::Testing::LoopRig rig;
    Engine::ScreenState screen;  // 1920 x 1080: the edge band is 86.4 pixels
    Gestures gestures;
    Field field;
    // Declared last because it is built from the members above and must be destroyed before them.
    // The one field fills four of the services, one for each interface it implements.
    TouchControl touch{TouchControl::Services{rig.loop, screen, gestures, field, field, field, field, 3, 4}};

    void SetUp() override { touch.Initialize(); }
    // The order matters: the tick still sees this frame's deltas and any finger lifted since the
    // last frame. Only afterwards are the deltas cleared, so that a movement counts once, and the
    // lifted fingers dropped.
    void Frame(double seconds = 0.02) {
        rig.Frame(seconds);
        touch.Tick();
        for (auto& f : gestures.fingers) f->ScreenDelta = {};
        std::erase_if(gestures.fingers, [](const FingerRef& f) { return !f->Set; });
    }
    FingerRef Down(Engine::Vector2 at, bool overGui = false) {
        auto f = std::make_shared<TouchFinger>();
        f->Index = static_cast<int32_t>(gestures.fingers.size());
        f->StartScreenPosition = f->PreviousScreenPosition = f->ScreenPosition = at;
        f->StartedOverGui = f->IsOverGui = overGui;
        // Listed before the handlers run, so a handler that asks for the current fingers already
        // finds this one.
        gestures.fingers.push_back(f);
        Gestures::Call(gestures.down, f);
        return f;
    }
    // The delta is taken before the position is overwritten. It replaces the earlier delta, so two
    // moves without a Frame between them leave only the second.
    void Move(const FingerRef& f, Engine::Vector2 to) {
        f->PreviousScreenPosition = f->ScreenPosition;
        f->ScreenDelta = to - f->ScreenPosition;
        f->ScreenPosition = to;
        Gestures::Call(gestures.set, f);
    }
    void Hold(const FingerRef& f) {
        f->PreviousScreenPosition = f->ScreenPosition;
        Gestures::Call(gestures.set, f);
    }
    // Tap handlers run first, while the finger still counts as set; the up handlers then see it
    // cleared. The finger stays listed until the end of the next Frame.
    void Up(const FingerRef& f, bool tap) {
        if (tap) Gestures::Call(gestures.tap, f);
        f->Set = false;
        Gestures::Call(gestures.up, f);
    }
    // Takes two default frames, 0.02 s down and 0.02 s after the lift, so two taps in a row are
    // 0.02 s apart.
    void Tap(Engine::Vector2 at) {
        auto f = Down(at);
        Frame();
        Up(f, true);
        Frame();
    }
};

const Engine::Vector2 OwnSquad{500, 500};
const Engine::Vector2 EnemySquad{800, 500};

TEST_F(TouchRig, ATapOnAnOwnSquadOrdersOnlyAfterTheDoubleTapWindowOfGameTime) {
    rig.loop.SetTimeScale(2);
    Tap(OwnSquad);
    EXPECT_EQ(field.calls, (Lines{"Select(legion,1)"}));
    // Counted from the lift, 0.02 + 0.1 s of real time make 0.24 s at double speed. The next frame
    // adds 0.1 s and reaches 0.34 s, so the window must close between the two.
    Frame(0.1);  // 0.24 s of game time in all
    EXPECT_EQ(field.calls, (Lines{"Select(legion,1)"}));
    Frame(0.05);
    EXPECT_EQ(field.calls, (Lines{"Select(legion,1)", "SetOrder(legion,Tap)", "Select(legion,0)"}));
}

TEST_F(TouchRig, ASecondTapInsideTheWindowGivesOneDoubleTapAndNoTap) {
    Tap(OwnSquad);
    Tap(OwnSquad);
    // These 0.6 s outlast the window, so a single tap still pending would show up in the calls.
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(field.calls, (Lines{"Select(legion,1)", "SetOrder(legion,DoubleTap)", "Select(legion,0)"}));
}

TEST_F(TouchRig, ALiftWithoutTapOrDrawSendsNothingAndAHeldSecondTouchEndsAsDoubleTapAndDraw) {
    auto f = Down(OwnSquad);
    // Holding still for 0.4 s is neither a tap nor a draw, so the lift only removes the selection.
    for (int i = 0; i < 20; ++i) {
        Hold(f);
        Frame();
    }
    Up(f, false);
    Frame();
    EXPECT_EQ(field.calls, (Lines{"Select(legion,1)", "Select(legion,0)"}));
    field.calls.clear();

    Tap(OwnSquad);
    auto second = Down(OwnSquad);
    for (int i = 0; i < 20; ++i) {  // past the window: the pending tap gives way to the second touch
        // Runs from x 505 to 524, at most 2.4 from the squad on the ground, so the finger stays on
        // it while it draws.
        Move(second, {505.0f + static_cast<float>(i), 500});
        Frame();
    }
    Up(second, false);
    Frame();
    // The drag of the held second touch starts an arrow; the order manager ignores the gesture's end.
    EXPECT_EQ(field.calls, (Lines{"Select(legion,1)", "SetOrder(legion,TapAndDraw)", "SetOrder(legion,DoubleTapAndDraw)", "Select(legion,0)"}));
}

TEST_F(TouchRig, MovementStartsTheArrowOnlyAfterTheSwipeDelayOfRealTime) {
    auto f = Down(OwnSquad);
    Move(f, {510, 500});
    Frame(0.05);
    Move(f, {520, 500});
    Frame(0.04);  // 0.09 s
    EXPECT_EQ(field.calls, (Lines{"Select(legion,1)"}));
    Move(f, {530, 500});
    // Brings the touch to 0.11 s. The order was absent at 0.09 s and must now appear exactly once,
    // however many moves follow.
    Frame(0.02);
    Hold(f);  // still, already drawing
    Move(f, {540, 500});
    EXPECT_EQ(field.calls, (Lines{"Select(legion,1)", "SetOrder(legion,TapAndDraw)"}));
    EXPECT_EQ(field.drag, (Engine::Vector3{}));  // a touch on an own squad never drags the camera
}

TEST_F(TouchRig, ATouchOnAnOpponentSelectsNothingAndItsFingerDragsTheCamera) {
    auto f = Down(EnemySquad);
    Frame();
    Move(f, {900, 560});
    Frame();
    // Both moves together cover 20 by 12 on the ground, but the camera runs a frame behind: after
    // this frame only the first, 10 by 6, has arrived.
    Move(f, {1000, 620});
    Frame();
    EXPECT_TRUE(field.calls.empty());
    // The ground follows the finger: the camera moves against it, by the previous frames' movement.
    EXPECT_NEAR(field.drag.x, -10, 1e-4);
    EXPECT_NEAR(field.drag.z, -6, 1e-4);
}

TEST_F(TouchRig, FingersFromTheEdgeBandNeverMoveTheCamera) {
    auto edge = Down({1850, 500});  // 70 pixels from the right
    Frame();
    // Leaves the band at once, yet the finger stays barred: where it started decides, not where it
    // is.
    Move(edge, {1700, 500});
    Frame();
    Move(edge, {1500, 500});
    Frame();
    EXPECT_EQ(field.drag, (Engine::Vector3{}));
    Up(edge, false);
    Frame();

    auto a = Down({600, 600});
    auto b = Down({1000, 40});  // near the bottom
    // A change this large would be decided quickly with two valid fingers; one finger from the
    // band is enough to stop it.
    gestures.pinch = 0.5f;
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_TRUE(field.zooms.empty());
    EXPECT_TRUE(field.rotations.empty());
    (void)a;
}

TEST_F(TouchRig, APinchZoomsAtTheFingersMidpointAndItsEndResetsTheZoom) {
    auto a = Down({600, 500});
    auto b = Down({1000, 500});
    gestures.pinch = 0.94f;  // 0.06 a tick: undecided for three ticks
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_TRUE(field.zooms.empty());
    Frame();
    // Three ticks add up to 0.18 and the fourth to 0.24, where the zoom is decided. Only that
    // tick's 0.06 is sent; the undecided ones are not made up for.
    ASSERT_EQ(field.zooms.size(), 1u);
    EXPECT_NEAR(field.zooms[0], 0.06f, 1e-5);
    EXPECT_EQ(field.centre, (Engine::Vector2{800, 500}));
    EXPECT_EQ(touch.Camera2FingerStatus(), 0);
    Up(b, false);
    // The first frame still lists the lifted finger and the second sees one finger alone. The
    // reset must come once over both.
    Frame();
    Frame();
    EXPECT_EQ(touch.Camera2FingerStatus(), -1);
    EXPECT_EQ(std::count(field.calls.begin(), field.calls.end(), "ResetZoom"), 1);

    field.drawing = true;  // an order arrow is drawn: no pinch
    field.zooms.clear();
    auto c = Down({1000, 500});
    gestures.pinch = 0.5f;
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_TRUE(field.zooms.empty());
    (void)a, (void)c;
}

TEST_F(TouchRig, ATwistRotatesByTheWrappedAngleChange) {
    auto a = Down({800, 500});
    auto b = Down({800, 700});  // straight up: 0 degrees
    Frame();
    auto turn = [&](Engine::Vector2 to) {
        // Previous and current position are equal, so the finger shows no movement of its own. The
        // angle change can only come from what the control remembers of an earlier tick.
        b->PreviousScreenPosition = b->ScreenPosition = to;
        Frame();
    };
    turn({834.73f, 696.96f});  // 350 degrees: unwrapped, a large turn, so rotation is decided at once
    EXPECT_EQ(touch.Camera2FingerStatus(), 1);
    // From 350 to 10 degrees the plain difference is -340; adding a full turn gives 20. The way
    // back is +340 and wraps to -20.
    turn({765.27f, 696.96f});  // 10 degrees: across the boundary, 20 degrees
    ASSERT_FALSE(field.rotations.empty());
    EXPECT_NEAR(field.rotations.back(), 20, 1e-2);
    turn({834.73f, 696.96f});
    EXPECT_NEAR(field.rotations.back(), -20, 1e-2);
    (void)a;
}

TEST_F(TouchRig, AwaitReserveHandsEveryNoticeToTheHandAndStartsNoGesture) {
    Lines raised;
    touch.AwaitReserveFingerDown.AddListener([&] { raised.push_back("down"); });
    touch.AwaitReserveFingerSet.AddListener([&] { raised.push_back("set"); });
    touch.AwaitReserveFingerUp.AddListener([&] { raised.push_back("up"); });
    touch.IsAwaitReserve = true;
    auto f = Down(OwnSquad);
    Move(f, {520, 500});
    Frame();
    Up(f, false);
    Frame();
    auto overUI = Down({300, 300}, true);  // over the UI: no down notice
    Up(overUI, false);
    // The first finger gives down, set and up; the one that began over the UI adds only its up.
    EXPECT_EQ(raised, (Lines{"down", "set", "up", "up"}));
    EXPECT_TRUE(field.calls.empty());
    EXPECT_EQ(field.drag, (Engine::Vector3{}));
}

TEST(TouchGeometryTest, EdgeBandAnglesAndScreenPositions) {
    Client::Testing::LoopRig rig;
    Engine::ScreenState screen;
    Gestures gestures;
    Field field;
    // Never initialized: the geometry queries need no subscriptions and no tick.
    TouchControl touch{TouchControl::Services{rig.loop, screen, gestures, field, field, field, field, 3, 4}};
    struct EdgeCase {
        Engine::Vector2 point;
        bool onEdge;
    };
    // The band is 86.4 pixels on each side, so 86 lies inside it and 87 outside. The point (1833,
    // 993) is 87 pixels from both the right and the top and just misses the corner.
    for (const EdgeCase& c : {EdgeCase{{86, 500}, true}, EdgeCase{{87, 500}, false}, EdgeCase{{960, 1000}, true},
                              EdgeCase{{1840, 540}, true}, EdgeCase{{1833, 993}, false}, EdgeCase{{960, 540}, false}})
        EXPECT_EQ(touch.IsPointOnEdgeOfScreen(c.point), c.onEdge) << c.point.x << "," << c.point.y;
    EXPECT_FALSE(touch.TryTrimFingerByEdgeOfScreen(nullptr));
    EXPECT_FALSE(touch.TryTrimFingersByEdgeOfScreen({}));

    auto finger = [](Engine::Vector2 p) {
        auto f = std::make_shared<TouchFinger>();
        f->PreviousScreenPosition = f->ScreenPosition = p;
        return f;
    };
    struct AngleCase {
        Engine::Vector2 second;
        float angle;
    };
    // Zero points straight up and angles grow counterclockwise, so a second finger up and to the
    // right gives 315 and not 45.
    for (const AngleCase& c : {AngleCase{{0, 10}, 0}, AngleCase{{-10, 0}, 90}, AngleCase{{0, -10}, 180}, AngleCase{{10, 0}, 270},
                               AngleCase{{10, 10}, 315}})
        EXPECT_NEAR(TouchControl::GetAngleBetweenTwoFingers({finger({0, 0}), finger(c.second)}), c.angle, 1e-3);
    EXPECT_FLOAT_EQ(TouchControl::GetAngleBetweenTwoFingers({finger({0, 0})}), 0);

    gestures.fingers = {finger({5, 6})};
    gestures.fingers[0]->Index = 0;
    EXPECT_EQ(touch.GetScreenPosition(0), (Engine::Vector2{5, 6}));
    // An index without a finger gives the zero vector instead of failing.
    EXPECT_EQ(touch.GetScreenPosition(1), (Engine::Vector2{}));
}

}  // namespace
}  // namespace Halvrek::Client::Battle::Testing
