// The lobby 3D card viewer and the lobby camera's clip player.
#include <gtest/gtest.h>

#include "client/ui/lobby/Lobby3DModelViewer.h"
#include "client/shell/scenes/SceneHelpers.h"
#include "tests/client/ui/WidgetRig.h"

namespace Halvrek::Client::UI::Testing {
namespace {

namespace Viewer = Client::Lobby;

struct FixedLobby final : ILobbyConductorUI {
    void ClosePanel() override {}
    Halvrek::UI::Canvas* UIRootCanvas() const override { return canvas; }
    // Stays null until the fixture's SetUp creates the canvas, which happens before the director
    // receives this lobby.
    Halvrek::UI::Canvas* canvas = nullptr;
};

struct ViewerFixture : ::testing::Test {
    // Runs once, before the first test of the suite. The names registered here are the ones the
    // rig's entries refer to as "template:unit" and "template:stage".
    static void SetUpTestSuite() {
        Builders()["unit"] = [](Engine::GameObject& root) {
            auto& controller = root.AddComponent<Viewer::Lobby3DModelController>();
            auto& animated = root.world().CreateGameObject("Body");
            // The animator sits on a child, not on the model root, which is why the upgrade check
            // reaches it through GetChild(0).
            animated.transform().SetParent(&root.transform());
            controller._animators.emplace_back();
            controller._animators.back().Set(controller, &animated.AddComponent<Engine::Animator>());
        };
        Builders()["stage"] = [](Engine::GameObject& root) { root.AddComponent<Client::SceneFor3DModelController>(); };
    }
    void SetUp() override {
        shelf.Add("archer", Cards::Rarity::Rare, Cards::CardType::Swordsman, 1);
        shelf.Add("druid", Cards::Rarity::Common, Cards::CardType::Swordsman, 1, 3, Cards::Nation::Celt);
        // The starting angle of the archer; the first test expects it on showing and again after
        // the model moves aside.
        shelf.ViewOf("archer")._3DUnitAngle = 30;
        auto& world = rig.rig.world;
        auto& mainCameraObject = world.CreateGameObject("Main");
        // The director gets no pointer to this camera; the tag marks it as the main one. Showing a
        // model must disable it and hiding must enable it again.
        mainCameraObject.tag = "MainCamera";
        mainCamera = &mainCameraObject.AddComponent<Engine::Camera>();
        auto& viewerCamera = world.CreateGameObject("ViewerCamera");
        auto& camera = viewerCamera.AddComponent<Engine::Camera>();
        camera.orthographic = true;
        // Starts inactive so that the test can see the show signal switch it on.
        viewerCamera.SetActive(false);
        auto& modelRootObject = world.CreateGameObject("ModelRoot");
        auto& sceneRoot = world.CreateGameObject("SceneRoot");
        auto& upgrade = world.CreateGameObject("UpgradeFx");
        auto& animation = upgrade.AddComponent<Engine::Animation>();
        // The clip lasts half a second, which the first test outlasts with eight frames of 0.1.
        animation.clips = {{"upgrade", 0.5f}};
        upgrade.SetActive(false);
        auto& directorObject = world.CreateGameObject("Viewer");
        director = &directorObject.AddComponent<Viewer::Lobby3DModelViewerDirector>();
        director->_modelViewerCamera = &camera;
        director->_modelRootTransform = &modelRootObject.transform();
        director->_sceneRootTransform = &sceneRoot.transform();
        director->_modelRootGO = &modelRootObject;
        director->_upgradeAnimation = &animation;
        director->_endPosition = {5, 0, 0};
        director->_endUnitScale = 0.8f;
        lobby.canvas = &world.CreateUIObject("LobbyRoot").AddComponent<Halvrek::UI::Canvas>();
        // Starts in camera mode so that the overlay mode expected after hiding must come from a
        // real change.
        lobby.canvas->renderMode = Halvrek::UI::RenderMode::ScreenSpaceCamera;
        hub.DeclareSignal<Viewer::ShowCard3DModelSignal>();
        hub.DeclareSignal<Viewer::HideCard3DModelSignal>();
        hub.DeclareSignal<Viewer::Show3DCardUpgradeSignal>();
        hub.DeclareSignal<Viewer::ShowPerkUpgradeSignal>();
        hub.DeclareSignal<Viewer::Change3DModelPositionSignal>();
        // Hands over addresses of fixture members, after the signals are declared and the
        // director's fields are filled in.
        director->Inject({&hub, &lobby, &rig.provider, &lookup, &tweens});
        rig.rig.Frame();
    }
    // The model turns against CurrentAngle and the engine reports Euler angles from 0 to 360, so
    // an angle of 33 reads here as 327.
    [[nodiscard]] float ModelTurn() const { return director->_modelRootTransform.Get()->localEulerAngles().y; }

    // There is a stage for Rome but none for Celt; the missing-stage test depends on that gap.
    WidgetRig rig{{{"LobbyModel/archer", "archer.tpl", {}, "template:unit"},
                   {"LobbyModel/druid", "druid.tpl", {}, "template:unit"},
                   {"LobbyModel/3DScene/Rome", "rome.tpl", {}, "template:stage"}}};
    CardShelf shelf;
    struct Lookup final : ICardsLookup {
        explicit Lookup(CardShelf& s) : shelf(&s) {}
        // The out pointer is written even on a miss, when it becomes null and the result is false.
        bool TryGetCard(const std::string& code, Cards::Card*& card) override { return (card = shelf->Find(code)) != nullptr; }
        bool TryGetCardPrototype(const std::string& code, const Cards::CardPrototype*& p) override { return (p = shelf->Find(code)) != nullptr; }
        CardShelf* shelf;
    } lookup{shelf};
    // Takes the rig's loop, so it must be declared after the rig: members are built in declaration
    // order. The same holds for the tweens, and for the lookup, which needs the shelf.
    Signals::SignalHub hub{rig.rig.loop, "lobby"};
    FixedLobby lobby;
    Engine::TweenManager tweens{rig.rig.loop};
    // These two point at components that live in the rig's world and are filled in by SetUp; the
    // fixture does not own them.
    Engine::Camera* mainCamera = nullptr;
    Viewer::Lobby3DModelViewerDirector* director = nullptr;
};

TEST_F(ViewerFixture, ShowTurnMoveAsideAndHide) {
    // No frame runs before the checks below, so the model and stage must already be in place when
    // Fire returns.
    hub.Fire(Viewer::ShowCard3DModelSignal{"archer", Cards::Nation::Rome});
    EXPECT_FALSE(mainCamera->enabled());
    ASSERT_NE(director->ModelGO(), nullptr);
    ASSERT_NE(director->SceneGO(), nullptr);
    EXPECT_TRUE(director->_modelViewerCamera.Get()->gameObject().activeSelf());
    EXPECT_TRUE(director->CanRotate());
    EXPECT_FLOAT_EQ(director->CurrentAngle(), 30);

    rig.rig.world.input.pointerHeld = true;
    rig.rig.world.input.axes["Mouse X"] = 0.2f;
    rig.rig.Frame(0.1); // 0.1 x (0.2 x 1.5 x 100) = 3 degrees
    EXPECT_NEAR(director->CurrentAngle(), 33, 1e-4);
    EXPECT_NEAR(ModelTurn(), 360 - 33, 1e-3);

    // Moving aside blocks rotation and drops the 3 dragged degrees at once, taking the angle from
    // 33 back to 30. The pointer stays held on purpose, to prove that dragging has no effect
    // there.
    hub.Fire(Viewer::Change3DModelPositionSignal{true});
    EXPECT_FALSE(director->CanRotate());
    EXPECT_FLOAT_EQ(director->CurrentAngle(), 30);
    // Half a second is enough to finish the move; position 5 and scale 0.8 are the end values
    // given to the director in SetUp.
    rig.rig.Frames(5, 0.1);
    EXPECT_NEAR(ModelTurn(), 360 - 50, 1e-2); // 20 degrees further while aside
    EXPECT_NEAR(director->_modelRootGO.Get()->transform().localPosition().x, 5, 1e-4);
    EXPECT_NEAR(director->_modelRootTransform.Get()->localScale().x, 0.8f, 1e-4);
    rig.rig.Frames(2, 0.1); // dragging aside turns nothing
    EXPECT_NEAR(ModelTurn(), 360 - 50, 1e-2);

    // Released before the model returns, since a held pointer could add another 3 degrees in the
    // same frame and spoil the expected 330.
    rig.rig.world.input.pointerHeld = false;
    hub.Fire(Viewer::Change3DModelPositionSignal{false});
    rig.rig.Frame(0.1);
    EXPECT_NEAR(ModelTurn(), 360 - 30, 1e-3);

    hub.Fire(Viewer::Show3DCardUpgradeSignal{});
    EXPECT_TRUE(director->UpgradeRunning());
    auto* animator = director->ModelGO()->transform().GetChild(0)->gameObject().GetComponent<Engine::Animator>();
    EXPECT_EQ(animator->currentState(), "Upgrade");
    EXPECT_TRUE(director->_upgradeAnimation.Get()->gameObject().activeSelf());
    // Eight frames make 0.8 seconds, past the 0.5 second clip, so the upgrade must have ended and
    // its effect object must be off again.
    rig.rig.Frames(8, 0.1);
    EXPECT_FALSE(director->UpgradeRunning());
    EXPECT_FALSE(director->_upgradeAnimation.Get()->gameObject().activeSelf());

    // Hiding has to undo the show: the main camera is back, the model reference is cleared and the
    // root is inactive.
    hub.Fire(Viewer::HideCard3DModelSignal{});
    EXPECT_TRUE(mainCamera->enabled());
    EXPECT_EQ(lobby.canvas->renderMode, Halvrek::UI::RenderMode::ScreenSpaceOverlay);
    EXPECT_EQ(director->ModelGO(), nullptr);
    EXPECT_FALSE(director->_modelRootGO.Get()->activeSelf());
    EXPECT_FALSE(director->CanRotate());
}

TEST_F(ViewerFixture, AMissingStageLeavesOnlyTheModelAndTheCameraSizeFollowsTheAspect) {
    // The druid has a model entry, but Celt has no stage entry, so loading half succeeds and the
    // model must still appear.
    hub.Fire(Viewer::ShowCard3DModelSignal{"druid", Cards::Nation::Celt});
    EXPECT_NE(director->ModelGO(), nullptr);
    EXPECT_EQ(director->SceneGO(), nullptr);
    hub.Fire(Viewer::ShowPerkUpgradeSignal{}); // no stage: nothing to animate
    auto* camera = director->_modelViewerCamera.Get();
    const struct {
        int width, height;
        float size;
    } screens[] = {{1333, 1000, 15 * (1624.0f / 750.0f) / 1.333f}, {1750, 1000, 15}, {2200, 1000, 15}, {1000, 1000, 15 * (1624.0f / 750.0f)}};
    for (const auto& s : screens) {
        rig.rig.world.screen.width = s.width;
        rig.rig.world.screen.height = s.height;
        director->SetupCameraSize();
        EXPECT_NEAR(camera->orthographicSize, s.size, 1e-3) << s.width;
    }
}

TEST(LobbyCameraDirector, PlaysItsClipOnceAndSwitchesItOff) {
    Client::Testing::LoopRig rig;
    auto& object = rig.world.CreateGameObject("LobbyCamera");
    auto& animation = object.AddComponent<Engine::Animation>();
    // The test plays the second clip, so a director that ignored the name and took the first would
    // fail.
    animation.clips = {{"intro", 0.3f}, {"outro", 0.2f}};
    // A looping animation never ends by itself, so the director has to stop it after one pass.
    animation.wrapMode = Engine::WrapMode::Loop;
    animation.SetEnabled(false);
    auto& director = object.AddComponent<Halvrek::Lobby::LobbyCameraDirector>();
    director._animation = &animation;
    director.PlayAnimation("outro");
    EXPECT_TRUE(animation.enabled());
    EXPECT_EQ(animation.playingClip(), "outro");
    EXPECT_TRUE(director.Running());
    // 0.4 seconds is twice the length of the 0.2 second clip, so the director must have finished
    // and disabled the animation.
    rig.Frames(4, 0.1);
    EXPECT_FALSE(director.Running());
    EXPECT_FALSE(animation.enabled());
}

} // namespace
} // namespace Halvrek::Client::UI::Testing
