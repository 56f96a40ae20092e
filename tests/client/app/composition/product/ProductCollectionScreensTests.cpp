// The collection and emoji screens from the product's own templates, opened the way the player meets them:
// the grid's tiles and the strip's deck cards are copies of the product's tile and deck-card templates
// filled from the player's cards, the buttons of the copies do what they say, and the Emoji tab of the
// copy's strip brings the emoji screen, whose grid holds copies of the product's emoji view.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "tests/client/app/composition/product/ProductContent.h"
#include "client/app/composition/LobbyAdapters.h"
#include "client/app/composition/TemplateComponentTable.h"
#include "client/collection/CardInfoLobbyPanelUI.h"
#include "client/collection/CardPointers.h"
#include "client/collection/CollectionCardUI.h"
#include "client/collection/CollectionLobbyPanelMediatorUI.h"
#include "client/collection/ContentViewUI.h"
#include "client/collection/DeckCardUI.h"
#include "client/lobby/main/MainLobbyPanelMediatorUI.h"
#include "client/lobby/widgets/TemplateBinding.h"
#include "client/services/CardsDirector.h"
#include "client/services/PlayerDecks.h"
#include "client/services/PlayerResourceDirector.h"
#include "client/ui/dialogs/Dialogs.h"
#include "client/shell/settings/SettingsProvider.h"
#include "client/social/emoji/EmojiBaseUI.h"
#include "client/social/emoji/EmojiPanelMediatorUI.h"
#include "client/social/emoji/EmojiPlayerDecks.h"
#include "platform/input/EventSystem.h"
#include "platform/ui/CanvasLayout.h"
#include "platform/ui/ScreenRect.h"
#include "platform/ui/Widgets.h"
#include "tests/client/app/composition/LobbyCollectionRig.h"
#include "tests/client/app/composition/LobbyFrameRig.h"

namespace Halvrek::Client {
namespace {

using Collection::CollectionCardUI;
using Collection::CollectionLobbyPanelMediatorUI;
using Collection::CollectionLobbyPanelViewUI;
using Collection::DeckCardUI;

struct ProductCollectionScreensTest : Testing::LobbyFrameTest {
    void SetUp() override {
        StageContent(Testing::ProductTemplatesContent());
        LobbyFrameTest::SetUp();
    }
    TemplatesProvider::TemplateReader Views() override { return {}; }

    // The shown screen of that view opened from the main panel's collection button.
    CollectionLobbyPanelViewUI* OpenCollection() {
        auto main = OpenMain();
        if (!main) return nullptr;
        main->ClickMainLobbyPanelButton(Lobby::MainPanelAction::OnClickCollection);
        Frame();  // the screen's deferred part; its parts start and listen
        return Conductor()->GetActivePanel<CollectionLobbyPanelMediatorUI>() ? Shown<CollectionLobbyPanelViewUI>() : nullptr;
    }
    static bool Press(const Engine::Transform& root, std::string_view name) {
        Engine::GameObject* object = Lobby::FindDescendant(root, name);
        auto* button = object ? object->GetComponent<Halvrek::UI::Button>() : nullptr;
        return button && button->Press();
    }
    // The middle of an object on the laid-out screen, in pixels from the bottom-left.
    Engine::Vector2 Middle(const Engine::GameObject& object) {
        Halvrek::UI::LayoutScreenCanvases(world);
        const Engine::Rect r = Halvrek::UI::ScreenRectOf(*dynamic_cast<const Engine::RectTransform*>(&object.transform()), nullptr);
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    // A finger's tap through the UI event system at the middle of the object.
    void Tap(Input::EventSystem& events, const Engine::GameObject& object) {
        const Engine::Vector2 at = Middle(object);
        ASSERT_TRUE(events.IsOverUI(at)) << object.name();
        events.PointerDown(0, at);
        events.PointerUp(0, {at.x + 2, at.y});  // a tap may wobble less than the drag threshold
        Frame();
    }
    static std::vector<std::string> Missing(Engine::Component& view) { return UI::MissingLinks(*ProductionTemplateComponents(), view.gameObject()); }
};

// The grid's found section holds a copy of the product's tile per card the player owns, each showing its
// card through its own widgets; the copy's gold counter is the player's; the sort button steps the sort.
TEST_F(ProductCollectionScreensTest, TheCollectionListsThePlayersCardsInTilesOfTheProductsTemplate) {
    Testing::ServeOwnedCardsWithGold(*this, 100);
    CollectionLobbyPanelViewUI* view = OpenCollection();
    ASSERT_NE(view, nullptr);
    // The screen moves the deck header's menu under its own menu parent when it shows; the header's links
    // follow it there.
    EXPECT_EQ(Missing(*view), std::vector<std::string>{});
    EXPECT_NE(Lobby::FindDescendant(*view->_contextMenuParent, "ContextMenu"), nullptr);
    EXPECT_EQ(view->_currencyText->text, "100");
    EXPECT_EQ(Lobby::FindDescendant(view->transform(), "_currencyText"), &view->_currencyText->gameObject());

    auto cards = App().Resolve<Cards::CardsDirector>();
    std::vector<std::string> owned;
    for (const Cards::Card* card : cards->Cards())
        if (card->CanUse()) owned.push_back(card->Code());
    std::sort(owned.begin(), owned.end());
    ASSERT_FALSE(owned.empty());
    Engine::GameObject* found = Lobby::FindDescendant(view->transform(), "_contentFoundCards");
    ASSERT_NE(found, nullptr);
    std::vector<CollectionCardUI*> tiles;
    Lobby::CollectComponents(found->transform(), tiles);
    std::vector<std::string> listed;
    for (CollectionCardUI* tile : tiles) {
        SCOPED_TRACE(tile->Code());
        listed.push_back(tile->Code());
        EXPECT_EQ(Missing(*tile), std::vector<std::string>{});
        // The tile's labels are its own objects, filled from its card.
        ASSERT_NE(tile->_manaPointsText, nullptr);
        EXPECT_EQ(Lobby::FindDescendant(tile->transform(), "Value"), &tile->_manaPointsText->gameObject());
        EXPECT_EQ(tile->_manaPointsText->text, std::to_string(tile->Card()->Mana()));
        EXPECT_TRUE(tile->_nameText->gameObject().activeSelf());
        EXPECT_FALSE(tile->_nameText->text.empty());
        EXPECT_FALSE(tile->_notFoundText->gameObject().activeSelf()) << "an owned card is found";
    }
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, owned);

    // The cards the player lacks are in the other section, their tiles marked not found.
    Engine::GameObject* notFound = Lobby::FindDescendant(view->transform(), "_contentNotFoundCards");
    ASSERT_NE(notFound, nullptr);
    std::vector<CollectionCardUI*> lacking;
    Lobby::CollectComponents(notFound->transform(), lacking);
    for (CollectionCardUI* tile : lacking) {
        SCOPED_TRACE(tile->Code());
        EXPECT_FALSE(tile->Card()->CanUse());
        EXPECT_NE(tile->_notFoundText->gameObject().activeSelf(), tile->_arenaText->gameObject().activeSelf()) << "not found, or locked to an arena";
        EXPECT_FALSE(tile->_levelText->gameObject().activeSelf());
    }

    const std::vector<std::string> sorts = Collection::ContentViewUI::SortTypes();
    const std::string before = view->ContentView->_sortText->text;
    const auto at = std::find(sorts.begin(), sorts.end(), before);
    ASSERT_NE(at, sorts.end()) << before;
    ASSERT_TRUE(Press(view->transform(), "SortButton"));
    EXPECT_EQ(view->ContentView->_sortText->text, sorts[static_cast<size_t>((at - sorts.begin() + 1) % static_cast<long>(sorts.size()))]);
}

// The first showing fits the copy's bottom part to the screen: below an aspect of 1.7 it is 40 units
// shorter and 20 lower than the template lays it out for 1920x1080.
TEST_F(ProductCollectionScreensTest, TheBottomPartIsShorterAndLowerOnScreensNarrowerThanTheAspectOf1Point7) {
    struct Case {
        int width, height;
        float partHeight, partY;
    };
    const Case cases[] = {{1920, 1080, 940, -70}, {1700, 1000, 940, -70}, {1440, 1080, 900, -90}};
    Testing::ServeOwnedCardsWithGold(*this, 100);
    ASSERT_NE(OpenMain(), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        world.screen.SetResolution(c.width, c.height, false);
        Conductor()->GetActivePanel<Lobby::MainLobbyPanelMediatorUI>()->ClickMainLobbyPanelButton(Lobby::MainPanelAction::OnClickCollection);
        Frame();
        auto* view = Shown<CollectionLobbyPanelViewUI>();
        ASSERT_NE(view, nullptr);
        ASSERT_NE(view->_bottomPart, nullptr);
        EXPECT_FLOAT_EQ(view->_bottomPart->sizeDelta.y, c.partHeight);
        EXPECT_FLOAT_EQ(view->_bottomPart->anchoredPosition().y, c.partY);
        Lobby().Hub()->Fire(Lobby::NavigationButtonClickSignal{Lobby::NavigationButtonType::Home});
        Frame();
    }
}

// A tile pressed shows its own Use button; pressing it puts the card into the current deck, which the
// strip shows as a copy of the product's deck card; the header's menu copies that deck; the back button
// closes the screen.
TEST_F(ProductCollectionScreensTest, TheUseButtonOfATileCopyPutsItsCardIntoTheDeckAndTheStripShowsIt) {
    Testing::ServeOwnedCardsWithGold(*this, 100);
    CollectionLobbyPanelViewUI* view = OpenCollection();
    ASSERT_NE(view, nullptr);
    auto screen = Conductor()->GetActivePanel<CollectionLobbyPanelMediatorUI>();
    auto decks = App().Resolve<PlayerDecks>();
    ASSERT_EQ(decks->GetSlotFromCurrentDeck("knight"), nullptr);
    CollectionCardUI* knight = screen->Content().GetCard("knight");
    ASSERT_NE(knight, nullptr);
    knight->OnPointerDownHandler({});
    knight->OnPointerUpHandler();
    ASSERT_EQ(screen->Content().SelectedCard(), knight);
    EXPECT_TRUE(knight->_useAndDetailsGO->activeSelf());
    ASSERT_TRUE(Press(knight->transform(), "Use"));
    const Decks::DeckSlot* slot = decks->GetSlotFromCurrentDeck("knight");
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->Amount(), 1);

    std::vector<DeckCardUI*> inDeck;
    Lobby::CollectComponents(view->DecksView->transform(), inDeck);
    std::erase_if(inDeck, [](DeckCardUI* c) { return !c->gameObject().activeInHierarchy(); });
    ASSERT_EQ(inDeck.size(), 1u);
    EXPECT_EQ(inDeck[0]->Code(), "knight");
    EXPECT_EQ(Missing(*inDeck[0]), std::vector<std::string>{});
    EXPECT_EQ(inDeck[0]->smallCostText->text, std::to_string(knight->Card()->Mana()));
    EXPECT_EQ(Lobby::FindDescendant(inDeck[0]->transform(), "Small"), &inDeck[0]->smallRect->gameObject());

    // The header's menu, moved under the screen's menu parent, copies the deck: the paste button lights up.
    Engine::GameObject* paste = Lobby::FindDescendant(view->transform(), "Paste");
    ASSERT_NE(paste, nullptr);
    EXPECT_EQ(paste->GetComponent<Halvrek::UI::Image>()->sprite, "ui/plate") << "nothing saved to paste yet";
    ASSERT_TRUE(Press(view->transform(), "Menu"));
    ASSERT_TRUE(Press(view->transform(), "Copy"));
    EXPECT_TRUE(decks->HasSavedDeck(decks->CurrentBattleMode));
    EXPECT_EQ(paste->GetComponent<Halvrek::UI::Image>()->sprite, "ui/button_blue");

    ASSERT_TRUE(Press(view->transform(), "BackButton"));
    Frame();
    EXPECT_EQ(Conductor()->GetActivePanel<CollectionLobbyPanelMediatorUI>(), nullptr);
}

// The deck header's buttons, its menu's moved under the screen's menu parent, each do what they say, in a
// player's order: the menu opens and closes, Copy saves the deck, Clear and Paste ask first and then
// empty or restore it, and Preset asks before it makes a deck; every action but the menu's closes the menu.
TEST_F(ProductCollectionScreensTest, TheDeckHeadersButtonsAndItsMovedMenuDoWhatTheySay) {
    Testing::ServeOwnedCardsWithGold(*this, 100);
    auto decks = App().Resolve<PlayerDecks>();
    CollectionLobbyPanelViewUI* view = OpenCollection();
    ASSERT_NE(view, nullptr);
    decks->AddCardIntoCurrentDeck("knight", 1, "");
    ASSERT_NE(view->_deckHeader, nullptr);
    Engine::GameObject* menu = Lobby::FindDescendant(*view->_contextMenuParent, "ContextMenu");
    ASSERT_NE(menu, nullptr);
    auto deck = [&] {
        std::vector<std::string> codes;
        for (const auto& slot : decks->CurrentDeck().Slots())
            if (slot->Amount() > 0) codes.push_back(slot->Code());
        std::sort(codes.begin(), codes.end());
        return codes;
    };
    auto dialog = [&]() -> Engine::GameObject* {
        auto* shown = Shown<UI::Lobby::Panels::ConfirmationCollectionPanelViewUI>();
        return shown ? &shown->gameObject() : nullptr;
    };
    struct Row {
        const char* button;
        const char* answer;  // the confirmation's button, none when the action asks nothing
        bool menuOpen;
        std::vector<std::string> deck;  // {"*"}: any deck that is not empty
    };
    const std::vector<std::string> knight{"knight"}, none{}, any{"*"};
    const Row rows[] = {
        {"Menu", nullptr, true, knight},        {"Menu", nullptr, false, knight},    {"Menu", nullptr, true, knight},
        {"Copy", nullptr, false, knight},       {"Menu", nullptr, true, knight},     {"Clear", "CancelButton", false, knight},
        {"Menu", nullptr, true, knight},        {"Clear", "ConfirmButton", false, none}, {"Menu", nullptr, true, none},
        {"Paste", "ConfirmButton", false, knight}, {"Preset", "CancelButton", false, knight}, {"Preset", "ConfirmButton", false, any},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.button) + (row.answer ? std::string(" ") + row.answer : ""));
        ASSERT_TRUE(Press(view->transform(), row.button));
        Frame();  // the dialog's buttons are listened to when it starts
        if (row.answer) {
            ASSERT_NE(dialog(), nullptr) << "the action asks first";
            ASSERT_TRUE(Press(dialog()->transform(), row.answer));
            Frame();
        }
        EXPECT_EQ(dialog(), nullptr);
        EXPECT_TRUE(FramesUntil([&] { return view->_deckHeader->ContextMenuIsOpened() == row.menuOpen && menu->activeSelf() == row.menuOpen; }));
        if (row.deck == any)
            EXPECT_FALSE(deck().empty());
        else
            EXPECT_EQ(deck(), row.deck);
        EXPECT_EQ(Missing(*view), std::vector<std::string>{});
    }
    EXPECT_TRUE(decks->HasSavedDeck(decks->CurrentBattleMode));
}

// The tiles and the deck cards take a player's touches through the UI event system: a tap on an owned tile
// selects it with its Use and Details buttons, Use puts it into the deck, a tap on the deck's card selects
// that one with its own button, and the Details of a tile open the card's details.
TEST_F(ProductCollectionScreensTest, TilesAndDeckCardsTakeTapsAndTheTilesDetailsOpenTheCardDetails) {
    Testing::ServeOwnedCardsWithGold(*this, 100);
    CollectionLobbyPanelViewUI* view = OpenCollection();
    ASSERT_NE(view, nullptr);
    auto screen = Conductor()->GetActivePanel<CollectionLobbyPanelMediatorUI>();
    auto decks = App().Resolve<PlayerDecks>();
    CollectionCardUI* knight = screen->Content().GetCard("knight");
    ASSERT_NE(knight, nullptr);
    ASSERT_NE(knight->gameObject().GetComponent<Collection::CollectionCardPointerUI>(), nullptr);
    Input::EventSystem events(world);

    Tap(events, knight->gameObject());
    EXPECT_EQ(screen->Content().SelectedCard(), knight);
    ASSERT_TRUE(knight->_useAndDetailsGO->activeInHierarchy());
    Engine::GameObject* use = Lobby::FindDescendant(knight->transform(), "Use");
    ASSERT_NE(use, nullptr);
    Tap(events, *use);
    ASSERT_NE(decks->GetSlotFromCurrentDeck("knight"), nullptr);

    std::vector<DeckCardUI*> inDeck;
    Lobby::CollectComponents(view->DecksView->transform(), inDeck);
    std::erase_if(inDeck, [](DeckCardUI* c) { return !c->gameObject().activeInHierarchy(); });
    ASSERT_EQ(inDeck.size(), 1u);
    ASSERT_NE(inDeck[0]->gameObject().GetComponent<Collection::DeckCardPointerUI>(), nullptr);
    ASSERT_NE(inDeck[0]->smallRect, nullptr);
    Tap(events, inDeck[0]->smallRect->gameObject());
    EXPECT_EQ(screen->DecksStrip().SelectedCard(), inDeck[0]);
    EXPECT_EQ(screen->Content().SelectedCard(), nullptr) << "selecting in the deck clears the grid's selection";
    ASSERT_NE(inDeck[0]->detailsButtonGO, nullptr);
    EXPECT_NE(inDeck[0]->detailsButtonGO->activeInHierarchy(), inDeck[0]->upgradeButtonGO->activeInHierarchy());

    Tap(events, knight->gameObject());
    ASSERT_EQ(screen->Content().SelectedCard(), knight);
    Engine::GameObject* details = Lobby::FindDescendant(knight->transform(), knight->Card()->IsUpgradable() ? "Upgrade" : "Details");
    ASSERT_NE(details, nullptr);
    Tap(events, *details);
    EXPECT_NE(Conductor()->GetActivePanel<Collection::CardInfoLobbyPanelMediatorUI>(), nullptr);
}

// The Emoji tab of the collection copy's strip opens the emoji screen from its product template; its grid
// holds a copy of the product's emoji view per emoji of the player's, and using one fills the deck.
TEST_F(ProductCollectionScreensTest, TheEmojiTabOpensTheEmojiScreenWithThePlayersEmojisInViewsOfTheProductsTemplate) {
    const std::vector<std::string> emojis{"grin", "joy", "wink"};
    Testing::ServeEmojis(*this, emojis);
    auto load = App().Resolve<SettingsProvider>()->LoadDatabase();
    ASSERT_TRUE(FramesUntil([&] { return load.IsCompleted(); }) && load.IsCompletedSuccessfully());
    CollectionLobbyPanelViewUI* collection = OpenCollection();
    ASSERT_NE(collection, nullptr);
    ASSERT_TRUE(Press(collection->transform(), "EmojiTab"));
    auto panel = Conductor()->GetActivePanel<Social::EmojiPanelMediatorUI>();
    ASSERT_NE(panel, nullptr);
    Frame();
    auto* view = Shown<Social::EmojiPanelViewUI>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Missing(*view), std::vector<std::string>{});
    auto resources = App().Resolve<Services::PlayerResourceDirector>();
    EXPECT_EQ(view->_currencyText->text, std::to_string(resources->Gold()));

    Engine::GameObject* grid = Lobby::FindDescendant(view->transform(), "contentView");
    ASSERT_NE(grid, nullptr);
    std::vector<Social::EmojiBaseUI*> shown;
    Lobby::CollectComponents(grid->transform(), shown);
    std::vector<std::string> codes;
    for (auto* emoji : shown) {
        SCOPED_TRACE(emoji->Emoji.Code);
        codes.push_back(emoji->Emoji.Code);
        EXPECT_EQ(Missing(*emoji), std::vector<std::string>{});
    }
    std::sort(codes.begin(), codes.end());
    EXPECT_EQ(codes, emojis);
    // The cells rest at the grid's start: one row from the top-left corner of its view, inside the grid's
    // padding (a margin to the panel's edges), side by side.
    Halvrek::UI::LayoutScreenCanvases(world);
    auto screenRect = [](const Engine::Transform& t) { return Halvrek::UI::ScreenRectOf(dynamic_cast<const Engine::RectTransform&>(t), nullptr); };
    const Engine::Rect port = screenRect(grid->transform());
    std::vector<Halvrek::UI::GridLayoutGroup*> layouts;
    Lobby::CollectComponents(grid->transform(), layouts);
    ASSERT_EQ(layouts.size(), 1u);
    const Halvrek::UI::Padding padding = layouts[0]->padding;
    EXPECT_GT(padding.left, 0) << "the cells keep off the panel's edge";
    const float scale = port.width / dynamic_cast<const Engine::RectTransform&>(grid->transform()).sizeDelta.x;
    std::vector<Engine::Rect> cells;
    for (auto* emoji : shown) cells.push_back(screenRect(emoji->transform()));
    std::sort(cells.begin(), cells.end(), [](const Engine::Rect& a, const Engine::Rect& b) { return a.x < b.x; });
    ASSERT_FALSE(cells.empty());
    EXPECT_NEAR(cells.front().x, port.x + padding.left * scale, 1);
    for (size_t i = 0; i < cells.size(); ++i) {
        EXPECT_NEAR(cells[i].yMax(), port.yMax() - padding.top * scale, 1) << "cell " << i;
        if (i > 0) {
            EXPECT_GE(cells[i].x, cells[i - 1].xMax() - 0.5f) << "cell " << i;
        }
    }

    auto decks = App().Resolve<Social::EmojiPlayerDecks>();
    ASSERT_FALSE(decks->HasEmojiInCurrentDeck("wink"));
    Social::EmojiBaseUI* wink = panel->ContentController().View("wink");
    ASSERT_NE(wink, nullptr);
    wink->OnPointerDown({});
    wink->OnPointerUp({});
    ASSERT_TRUE(Press(wink->transform(), "Use"));
    EXPECT_TRUE(decks->HasEmojiInCurrentDeck("wink"));

    // The emoji screen's own Collection tab leads back.
    ASSERT_TRUE(Press(view->transform(), "CollectionTab"));
    EXPECT_NE(Conductor()->GetActivePanel<CollectionLobbyPanelMediatorUI>(), nullptr);
    EXPECT_EQ(Conductor()->GetActivePanel<Social::EmojiPanelMediatorUI>(), nullptr);
}

} // namespace
} // namespace Halvrek::Client
