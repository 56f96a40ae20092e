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

}  // namespace
}  // namespace Halvrek::Client::Battle::Testing
