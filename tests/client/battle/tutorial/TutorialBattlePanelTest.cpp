// The tutorial panel: step messages with their overlays and prompt, the hand pictures and the tap.
#include <gtest/gtest.h>

#include "client/battle/tutorial/TutorialBattlePanel.h"
#include "client/battlefield/views/BattleSignals.h"
#include "platform/engine/World.h"

namespace Halvrek::Client::Battle::Testing {
namespace {

// Answers every lookup with null and counts it, so a press on a message can be checked without a
// battle running.
struct CountingSession final : IBattleSession {
    int lookups = 0;
    SimKit::SimulationSession* RunningSession() override {
        ++lookups;
        return nullptr;
    }
    void Step() override {}
    void ShutdownAll() override {}
};

struct TutorialPanel : ::testing::Test {
    TutorialPanel() {
        // The signals are declared before the mediator gets the hub.
        hub.DeclareSignal<ShowTutorialStepSignal>().OptionalSubscriber();
        hub.DeclareSignal<ShowTutorialHandFromUIToWorldSignal>().OptionalSubscriber();
        hub.DeclareSignal<ShowTutorialHandFromWorldToWorldSignal>().OptionalSubscriber();
        hub.DeclareSignal<ShowTutorialHandDefenseSignal>().OptionalSubscriber();
        hub.DeclareSignal<ShowTutorialHandTapSignal>().OptionalSubscriber();
        hub.DeclareSignal<HideTutorialHandSignal>().OptionalSubscriber();
        Engine::GameObject& root = world.CreateUIObject("TutorialPanel");
        panel = &root.AddComponent<Halvrek::UI::CanvasGroup>();
        view = &root.AddComponent<TutorialBattlePanelViewUI>();
        view->tweens = &tweens;
        view->session = &session;
        // Links are checked with EXPECT, because the ASSERT macros return from the function and
        // cannot be used in a constructor.
        EXPECT_TRUE(view->_canvasGroup.Set(*view, panel));
        // The order of these calls fixes the indices the tests use, in _stepMessages and in roots
        // alike: 0 is "Cards", 1 the first "Tap", 2 "Silent", 3 the second "Tap".
        Message("Cards", false, false, false, false);
        Message("Tap", true, false, true, false);
        Message("Silent", true, true, false, true);
        Message("Tap", false, false, false, false);  // shares a code: the last one decides
        view->_stepMessages[2]._useWorldPosition = true;
        view->_stepMessages[2]._worldPosition = {10, 0, 20};
        allFade = &Overlay("AllFade", view->_allScreenFadeGO);
        bottomFade = &Overlay("BottomFade", view->_bottomScreenFadeGO);
        prompt = &Group("Prompt", view->_tapToContinueCanvasGroup);
        promptHand = &Group("PromptHand", view->_tapToContinueHandCanvasGroup);
        defense = &Rect("Defense", view->_handDefense);
        tap = &Rect("TapHand", view->_handTap);
        // Doubling x and y but not z makes an adjusted position differ from the raw one: the world
        // point (10, 0, 20) of "Silent" must end at x = 20.
        view->screenPositionAdjuster = [](Mathf::Vector3 p) { return Mathf::Vector3{p.x * 2, p.y * 2, p.z}; };
        // This frame comes after the links and messages are in place and before the mediator is
        // initialised, so signals reach a view that has already started.
        loop.RunFrame(0.01);  // the view starts
        mediator = std::make_unique<TutorialBattlePanelMediatorUI>(*view, hub);
        mediator->Initialize();
    }
    Engine::GameObject& Child(const std::string& name) {
        Engine::GameObject& object = world.CreateUIObject(name);
        object.transform().SetParent(&view->transform());
        return object;
    }
    // Builds a root under the view with a text below it. The flags are, in order: wait for a tap,
    // hide the prompt, darken the whole screen, darken the bottom. The message is copied into the
    // view's list, so a test that wants to change it later must edit view->_stepMessages[i].
    void Message(const std::string& code, bool onTap, bool hideTapHand, bool fadeAll, bool fadeBottom) {
        TutorialBattlePanelViewUI::StepMessage message;
        message._code = code;
        Engine::GameObject& root = Child("Message" + code);
        roots.push_back(&root);
        EXPECT_TRUE(message._root.Set(*view, &root));
        Engine::GameObject& text = world.CreateUIObject("Text");
        text.transform().SetParent(&root.transform());
        EXPECT_TRUE(message._textTransform.Set(*view, dynamic_cast<Engine::RectTransform*>(&text.transform())));
        message._onTapEvent = onTap;
        message._hideTapHand = hideTapHand;
        message._fadeAllScreen = fadeAll;
        message._fadeBottomScreen = fadeBottom;
        view->_stepMessages.push_back(message);
    }
    // The overlay begins transparent and switched off, so an active or opaque overlay later on is
    // the work of a step. EXPECT is needed here too, since ASSERT cannot return from a function
    // that yields a reference.
    Engine::GameObject& Overlay(const std::string& name, UI::ViewLink<Engine::GameObject>& link) {
        Engine::GameObject& object = Child(name);
        object.AddComponent<Halvrek::UI::CanvasGroup>().alpha = 0;
        object.SetActive(false);
        EXPECT_TRUE(link.Set(*view, &object));
        return object;
    }
    Halvrek::UI::CanvasGroup& Group(const std::string& name, UI::ViewLink<Halvrek::UI::CanvasGroup>& link) {
        auto& group = Child(name).AddComponent<Halvrek::UI::CanvasGroup>();
        group.alpha = 0;
        EXPECT_TRUE(link.Set(*view, &group));
        return group;
    }
    Engine::RectTransform& Rect(const std::string& name, UI::ViewLink<Engine::RectTransform>& link) {
        Engine::GameObject& object = Child(name);
        object.SetActive(false);
        auto* rect = dynamic_cast<Engine::RectTransform*>(&object.transform());
        EXPECT_TRUE(link.Set(*view, rect));
        return *rect;
    }
    void RunFor(double seconds) {
        // Runs whole frames of 0.05 s, so 0.3 gives six frames and 0.07 is rounded up to two. The
        // small tolerance stops a sum that lands just below the target from adding one more frame.
        for (double t = 0; t < seconds - 1e-9; t += 0.05) loop.RunFrame(0.05);
    }
    static float Alpha(const Engine::GameObject& object) { return object.GetComponent<Halvrek::UI::CanvasGroup>()->alpha; }

    // Members are built in this order and destroyed in reverse. The loop comes first because the
    // hub, world and tweens are constructed on it, and the mediator comes last so that it goes
    // while the view and hub still exist.
    Tasks::FrameLoop loop;
    Signals::SignalHub hub{loop, "battle"};
    Engine::World world{loop};
    Engine::TweenManager tweens{loop};
    CountingSession session;
    TutorialBattlePanelViewUI* view = nullptr;
    Halvrek::UI::CanvasGroup *panel = nullptr, *prompt = nullptr, *promptHand = nullptr;
    Engine::GameObject *allFade = nullptr, *bottomFade = nullptr;
    Engine::RectTransform *defense = nullptr, *tap = nullptr;
    std::vector<Engine::GameObject*> roots;
    std::unique_ptr<TutorialBattlePanelMediatorUI> mediator;
};

TEST_F(TutorialPanel, StartsTransparentAndFadesInWithTheStep) {
    EXPECT_FLOAT_EQ(panel->alpha, 0);
    hub.Fire(ShowTutorialStepSignal{"Cards", true});
    EXPECT_TRUE(roots[0]->activeSelf());
    EXPECT_FALSE(roots[1]->activeSelf());
    EXPECT_FALSE(panel->interactable);
    // Five frames must leave the fade partway and 0.55 s must finish it, so a fade time outside
    // that span breaks this test.
    RunFor(0.25);
    EXPECT_GT(panel->alpha, 0);
    EXPECT_LT(panel->alpha, 1);
    RunFor(0.3);
    EXPECT_FLOAT_EQ(panel->alpha, 1);
}

TEST_F(TutorialPanel, MessagesSharingACodeLetTheLastDecide) {
    // Index 1 asks for a tap and the full-screen overlay, index 3 for neither. Both roots show,
    // but the flags of index 3 win.
    hub.Fire(ShowTutorialStepSignal{"Tap", true});
    EXPECT_TRUE(roots[1]->activeSelf());
    EXPECT_TRUE(roots[3]->activeSelf());
    // The last message of the code neither waits for a tap nor darkens the screen.
    EXPECT_FALSE(panel->interactable);
    EXPECT_FALSE(panel->blocksRaycasts);
    RunFor(0.6);
    EXPECT_FALSE(allFade->activeSelf());
}

TEST_F(TutorialPanel, TapMessageWithoutPromptCatchesTapsAndSitsOverItsPoint) {
    hub.Fire(ShowTutorialStepSignal{"Silent", true});
    EXPECT_TRUE(panel->interactable);
    EXPECT_TRUE(panel->blocksRaycasts);
    // No camera: the world point is taken as it is, then the effect layer adjusts it.
    const Mathf::Vector3 at = view->_stepMessages[2]._textTransform.Get(*view)->position();
    EXPECT_FLOAT_EQ(at.x, 20);
    EXPECT_FLOAT_EQ(at.y, 0);
    // Three seconds is well past the 1.75 s at which the blink test finds the hand fully visible,
    // so zero here means the prompt never began, not that it is still waiting.
    RunFor(3);
    EXPECT_FLOAT_EQ(prompt->alpha, 0);
    EXPECT_FLOAT_EQ(promptHand->alpha, 0);
    EXPECT_TRUE(bottomFade->activeSelf());
    EXPECT_FLOAT_EQ(Alpha(*bottomFade), 1);
    // A tap on the message asks for the running game.
    ASSERT_NE(roots[2]->GetComponent<Halvrek::UI::Button>(), nullptr);
    roots[2]->GetComponent<Halvrek::UI::Button>()->Press();
    EXPECT_EQ(session.lookups, 1);
}

TEST_F(TutorialPanel, PromptHandBlinksEveryTwoSeconds) {
    // Index 3 is the one to change, as the last message of the code decides, and its _hideTapHand
    // is false, so the prompt may appear.
    view->_stepMessages[3]._onTapEvent = true;  // the shared code now waits for a tap with a prompt
    hub.Fire(ShowTutorialStepSignal{"Tap", true});
    RunFor(1.45);
    EXPECT_FLOAT_EQ(promptHand->alpha, 0);
    EXPECT_GT(prompt->alpha, 0.5f);
    RunFor(0.3);  // 1.75 s: in and held
    EXPECT_FLOAT_EQ(promptHand->alpha, 1);
    RunFor(0.3);  // 2.05 s: out again
    EXPECT_FLOAT_EQ(promptHand->alpha, 0);
    // 3.65 s is two seconds after 1.65 s, a moment inside the first appearance. The hand may still
    // be fading in there, so the check is just for more than zero.
    RunFor(1.6);  // 3.65 s: the second round
    EXPECT_GT(promptHand->alpha, 0);
    // Hiding the step clears the prompt, its hand and the tap catching at once: no frame runs
    // before these checks. The panel's own alpha is checked later, after its fade.
    hub.Fire(ShowTutorialStepSignal{"Tap", false});
    EXPECT_FLOAT_EQ(promptHand->alpha, 0);
    EXPECT_FLOAT_EQ(prompt->alpha, 0);
    EXPECT_FALSE(panel->interactable);
    // Four seconds are two full rounds, so a blink that was still running would be back at the
    // point where the hand was visible above, and the zero would fail.
    RunFor(4);
    EXPECT_FLOAT_EQ(promptHand->alpha, 0);
    EXPECT_FLOAT_EQ(panel->alpha, 0);
    EXPECT_TRUE(roots[1]->activeSelf());  // messages keep their state
}

TEST_F(TutorialPanel, LaterOverlayFadeReplacesTheEarlierSwitchOff) {
    hub.Fire(ShowTutorialStepSignal{"Tap", true});  // last "Tap" message: no overlay
    view->_stepMessages[3]._fadeAllScreen = true;
    // No step has shown this overlay yet, so it is switched on by hand to give the "Cards" step
    // something to fade out.
    allFade->SetActive(true);
    view->_stepMessages[0]._fadeAllScreen = false;
    hub.Fire(ShowTutorialStepSignal{"Cards", true});  // fade out starts
    RunFor(0.1);
    hub.Fire(ShowTutorialStepSignal{"Tap", true});  // and is replaced by a fade in
    // One second is long enough for both fades to end. Had the earlier fade survived, its
    // switch-off at the end would leave the overlay inactive.
    RunFor(1);
    EXPECT_TRUE(allFade->activeSelf());
    EXPECT_FLOAT_EQ(Alpha(*allFade), 1);
}

TEST_F(TutorialPanel, UnknownCodeFadesInWithEveryMessageOff) {
    // A code that matches no message still counts as a step to show: the panel fades in fully,
    // with nothing in it.
    hub.Fire(ShowTutorialStepSignal{"Nope", true});
    for (Engine::GameObject* root : roots) EXPECT_FALSE(root->activeSelf());
    RunFor(0.6);
    EXPECT_FLOAT_EQ(panel->alpha, 1);
}

TEST_F(TutorialPanel, HandPicturesFollowTheSignals) {
    // The adjuster turns (3, 4, 5) into x = 6 and y = 8. The two hands have separate signals,
    // while a single hide signal switches both off.
    hub.Fire(ShowTutorialHandDefenseSignal{{3, 4, 5}});
    EXPECT_TRUE(defense->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(defense->position().x, 6);
    EXPECT_FLOAT_EQ(defense->position().y, 8);
    hub.Fire(ShowTutorialHandTapSignal{{1, 1, 0}});
    EXPECT_TRUE(tap->gameObject().activeSelf());
    hub.Fire(HideTutorialHandSignal{});
    EXPECT_FALSE(defense->gameObject().activeSelf());
    EXPECT_FALSE(tap->gameObject().activeSelf());
    mediator->Dispose();
}

}  // namespace
}  // namespace Halvrek::Client::Battle::Testing
