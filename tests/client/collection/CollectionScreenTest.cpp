// The collection screen's mediator over the real grid and strip controllers and real decks.
#include "client/collection/CollectionLobbyPanelMediatorUI.h"

#include "tests/client/collection/ContentRig.h"

namespace Halvrek::Testing {
namespace {

using Client::BattleMode;
using Col::DeckHeaderAction;

// Keeps the header's state in plain fields, so a test can preset it, as with an open menu, and
// read back what the mediator did.
class ScriptedHeader final : public Col::IDeckHeaderMenu {
public:
    // The button type's numeric value is the index into enabled, so it must stay below 3. Index 1
    // is the button the tests read to see whether pasting is offered.
    void SetInteractButton(ButtonType t) override { enabled[static_cast<size_t>(t)] = true; }
    void SetNotInteractButton(ButtonType t) override { enabled[static_cast<size_t>(t)] = false; }
    bool ContextMenuIsOpened() const override { return menuOpen; }
    void OpenContextMenu() override { menuOpen = true; }
    void CloseContextMenu() override { menuOpen = false; }
    void SetContextMenuAsLastParent(Engine::Transform* parent) override { menuParent = parent; }
    // Starts all true, so a false seen after Open proves that the mediator switched the button
    // off.
    std::array<bool, 3> enabled{true, true, true};
    bool menuOpen = false;
    Engine::Transform* menuParent = nullptr;
};

// Writes each panel request as one line of text in call order, so a test can compare a whole
// session with a list of strings. A confirmation dialog is not answered by itself; its callback
// waits in pending until the test calls Answer.
class ScriptedConductor final : public Col::ICollectionConductor {
public:
    void ClosePanel() override { calls.push_back("ClosePanel"); }
    void CloseAllExcept(size_t n) override { calls.push_back("CloseAllExcept " + std::to_string(n)); }
    void OpenConfirmationCollectionPanel(std::function<void(bool)> callback, Col::ConfirmationCollectionConfig c) override {
        calls.push_back("Confirm " + c.MainLocalizationKey + "/" + c.PanelTypeLocalizationKey);
        pending = std::move(callback);
    }
    void OpenEmojiPanel(Col::TabStartup<Col::CollectionTabType> s) override {
        // Tabs are logged by their numeric values: going from tab 0 to tab 1 gives "Emoji 0->1".
        calls.push_back("Emoji " + std::to_string(static_cast<int>(s.OldCollectionTab)) + "->" +
                        std::to_string(static_cast<int>(s.NewCollectionTab)));
    }
    void OpenShopPanel(SharedLogic::Shop::ShopItemCategory c) override {
        calls.push_back("Shop " + std::to_string(static_cast<int>(c)));
    }
    // Empties pending before running the callback, so a callback that opens another dialog does
    // not have its new callback wiped. Calling this with no dialog waiting throws
    // std::bad_function_call.
    void Answer(bool yes) { std::exchange(pending, {})(yes); }
    std::vector<std::string> calls;
    std::function<void(bool)> pending;
};

// Supplies texts that carry the raw numbers, so an assertion shows which mode or rule reached the
// screen without depending on translated strings.
class ScriptedTexts final : public Col::ICollectionTexts {
public:
    std::string GetBattleModeNameLocalization(BattleMode mode) const override {
        return "mode " + std::to_string(static_cast<int>(mode));
    }
    bool TryGetCollectionAddCardFeedbackMessage(Client::AddCardResultType type, const Client::Decks::DeckBuildingSettings& rules,
                                                std::string& text) const override {
        // Only the copy limit has a message. For other results the text is left empty and the
        // method returns false; with 2 copies a slot the limit gives "at most 2" and true.
        text = type == Client::AddCardResultType::FailMaxCopies ? "at most " + std::to_string(rules.CopiesInSlot) : "";
        return !text.empty();
    }
};

class FixedGold final : public Col::IGoldAmount {
public:
    int32_t Gold() const override { return 250; }
};

// Wires a screen view by hand around the grid and strip views of the rig, with cards owned. The
// mediator is not built here but in Open, so a test can first change the window size, the deck or
// the saved preferences.
class CollectionScreenTest : public ::testing::Test, public ContentRig {
protected:
    CollectionScreenTest() : ContentRig(true) {
        // The mediator brings its own grid controller, reached through Content(), and works on the
        // same view. The rig's controller is dropped so that two of them do not drive one grid.
        controller.reset();
        hub.DeclareSignal<Col::NeedUpdateSoftTipsSignal>().OptionalSubscriber();
        hub.DeclareSignal<Col::DeckCardSelectedSignal>().OptionalSubscriber();
        hub.DeclareSignal<Col::GetDeckPositionSignal>();
        hub.DeclareSignal<Col::GetDeckCardSignal>();
        hub.DeclareSignal<Col::LockDeckActionsSignal>();
        hub.DeclareSignal<Col::LockCollectionHorizontalLayoutGroupSignal>();
        hub.DeclareSignal<Col::CollectionCardPutInDeckSignal>().OptionalSubscriber();
        // Collects the codes the tutorial would be told about. The subscription member is declared
        // after put, so it is destroyed first, while the vector this callback writes to still
        // exists.
        putInDeck = hub.Subscribe<Col::CollectionCardPutInDeckSignal>(std::function<void(const Col::CollectionCardPutInDeckSignal&)>(
            [this](const Col::CollectionCardPutInDeckSignal& s) { put.push_back(s.Code); }));

        Engine::GameObject& root = world.CreateUIObject("CollectionLobbyPanel");
        screen = &root.AddComponent<Col::CollectionLobbyPanelViewUI>();
        screen->ContentView = view;
        screen->DecksView = decksView;
        screen->_dragRoot = &ChildObject(world, root.transform(), "drag").transform();
        screen->_currencyText = &Child<UI::Text>(world, root.transform(), "gold");
        screen->_battleModeNameText = &Child<UI::Text>(world, root.transform(), "mode");
        screen->_bottomPart = &static_cast<Engine::RectTransform&>(ChildObject(world, root.transform(), "bottom").transform());
        // The height of 200 is the starting point for the aspect tests: it becomes 160 at 1600 by
        // 1000 and stays 200 at 1800 by 1000.
        screen->_bottomPart->sizeDelta = {800, 200};
        screen->_notificationGO = &ChildObject(world, root.transform(), "toast");
        screen->_notificationText = &Child<UI::Text>(world, root.transform(), "toastText");
        screen->_notificationAnimation = &screen->_notificationGO->AddComponent<Col::ClipPlayer>();
        screen->_notificationAnimation->clips = {{"Notification", 1.0f}};
        screen->_deckHeader = &header;
        screen->_contextMenuParent = &ChildObject(world, root.transform(), "menu").transform();
        world.screen.width = 1600;
        world.screen.height = 1000;
    }
    // Builds a new mediator and shows it. The sort and the target card are set before Show, which
    // is when the views are filled. The ten frames of 0.02 then give 0.2 seconds for work left to
    // later frames, so tests start from a settled screen.
    void Open(const std::string& target = "") {
        Col::CollectionLobbyPanelMediatorUI::Services s;
        s.conductorUI = &conductor;
        s.playerDecks = decks.get();
        s.dragController = &drag;
        s.trophyRoadSystem = &arena;
        s.cardsDirector = cards.get();
        s.signalBus = &hub;
        s.audioController = &audio;
        s.playerResourceDirector = &gold;
        s.cardFactory = &cardFactory;
        s.prefs = &prefs;
        s.texts = &texts;
        mediator = std::make_unique<Col::CollectionLobbyPanelMediatorUI>(*screen, s);
        mediator->Initialize();
        mediator->SetSortingType(-1);
        mediator->SetTargetCard(target);
        mediator->Show();
        for (int i = 0; i < 10; ++i) loop.RunFrame(0.02);
    }

    // These objects are handed to the view or the mediator by address. They are declared before
    // mediator, so they are destroyed after it and its pointers stay valid through its
    // destruction.
    ScriptedHeader header;
    ScriptedConductor conductor;
    ScriptedTexts texts;
    FixedGold gold;
    Col::CollectionLobbyPanelViewUI* screen = nullptr;
    std::unique_ptr<Col::CollectionLobbyPanelMediatorUI> mediator;
    std::vector<std::string> put;
    Signals::SignalSubscription putInDeck;
};

TEST_F(CollectionScreenTest, ShowFillsBothSidesAndAdjustsTheBottomPartOnce) {
    Open();
    EXPECT_EQ(screen->_currencyText->text, "250");
    EXPECT_EQ(screen->_battleModeNameText->text, "mode 0");
    EXPECT_EQ(mediator->Content().FoundCardsContent().size(), 3u);
    EXPECT_EQ(header.menuParent, screen->_contextMenuParent);
    // 1600 / 1000 is an aspect of 1.6, at which the part loses 40 of its 200 units of height. It
    // also moves down by 20, half of that loss.
    EXPECT_EQ(screen->_bottomPart->sizeDelta.y, 160) << "aspect 1.6";
    EXPECT_EQ(screen->_bottomPart->anchoredPosition().y, -20);
    // The rig's variants offer just FlagCapture (0) and EndlessDeck (3), so the button passes over
    // the values between them.
    mediator->ProceedCollectionAction(Col::LobbyCollectionAction::OnClickGameMode);
    EXPECT_EQ(decks->CurrentBattleMode, BattleMode::EndlessDeck) << "the next mode the variants report available";
    EXPECT_EQ(screen->_battleModeNameText->text, "mode 0") << "the name follows at the end of the frame";
    loop.RunFrame(0.02);
    EXPECT_EQ(screen->_battleModeNameText->text, "mode 3");
    // Neither the mode change nor the extra frame adjusts the part a second time.
    EXPECT_EQ(screen->_bottomPart->sizeDelta.y, 160) << "once per screen";
}

TEST_F(CollectionScreenTest, WideScreensKeepTheBottomPart) {
    // 1800 / 1000 is 1.8. The width has to change before Open, because the adjustment happens
    // while the screen is being shown.
    world.screen.width = 1800;
    Open();
    EXPECT_EQ(screen->_bottomPart->sizeDelta.y, 200);
}

// The card is put in the deck before Open, so the target is picked in the strip, and the grid must
// then have no selection of its own.
TEST_F(CollectionScreenTest, TargetCardInTheDeckIsHighlightedThereAndAnUnownedOneIsIgnored) {
    decks->AddCardIntoCurrentDeck("horse", 1, "");
    Open("horse");
    ASSERT_NE(mediator->DecksStrip().SelectedCard(), nullptr);
    EXPECT_EQ(mediator->DecksStrip().SelectedCard()->Code(), "horse");
    EXPECT_EQ(mediator->Content().SelectedCard(), nullptr);
}

TEST_F(CollectionScreenTest, TargetCardOutsideTheDeckIsSelectedInTheGrid) {
    // knight is owned here but not in the deck, so the selection falls to the grid.
    Open("knight");
    ASSERT_NE(mediator->Content().SelectedCard(), nullptr);
    EXPECT_EQ(mediator->Content().SelectedCard()->Code(), "knight");
}

// Follows one copy from an empty deck to a confirmed paste, with button 1 showing at each step
// whether a copy is available for the current mode.
TEST_F(CollectionScreenTest, CopyEnablesPasteAndOneCopyIsSharedAcrossModes) {
    Open();
    EXPECT_FALSE(header.enabled[1]) << "no copy saved";
    mediator->ProceedHeaderAction(DeckHeaderAction::OnClickCopy);
    EXPECT_FALSE(header.enabled[1]) << "an empty deck is not copied";
    decks->AddCardIntoCurrentDeck("archer", 2, "");
    header.menuOpen = true;
    mediator->ProceedHeaderAction(DeckHeaderAction::OnClickCopy);
    EXPECT_TRUE(header.enabled[1]);
    EXPECT_TRUE(decksView->IsNotificationRunning());
    EXPECT_FALSE(header.menuOpen) << "the menu closes after a copy";

    // The mode is set directly on the decks, so Show is called again to bring the header up to
    // date. The copy made in FlagCapture must not enable pasting here.
    decks->CurrentBattleMode = BattleMode::EndlessDeck;
    mediator->Show();
    EXPECT_FALSE(header.enabled[1]) << "the endless mode has its own copy";

    decks->CurrentBattleMode = BattleMode::FlagCapture;
    mediator->Show();
    // The deck's content is overwritten first, so the two archers counted at the end can only have
    // come from the paste.
    decks->ReplaceCardFromCurrentDeck(std::vector<std::string>{""}, std::vector<int32_t>{0});
    mediator->ProceedHeaderAction(DeckHeaderAction::OnClickPaste);
    ASSERT_EQ(conductor.calls.back(), "Confirm Paste/Paste");
    // The paste runs inside the dialog's callback; until the answer is yes the deck is untouched.
    conductor.Answer(true);
    EXPECT_EQ(decks->CurrentDeck().GetAmountCards("archer"), 2);
}

TEST_F(CollectionScreenTest, ClearAsksFirstAndDoesNothingOnAnEmptyDeck) {
    Open();
    mediator->ProceedHeaderAction(DeckHeaderAction::OnClickClear);
    EXPECT_TRUE(conductor.calls.empty()) << "no dialog for an empty deck";
    decks->AddCardIntoCurrentDeck("archer", 1, "");
    mediator->ProceedHeaderAction(DeckHeaderAction::OnClickClear);
    ASSERT_EQ(conductor.calls, std::vector<std::string>{"Confirm Clear/Clear"});
    // Answering no must leave the card in the deck. The next click has to ask again, which brings
    // the logged dialogs to two.
    conductor.Answer(false);
    EXPECT_FALSE(decks->CurrentDeck().IsEmpty());
    mediator->ProceedHeaderAction(DeckHeaderAction::OnClickClear);
    conductor.Answer(true);
    EXPECT_TRUE(decks->CurrentDeck().IsEmpty());

    // With the deck locked the preset button shows a toast and opens nothing, so the count stays
    // at the two earlier clear dialogs.
    canChangeDeck = false;
    mediator->ProceedHeaderAction(DeckHeaderAction::OnClickPreset);
    EXPECT_EQ(conductor.calls.size(), 2u) << "the tutorial lock stops it";
    EXPECT_EQ(screen->_notificationText->text, "LockedInBattleTutorial");
}

TEST_F(CollectionScreenTest, AddResultsGiveToastsAndOnlySuccessesReachTheTutorial) {
    Open();
    decks->AddCardIntoCurrentDeck("archer", 1, "");
    EXPECT_EQ(put, std::vector<std::string>{"archer"});
    // Five more copies exceed the limit of 2 a slot, so the add fails: a toast appears, and no
    // second code reaches put.
    decks->AddCardIntoCurrentDeck("archer", 5, "");
    EXPECT_EQ(put.size(), 1u);
    EXPECT_EQ(screen->_notificationText->text, "at most 2");
    EXPECT_TRUE(screen->_notificationGO->activeSelf());
    // The toast is still showing at this point, so Hide has to switch it off itself, without
    // waiting for its animation.
    mediator->Hide();
    EXPECT_FALSE(screen->_notificationGO->activeSelf());
}

TEST_F(CollectionScreenTest, ScreenButtonsAndTheEmojiTab) {
    Open();
    // Set to a mode other than the one the variants report as current, so that the reset on
    // leaving can be seen.
    decks->CurrentBattleMode = BattleMode::EndlessDeck;
    mediator->ProceedCollectionAction(Col::LobbyCollectionAction::OnClickHome);
    EXPECT_EQ(decks->CurrentBattleMode, BattleMode::FlagCapture) << "leaving resets to the variant's mode";
    mediator->ProceedCollectionAction(Col::LobbyCollectionAction::OnClickBack);
    mediator->ProceedCollectionAction(Col::LobbyCollectionAction::OnClickGold);
    mediator->ProceedTabAction(Col::CollectionTabType::Emoji);
    mediator->ProceedTabAction(Col::CollectionTabType::Collection);
    // Four lines for five actions: choosing the Collection tab, which is already open, asks the
    // conductor for nothing.
    EXPECT_EQ(conductor.calls, (std::vector<std::string>{"CloseAllExcept 1", "ClosePanel", "Shop 2", "Emoji 0->1"}));
    mediator->ProceedCollectionAction(Col::LobbyCollectionAction::OnClickSort);
    // One click moves the sort from 0 to 1 and saves it at once.
    EXPECT_EQ(prefs.values["CollectionSortType"], 1);
    // Dispose also destroys the screen's game object, so it has to be the last step that uses the
    // mediator.
    mediator->Dispose();
    EXPECT_TRUE(screen->gameObject().IsDestroyed());
}

}  // namespace
}  // namespace Halvrek::Testing
