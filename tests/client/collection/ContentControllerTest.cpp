// The collection grid over real cards and decks: sorts, gestures, selection and deck additions.
#include "client/collection/ContentController.h"

#include "tests/client/collection/ContentRig.h"

namespace Halvrek::Testing {
namespace {

// Turns card pointers into codes, so an order can be compared with a literal list and a failure
// prints readable names.
std::vector<std::string> Codes(const std::vector<Cards::Card*>& cards) {
    std::vector<std::string> out;
    for (const auto* c : cards) out.push_back(c->Code());
    return out;
}

// Runs with all three cards owned, so the found block holds each of them.
class ContentControllerTest : public ::testing::Test, public ContentRig {
protected:
    ContentControllerTest() : ContentRig(true) {}
};

// Runs with only archer owned, which leaves horse and knight for the not found block.
class UnownedContentTest : public ::testing::Test, public ContentRig {
protected:
    UnownedContentTest() : ContentRig(false) {}
};

TEST_F(ContentControllerTest, FiveStableSortsAndTheirCache) {
    // In source order archer (Common, cost 3, grade 1, Archer, Celt), knight (Rare, cost 5, grade 0,
    // Swordsman, Hun), horse (Common, cost 4, grade 1, Swordsman, Rome).
    struct Case {
        int32_t id;
        std::vector<std::string> found;
    };
    // Sort 1 orders by cost: archer 3, horse 4, knight 5. Sort 0 puts the higher grade first;
    // archer and horse tie at grade 1 and keep their source order, and knight at grade 0 comes
    // last.
    for (const Case& c : {Case{0, {"archer", "horse", "knight"}}, Case{1, {"archer", "horse", "knight"}},
                          Case{2, {"archer", "horse", "knight"}}, Case{3, {"horse", "knight", "archer"}},
                          Case{4, {"horse", "archer", "knight"}}}) {
        EXPECT_EQ(Codes(Col::SortCollection(cards->VisibleCards(), 0, c.id).first), c.found) << c.id;
    }
    // Valid ids run from 0 to 4. An id past the end gives an empty list and does not fall back to
    // another sort.
    EXPECT_TRUE(Col::SortCollection(cards->VisibleCards(), 0, 5).first.empty());

    // This first call fills the controller's cache. SortCollection reads the cards afresh and sees
    // the new grade, while the controller goes on returning the stored order.
    const auto before = controller->GetSortedCollection(0).first;
    Card("horse").AddCopies(2);
    SetGold(100);
    Card("horse").BuyGrade();  // horse now leads the level sort
    EXPECT_EQ(Codes(Col::SortCollection(cards->VisibleCards(), 0, 0).first), (std::vector<std::string>{"horse", "archer", "knight"}));
    EXPECT_EQ(controller->GetSortedCollection(0).first, before) << "the cache holds until the views go";
}

TEST_F(UnownedContentTest, NotFoundCardsWithinReachComeBeforeLaterArenas) {
    // archer owned; horse (arena 0) within reach; knight (arena 1) later.
    auto sorted = Col::SortCollection(cards->VisibleCards(), 0, 0);
    EXPECT_EQ(Codes(sorted.first), std::vector<std::string>{"archer"});
    EXPECT_EQ(Codes(sorted.second), (std::vector<std::string>{"horse", "knight"}));
    controller->Show();
    // One card owned out of three visible. The spacer is shown only when there is a not found
    // block to set apart.
    EXPECT_EQ(view->_amountFoundCardsText->text, "1/3");
    EXPECT_TRUE(view->_spacerGO->activeSelf());
    EXPECT_EQ(controller->NotFoundCardsContent().size(), 2u);

    Tap(View("knight"));
    EXPECT_EQ(openedCards, std::vector<std::string>{"knight"}) << "a card not owned opens its details";
    EXPECT_EQ(controller->SelectedCard(), nullptr);

    // A movement of (10, 0) would start a card drag for an owned card, so ownership alone makes
    // the difference here.
    DragCard(View("horse"), {10, 0}, {0, 100});
    EXPECT_EQ(drag.CurrentDragState(), Col::DragController::DragState::None);
    EXPECT_EQ(InDeck("horse"), 0) << "a card not owned always scrolls";
}

TEST_F(ContentControllerTest, ShowBuildsOnceAndTheSortButtonOnlyReordersTheViews) {
    // The saved preference must be in place before SetSortingType(-1), since -1 takes the sort
    // from it.
    prefs.values["CollectionSortType"] = 1;
    controller->SetSortingType(-1);
    EXPECT_EQ(controller->TargetSortingIndex(), 1);
    EXPECT_EQ(view->_sortText->text, "COST");
    controller->Show();
    EXPECT_EQ(view->_amountFoundCardsText->text, "3/3");
    EXPECT_FALSE(view->_spacerGO->activeSelf());
    const int made = cardFactory.created;
    // A second Show reuses the existing views, so the factory's count must not move.
    controller->Show();
    EXPECT_EQ(cardFactory.created, made);

    // Sort 3 gives horse, knight, archer. Only the order of the transforms under the block
    // changes; code that needs the displayed order must read it from there and not from
    // FoundCardsContent. The target index also stays at 1, although the saved preference is now 3.
    controller->SortNext(3);
    EXPECT_EQ(prefs.values["CollectionSortType"], 3);
    Engine::Transform* block = view->_contentFoundCards;
    EXPECT_EQ(block->GetChild(0), &View("horse")->transform());
    EXPECT_EQ(block->GetChild(2), &View("archer")->transform());
    EXPECT_EQ(controller->FoundCardsContent()[0].Get(), View("archer")) << "the list keeps its creation order";
    EXPECT_EQ(controller->TargetSortingIndex(), 1);
}

TEST_F(ContentControllerTest, DragDirectionDecidesBetweenCardDragAndScroll) {
    struct Case {
        Mathf::Vector2 movement;
        bool drags;
    };
    // A movement drags the card when it goes right by more than it goes up: (10, 9) qualifies and
    // (10, 11) does not. Leftward, purely vertical and zero movements are left to the scroll.
    for (const Case c : {Case{{10, 0}, true}, Case{{10, 9}, true}, Case{{10, 11}, false}, Case{{-10, 0}, false},
                         Case{{0, 10}, false}, Case{{0, -10}, false}, Case{{0, 0}, false}}) {
        EXPECT_EQ(Col::IsRightwardDrag(c.movement), c.drags) << c.movement.x << "," << c.movement.y;
    }
    controller->Show();
    Col::CollectionCardUI* archer = View("archer");
    archer->OnPointerDownHandler({});
    // The second value is the movement that decides. Straight up hands the gesture to the scroll
    // view, which must be released again by the matching end of the drag.
    archer->OnBeginDragHandler({{0, 0}, {0, 10}});
    EXPECT_EQ(drag.CurrentDragState(), Col::DragController::DragState::None);
    EXPECT_TRUE(view->IsDraggingScroll());
    archer->OnEndDragHandler({{0, 0}, {}});
    EXPECT_FALSE(view->IsDraggingScroll());

    // Under this lock the direction test is skipped, so the same upward movement that scrolled
    // above now picks up the card.
    hub.Fire(Col::LockCollectionActionsSignal{Col::LockCollectionActionsType::OnlyDragToDeck});
    archer->OnPointerDownHandler({});
    archer->OnBeginDragHandler({{0, 0}, {0, 10}});
    EXPECT_EQ(drag.CurrentDragState(), Col::DragController::DragState::Drag) << "every direction drags";
    archer->OnEndDragHandler({{0, 500}, {}});
    EXPECT_EQ(drag.CurrentDragState(), Col::DragController::DragState::None);
}

TEST_F(ContentControllerTest, OnlyTapIgnoresDragsAndFastScrollingOnlyBounces) {
    controller->Show();
    hub.Fire(Col::LockCollectionActionsSignal{Col::LockCollectionActionsType::OnlyTap});
    Col::CollectionCardUI* archer = View("archer");
    archer->OnPointerDownHandler({});
    archer->OnBeginDragHandler({{0, 0}, {10, 0}});
    EXPECT_EQ(drag.CurrentDragState(), Col::DragController::DragState::None);
    EXPECT_FALSE(view->IsDraggingScroll());
    // The ignored drag has not used up the press, so letting go still selects the card.
    archer->OnPointerUpHandler();
    EXPECT_EQ(controller->SelectedCard(), archer) << "the release still counts as a tap";

    hub.Fire(Col::LockCollectionActionsSignal{Col::LockCollectionActionsType::Empty});
    // 31 and 29 lie on either side of the speed limit for taps. At 31 the earlier selection stays;
    // at 29 the tap moves it to horse.
    view->_scrollRect->velocity = {0, 31};
    Tap(View("horse"));
    EXPECT_EQ(controller->SelectedCard(), archer) << "a tap during a fast scroll only bounces";
    view->_scrollRect->velocity = {0, 29};
    Tap(View("horse"));
    EXPECT_EQ(controller->SelectedCard(), View("horse"));
    // Tapping the selected card again clears the selection.
    Tap(View("horse"));
    EXPECT_EQ(controller->SelectedCard(), nullptr);
}

TEST_F(ContentControllerTest, UseAddsACopyAndWaitsForAReplaceTargetOnlyForACardNotInTheDeck) {
    controller->Show();
    decks->AddCardIntoCurrentDeck("archer", 1, "");
    Tap(View("archer"));
    // Drops what the earlier steps recorded, so the check below covers the use button alone.
    events.clear();
    View("archer")->OnCardButton.Invoke(Col::CardAction::OnClickUse);
    EXPECT_EQ(InDeck("archer"), 2);
    EXPECT_TRUE(events.empty()) << "the deck already held it: no shaking";
    EXPECT_FALSE(decksView->OnReplaceCard.HasSubscribers());
    EXPECT_EQ(controller->SelectedCard(), View("archer")) << "the card stays selected";

    Tap(View("knight"));
    View("knight")->OnCardButton.Invoke(Col::CardAction::OnClickUse);
    EXPECT_EQ(events, (std::vector<std::string>{"unshake", "shake"}));
    EXPECT_EQ(InDeck("knight"), 1) << "the free slot takes it";
    // knight already sits in the free slot, yet one reported release is still awaited. It ends the
    // wait, and although it lands on archer's slot it must not replace anything.
    ASSERT_TRUE(decksView->OnReplaceCard.HasSubscribers());
    decksView->OnReplaceCard.Invoke({-40, 100});
    EXPECT_FALSE(decksView->OnReplaceCard.HasSubscribers());
    EXPECT_EQ(InDeck("archer"), 2) << "it went into a free slot: nothing is replaced";
}

TEST_F(ContentControllerTest, UseWithAFullDeckReplacesTheSlotOfTheNextReportedRelease) {
    controller->Show();
    decks->AddCardIntoCurrentDeck("archer", 1, "");
    decks->AddCardIntoCurrentDeck("horse", 1, "");
    // Two different cards fill this deck, so a third one has no slot to go to.
    ASSERT_TRUE(decks->CurrentDeck().IsFull());
    Tap(View("knight"));
    View("knight")->OnCardButton.Invoke(Col::CardAction::OnClickUse);
    EXPECT_EQ(InDeck("knight"), 0) << "no slot for it";
    // A release that misses still ends the wait, so the use button has to be pressed again before
    // the next attempt.
    decksView->OnReplaceCard.Invoke({400, 100});
    EXPECT_EQ(InDeck("knight"), 0) << "a release outside the deck area replaces nothing";
    EXPECT_FALSE(decksView->OnReplaceCard.HasSubscribers());

    View("knight")->OnCardButton.Invoke(Col::CardAction::OnClickUse);
    // x 60 falls on slot 1, counted from zero. horse was added second and sits there, so archer in
    // slot 0 is kept.
    decksView->OnReplaceCard.Invoke({60, 100});
    EXPECT_EQ(InDeck("knight"), 1);
    EXPECT_EQ(InDeck("horse"), 0) << "slot 1's card was replaced";
    EXPECT_EQ(InDeck("archer"), 1);
}

TEST_F(ContentControllerTest, DroppingACardIntoTheDeckAddsOrReplacesUnderThePointer) {
    controller->Show();
    // (250, 100) is inside the deck area but over no slot. That is enough while a slot is free;
    // with a full deck the same drop near the end of this test changes nothing.
    DragCard(View("archer"), {10, 0}, {250, 100});
    EXPECT_EQ(InDeck("archer"), 1) << "a free slot: added wherever it lands in the deck area";
    // The shaking and the highlight start with the drag and are both undone when it ends, in this
    // order.
    EXPECT_EQ(events, (std::vector<std::string>{"shake", "highlight", "highlight", "unshake", "unhighlight"}));
    DragCard(View("knight"), {10, 0}, {0, 600});
    EXPECT_EQ(InDeck("knight"), 0) << "dropped outside the deck area";
    DragCard(View("horse"), {10, 0}, {250, 100});
    ASSERT_TRUE(decks->CurrentDeck().IsFull());

    // (-40, 100) is over slot 0, which holds archer. A drop on an occupied slot of a full deck
    // swaps that card out.
    DragCard(View("knight"), {10, 0}, {-40, 100});
    EXPECT_EQ(InDeck("knight"), 1) << "the card under the pointer is replaced";
    EXPECT_EQ(InDeck("archer"), 0);
    DragCard(View("archer"), {10, 0}, {250, 100});
    EXPECT_EQ(InDeck("archer"), 0) << "a full deck and no slot under the pointer";
    EXPECT_EQ(drag.CurrentDragState(), Col::DragController::DragState::None);
}

TEST_F(ContentControllerTest, ScrollTargetCountsRowsOfTheColumnCount) {
    view->_foundGridGroup->spacing = {20, 24};
    // With two columns, index 5 is in row 5 / 2 = 2, so the offset is two rows of 200 + 24, or
    // 448. Index 1 is still in row 0. The argument left at -1 marks the block that is not
    // searched.
    EXPECT_FLOAT_EQ(view->TargetOffset(5, -1), 2 * (200 + 24));
    EXPECT_FLOAT_EQ(view->TargetOffset(1, -1), 0);
    view->_contentFoundCards->sizeDelta.y = 500;
    // A not found card lies below the whole found block: its height of 500, then 64, then one row
    // of 224 because 3 / 2 is 1, which makes 788.
    EXPECT_FLOAT_EQ(view->TargetOffset(-1, 3), 500 + 64 + 224);
}

TEST_F(ContentControllerTest, TutorialRequestsFindTheCardsAndLockTheGrid) {
    controller->Show();
    Col::CollectionCardUI* found = nullptr;
    // The view is handed back through the callback before Fire returns, so capturing a local by
    // reference works and found can be checked on the next line.
    hub.Fire(Col::GetCollectionCardSignal{"horse", Col::CardAction::OnClickUse, [&](Col::CollectionCardUI* c) { found = c; }});
    EXPECT_EQ(found, View("horse"));
    // Locking switches the layout group off, so it stops arranging the cards; unlocking must bring
    // the not found block's group back too.
    hub.Fire(Col::LockCollectionGridSignal{true});
    EXPECT_FALSE(view->_foundGridGroup->enabled());
    hub.Fire(Col::LockCollectionGridSignal{false});
    EXPECT_TRUE(view->_notFoundGridGroup->enabled());
}

}  // namespace
}  // namespace Halvrek::Testing
