// Touches on a running battle through the real gesture library, touch input and the hand's touch
// adapter: a finger that lands on the HUD (found by the UI hit test of the world's canvases) moves no
// camera and starts no gesture, while one on the field drags the camera; a tapped card is played where
// the next real field touch lands.
#include <gtest/gtest.h>

// First: the rig's header means the engine's UI by UI::, which the client's UI namespace would hide.
#include "tests/client/battle/scene/BattleSceneRig.h"

#include "client/battle/input/FingerGestures.h"
#include "client/battle/input/TouchControl.h"
#include "client/battle/scene/installer/BattleScenePorts.h"
#include "client/battlefield/scene/BattlefieldStage.h"
#include "platform/engine/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasLayout.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client::Battle::Testing {
namespace {

struct RecordedCamera final : IBattleCamera {
    void SetDrag(Engine::Vector3 d) override {
        drag = drag + d;
        ++moves;
    }
    void SetZoom(float, Engine::Vector2) override { ++moves; }
    void ResetZoom() override {}
    void SetRotation(float) override { ++moves; }
    Engine::Vector3 drag;
    int moves = 0;
};

struct RecordedOrders final : ITouchOrders {
    bool HasOrder() const override { return false; }
    void Select(const std::shared_ptr<Troops::TroopData>&, bool) override { ++calls; }
    void SetOrder(const std::shared_ptr<Troops::TroopData>&, TypeAction, std::shared_ptr<IOrderFinger>) override { ++calls; }
    int calls = 0;
};

// Real fingers over the rig's battle: the engine's touches, the gesture library with the UI hit test,
// touch input and the adapter the hand takes it through (as the battle installer binds them).
struct RealTouch {
    explicit RealTouch(BattleScene& scene)
        : scene(scene),
          gestures(scene.loop, scene.world.input, [&world = scene.world](Engine::Vector2 at) { return ::Halvrek::UI::IsOverUI(world, at); }),
          troops(*scene.manager),
          ground(scene.field),
          touch(TouchControl::Services{scene.loop, scene.world.screen, gestures, troops, orders, camera, ground, 3, 4}),
          pointers(touch, scene.world.input) {
        touch.Initialize();
        hook = scene.loop.AddHook(Tasks::FrameStage::Update, [this] {
            gestures.Tick();
            touch.Tick();
        });
        scene.handController = std::make_unique<HandController>(HandController::Services{
            scene.hub, *scene.session, *scene.manager, scene.field, scene.cardFactory, pointers, scene.marks, scene.sceneUI, 1.5f, &pointers});
    }
    // One finger pressed at `from`, moved in steps to `to` over a few frames, then lifted.
    void Stroke(Engine::Vector2 from, Engine::Vector2 to, int steps = 6) {
        for (int i = 0; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            scene.world.input.touches = {Engine::Touch{7, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}, {}}};
            scene.Frame();
        }
        scene.world.input.touches.clear();
        scene.Frame();
    }
    BattleScene& scene;
    FingerGestures gestures;
    BattleManagerTouchTroops troops;
    BattleFieldTouchGround ground;
    RecordedOrders orders;
    RecordedCamera camera;
    TouchControl touch;
    TouchPointers pointers;
    Tasks::FrameHook hook;
};

// A HUD band over the bottom 200 rows of a 1000 x 1080 screen (one canvas unit is one pixel).
void BuildHud(Engine::World& world) {
    Engine::GameObject& canvas = world.CreateUIObject("HUD");
    canvas.AddComponent<::Halvrek::UI::CanvasScaler>().referenceResolution = {1000, 1080};
    canvas.AddComponent<::Halvrek::UI::Canvas>();
    Engine::GameObject& band = world.CreateUIObject("HandBand");
    band.transform().SetParent(&canvas.transform());
    auto& rect = static_cast<Engine::RectTransform&>(band.transform());
    rect.SetAnchoredPosition({0, -440});
    rect.sizeDelta = {1000, 200};
    band.AddComponent<::Halvrek::UI::Image>();
}

struct TouchOutcome {
    Engine::Vector3 hudDrag, fieldDrag;
    int hudMoves = 0, hudOrders = 0, fieldMoves = 0;
    bool overHud = false, overField = true;
    Mathf::Vector3 aimed;
    int cardsSent = 0;
    Engine::Vector3 dragWhileAiming;  // the camera stays while a card is aimed
    uint64_t checksum = 0;
};

TouchOutcome TouchABattle(BattleScene& scene) {
    TouchOutcome out;
    scene.world.screen.SetResolution(1000, 1080, true);
    BuildHud(scene.world);
    RealTouch real(scene);
    scene.hub.Fire(BattleSceneLoadedSignal{});
    EXPECT_TRUE(scene.session->Start());
    EXPECT_TRUE(scene.RunUntil([&] { return scene.manager->BattleState == Systems::BattleState::Running; }));
    scene.handController->Initialize(scene.handView, {4, false, true});
    EXPECT_TRUE(scene.RunUntil([&] { return !scene.timers.empty() && scene.timers.back() >= 4; }));
    out.overHud = ::Halvrek::UI::IsOverUI(scene.world, {500, 150});
    out.overField = ::Halvrek::UI::IsOverUI(scene.world, {500, 600});

    // A drag that starts on the HUD and leaves it: the HUD's, not the battlefield's.
    real.Stroke({500, 150}, {620, 650});
    out.hudDrag = real.camera.drag;
    out.hudMoves = real.camera.moves;
    out.hudOrders = real.orders.calls;
    // The same drag from the field moves the camera.
    real.Stroke({500, 600}, {620, 700});
    out.fieldDrag = real.camera.drag - out.hudDrag;
    out.fieldMoves = real.camera.moves - out.hudMoves;

    // Tap the first card, then touch the field: the card is aimed and played at that touch.
    if (scene.handController->VisibleSlots().empty()) return out;
    const HandSlotData& first = scene.handController->VisibleSlots()[0];
    const int32_t id = first.Indices.back();
    scene.handController->SelectSlot(id, 0, {first.CardCode, 0, first.CardCode == "fireball", 0, {}}, first.CardGrade);
    scene.handController->UnselectSlot(id);
    EXPECT_TRUE(real.touch.IsAwaitReserve);
    const Engine::Vector3 before = real.camera.drag;
    // A touch on the HUD while a card waits plays nothing.
    real.Stroke({300, 120}, {300, 120}, 2);
    EXPECT_EQ(scene.cardsSent, 0);
    EXPECT_TRUE(real.touch.IsAwaitReserve);
    real.Stroke({620, 600}, {620, 600}, 3);
    out.dragWhileAiming = real.camera.drag - before;
    EXPECT_FALSE(real.touch.IsAwaitReserve);
    out.aimed = scene.handController->LastTargetPosition();
    EXPECT_TRUE(scene.RunUntil([&] { return !scene.appliedCards.empty(); }, 30));
    out.cardsSent = scene.cardsSent;
    if (scene.Session() != nullptr) out.checksum = scene.Session()->VerifiedFrame().CalculateChecksum();
    return out;
}

TEST(BattleSceneTouchTest, AHudTouchMovesNoCameraAndATappedCardLandsWhereTheNextRealFieldTouchDoes) {
    BattleScene scene;
    const TouchOutcome out = TouchABattle(scene);
    EXPECT_TRUE(out.overHud);
    EXPECT_FALSE(out.overField);
    EXPECT_EQ(out.hudMoves, 0);
    EXPECT_EQ(out.hudOrders, 0);
    EXPECT_EQ(out.hudDrag, (Engine::Vector3{}));
    EXPECT_GT(out.fieldMoves, 0);
    EXPECT_GT(std::abs(out.fieldDrag.x) + std::abs(out.fieldDrag.z), 0.5f);
    EXPECT_EQ(out.dragWhileAiming, (Engine::Vector3{}));
    EXPECT_EQ(out.cardsSent, 1);
    Mathf::Vector3 ground;
    ASSERT_TRUE(scene.field.RaycastGroundScreen({620, 600, 0}, ground));
    bool onBorder = false;
    const Mathf::Vector3 expected = scene.field.ClampPoint(ground, onBorder);
    EXPECT_NEAR(out.aimed.x, expected.x, 1e-3f);
    EXPECT_NEAR(out.aimed.z, expected.z, 1e-3f);

    BattleScene again;
    EXPECT_EQ(TouchABattle(again).checksum, out.checksum);
}

// A card held by the mouse (the UI's pointer -1) or by a finger (the UI's pointer is its finger id) and
// let go on the field lands where it was let go, as the camera maps that point onto the ground.
TEST(BattleSceneTouchTest, ACardHeldByTheMouseOrAFingerLandsWhereItIsLetGo) {
    BattleScene scene;
    scene.world.screen.SetResolution(1000, 1080, true);
    RealTouch real(scene);
    scene.hub.Fire(BattleSceneLoadedSignal{});
    ASSERT_TRUE(scene.session->Start());
    ASSERT_TRUE(scene.RunUntil([&] { return scene.manager->BattleState == Systems::BattleState::Running; }));
    scene.handController->Initialize(scene.handView, {4, false, true});
    ASSERT_TRUE(scene.RunUntil([&] { return !scene.handController->VisibleSlots().empty(); }));
    struct Case {
        int pointer;  // the UI's pointer id
        Engine::Vector2 release;
    };
    const Case cases[] = {{Engine::InputState::MousePointerId, {300, 700}}, {Engine::InputState::MousePointerId, {700, 700}},
                          {Engine::InputState::MousePointerId, {500, 400}}, {7, {350, 800}}, {7, {650, 450}}};
    std::vector<float> xs;
    for (const Case& c : cases) {
        const HandSlotData& first = scene.handController->VisibleSlots()[0];
        const int32_t id = first.Indices.back();
        scene.handController->SelectSlot(id, c.pointer, {first.CardCode, 0, false, 0, {}}, first.CardGrade);
        // The pointer moves from the hand to the release point, the card following it.
        for (int i = 0; i <= 4; ++i) {
            const Engine::Vector2 at{500 + (c.release.x - 500) * i / 4.0f, 100 + (c.release.y - 100) * i / 4.0f};
            if (c.pointer == Engine::InputState::MousePointerId) scene.world.input.mousePosition = at;
            else scene.world.input.touches = {Engine::Touch{c.pointer, at, {}}};
            scene.handController->DragSlot(id);
        }
        Mathf::Vector3 ground;
        ASSERT_TRUE(scene.field.RaycastGroundScreen({c.release.x, c.release.y, 0}, ground));
        bool onBorder = false;
        const Mathf::Vector3 expected = scene.field.ClampPoint(ground, onBorder);
        EXPECT_NEAR(scene.handController->LastTargetPosition().x, expected.x, 1e-3f) << c.pointer << " " << c.release.x;
        EXPECT_NEAR(scene.handController->LastTargetPosition().z, expected.z, 1e-3f) << c.pointer << " " << c.release.y;
        xs.push_back(scene.handController->LastTargetPosition().x);
        scene.handController->UnselectSlot(id);
        scene.world.input.touches.clear();
        scene.Frame();
    }
    // Drops at different x land at different x.
    EXPECT_GT(std::abs(xs[0] - xs[1]), 1.0f);
}

// The overview camera of a 16:9 window: field points (the tutorial's drop target among them) are drawn
// above the hand strip, and the screen point where each is drawn maps back onto it.
TEST(BattlefieldStageTest, FieldPointsAreDrawnAboveTheHandStripAndTheirScreenPointsMapBackOntoThem) {
    Tasks::FrameLoop loop;
    Engine::World world{loop};
    world.screen.SetResolution(960, 540, false);
    const GroundBounds bounds{-12, 12, -30, 30};
    BuildNavMeshGround(world, nullptr, bounds);
    Engine::GameObject& object = world.CreateGameObject("Main Camera");
    object.tag = "MainCamera";
    auto& camera = object.AddComponent<Engine::Camera>();
    camera.fieldOfView = 50;
    const float share = HandStripShare(960, 540);
    EXPECT_NEAR(share, 0.25f, 1e-4f);
    EXPECT_NEAR(HandStripShare(540, 960), 0.25f * (540.0f / 960.0f) / (16.0f / 9.0f), 1e-4f);
    PlaceOverviewCamera(camera, bounds, 55, 0, share);
    const BattleField field(world, BattleField::Bounds{bounds.xMin, bounds.xMax, bounds.zMin, bounds.zMax});
    const Mathf::Vector3 points[] = {{0, 0, -10}, {-8, 0, -25}, {8, 0, -29}, {11, 0, 5}, {0, 0, 28}};
    for (const Mathf::Vector3& p : points) {
        const Mathf::Vector3 s = camera.WorldToScreenPoint(p);
        EXPECT_GE(s.y, 540 * share) << p.x << " " << p.z;
        EXPECT_LE(s.y, 540) << p.z;
        EXPECT_GE(s.x, 0) << p.x;
        EXPECT_LE(s.x, 960) << p.x;
        Mathf::Vector3 ground;
        ASSERT_TRUE(field.RaycastGroundScreen(s, ground)) << p.x << " " << p.z;
        EXPECT_NEAR(ground.x, p.x, 0.05f) << p.z;
        EXPECT_NEAR(ground.z, p.z, 0.05f) << p.x;
    }
    // The tutorial's drop target where it is drawn is within the hand's reach of it.
    Mathf::Vector3 ground;
    ASSERT_TRUE(field.RaycastGroundScreen(camera.WorldToScreenPoint({0, 0, -10}), ground));
    EXPECT_LT(Mathf::Vector3::Distance(ground, {0, 0, -10}), HandController::TutorialDropDistance);
}

}  // namespace
}  // namespace Halvrek::Client::Battle::Testing
