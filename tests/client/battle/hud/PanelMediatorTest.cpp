/*
 * Drives the panel's mediator end to end: each test scripts the fake battle, opens the panel,
 * fires hub signals or button actions, then reads the widgets and the fakes' recorded calls.
 * Signals travel from the hub through the mediator into the view, while clicks travel from the
 * mediator into the battle services. What the battle looks like at opening, such as its mode,
 * local team, battle count or emoji deck, is scripted before Open(). Frames advance a tenth of a
 * second by default, so frame counts stand for waiting times.
 */
#include <gtest/gtest.h>

#include "client/shell/util/LocalizationTable.h"
#include "tests/client/battle/hud/PanelRig.h"

namespace Halvrek::Client::Battle::Hud::Testing {
namespace {

struct PanelMediator : ::testing::Test, PanelRig {
    MainBattlePanelViewUI* view = nullptr;
    // Tests that end the mediator's life themselves reset this pointer, which is how TearDown
    // knows there is nothing left to dispose.
    std::unique_ptr<MainBattlePanelMediatorUI> mediator;
    // Builds the view first because the mediator holds on to it, then initializes before showing.
    // Fields of the scripted battle that describe the battle at opening must be set before this
    // call.
    void Open() {
        view = &MakePanelView();
        mediator = std::make_unique<MainBattlePanelMediatorUI>(*view, MainBattlePanelMediatorUI::Services{hub, battle, hand, flags});
        mediator->Initialize();
        mediator->Show();
    }
    void TearDown() override {
        if (mediator) mediator->Dispose();
        // The localization table is shared by the whole process, so text set by one test would
        // otherwise still be there in the next.
        LocalizationTable::Current().Clear();
    }
};

TEST_F(PanelMediator, TheSpeedButtonCyclesOneTwoThree) {
    Open();
    // Speed 3 wraps back to 1. The services only record the request and do not change their speed,
    // so each round sets the current speed by hand.
    for (const auto& [current, next] : {std::pair{1, 2}, std::pair{2, 3}, std::pair{3, 1}}) {
        battle.speed = current;
        mediator->ProceedMainPanelAction(BattleMainPanelButtonAction::SetBattleSpeed);
        EXPECT_EQ(battle.calls.back(), "speed " + std::to_string(next));
    }
}

// Of the three signals fired first, the second local one is dropped, which leaves two views: index
// 0 is the local player's and index 1 the opponent's.
TEST_F(PanelMediator, ALocalEmojiBlocksTheNextUntilItsViewGoesTheOpponentsAlwaysShow) {
    battle.emojiCodes = {"smile"};
    Open();
    const PlayerEmojiSignal mine{"smile", 0, 0}, theirs{"angry", 1, 0};
    hub.Fire(mine);
    hub.Fire(mine);
    hub.Fire(theirs);
    ASSERT_EQ(battle.emojis.size(), 2u);
    EXPECT_FALSE(view->HandView()->CanOpenEmojis);
    EXPECT_EQ(battle.emojis[1]->calls.front(), "enemy");
    // The rig never ends the animation by itself. Running the stored callback leads through hide
    // and dispose to the destroyed callback, and that is what lets emojis be opened again.
    battle.emojis[0]->onAnimated();  // hides and disposes the first one
    EXPECT_TRUE(view->HandView()->CanOpenEmojis);
    hub.Fire(mine);
    EXPECT_EQ(battle.emojis.size(), 3u);
    // The whole life of one view in order. The first view stays in the list after its disposal, so
    // its index still holds once a third is added.
    EXPECT_EQ(battle.emojis[0]->calls,
              (std::vector<std::string>{"mirrored", "appear 0", "animate 3", "hide", "dispose"}));
}

TEST_F(PanelMediator, ClickingAHandEmojiClosesTheFanAndSendsIt) {
    battle.emojiCodes = {"smile", "wave"};
    Open();
    EXPECT_TRUE(mediator->HasEmoji());
    ASSERT_TRUE(battle.handEmojis.count("wave"));
    // The stored function is what the mediator handed over for a click on this hand emoji, so
    // calling it is the click.
    battle.handEmojis["wave"]();
    EXPECT_EQ(battle.Count("emoji wave"), 1);
    // Stands for an emoji still on screen. The second click is then ignored, and the count stays
    // at one.
    view->HandView()->CanOpenEmojis = false;
    battle.handEmojis["wave"]();
    EXPECT_EQ(battle.Count("emoji wave"), 1);
}

// The mode has to be set before opening, since the counter is expected to be hidden as soon as the
// panel shows.
TEST_F(PanelMediator, EndlessDeckShowsNoBattleOverAndNoCardsLeft) {
    battle.setup->Mode = Systems::BattleMode::EndlessDeck;
    Open();
    auto* counter = view->_cardsLeftControllersUI[1].Get(*view);
    EXPECT_FALSE(counter->gameObject().activeSelf());
    hub.Fire(UpdateNumberOfRemainingCards{1, 4});
    EXPECT_EQ(counter->_cardsLeft._amountCardsLeftText.Get(*counter)->text, "");
    hub.Fire(FinishBattleSignal{});
    // Fifteen frames are 1.5 seconds, past the one-second wait before the overlay, so an overlay
    // that was merely late would be caught here.
    rig.Frames(15);
    EXPECT_FALSE(view->_battleOverCanvasGroup.Get(*view)->gameObject().activeSelf());
}

TEST_F(PanelMediator, OtherModesShowCardsLeftAndBattleOver) {
    Open();
    hub.Fire(UpdateNumberOfRemainingCards{1, 4});
    auto* counter = view->_cardsLeftControllersUI[1].Get(*view);
    EXPECT_EQ(counter->_cardsLeft._amountCardsLeftText.Get(*counter)->text, "4");
    hub.Fire(FinishBattleSignal{});
    // Eleven frames of 0.1 seconds are 1.1 seconds, just past the overlay's one-second wait.
    rig.Frames(11, 0.1);
    EXPECT_TRUE(view->_battleOverCanvasGroup.Get(*view)->gameObject().activeSelf());
}

// The left bar belongs to team 0 even when the local player is team 1, so points are routed by
// team number and not by who is local.
TEST_F(PanelMediator, TeamZeroPointsMoveTheLeftBarOnEitherSide) {
    battle.setup->LocalTeam = 1;
    Open();
    // The rig's target of 30.5 win points becomes a whole maximum of 30.
    EXPECT_EQ(view->LeftPoints().max, 30);
    hub.Fire(UpdatePointsSignal{0, 7});
    hub.Fire(UpdatePointsSignal{1, 2});
    EXPECT_FLOAT_EQ(view->LeftPoints().target, 7);
    EXPECT_FLOAT_EQ(view->RightPoints().target, 2);
}

TEST_F(PanelMediator, APlayerWithoutBattlesIsInvitedToAutoBattleAfterAMinute) {
    battle.battles = 0;
    Open();
    auto* tip = view->AutoBattleUI()->_clickAutoSoftTipTransform.Get(*view->AutoBattleUI());
    EXPECT_TRUE(view->AutoBattleUI()->IsBouncing());
    // 595 frames are 59.5 seconds, still too early for the tip; ten more make 60.5 and cross the
    // minute. The button bounces from the start, without this wait.
    rig.Frames(595);
    EXPECT_FALSE(tip->gameObject().activeSelf());
    rig.Frames(10);
    EXPECT_TRUE(tip->gameObject().activeSelf());
}

// The rig's default player has three battles behind them, so no tip is even scheduled.
TEST_F(PanelMediator, APlayerWithBattlesGetsNoInvitation) {
    Open();
    EXPECT_FALSE(view->AutoBattleUI()->HoldsClickAutoSoftTip());
}

// Mana reaches 10, falls to 9.5 and reaches 10 again, which makes two fills and two full sounds.
// The boost flag turns true with the second signal and stays true in the third, so its notice and
// its sound come once.
TEST_F(PanelMediator, ManaSoundsAndTheBoostNoticeOnce) {
    Open();
    hub.Fire(UpdateManaSignal{10, false});
    hub.Fire(UpdateManaSignal{9.5f, true});
    hub.Fire(UpdateManaSignal{10, true});
    EXPECT_EQ(battle.Count("mana full sound"), 2);
    EXPECT_EQ(battle.Count("boost"), 1);
    EXPECT_EQ(battle.Count("double mana sound"), 1);
}

// 100 of 180 seconds gone leaves 80, shown as 1 and 20. The later signals leave 10, 5 and, held at
// zero, 0 seconds, and the ten-second notice comes once among them.
TEST_F(PanelMediator, TheTimerCountsDownAndNoticesTenSecondsOnce) {
    Open();
    hub.Fire(UpdateSimulationTimerSignal{100, 180});
    EXPECT_EQ(view->_timerData._minutesText.Get(*view)->text, "1");
    EXPECT_EQ(view->_timerData._secondsText.Get(*view)->text, "20");
    hub.Fire(UpdateSimulationTimerSignal{170, 180});
    hub.Fire(UpdateSimulationTimerSignal{175, 180});
    hub.Fire(UpdateSimulationTimerSignal{200, 180});  // past the end: zero left
    EXPECT_EQ(view->_timerData._secondsText.Get(*view)->text, "00");
    EXPECT_EQ(battle.Count("10 seconds"), 1);
}

TEST_F(PanelMediator, AutoBattleStateAndSpeedNotices) {
    // The notice texts come from the localization table, so they must be in place before the
    // signals that show them.
    LocalizationTable::Current().SetText("Notification/AutoBattleActivated", "Auto on");
    LocalizationTable::Current().SetText("Notification/SpeedActivated", "speed");
    battle.pvp = false;
    Open();
    // Turning bot control on ends the button's bounce and brings out the speed button.
    hub.Fire(UpdateArmyBotControlSignal{true});
    EXPECT_FALSE(view->AutoBattleUI()->IsBouncing());
    EXPECT_TRUE(view->AutoBattleUI()->_battleSpeedButton.Get(*view->AutoBattleUI())->activeSelf());
    hub.Fire(UpdateBattleSpeedSignal{2});
    EXPECT_EQ(view->AutoBattleUI()->_battleSpeedText.Get(*view->AutoBattleUI())->text, "2x");
    // Once the battle has ended a speed change raises no notice, so the list below holds nothing
    // for speed 3.
    battle.ended = true;
    hub.Fire(UpdateBattleSpeedSignal{3});
    EXPECT_EQ(battle.calls, (std::vector<std::string>{"notice Auto on", "notice 2x speed"}));
}

// While a token can be bought, pressing auto battle only opens the hint. Buying closes the hint
// and sends the purchase, and when no purchase is on offer the same press activates auto battle
// directly.
TEST_F(PanelMediator, ATokenToBuyOpensThePurchaseHintInsteadOfActivating) {
    battle.canBuy = true;
    Open();
    auto* widget = view->AutoBattleUI();
    mediator->ProceedMainPanelAction(BattleMainPanelButtonAction::ArmyBotControl);
    EXPECT_TRUE(widget->_emptyCounterSoftTip.Get(*widget)->activeSelf());
    EXPECT_EQ(battle.Count("activate"), 0);
    mediator->ProceedMainPanelAction(BattleMainPanelButtonAction::BuyAutoBattle);
    EXPECT_FALSE(widget->_emptyCounterSoftTip.Get(*widget)->activeSelf());
    EXPECT_EQ(battle.Count("buy"), 1);
    battle.canBuy = false;
    mediator->ProceedMainPanelAction(BattleMainPanelButtonAction::ArmyBotControl);
    EXPECT_EQ(battle.Count("activate"), 1);
}

// Confirming does two things, closing the popup and sending the concession once.
TEST_F(PanelMediator, ConcedeClosesThePopupAndSends) {
    Open();
    mediator->ProceedMainPanelAction(BattleMainPanelButtonAction::OpenConcedePopup);
    EXPECT_TRUE(view->_concedePopupGO.Get(*view)->activeSelf());
    mediator->ProceedMainPanelAction(BattleMainPanelButtonAction::ConfirmConcede);
    EXPECT_FALSE(view->_concedePopupGO.Get(*view)->activeSelf());
    EXPECT_EQ(battle.Count("concede"), 1);
}

TEST_F(PanelMediator, SlotsReachTheHandAndDisposeEndsEverySubscription) {
    Open();
    hub.Fire(UpdateArmySlotsSignal{{ArmyViewSlot{1, "a", 0}, ArmyViewSlot{2, "b", 0}}});
    // The slots are followed by a shadow setup. With no emoji deck and a mode other than endless
    // it is recorded as a bare dash.
    EXPECT_EQ(hand.calls, (std::vector<std::string>{"initialize", "slots 2", "shadow -"}));
    // The view raises its card event, the mediator passes the index on, and the hand plays the
    // animation.
    view->ShowAppearCardAnimation(1);
    EXPECT_EQ(hand.calls.back(), "appear 1");
    mediator->Dispose();
    // Resetting after the disposal keeps TearDown from disposing a second time.
    mediator.reset();
    hub.Fire(UpdateArmySlotsSignal{});
    // Five seconds are left here, which would give the ten-second notice if the timer subscription
    // were still alive.
    hub.Fire(UpdateSimulationTimerSignal{175, 180});
    // The hand let go of the panel's view as the panel went, and heard nothing after.
    EXPECT_EQ(hand.calls, (std::vector<std::string>{"initialize", "slots 2", "shadow -", "appear 1", "release"}));
    EXPECT_EQ(battle.Count("10 seconds"), 0);
}

// The end of the battle releases the hand at once, long before the panel is disposed, while the
// hand's view stays in the scene with its last mana.
TEST_F(PanelMediator, AfterTheBattleEndsNoHandOrManaChangeReachesTheHand) {
    Open();
    hub.Fire(UpdateManaSignal{4, false});
    HandViewUI* handView = view->HandView();
    ASSERT_NE(handView, nullptr);
    const int32_t mana = handView->ManaInt();
    hub.Fire(FinishBattleSignal{});
    EXPECT_EQ(hand.calls, (std::vector<std::string>{"initialize", "release"}));
    // The simulation runs on after its end: its slot and mana changes are no longer shown.
    hub.Fire(UpdateArmySlotsSignal{{ArmyViewSlot{1, "a", 0}}});
    hub.Fire(UpdateManaSignal{1, false});
    EXPECT_EQ(hand.calls, (std::vector<std::string>{"initialize", "release"}));
    EXPECT_EQ(handView->ManaInt(), mana);
    // The panel's other signals still arrive.
    hub.Fire(UpdateSimulationTimerSignal{175, 180});
    EXPECT_EQ(battle.Count("10 seconds"), 1);
    mediator->Dispose();
    mediator.reset();
    // Disposal must notice that the battle's end already released the hand; a second release would
    // make this three calls.
    EXPECT_EQ(hand.calls.size(), 2u) << "released once";
}

// The signal's number names one side and the count goes to the other: a portal with 1 gives the
// player three, a tower with 0 gives the enemy one.
TEST_F(PanelMediator, ADestroyedBuildingFillsTheOtherSidesPopup) {
    Open();
    hub.Fire(OnBuildingDestroyedSignal{Troops::TroopType::Portal, 1});
    auto* popup = view->PopupPortalDisplayUI();
    EXPECT_EQ(popup->AmountDestroyedPortalsByPlayer(), 3);
    hub.Fire(OnBuildingDestroyedSignal{Troops::TroopType::Tower, 0});
    EXPECT_EQ(popup->AmountDestroyedPortalsByEnemy(), 1);
}

// A 40 by 20 indicator on a 1000 by 500 screen keeps its centre within 20 to 980 across and 10 to
// 490 up. The first banner is off screen, so its own position is clamped to 20, 490. The second
// banner is on screen, so the shield's 995, 5 is used instead and clamped to 980, 10.
TEST_F(PanelMediator, IndicatorsStayInsideTheScreen) {
    Open();
    rig.world.screen.width = 1000;
    rig.world.screen.height = 500;
    auto& object = rig.world.CreateUIObject("Indicator");
    auto* indicator = dynamic_cast<Engine::RectTransform*>(&object.transform());
    indicator->sizeDelta = {40, 20};
    struct Case {
        Mathf::Vector3 banner, shield, expected;
    };
    for (const Case c : {Case{{-300, 800, 0}, {0, 0, 0}, {20, 490, 0}}, Case{{500, 250, 0}, {995, 5, 0}, {980, 10, 0}}}) {
        mediator->UpdateIndicators({TroopIndicatorPair{c.banner, c.shield, indicator}});
        EXPECT_FLOAT_EQ(indicator->position().x, c.expected.x);
        EXPECT_FLOAT_EQ(indicator->position().y, c.expected.y);
    }
}

}  // namespace
}  // namespace Halvrek::Client::Battle::Hud::Testing
