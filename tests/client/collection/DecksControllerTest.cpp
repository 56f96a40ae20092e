// The deck strip over real decks changed only through the player decks service and its commands.
#include "client/collection/DecksController.h"

#include "client/shell/contracts/ClientSignals.h"
#include "tests/client/collection/CollectionViews.h"

namespace Halvrek::Testing {
namespace {

using Client::BattleMode;

// Runs the deck strip's controller over real decks and checks what the player sees and hears. The
// header and audio doubles record calls, and the fixture builds the strip's views by hand. A
// typical test stocks the decks, calls Open to create and show the controller, then Settle to let
// the fill finish. After that, deck changes made through the service reach the slots without
// another Show. Tests of the view alone skip Open.
class RecordingHeader final : public Col::IDeckHeaderUI {
public:
    void SetInteractButton(ButtonType type) override { interactable[static_cast<size_t>(type)] = true; }
    void SetNotInteractButton(ButtonType type) override { interactable[static_cast<size_t>(type)] = false; }
    std::array<bool, 3> interactable{false, false, false};
};

// Sounds are kept in one list in the order they were played. Add-card feedback is stored under a
// single word whatever its result, so a test can tell that it played but not for which result.
class RecordingAudio final : public Col::ICollectionAudio {
public:
    void PlayCollectionCardClick() override { played.push_back("click"); }
    void PlayCollectionCardDrag() override { played.push_back("drag"); }
    void PlayCollectionCardPut() override { played.push_back("put"); }
    void PlayCollectionAddCardFeedback(Client::AddCardResultType) override { played.push_back("feedback"); }
    std::vector<std::string> played;
};

// The strip is laid out on the screen: the deck area spans x -100..300, y 0..200; slot j of a deck
// spans x -50 + 100j .. 50 + 100j, y 50..150.
class DecksControllerTest : public ::testing::Test, public CollectionRig {
protected:
    DecksControllerTest() : CollectionRig(true), cardFactory(*this), drag(cardFactory, [](const std::string&) {}) {
        // The leading plus turns each captureless lambda into a plain function pointer. Without it
        // every lambda would have its own type and the braced list could not be deduced.
        for (auto* declare : {+[](Signals::SignalHub& h) { h.DeclareSignal<Col::NeedUpdateSoftTipsSignal>().OptionalSubscriber(); },
                              +[](Signals::SignalHub& h) { h.DeclareSignal<Col::OpenCardInfoSignal>().OptionalSubscriber(); },
                              +[](Signals::SignalHub& h) { h.DeclareSignal<Col::DeckCardSelectedSignal>().OptionalSubscriber(); },
                              +[](Signals::SignalHub& h) { h.DeclareSignal<Col::GetDeckPositionSignal>(); },
                              +[](Signals::SignalHub& h) { h.DeclareSignal<Col::GetDeckCardSignal>(); },
                              +[](Signals::SignalHub& h) { h.DeclareSignal<Col::LockDeckActionsSignal>(); }})
            declare(hub);
        // A deselection fires this signal too, so tapping one card twice gives two entries with
        // the same code.
        selections = hub.Subscribe<Col::DeckCardSelectedSignal>(std::function<void(const Col::DeckCardSelectedSignal&)>(
            [this](const Col::DeckCardSelectedSignal& s) { selected.push_back(s.Code); }));
        opened = hub.Subscribe<Col::OpenCardInfoSignal>(std::function<void(const Col::OpenCardInfoSignal&)>(
            [this](const Col::OpenCardInfoSignal& s) { openedCards.push_back(s.Card); }));

        Engine::GameObject& root = world.CreateUIObject("DecksList");
        auto& rect = static_cast<Engine::RectTransform&>(root.transform());
        rect.sizeDelta = {400, 200};
        rect.SetLocalPosition({100, 100, 0});
        list = &root.AddComponent<Col::DecksListViewUI>();
        list->SetTweenManager(tweens);
        // The bar's full height. The fill is this height times cost over maximum, so a cost of 9
        // out of 12 gives 90.
        list->_termometrHeight = 120;
        list->selectedCardRoot = &ChildObject(world, root.transform(), "raised").transform();
        list->thermometerGO = &ChildObject(world, root.transform(), "thermometer");
        list->thermometerClips = &list->thermometerGO->AddComponent<Col::ClipPlayer>();
        list->thermometerBar = &Child<UI::Image>(world, root.transform(), "bar");
        list->averageCostText = &Child<UI::Text>(world, root.transform(), "average");
        list->currentCostText = &Child<UI::Text>(world, root.transform(), "current");
        list->minCostText = &Child<UI::Text>(world, root.transform(), "min");
        list->maxCostText = &Child<UI::Text>(world, root.transform(), "max");
        list->Awake();
        const size_t deckCount = decks->CurrentDeckSet().Decks().size();
        // One more deck view is made than the player has decks, so the strip also has to cope with
        // a view that has no deck behind it. Views are added in deck order, so an index means the
        // same deck in both lists.
        for (size_t d = 0; d < deckCount + 1; ++d) {
            Engine::GameObject& deckObject = ChildObject(world, root.transform(), "deck" + std::to_string(d));
            auto& deck = deckObject.AddComponent<Col::DeckViewUI>();
            // The first entry, with its spacing of 10 by 5, is the one the tests expect for these
            // three-slot decks.
            deck._gridSettings = {{{1, 3}, {10, 5}}, {{4, 8}, {2, 2}}};
            for (int j = 0; j < 3; ++j) {
                Engine::GameObject& slotObject = ChildObject(world, deckObject.transform(), "slot" + std::to_string(j));
                auto& slotRect = static_cast<Engine::RectTransform&>(slotObject.transform());
                slotRect.sizeDelta = {100, 100};
                // The strip is centred on x 100, so the slot centres fall on x 0, 100 and 200. The
                // pointer positions in the drag and hit tests rely on this.
                slotRect.SetLocalPosition({100.0f * j - 100.0f, 0, 0});
                ChildObject(world, slotObject.transform(), "background");
                deck._slots.push_back(&slotObject.AddComponent<Col::DeckSlotViewUI>());
            }
            list->_decks.push_back(&deck);
        }
    }
    // The screen opens on the decks as they stand.
    void Open() {
        // The controller is made here and not in the constructor, so a test can first stock the
        // decks or attach a tab selector. Initialize comes before the first Show.
        controller = std::make_unique<Col::DecksController>(*list, cardFactory, *decks, drag, hub, audio, header);
        controller->Initialize();
        controller->Show();
    }
    // Frames until the running fill is done.
    void Settle() {
        // The limit of 20 frames keeps a fill that does not end from hanging the test. The extra
        // 0.6 s is longer than the 0.52 s the thermometer test allows for its bar to arrive.
        for (int i = 0; i < 20 && controller->IsFilling(); ++i) loop.RunFrame(0.02);
        RunFor(0.6f);
    }
    // Returns null for a slot without a card, which lets tests check for empty slots. The deck
    // index is not checked, so it must be below the number of deck views.
    [[nodiscard]] Col::DeckCardUI* SlotCard(size_t deck, int32_t slot) const {
        Col::DeckCardUI* card = nullptr;
        return list->_decks[deck]->TryGetCardView(slot, card) ? card : nullptr;
    }
    // A press and release with no drag between them, which the controller takes as a selection.
    void Tap(Col::DeckCardUI* card) {
        card->OnPointerDownHandler();
        card->OnPointerUpHandler();
    }

    LiveCardFactory cardFactory;
    Col::DragController drag;
    RecordingHeader header;
    RecordingAudio audio;
    Col::DecksListViewUI* list = nullptr;
    std::unique_ptr<Col::DecksController> controller;
    std::vector<std::string> selected;
    std::vector<Cards::Card*> openedCards;
    Signals::SignalSubscription selections, opened;
};

TEST_F(DecksControllerTest, ShowFillsEverySlotOneAFrameAndAReopenOnlyRefreshes) {
    decks->AddCardIntoCurrentDeck("archer", 2, "");
    decks->AddCardIntoCurrentDeck("horse", 1, "");
    Open();
    EXPECT_TRUE(controller->IsFilling());
    EXPECT_EQ(cardFactory.created, 1) << "the first slot is made at once, then one a frame";
    // One more frame makes exactly one more card, which tells a spread-out fill from one that does
    // everything at once.
    loop.RunFrame(0.02);
    EXPECT_EQ(cardFactory.created, 2);
    Settle();
    EXPECT_FALSE(controller->IsFilling());
    ASSERT_NE(SlotCard(0, 0), nullptr);
    EXPECT_EQ(SlotCard(0, 0)->Code(), "archer");
    EXPECT_EQ(SlotCard(0, 0)->smallCopiesText->text, "<size=20>x</size>2");
    EXPECT_EQ(SlotCard(0, 1)->Code(), "horse");
    EXPECT_EQ(SlotCard(0, 2), nullptr);
    EXPECT_EQ(list->_decks[0]->gridSpacing, (Engine::Vector2{10, 5}));
    EXPECT_TRUE(list->_decks[0]->gameObject().activeSelf());
    EXPECT_FALSE(list->_decks[1]->gameObject().activeSelf());
    // Two archers at 3 each and one horse at 4 make 10. The average counts copies and not slots:
    // 10 / 3 is shown as 3.3.
    EXPECT_EQ(list->currentCostText->text, "10");
    EXPECT_EQ(list->averageCostText->text, "3.3");
    EXPECT_EQ(controller->PreviousCost(), 10);
    EXPECT_TRUE(header.interactable[0]);
    EXPECT_TRUE(header.interactable[2]);
    // The count is kept so that the second Show can be compared with it. Any view made anew on
    // reopening would raise it.
    const int made = cardFactory.created;

    controller->Show();
    Settle();
    EXPECT_EQ(cardFactory.created, made) << "held views are only refreshed";
}

TEST_F(DecksControllerTest, SwitchingBattleModeClearsTheOldViewsAndFillsTheNewMode) {
    decks->AddCardIntoCurrentDeck("archer", 1, "");
    Open();
    Settle();
    // The view is remembered before the switch, because its slot no longer leads to it afterwards.
    // It is checked before another frame runs, so clearing must not wait for the new fill.
    Col::DeckCardUI* old = SlotCard(0, 0);
    ASSERT_NE(old, nullptr);
    decks->CurrentBattleMode = BattleMode::EndlessDeck;
    controller->Show();
    EXPECT_TRUE(old->gameObject().IsDestroyed());
    Settle();
    EXPECT_EQ(SlotCard(0, 0), nullptr) << "the endless decks are empty";
    EXPECT_FALSE(list->thermometerGO->activeSelf());
    EXPECT_EQ(list->averageCostText->text, "-");
    EXPECT_FALSE(header.interactable[0]) << "an empty deck cannot be copied or cleared";
    EXPECT_FALSE(header.interactable[2]);

    // No Show and no frame follow this change, so the open strip has to answer the service
    // directly. Two knights at 5 each give an average of 5.0.
    decks->AddCardIntoCurrentDeck("knight", 2, "");
    EXPECT_EQ(SlotCard(0, 0)->Code(), "knight");
    EXPECT_EQ(list->averageCostText->text, "5.0") << "the average still shows without the thermometer";
}

TEST_F(DecksControllerTest, ThermometerClipsAtTheLimitsOfTheCost) {
    struct Case {
        int32_t from, to;
        const char* clip;
        bool maxShownAtOnce;
    };
    list->thermometerClips->played.clear();
    // With limits of 6 and 12, a clip plays when the cost reaches or leaves the maximum, or
    // crosses the minimum in either direction. A cost of exactly 6 is already enough. The last two
    // cases stay between the limits and must play nothing.
    for (const Case c : {Case{6, 12, "ManaNumMaxOn", true}, Case{12, 9, "ManaNumMaxOff", true},
                         Case{6, 3, "ManaNumMinOff", true}, Case{3, 6, "ManaNumMinOn", true},
                         Case{7, 9, "", true}, Case{9, 7, "", true}}) {
        SCOPED_TRACE(std::to_string(c.from) + "->" + std::to_string(c.to));
        list->SetArmyCostView(c.from, 6, 12);
        // Counted after the starting view is set, so that call cannot affect the comparison for
        // the cases without a clip.
        const size_t clips = list->thermometerClips->played.size();
        list->SetCostArmy(c.from, static_cast<float>(c.to) / 12, c.to, 6, 12);
        if (*c.clip) {
            EXPECT_EQ(list->thermometerClips->played.back(), c.clip);
        } else {
            EXPECT_EQ(list->thermometerClips->played.size(), clips);
        }
        // When the cost falls, the minimum label must be right before any time passes. For a
        // rising cost it is checked only after the animation, since it may change later.
        if (c.to < c.from) {
            EXPECT_EQ(list->minCostText->gameObject().activeSelf(), c.to < 6) << "at once";
        }
        RunFor(0.52f);
        EXPECT_EQ(list->maxCostText->gameObject().activeSelf(), c.to != 12);
        EXPECT_EQ(list->minCostText->gameObject().activeSelf(), c.to < 6);
        // The height follows the share of the maximum: a cost of 3 gives 120 * 3 / 12 = 30.
        EXPECT_NEAR(list->thermometerBar->rectTransform()->sizeDelta.y, 120.0f * c.to / 12, 1e-3f);
    }
    list->SetMinMaxArmyCost(6, 12);
    // The minimum label sits at its share of the bar: 6 of 12 is half of 120, hence y 60.
    EXPECT_EQ(list->minCostText->transform().localPosition(), (Engine::Vector3{0, 60, 0}));
}

TEST_F(DecksControllerTest, TheCurrentTabShowsIncompleteWhileBelowTheMinimumCost) {
    Engine::GameObject& tabs = world.CreateUIObject("tabs");
    auto& selector = tabs.AddComponent<Col::DeckSelectorViewUI>();
    for (int i = 0; i < 2; ++i) {
        selector._deckButtonTexts.push_back(&Child<UI::Text>(world, tabs.transform(), "t"));
        selector._currentDecks.push_back(&Child<UI::Image>(world, tabs.transform(), "i"));
    }
    // Attached before Open, so the first Show already paints the tabs.
    list->deckSelector = &selector;
    decks->AddCardIntoCurrentDeck("archer", 1, "");
    Open();
    Settle();
    EXPECT_EQ(selector._currentDecks[0]->sprite, selector._incompleteImage);
    EXPECT_EQ(selector._currentDecks[1]->sprite, selector._defaultImage);
    EXPECT_EQ(selector._deckButtonTexts[1]->color, selector._greyTextColor);
    // The archer alone costs 3 and is below the minimum. The horse brings the total to 7, which is
    // enough, and the tab changes at once.
    decks->AddCardIntoCurrentDeck("horse", 1, "");
    EXPECT_EQ(selector._currentDecks[0]->sprite, selector._selectedImage);

    // Switching the deck through the controller also changes the current deck in the service, so
    // both sides are checked.
    controller->UpdateActiveDeck(1);
    EXPECT_EQ(decks->IdCurrentDeck(), 1);
    EXPECT_EQ(selector._currentDecks[1]->sprite, selector._incompleteImage) << "deck 1 is empty";
    EXPECT_FALSE(list->_decks[0]->gameObject().activeSelf());
}

TEST_F(DecksControllerTest, TappingSelectsAndASecondTapDeselectsFiringTheSignalBothTimes) {
    decks->AddCardIntoCurrentDeck("archer", 1, "");
    decks->AddCardIntoCurrentDeck("horse", 1, "");
    Open();
    Settle();
    Col::DeckCardUI* archer = SlotCard(0, 0);
    Col::DeckCardUI* horse = SlotCard(0, 1);
    // Remembered before the first tap, because selecting moves the card under the raised root and
    // deselecting must bring it back to this same parent.
    Engine::Transform* slotRoot = archer->transform().parent();
    Tap(archer);
    EXPECT_EQ(controller->SelectedCard(), archer);
    EXPECT_EQ(archer->transform().parent(), list->selectedCardRoot) << "raised above the strip";
    EXPECT_TRUE(archer->useAndDetailsIsActive);
    EXPECT_TRUE(horse->IsObscured);
    // The target opacity of the unselected card drops to half, while the selected one keeps 1.
    // Targets are read here, so no time has to pass.
    EXPECT_FLOAT_EQ(horse->targetTValue, 0.5f);
    EXPECT_FLOAT_EQ(archer->targetTValue, 1.0f);
    EXPECT_EQ(audio.played, std::vector<std::string>{"click"});

    Tap(archer);
    EXPECT_EQ(controller->SelectedCard(), nullptr);
    EXPECT_EQ(archer->transform().parent(), slotRoot);
    EXPECT_FALSE(horse->IsObscured);
    EXPECT_EQ(selected, (std::vector<std::string>{"archer", "archer"}));

    // Opening the details also ends the selection, so the strip is left with no raised card.
    Tap(horse);
    horse->cardButtons[2]->_button->Press();  // details
    ASSERT_EQ(openedCards.size(), 1u);
    EXPECT_EQ(openedCards[0], &Card("horse"));
    EXPECT_EQ(controller->SelectedCard(), nullptr);
}

TEST_F(DecksControllerTest, RemovingTheLastCopyOfTheSelectedCardLeavesNoSelection) {
    decks->AddCardIntoCurrentDeck("archer", 1, "");
    Open();
    Settle();
    Col::DeckCardUI* archer = SlotCard(0, 0);
    Tap(archer);
    EXPECT_TRUE(archer->addCopyButtonImage->sprite == archer->_activeSprite) << "a second copy fits";
    // The slot holds two copies of the archer, so this press fills it. The same view stays in
    // place and shows the new count and the inactive button.
    archer->cardButtons[0]->_button->Press();  // add
    EXPECT_EQ(decks->CurrentDeck().GetAmountCards("archer"), 2);
    EXPECT_EQ(archer->addCopyButtonImage->sprite, archer->_inactiveSprite) << "the slot is full";
    EXPECT_EQ(archer->smallCopiesText->text, "<size=20>x</size>2");

    // The first press goes from two copies to one and keeps the view. The second takes the last
    // copy, which destroys the view and must clear the selection that pointed to it.
    archer->cardButtons[1]->_button->Press();  // remove
    archer->cardButtons[1]->_button->Press();
    EXPECT_TRUE(decks->CurrentDeck().IsEmpty());
    EXPECT_TRUE(archer->gameObject().IsDestroyed());
    EXPECT_EQ(controller->SelectedCard(), nullptr);
    // A frame passes after the view is destroyed, so the background click shows that the
    // controller holds on to no selection from before.
    loop.RunFrame(0.02);
    controller->OnClickBG();  // nothing left to deselect
    EXPECT_TRUE(controller->CardsDeck().empty());
    EXPECT_EQ(audio.played.back(), "put");
}

TEST_F(DecksControllerTest, DraggingOutRemovesACopyUnlessDroppedInsideOrLockedToTaps) {
    decks->AddCardIntoCurrentDeck("archer", 2, "");
    Open();
    Settle();
    Col::DeckCardUI* archer = SlotCard(0, 0);
    archer->OnBeginDragHandler({{0, 100}});
    EXPECT_EQ(drag.CurrentDragState(), Col::DragController::DragState::Drag);
    // The point {50, 120} lies within x -100..300 and y 0..200, so the release there must leave
    // both copies in the deck.
    archer->OnDragHandler({{50, 120}});
    archer->OnEndDragHandler({{50, 120}});
    EXPECT_EQ(decks->CurrentDeck().GetAmountCards("archer"), 2) << "dropped inside the deck area";
    EXPECT_EQ(drag.CurrentDragState(), Col::DragController::DragState::None);

    archer->OnBeginDragHandler({{0, 100}});
    // A y of 500 is far above the area's top edge at 200, so this release takes out one copy and
    // leaves one.
    archer->OnEndDragHandler({{0, 500}});
    EXPECT_EQ(decks->CurrentDeck().GetAmountCards("archer"), 1);

    // Under this lock the drag must not start at all. The release outside is sent anyway, to show
    // that an end without a beginning removes nothing.
    hub.Fire(Col::LockDeckActionsSignal{Col::LockDeckActionsType::OnlyTap});
    archer->OnBeginDragHandler({{0, 100}});
    EXPECT_EQ(drag.CurrentDragState(), Col::DragController::DragState::None);
    archer->OnEndDragHandler({{0, 500}});
    EXPECT_EQ(decks->CurrentDeck().GetAmountCards("archer"), 1);
    Tap(archer);
    EXPECT_EQ(controller->SelectedCard(), archer) << "taps still select";
}

TEST_F(DecksControllerTest, SlotHitTestsAndShakesOnlyAFullDeck) {
    int32_t slot = -1;
    // These tests need no controller, since the view itself finds the slot. An x of 160 falls in
    // slot 2, which spans 150..250.
    EXPECT_TRUE(list->TryGetSlotIndex(0, {160, 100}, slot));
    EXPECT_EQ(slot, 2);
    EXPECT_TRUE(list->TryGetSlotIndex(0, {-40, 60}, slot));
    EXPECT_EQ(slot, 0);
    // This point is inside the deck area but below the slots, which begin at y 50. A miss also
    // resets the index to -1, so the 0 from the previous call does not remain.
    EXPECT_FALSE(list->TryGetSlotIndex(0, {110, 10}, slot));
    EXPECT_EQ(slot, -1);
    EXPECT_FALSE(list->TryGetSlotIndex(0, {400, 100}, slot)) << "outside the deck area";
    EXPECT_FALSE(list->TryGetSlotIndex(9, {160, 100}, slot));

    decks->AddCardIntoCurrentDeck("archer", 1, "");
    decks->AddCardIntoCurrentDeck("horse", 1, "");
    Open();
    Settle();
    controller->EnableAllSlotsShake();
    EXPECT_TRUE(SlotCard(0, 0)->cardAnimator->triggers.empty()) << "the deck has a free slot";
    // The third card takes the last free slot, which is what allows the shake to start.
    decks->AddCardIntoCurrentDeck("knight", 1, "");
    controller->EnableAllSlotsShake();
    EXPECT_EQ(SlotCard(0, 0)->cardAnimator->triggers, std::vector<std::string>{"ShakeState"});
    // A second request must not send the trigger again, so the recorded count stays at one.
    controller->EnableAllSlotsShake();
    EXPECT_EQ(SlotCard(0, 0)->cardAnimator->triggers.size(), 1u) << "already shaking";
    controller->DisableSlotShake(0);
    EXPECT_EQ(SlotCard(0, 0)->cardAnimator->state, "BaseState");
}

TEST_F(DecksControllerTest, TheFirstReleaseAfterTheUseTapIsNotAReplacePosition) {
    std::vector<Mathf::Vector2> reported;
    list->OnReplaceCard.Subscribe([&](Mathf::Vector2 p) { reported.push_back(p); });
    // The frame has to run between the release and EndFrame, so that the view can read the release
    // during its update.
    auto release = [&](Mathf::Vector2 at) {
        world.input.ReleasePointer(at);
        loop.RunFrame(0.02);
        world.input.EndFrame();
    };
    // This release still belongs to the tap that asked for the replacement, so it is swallowed.
    // The next one, at {2, 2}, is the first to be reported.
    release({1, 1});
    EXPECT_TRUE(reported.empty());
    release({2, 2});
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0], (Mathf::Vector2{2, 2}));
}

TEST_F(DecksControllerTest, TutorialRequestsAreAnsweredInsideTheFire) {
    decks->AddCardIntoCurrentDeck("horse", 1, "");
    Open();
    Settle();
    Col::DeckCardUI* found = nullptr;
    bool answered = false;
    // The callback captures locals by reference and the results are read right after Fire, so the
    // answer has to come before it returns.
    hub.Fire(Col::GetDeckCardSignal{"horse", Col::CardAction::OnClickAdd, [&](Col::DeckCardUI* c) {
                                        found = c;
                                        answered = true;
                                    }});
    EXPECT_TRUE(answered);
    EXPECT_EQ(found, SlotCard(0, 0));
    // The variable still holds the horse's view from the request before, so reading null shows
    // that the callback ran and passed null for a card not in the deck.
    hub.Fire(Col::GetDeckCardSignal{"knight", Col::CardAction::OnClickAdd, [&](Col::DeckCardUI* c) { found = c; }});
    EXPECT_EQ(found, nullptr);
    Mathf::Vector3 at;
    hub.Fire(Col::GetDeckPositionSignal{[&](Mathf::Vector3 p) { at = p; }});
    // The answer matches the point where the fixture places the strip.
    EXPECT_EQ(at, (Mathf::Vector3{100, 100, 0}));
}

}  // namespace
}  // namespace Halvrek::Testing

namespace Halvrek::Testing {
namespace {

TEST_F(DecksControllerTest, CopyNotificationDimsTheCopiedCardsForHalfASecond) {
    Engine::GameObject& note = world.CreateUIObject("copied");
    list->copyNotification = &note.AddComponent<UI::CanvasGroup>();
    list->copyNotification->alpha = 0;
    decks->AddCardIntoCurrentDeck("archer", 1, "");
    decks->AddCardIntoCurrentDeck("horse", 1, "");
    Open();
    Settle();
    list->ShowCompletedCopyNotification(0, 3);
    EXPECT_TRUE(SlotCard(0, 1)->IsObscured);
    // By 0.3 s the note is fully visible. At 0.8 s in all it has gone, and the cards are no longer
    // dimmed.
    RunFor(0.3f);
    EXPECT_FLOAT_EQ(list->copyNotification->alpha, 1);
    RunFor(0.5f);
    EXPECT_FALSE(list->IsNotificationRunning());
    EXPECT_FLOAT_EQ(list->copyNotification->alpha, 0);
    EXPECT_FALSE(SlotCard(0, 1)->IsObscured);

    list->ShowCompletedCopyNotification(0, 3);
    // The tap comes while the note is still running. Its opacity must drop to 0 at once and not
    // fade out, so no time passes before the checks.
    RunFor(0.1f);
    Tap(SlotCard(0, 0));  // a selection stops it at once
    EXPECT_FALSE(list->IsNotificationRunning());
    EXPECT_FLOAT_EQ(list->copyNotification->alpha, 0);
}

}  // namespace
}  // namespace Halvrek::Testing
