// The tutorial locker over the tutorial director, and the pointing hand on a manual real-time clock.
#include "client/quests/ui/TutorialLockerUI.h"

#include "meta/model/MetaModelForward.h"
#include "meta/rules/settings/GameSettings.h"
#include "platform/engine/World.h"
#include "platform/tasks/Clocks.h"
#include "tests/client/quests/QuestsRig.h"

namespace Halvrek::Testing {
namespace {

namespace TD = Client::Tutorial;
namespace TS = SharedLogic::Tutorials;

// Knows no scenario: every code is answered with null.
struct NoScenarios final : TD::ILobbyTutorialScenarios {
    [[nodiscard]] std::shared_ptr<const TD::LobbyTutorialSettingsSO> TryGetLobbyTutorialSettings(const std::string&) const override {
        return nullptr;
    }
};
// Card grades are reported as not found, with the output argument left untouched, and both decks
// are empty.
struct NoConditions final : TD::ILobbyTutorialConditions {
    bool TryGetCardIsFirstGrade(const std::string&, bool&) const override { return false; }
    [[nodiscard]] std::vector<DeckEntry> PressPlayDeck() const override { return {}; }
    [[nodiscard]] std::vector<DeckEntry> FirstPresetDeck() const override { return {}; }
    [[nodiscard]] TD::BattleMode CurrentBattleVariantMode() const override { return TD::BattleMode::FlagCapture; }
};
struct NoUserInfo final : TD::IUserInfo {
    void CompleteTutorial() override {}
    [[nodiscard]] int32_t BattlesCount() const override { return 0; }
};

// Fixture with a director whose settings hold one uncompleted battle tutorial, "battle-first".
// That is what keeps the lockers locked at the start of a test.
class TutorialLockerUITest : public ::testing::Test {
protected:
    // The director is already constructed when this body runs, but the tutorial settings are
    // stored in the rig before Initialize is called, so the director starts up with them in place.
    TutorialLockerUITest() {
        TS::TutorialSettings tutorials;
        tutorials.IsEnabled = true;
        // Creates the empty list first; the arrow access below needs a value to be there.
        tutorials.BattleTutorials.emplace();
        TS::BattleTutorialSettings b;
        b.Code = "battle-first";
        tutorials.BattleTutorials->emplace_back(b);
        rig.settings.Tutorial = tutorials;
        rig.UseSeason({0});
        rig.Declare<Client::RewardForCompleteTutorialReceivedSignal>();
        director.Initialize();
        rig.Install();
    }
    // The lock type and both widgets are set before Setup, since the lock is already in effect
    // when this returns. Each locker gets a canvas group and a button whatever its type, so the
    // type alone decides which of them is changed.
    TD::LobbyTutorialLockerUI& Locker(TD::LobbyTutorialLockerUI::LockType type) {
        auto& object = world.CreateUIObject("Locked");
        auto& locker = object.AddComponent<TD::LobbyTutorialLockerUI>();
        locker._lockType = type;
        locker._canvasGroup = &object.AddComponent<::Halvrek::UI::CanvasGroup>();
        locker._button = &object.AddComponent<::Halvrek::UI::Button>();
        locker.Setup(director, rig.hub);
        return locker;
    }
    QuestsRig rig;
    Engine::World world{rig.loop};
    NoScenarios scenarios;
    NoConditions conditions;
    NoUserInfo userInfo;
    // Declared last because it is built from the members above it. The rig fills several of its
    // roles at once.
    TD::TutorialDirector director{rig.hub, rig, rig, scenarios, rig, rig.warPass, conditions, userInfo};
};

TEST_F(TutorialLockerUITest, ADisabledElementStaysHiddenUntilEnabledAfterTheBattleTutorials) {
    auto& locker = Locker(TD::LobbyTutorialLockerUI::LockType::Disable);
    EXPECT_TRUE(locker.IsLocked());
    EXPECT_FALSE(locker.gameObject().activeSelf());
    // Completing the one battle tutorial removes the reason for the lock, but this locker hides
    // its own object and that stays inactive. The lock is looked at again when the object is
    // switched on below, and this time it does not hide itself.
    director.CompleteBattle("battle-first");
    EXPECT_FALSE(locker.gameObject().activeSelf());  // nothing tells it until it is enabled again
    locker.gameObject().SetActive(true);
    EXPECT_FALSE(locker.IsLocked());
    EXPECT_TRUE(locker.gameObject().activeSelf());
}

TEST_F(TutorialLockerUITest, CanvasAndButtonLocks) {
    auto& canvas = Locker(TD::LobbyTutorialLockerUI::LockType::CanvasAlphaAndInteractable);
    EXPECT_EQ(canvas._canvasGroup->alpha, 0);
    EXPECT_FALSE(canvas._canvasGroup->interactable);
    auto& button = Locker(TD::LobbyTutorialLockerUI::LockType::ButtonInteractable);
    EXPECT_FALSE(button._button->interactable);
    // No battle is completed in this test. One signal releases both lockers, each undoing its own
    // kind of lock: alpha goes from 0 back to 1, and both widgets become interactable again.
    rig.hub.Fire(Client::RewardForCompleteTutorialReceivedSignal{});
    EXPECT_EQ(canvas._canvasGroup->alpha, 1);
    EXPECT_TRUE(canvas._canvasGroup->interactable);
    EXPECT_TRUE(button._button->interactable);
}

TEST(TutorialHandUITest, TheHandGlidesToTheEndAndStartsAgainAfterASecond) {
    Tasks::ManualRealtimeClock realtime;
    Tasks::ManualWallClock wall;
    Tasks::FrameLoop loop(realtime, wall);
    Engine::World world{loop};
    auto& hand = world.CreateUIObject("Hand").AddComponent<TD::TutorialHandUI>();
    hand.loop = &loop;
    // The width is set before Awake, and the speed limit is checked after it.
    hand.screenWidth = 900;
    hand.Awake();
    hand._handImageGO = &world.CreateUIObject("Picture");
    EXPECT_FLOAT_EQ(hand.maxSpeed, 200);
    // The real-time clock and the frame step advance together by 0.02 seconds, so 50 frames make
    // one second for the hand.
    auto frame = [&] {
        realtime.AdvanceSeconds(0.02);
        loop.RunFrame(0.02);
    };
    hand.Initialize({0, 0, 0}, {100, 0, 0});
    float furthest = 0;
    // Runs until the picture is hidden, which marks the arrival. The limit of 100 frames, or two
    // seconds, keeps a hand that never arrives from looping forever.
    for (int i = 0; i < 100 && hand._handImageGO->activeSelf(); ++i) {
        frame();
        // The largest x has to be remembered, because on arrival the hand is put back at the start
        // and its position then reads 0.
        furthest = std::max(furthest, hand.transform().position().x);
    }
    EXPECT_GT(furthest, 99.7f);
    EXPECT_FALSE(hand._handImageGO->activeSelf());  // back at the start, hidden for a second
    EXPECT_FLOAT_EQ(hand.transform().position().x, 0);
    // 45 frames are 0.9 seconds and the picture is still hidden; ten more make 1.1 seconds and it
    // is back. Both checks keep clear of the exact second, where rounding of the summed steps
    // could decide the result.
    for (int i = 0; i < 45; ++i) frame();
    EXPECT_FALSE(hand._handImageGO->activeSelf());
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_TRUE(hand._handImageGO->activeSelf());
    // Unlike the pause between two glides, which hides the picture alone, Disable ends the
    // movement and switches off the hand's own object.
    hand.Disable();
    EXPECT_FALSE(hand.IsMoving());
    EXPECT_FALSE(hand.gameObject().activeSelf());
}

TEST(TutorialHandUITest, PointsCloseTogetherBlinkEverySecond) {
    Tasks::ManualRealtimeClock realtime;
    Tasks::ManualWallClock wall;
    Tasks::FrameLoop loop(realtime, wall);
    Engine::World world{loop};
    auto& hand = world.CreateUIObject("Hand").AddComponent<TD::TutorialHandUI>();
    hand.loop = &loop;
    hand._handImageGO = &world.CreateUIObject("Picture");
    // The points are 0.1 apart, close enough to count as arrived, so the picture is hidden inside
    // Initialize before any frame has run.
    hand.Initialize({0, 0, 0}, {0.1f, 0, 0});
    EXPECT_FALSE(hand._handImageGO->activeSelf());  // at the end at once
    // Just past the one-second pause. The hand starts again, finds itself at the end once more and
    // hides within the same frame, yet it still counts as moving because the cycle goes on.
    realtime.AdvanceSeconds(1.01);
    loop.RunFrame(1.01);
    EXPECT_FALSE(hand._handImageGO->activeSelf());  // shown and at once hidden again
    EXPECT_TRUE(hand.IsMoving());
}

}  // namespace
}  // namespace Halvrek::Testing

namespace Halvrek::Testing {
namespace {

// The overlay's template carries the hand on its "_handMovement" object: the copy the lobby makes finds
// its own copy of the hand and a drag step sets it gliding from the element to the drop point.
TEST(TutorialHandUITest, TheLobbyOverlayFindsItsHandAndADragStepMovesIt) {
    Tasks::ManualRealtimeClock realtime;
    Tasks::ManualWallClock wall;
    Tasks::FrameLoop loop(realtime, wall);
    Engine::World world{loop};
    Engine::GameObject& overlay = world.CreateUIObject("TutorialLobbyPanel");
    // The template is inactive while it is put together, and its copy is switched on explicitly
    // after Instantiate.
    overlay.SetActive(false);
    // The children are attached before the overlay is copied, so that the copy receives its own
    // set of them.
    auto add = [&](const char* name) -> Engine::GameObject& {
        Engine::GameObject& child = world.CreateUIObject(name);
        child.transform().SetParent(&overlay.transform());
        return child;
    };
    add("_activeElementsRoot");
    add("_lockedElementsRoot");
    Engine::GameObject& handObject = add("_handMovement");
    auto& templateHand = handObject.AddComponent<TD::TutorialHandUI>();
    templateHand._handImageGO = &world.CreateUIObject("Picture");
    // The picture sits below the hand and is therefore copied along with it; the copied hand must
    // then refer to the new picture and not to the template's.
    templateHand._handImageGO->transform().SetParent(&handObject.transform());
    overlay.AddComponent<Client::Lobby::TutorialLobbyPanelViewUI>();

    Engine::GameObject& copy = world.Instantiate(overlay, nullptr);
    copy.SetActive(true);
    auto* view = copy.GetComponent<Client::Lobby::TutorialLobbyPanelViewUI>();
    ASSERT_NE(view, nullptr);
    view->Bind();
    // The view holds its hand under a more general type, so the cast gives null both when Bind
    // found nothing and when it found another kind of component.
    auto* hand = dynamic_cast<TD::TutorialHandUI*>(view->_handMovement);
    ASSERT_NE(hand, nullptr) << "the overlay's drag hand is found";
    EXPECT_NE(hand, &templateHand);
    EXPECT_EQ(&hand->gameObject().transform().parent()->gameObject(), &copy);
    ASSERT_NE(hand->_handImageGO, nullptr);
    EXPECT_NE(hand->_handImageGO, templateHand._handImageGO) << "the copy's own picture";

    Engine::GameObject& element = world.CreateUIObject("PlayButton");
    element.transform().SetPosition({10, 20, 0});
    Client::Lobby::StepItem drag;
    drag._actionType = Client::Lobby::StepItemActionType::Drag;
    drag._transform = &element.transform();
    drag._dragPosition = {300, 20, 0};
    // The glide's start is taken from the element's position and its end from the item's drop
    // point: from x 10 to x 300, with y the same.
    view->HighlightActiveItems({drag});
    EXPECT_TRUE(hand->IsMoving());
    EXPECT_EQ(hand->startPosition, (Mathf::Vector3{10, 20, 0}));
    EXPECT_EQ(hand->endPosition, (Mathf::Vector3{300, 20, 0}));
    // Five frames are 0.1 seconds, enough to leave x 10 but not a check of the speed. The test
    // gives this hand no loop of its own, so any movement shows that it runs on the world's.
    for (int i = 0; i < 5; ++i) {
        realtime.AdvanceSeconds(0.02);
        loop.RunFrame(0.02);
    }
    EXPECT_GT(hand->transform().position().x, 10.0f) << "it glides on the world's loop";
    view->HideHands();
    EXPECT_FALSE(hand->IsMoving());
    EXPECT_FALSE(hand->gameObject().activeSelf());
}

}  // namespace
}  // namespace Halvrek::Testing
