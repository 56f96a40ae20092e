// The tutorial links turning step starts into highlighted elements: fixed links, collection and
// deck elements found through the screens' request signals, and the war pass's first reward cell.
#include "client/quests/ui/TutorialLinksUI.h"

#include "client/collection/CollectionCardUI.h"
#include "client/collection/CollectionSignals.h"
#include "client/collection/DeckCardUI.h"
#include "client/quests/ui/WarPassItemUI.h"
#include "client/quests/ui/WarPassLobbyPanelViewUI.h"
#include "platform/engine/World.h"
#include "platform/log/EngineLog.h"
#include "tests/client/quests/QuestsRig.h"

namespace Halvrek::Testing {
namespace {

namespace TD = Client::Tutorial;
namespace Col = Client::Collection;
using Action = Client::Lobby::StepItemActionType;
using Items = std::vector<Client::Lobby::StepItem>;

// Fixture that fires step starts into the rig's hub and reads back the highlight signals recorded
// there. The tests look at the record right after firing, so they rely on the links answering
// before Fire returns, with no frame run in between.
class TutorialLinksUITest : public ::testing::Test {
protected:
    // The three collection signals are declared without anyone to answer them. A test that needs
    // card elements calls CollectionAnswers before it fires its step.
    TutorialLinksUITest() {
        rig.Declare<Client::StartStepLobbyTutorialSignal>();
        highlights = &rig.Record<Client::Lobby::HighlightElementsLobbyTutorialSignal>();
        rig.Declare<Col::GetCollectionCardSignal>();
        rig.Declare<Col::GetDeckCardSignal>();
        rig.Declare<Col::GetDeckPositionSignal>();
    }
    // The card code matters to links that look their elements up by card; the fixed links are
    // started with it left empty.
    void Step(const std::string& code, const std::string& card = "") {
        rig.hub.Fire(Client::StartStepLobbyTutorialSignal{code, false, false, card});
    }
    // The collection screen answers for the archer only; the deck answers with its position.
    void CollectionAnswers() {
        // Gives the collection card a details object but the deck card no add-copy button, so one
        // step can cover both an element that exists and one that is missing.
        auto& o = world.CreateUIObject("ArcherCard");
        collectionCard = &o.AddComponent<Col::CollectionCardUI>();
        collectionCard->_detailsBattonGO = &world.CreateUIObject("Details");
        auto& d = world.CreateUIObject("ArcherDeckCard");
        deckCard = &d.AddComponent<Col::DeckCardUI>();
        // The answer goes through the signal's callback while the request is still being fired.
        // Any code but "archer" is answered with null, which stands for a card that is not on the
        // screen.
        subs.push_back(rig.hub.Subscribe<Col::GetCollectionCardSignal>(std::function<void(const Col::GetCollectionCardSignal&)>(
            [this](const Col::GetCollectionCardSignal& s) { s.Callback(s.Code == "archer" ? collectionCard : nullptr); })));
        subs.push_back(rig.hub.Subscribe<Col::GetDeckCardSignal>(std::function<void(const Col::GetDeckCardSignal&)>(
            [this](const Col::GetDeckCardSignal& s) { s.Callback(s.Code == "archer" ? deckCard : nullptr); })));
        // The position is answered whatever card the step names, so a drag item for an unknown
        // card has a drop point but still no element to start from.
        subs.push_back(rig.hub.Subscribe<Col::GetDeckPositionSignal>(std::function<void(const Col::GetDeckPositionSignal&)>(
            [](const Col::GetDeckPositionSignal& s) { s.PositionAction({5, 6, 0}); })));
    }
    template <class T>
    T& Links() {
        auto& c = world.CreateUIObject("Links").AddComponent<T>();
        return c;
    }

    QuestsRig rig;
    // Built on the rig's loop, so it must be declared after the rig; it is then also destroyed
    // before it.
    Engine::World world{rig.loop};
    std::vector<Client::Lobby::HighlightElementsLobbyTutorialSignal>* highlights = nullptr;
    // Keeps the handlers of CollectionAnswers subscribed. Two of them capture the fixture, and
    // being declared after the rig they are released while the hub still exists.
    std::vector<Signals::SignalSubscription> subs;
    Col::CollectionCardUI* collectionCard = nullptr;
    Col::DeckCardUI* deckCard = nullptr;
};

TEST_F(TutorialLinksUITest, FixedLinksAnswerOnlyTheirOwnCodesUntilDestroyed) {
    auto& links = Links<TD::CommonLobbyTutorialLinksUI>();
    auto* play = &world.CreateUIObject("Play").transform();
    // Two entries share one code: the first holds one locked click item, the second holds none. A
    // single highlight with one item shows that the first match wins and that the second neither
    // replaces it nor sends a highlight of its own.
    links._stepsData = {{"open-play", {{true, Action::Click, play, {}}}}, {"open-play", {}}};
    links.ResolveDependencies(rig.hub);
    links.Start();
    Step("unknown");
    EXPECT_TRUE(highlights->empty());
    Step("open-play");
    ASSERT_EQ(highlights->size(), 1u);
    ASSERT_EQ(highlights->at(0).Items.size(), 1u);  // the first entry of the code
    EXPECT_EQ(highlights->at(0).Items[0]._transform, play);
    EXPECT_TRUE(highlights->at(0).Items[0]._isLocked);
    // After OnDestroy the same step must leave the count at 1; a links object still listening
    // would raise it to 2.
    links.OnDestroy();
    Step("open-play");
    EXPECT_EQ(highlights->size(), 1u);
}

TEST_F(TutorialLinksUITest, CollectionLinksFindTheStepCardsElements) {
    CollectionAnswers();
    using T = TD::CollectionLobbyTutorialLinksUI::DynamicItemType;
    auto& links = Links<TD::CollectionLobbyTutorialLinksUI>();
    links._stepsData.push_back({});
    links._stepsData[0]._code = "deck";
    // Five items go in and four come out, in the same order. The flag beside each type becomes the
    // item's lock, so the details item alone is locked. The drag item differs from the clicks in
    // its action type and in carrying the deck position.
    links._stepsData[0]._items = {{T::SelectCollectionCard, false}, {T::ClickDetailsCollectionCard, true},
                                  {T::DragToDeckCollectionCard, false}, {T::SelectDeckCard, false}, {T::ClickAddCopyDeckCard, false}};
    links.ResolveDependencies(rig.hub);
    links.Start();
    Step("deck", "archer");
    ASSERT_EQ(highlights->size(), 1u);
    const Items& items = highlights->at(0).Items;
    // The deck card has no add-copy button: that item is left out.
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0]._transform, &collectionCard->transform());
    EXPECT_EQ(items[0]._actionType, Action::Click);
    EXPECT_EQ(items[1]._transform, &collectionCard->_detailsBattonGO->transform());
    EXPECT_TRUE(items[1]._isLocked);
    EXPECT_EQ(items[2]._actionType, Action::Drag);
    EXPECT_EQ(items[2]._dragPosition, (Mathf::Vector3{5, 6, 0}));
    EXPECT_EQ(items[3]._transform, &deckCard->transform());
    // A card that is not in the grid gives no item and, with no other item, no highlight.
    Step("deck", "knight");
    // Both card requests for "knight" are answered with null, so all five items drop out and the
    // count stays at 1: a step without items sends no signal instead of an empty one.
    EXPECT_EQ(highlights->size(), 1u);
}

TEST_F(TutorialLinksUITest, WarPassLinkPointsAtTheFirstLevelsCell) {
    rig.UseSeason({0, 100});
    rig.Install();
    struct Cells final : Client::Progression::RecycledCellList {
        void SetSource(Client::Progression::IRecycledCellSource*) override {}
        void ReloadData(float) override {}
        void RefreshActiveCellViews() override {}
        Client::Progression::RecycledCellView* GetCellView(const Client::Progression::RecycledCellView&) override { return nullptr; }
        float GetScrollPositionForDataIndex(int32_t, bool) const override { return 0; }
        int32_t StartDataIndex() const override { return 0; }
        int32_t EndDataIndex() const override { return 0; }
        ::Halvrek::UI::ScrollRect* ScrollRect() const override { return nullptr; }
        void OnBeginDrag(const Client::Progression::PointerEventData&) override {}
        void OnDrag(const Client::Progression::PointerEventData&) override {}
        void OnEndDrag(const Client::Progression::PointerEventData&) override {}
        std::vector<Client::Progression::RecycledCellView*> ActiveCells() const override { return cells; }
        std::vector<Client::Progression::RecycledCellView*> cells;
    } list;
    auto& view = world.CreateUIObject("WarPass").AddComponent<Client::WarPass::WarPassLobbyPanelViewUI>();
    view._scroller = &list;
    std::vector<Client::WarPass::WarPassItemUI*> cells;
    Log::ScopedLogCapture log;  // cells with bare records log that they cannot draw
    // The cells are made in reverse order, index 1 first and index 0 second. The expected element
    // is cells[1], the one whose record has index 0, so the link has to go by the record's index;
    // taking the first active cell would give the wrong one.
    for (int32_t i : {1, 0}) {
        auto& cell = world.CreateUIObject("Cell").AddComponent<Client::WarPass::WarPassItemUI>();
        auto data = std::make_shared<Client::WarPass::WarPassDataUI>();
        data->index = i;
        cell.Init(data, nullptr);
        list.cells.push_back(&cell);
        cells.push_back(&cell);
    }
    using T = TD::BattlePassLobbyTutorialLinksUI::DynamicItemType;
    auto& links = Links<TD::BattlePassLobbyTutorialLinksUI>();
    links._stepsData.push_back({});
    links._stepsData[0]._code = "claim";
    links._stepsData[0]._items = {{T::FreeChest, true}};
    links._view = &view;
    links.ResolveDependencies(rig.hub, rig.warPass);
    links.Start();
    Step("claim");
    ASSERT_EQ(highlights->size(), 1u);
    ASSERT_EQ(highlights->at(0).Items.size(), 1u);
    EXPECT_EQ(highlights->at(0).Items[0]._transform, &cells[1]->transform());
    EXPECT_EQ(highlights->at(0).Items[0]._actionType, Action::Click);
    // With the row scrolled away there is nothing to point at.
    list.cells.clear();
    // The step is the same as before, but the view no longer has an active cell to offer, so the
    // item is dropped and no second highlight is sent.
    Step("claim");
    EXPECT_EQ(highlights->size(), 1u);
}

}  // namespace
}  // namespace Halvrek::Testing
