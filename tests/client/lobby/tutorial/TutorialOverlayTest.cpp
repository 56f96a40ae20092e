/*
 * Drives the tutorial overlay through the signal hub and checks what happens to the objects on the
 * screen. The rig builds the overlay's hierarchy by hand, binds the view and puts a mediator on
 * it; a test then fires start, highlight and finish signals and reads back visibility, alpha and
 * parents. Taps and clicks come back as signals too, which the rig counts. Signals must be
 * declared at the start of the set-up, before anything subscribes or the mediator is initialized.
 */
#include <gtest/gtest.h>

#include "client/lobby/tutorial/TutorialLobbyPanel.h"
#include "client/lobby/widgets/TemplateBinding.h"
#include "meta/model/MetaModelForward.h"
#include "meta/model/commands/CommandArguments.h"
#include "tests/client/lobby/LobbyDoubles.h"
#include "tests/client/lobby/LobbyRig.h"

namespace Halvrek::Client::Lobby::Testing {
namespace {

// A clickable that is not a Button, so a test can check that the overlay also listens through
// ISelectableExtension. The event is open to the test, which invokes it and counts its listeners.
struct Extension final : Engine::Cloneable<Extension>, ISelectableExtension {
    Halvrek::UI::UIEvent<> clicks;
    int AddClickListener(std::function<void()> f) override { return clicks.AddListener(std::move(f)); }
    void RemoveClickListener(int id) override { clicks.RemoveListener(id); }
};

// Members are destroyed in reverse order: the subscriptions and the mediator go first, then the
// conductor, and last the model and release that its services point to. Keep that order when
// adding fields.
struct OverlayRig : ::testing::Test, LobbyScope {
    HeldModel held;
    ScriptedRelease release;
    std::shared_ptr<LobbyConductorUI> conductor;
    Engine::GameObject* overlay = nullptr;
    Engine::GameObject* lobby = nullptr;
    std::unique_ptr<Lobby::TutorialLobbyPanelMediatorUI> panel;
    int taps = 0, clicks = 0;
    std::vector<Signals::SignalSubscription> keep;

    Engine::GameObject& Under(Engine::GameObject& parent, const std::string& name) {
        auto& child = rig.world.CreateUIObject(name);
        child.transform().SetParent(&parent.transform());
        return child;
    }
    void SetUp() override {
        Start<StartStepLobbyTutorialSignal, HighlightElementsLobbyTutorialSignal, FinishStepLobbyTutorialSignal,
              OnTapLobbyTutorialSignal, OnClickButtonLobbyTutorialSignal>();
        keep.push_back(Hub().Subscribe<OnTapLobbyTutorialSignal>(std::function<void()>([this] { ++taps; })));
        keep.push_back(Hub().Subscribe<OnClickButtonLobbyTutorialSignal>(std::function<void()>([this] { ++clicks; })));
        LobbyConductorServices s;
        s.metaModelDirector = &held;
        s.settingsProvider = &release;
        s.screens = &set.screens;
        // Built directly and not with OpenConductor, so no main panel is opened.
        conductor = std::make_shared<LobbyConductorUI>(*director, &sceneRoot.transform(), Hub(), breadcrumbs, rig.loop, s);
        overlay = &rig.world.CreateUIObject("TutorialLobbyPanel");
        overlay->AddComponent<Halvrek::UI::CanvasGroup>().alpha = 0;
        Under(*overlay, "_lockedElementsRoot");
        // The doubled scale makes a lifted element's scale correction visible: 1 / 2 gives the 0.5
        // checked later.
        Under(*overlay, "_activeElementsRoot").transform().SetLocalScale({2, 2, 1});
        Under(*overlay, "_fadeGO");
        auto& descriptions = Under(*overlay, "_stepDescriptionsRoot");
        // The child's name is the step name that a start signal carries.
        Under(descriptions, "collection_step");
        Under(descriptions, "play_step");
        Under(*overlay, "_handTap").SetActive(false);
        auto& view = overlay->AddComponent<TutorialLobbyPanelViewUI>();
        view.Bind();
        panel = std::make_unique<Lobby::TutorialLobbyPanelMediatorUI>(view, HubRef(), conductor);
        panel->Initialize();
        lobby = &rig.world.CreateUIObject("Lobby");
    }
    TutorialLobbyPanelViewUI& View() { return *overlay->GetComponent<TutorialLobbyPanelViewUI>(); }
    // The found object is dereferenced unchecked, so the name must exist under the overlay.
    [[nodiscard]] bool On(const char* name) const { return FindDescendant(overlay->transform(), name)->activeSelf(); }
};

TEST_F(OverlayRig, AStepShowsItsDescriptionAndLetsTouchesThroughWhenAsked) {
    Hub().Fire(StartStepLobbyTutorialSignal{"play_step", true, true, ""});
    EXPECT_TRUE(On("_fadeGO"));
    EXPECT_TRUE(On("play_step"));
    EXPECT_FALSE(On("collection_step"));
    EXPECT_FALSE(View()._canvasGroup->blocksRaycasts);
    // The description shows at once, but the alpha needs frames to reach 1.
    rig.Frames(5);
    EXPECT_NEAR(View()._canvasGroup->alpha, 1, 1e-3);
    Hub().Fire(FinishStepLobbyTutorialSignal{});
    EXPECT_TRUE(View()._canvasGroup->blocksRaycasts);
    rig.Frames(5);
    EXPECT_NEAR(View()._canvasGroup->alpha, 0, 1e-3);
    // An unknown step name still clears the last step's description and shows none in its place.
    Hub().Fire(StartStepLobbyTutorialSignal{"no_such_step", false, false, ""});
    EXPECT_FALSE(On("play_step"));
    EXPECT_FALSE(On("collection_step"));
    EXPECT_FALSE(On("_fadeGO"));
    View().OnTapPanel();
    EXPECT_EQ(taps, 1);
}

TEST_F(OverlayRig, AClickItemUsesAChildButtonAndIsRestoredWhereItWas) {
    auto& before = Under(*lobby, "Before");
    auto& element = Under(*lobby, "PlayArea");
    Under(*lobby, "After");
    // A position away from the origin, so that a shift caused by changing parents would show.
    element.transform().SetPosition({30, 40, 0});
    auto& button = Under(element, "PlayButton").AddComponent<Halvrek::UI::Button>();
    // The element itself has no button; the click has to be found on its child.
    Hub().Fire(HighlightElementsLobbyTutorialSignal{{StepItem{false, StepItemActionType::Click, &element.transform(), {}}}});
    EXPECT_NE(element.transform().parent(), &lobby->transform());
    EXPECT_EQ(element.transform().parent()->gameObject().name(), "ActiveItem");
    EXPECT_NEAR(element.transform().position().x, 30, 1e-4);  // kept its place on the screen
    EXPECT_FLOAT_EQ(element.transform().parent()->localScale().x, 0.5f);  // home scale 1 over the holder's 2
    EXPECT_TRUE(On("_handTap"));
    button.Press();
    EXPECT_EQ(clicks, 1);
    Hub().Fire(FinishStepLobbyTutorialSignal{});
    EXPECT_EQ(element.transform().parent(), &lobby->transform());
    // Index 1 is between Before and After. Simply appending the element would have left it at 2.
    EXPECT_EQ(element.transform().GetSiblingIndex(), 1u);
    EXPECT_EQ(before.transform().GetSiblingIndex(), 0u);
    EXPECT_NEAR(element.transform().position().x, 30, 1e-4);
    EXPECT_FALSE(On("_handTap"));
    button.Press();
    EXPECT_EQ(clicks, 1);  // no longer the tutorial's click
}

TEST_F(OverlayRig, ASelectableExtensionCountsAndAnElementLiftedTwiceEndsAtHome) {
    auto& element = Under(*lobby, "Chest");
    auto& extension = element.AddComponent<Extension>();
    Hub().Fire(HighlightElementsLobbyTutorialSignal{{StepItem{true, StepItemActionType::Click, &element.transform(), {}}}});
    // The element already sits in a holder when it is lifted again. Were that holder taken for its
    // home, the finish would not bring it back to the lobby.
    Hub().Fire(HighlightElementsLobbyTutorialSignal{{StepItem{false, StepItemActionType::Simple, &element.transform(), {}}}});
    extension.clicks.Invoke();
    // One invoke gives one click, so the second highlight neither dropped the first listener nor
    // doubled it.
    EXPECT_EQ(clicks, 1);
    Hub().Fire(FinishStepLobbyTutorialSignal{});
    EXPECT_EQ(element.transform().parent(), &lobby->transform());
    EXPECT_EQ(extension.clicks.GetListenerCount(), 0u);
    EXPECT_TRUE(View().activeItems.empty());
}

}  // namespace
}  // namespace Halvrek::Client::Lobby::Testing
