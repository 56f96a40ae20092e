// The collection screen and its confirmation dialog over the lobby's real services: its openers open it,
// it lists the model's cards and the current deck, a card used from it goes into the deck through the
// deck command, and clearing the deck asks the dialog first.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "client/collection/CollectionLobbyPanelMediatorUI.h"
#include "client/lobby/main/MainLobbyPanelMediatorUI.h"
#include "client/lobby/popups/LobbyPopups.h"
#include "client/services/CardsDirector.h"
#include "client/services/MetaModelHolder.h"
#include "meta/model/MetaModel.h"
#include "client/services/PlayerDecks.h"
#include "client/services/PlayerResourceDirector.h"
#include "client/app/composition/CollectionScreenAdapters.h"
#include "client/ui/common/SoftTipViewUI.h"
#include "tests/client/app/composition/LobbyCollectionRig.h"

namespace Halvrek::Client {
namespace {

using Collection::CollectionCardUI;
using Collection::CollectionLobbyPanelMediatorUI;
using Collection::DeckCardUI;

struct LobbyCollectionScreenTest : Testing::LobbyCollectionTest {
    std::shared_ptr<CollectionLobbyPanelMediatorUI> OpenFromMain() {
        auto main = Conductor()->GetActivePanel<Lobby::MainLobbyPanelMediatorUI>();
        if (!main) return nullptr;
        main->ClickMainLobbyPanelButton(Lobby::MainPanelAction::OnClickCollection);
        Frame();  // the screen's deferred part
        return Collection();
    }
    // The deck cards below the shown screen's own strip.
    std::vector<std::string> DeckShown() {
        auto* shown = ShownCollection();
        Engine::GameObject* strip = shown ? Lobby::FindDescendant(shown->transform(), "DecksView") : nullptr;
        return strip ? CodesBelow<DeckCardUI>(strip->transform()) : std::vector<std::string>{"<no strip>"};
    }
};

TEST_F(LobbyCollectionScreenTest, EachOpenerPutsTheCollectionOverTheHiddenMainPanel) {
    struct Row {
        const char* opener;
        std::function<void(Lobby::LobbyConductorUI&)> open;
    };
    const std::vector<Row> rows = {
        {"main panel's collection button",
         [](auto& conductor) {
             conductor.template GetActivePanel<Lobby::MainLobbyPanelMediatorUI>()->ClickMainLobbyPanelButton(
                 Lobby::MainPanelAction::OnClickCollection);
         }},
        {"incomplete army's continue",
         [](auto& conductor) {
             conductor.OpenPopoutPanel();
             conductor.template GetActivePanel<Lobby::PopoutLobbyPanelMediatorUI>()->ProceedPopoutAction(
                 Lobby::PopoutAction::OnClickContinueBuildingArmy);
         }},
        {"conductor's call", [](auto& conductor) { conductor.OpenCollectPanel(std::nullopt, -1, std::nullopt); }},
    };
    ASSERT_TRUE(OpenLobby());
    auto conductor = Conductor();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.opener);
        row.open(*conductor);
        EXPECT_EQ(Stack(), (std::vector<std::string>{"Main", "other"}));
        EXPECT_NE(Collection(), nullptr);
        EXPECT_EQ(conductor->GetActivePanel<Lobby::MainLobbyPanelMediatorUI>(), nullptr) << "hidden below";
        Lobby().Hub()->Fire(Lobby::NavigationButtonClickSignal{Lobby::NavigationButtonType::Home});
        EXPECT_EQ(Stack(), std::vector<std::string>{"Main"});
        EXPECT_EQ(ShownCollection(), nullptr);
    }
}

// The grid holds a view of each card the player owns, in the screen's own sections (not its template's),
// and the strip shows the current deck with the card the real decks put there; the gold is the player's.
TEST_F(LobbyCollectionScreenTest, TheScreenListsTheModelsCardsAndTheCurrentDeck) {
    ASSERT_TRUE(OpenLobby());
    auto decks = App().Resolve<PlayerDecks>();
    decks->ResetBattleModeToBattleVariant();
    decks->AddCardIntoCurrentDeck("fireball", 2, "");
    auto screen = OpenFromMain();
    ASSERT_NE(screen, nullptr);
    Collection::CollectionLobbyPanelViewUI* shown = ShownCollection();
    ASSERT_NE(shown, nullptr);

    std::vector<std::string> owned;
    for (const Cards::Card* card : App().Resolve<Cards::CardsDirector>()->Cards())
        if (card->CanUse()) owned.push_back(card->Code());
    std::sort(owned.begin(), owned.end());
    ASSERT_EQ(owned, (std::vector<std::string>{"fireball", "knight"}));
    Engine::GameObject* found = Lobby::FindDescendant(shown->transform(), "_contentFoundCards");
    ASSERT_NE(found, nullptr);
    auto listed = CodesBelow<CollectionCardUI>(found->transform());
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, owned);
    EXPECT_EQ(screen->Content().FoundCardsContent().size(), owned.size());
    EXPECT_EQ(DeckShown(), std::vector<std::string>{"fireball"});
    EXPECT_EQ(shown->_currencyText->text, std::to_string(App().Resolve<Services::PlayerResourceDirector>()->Gold()));
}

// Using a card from the grid puts it into the current deck through the deck command, which reaches the hub.
TEST_F(LobbyCollectionScreenTest, UsingACardFromTheGridRunsTheDeckCommand) {
    ASSERT_TRUE(OpenLobby());
    auto screen = OpenFromMain();
    ASSERT_NE(screen, nullptr);
    auto decks = App().Resolve<PlayerDecks>();
    ASSERT_EQ(decks->GetSlotFromCurrentDeck("knight"), nullptr);
    CollectionCardUI* knight = screen->Content().GetCard("knight");
    ASSERT_NE(knight, nullptr);
    knight->OnPointerDownHandler({});
    knight->OnPointerUpHandler();
    ASSERT_EQ(screen->Content().SelectedCard(), knight);
    knight->OnCardButton.Invoke(Collection::CardAction::OnClickUse);
    const Decks::DeckSlot* slot = decks->GetSlotFromCurrentDeck("knight");
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->Amount(), 1);
    EXPECT_EQ(DeckShown(), std::vector<std::string>{"knight"});
    EXPECT_TRUE(FramesUntil([&] { return HubApproved("AddCardInDeckCommand"); }));
}

// Clear asks the confirmation dialog (its description and caption from the screen's keys); cancelling keeps
// the deck, confirming empties it through the deck command and the dialog goes.
TEST_F(LobbyCollectionScreenTest, ClearingTheDeckAsksTheConfirmationDialogFirst) {
    ASSERT_TRUE(OpenLobby());
    auto decks = App().Resolve<PlayerDecks>();
    decks->ResetBattleModeToBattleVariant();
    decks->AddCardIntoCurrentDeck("knight", 1, "");
    auto screen = OpenFromMain();
    ASSERT_NE(screen, nullptr);
    auto dialog = [&]() -> Engine::GameObject* {
        auto* view = Shown<UI::Lobby::Panels::ConfirmationCollectionPanelViewUI>();
        return view ? &view->gameObject() : nullptr;
    };
    auto press = [&](const char* name) {
        Engine::GameObject* button = Lobby::FindDescendant(dialog()->transform(), name);
        ASSERT_NE(button, nullptr);
        button->GetComponent<Halvrek::UI::Button>()->Press();
        Frame();
    };
    for (const char* answer : {"Cancel", "Confirm"}) {
        SCOPED_TRACE(answer);
        screen->ProceedHeaderAction(Collection::DeckHeaderAction::OnClickClear);
        Frame();  // the dialog's buttons are listened to when it starts
        ASSERT_NE(dialog(), nullptr);
        EXPECT_EQ(Stack(), (std::vector<std::string>{"Main", "other"})) << "a free panel, outside the stack";
        auto text = [&](const char* name) { return Lobby::FindDescendant(dialog()->transform(), name)->GetComponent<Halvrek::UI::Text>()->text; };
        EXPECT_NE(text("_descriptionHeader").find("Clear"), std::string::npos) << text("_descriptionHeader");
        EXPECT_EQ(text("_confirm"), "CLEAR");
        press(answer);
        EXPECT_EQ(dialog(), nullptr);
    }
    EXPECT_EQ(decks->GetSlotFromCurrentDeck("knight"), nullptr);
    EXPECT_TRUE(decks->CurrentDeck().IsEmpty());
    EXPECT_EQ(DeckShown(), std::vector<std::string>{});
    EXPECT_TRUE(FramesUntil([&] { return HubApproved("ReplaceCardsFromDeckCommand"); }));
}

// The screen with the built-in content's two deck tips: an empty slot a card could fill, and a slot that
// could take another copy.
struct LobbyCollectionSoftTipsTest : LobbyCollectionScreenTest {
    void AddViews(const std::string& kind, Engine::GameObject& root) override {
        LobbyCollectionScreenTest::AddViews(kind, root);
        if (kind != "CollectionLobbyPanel") return;
        for (auto [name, code] : {std::pair{"EmptySlotTip", "collection_empty_slot"}, std::pair{"AddCopyTip", "collection_add_copy"}}) {
            Engine::GameObject& tip = root.world().CreateUIObject(name);
            tip.transform().SetParent(&root.transform());
            tip.AddComponent<UI::Common::SoftTipViewUI>()._code = code;
            tip.SetActive(false);
        }
    }
    // Which of the shown screen's tips are up.
    std::vector<std::string> TipsShown() {
        std::vector<std::string> shown;
        for (const char* name : {"EmptySlotTip", "AddCopyTip"}) {
            Engine::GameObject* tip = ShownCollection() ? Lobby::FindDescendant(ShownCollection()->transform(), name) : nullptr;
            if (tip && tip->activeSelf()) shown.push_back(name);
        }
        return shown;
    }
};

// One tip at a time, the first by priority that applies: with an empty deck the empty-slot tip; once
// every owned card is in the deck, the deck change brings the add-copy tip instead.
TEST_F(LobbyCollectionSoftTipsTest, TheScreenShowsTheFirstDeckTipThatApplies) {
    ASSERT_TRUE(OpenLobby());
    auto decks = App().Resolve<PlayerDecks>();
    decks->ResetBattleModeToBattleVariant();
    ASSERT_TRUE(decks->CurrentDeck().IsEmpty());
    ASSERT_NE(OpenFromMain(), nullptr);
    EXPECT_EQ(TipsShown(), std::vector<std::string>{"EmptySlotTip"});
    decks->AddCardIntoCurrentDeck("knight", 1, "");
    decks->AddCardIntoCurrentDeck("fireball", 1, "");
    Frame();
    EXPECT_EQ(TipsShown(), std::vector<std::string>{"AddCopyTip"});
}

// Every tile of the grid carries a new-card tip; with two new cards only the first tile of the found
// cards shows it.
struct LobbyCollectionCardTipsTest : LobbyCollectionScreenTest {
    void AddViews(const std::string& kind, Engine::GameObject& root) override {
        LobbyCollectionScreenTest::AddViews(kind, root);
        if (kind != "CollectionCardUI") return;
        Engine::GameObject& tip = root.world().CreateUIObject("NewCardTip");
        tip.transform().SetParent(&root.transform());
        tip.AddComponent<UI::Common::SoftTipViewUI>()._code = "card_new";
        tip.SetActive(false);
    }
};

TEST_F(LobbyCollectionCardTipsTest, OnlyTheFirstTileWhoseTipAppliesShowsIt) {
    ASSERT_TRUE(OpenLobby());
    auto* model = App().Resolve<IMetaModelHolder>()->CurrentMetaModel();
    ASSERT_NE(model, nullptr);
    ASSERT_TRUE(model->collection && model->collection->Cards);
    for (auto& card : *model->collection->Cards)
        if (!card->IsLocked()) card->IsNew = true;
    auto screen = OpenFromMain();
    ASSERT_NE(screen, nullptr);
    const auto& tiles = screen->Content().FoundCardsContent();
    ASSERT_GE(tiles.size(), 2u);
    std::vector<bool> shown;
    for (const auto& tile : tiles) {
        Engine::GameObject* tip = tile.Get() ? Lobby::FindDescendant(tile.Get()->transform(), "NewCardTip") : nullptr;
        shown.push_back(tip && tip->activeSelf());
    }
    std::vector<bool> expected(tiles.size(), false);
    expected[0] = true;
    EXPECT_EQ(shown, expected);
}

} // namespace
} // namespace Halvrek::Client
