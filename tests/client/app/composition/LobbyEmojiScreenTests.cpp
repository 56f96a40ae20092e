// The emoji panel over the lobby's real services: the collection's emoji tab and the conductor open it in
// place of the collection, it shows the player's emojis, and using one puts it into the emoji deck
// through the emoji command.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "client/collection/CollectionLobbyPanelMediatorUI.h"
#include "client/services/PlayerResourceDirector.h"
#include "client/social/emoji/EmojiPanelMediatorUI.h"
#include "client/social/emoji/EmojiPlayerDecks.h"
#include "platform/ui/Canvas.h"
#include "tests/client/app/composition/CollectionPartsFixture.h"
#include "tests/client/app/composition/LobbyCollectionRig.h"
#include "tests/client/social/emoji/EmojiViewRig.h"

namespace Halvrek::Client {
namespace {

using Social::EmojiBaseUI;
using Social::EmojiPanelMediatorUI;
using Social::EmojiPanelViewUI;

Engine::GameObject& Child(Engine::Transform& parent, const char* name) {
    Engine::GameObject& object = parent.gameObject().world().CreateUIObject(name);
    object.transform().SetParent(&parent);
    return object;
}

const std::vector<std::string> Emojis{"grin", "wink", "joy"};

struct LobbyEmojiScreenTest : Testing::LobbyCollectionTest {
    void SetUp() override {
        LobbyCollectionTest::SetUp();
        Testing::ServeEmojis(*this, Emojis);
        ASSERT_TRUE(LoadClientSettingsDatabase());
    }
    std::vector<std::string> MoreTemplates() override { return {"EmojiPanel", "EmojiBaseUI"}; }
    // The panel's grid, its strip of two decks of four slots, its tabs, header and counters, each widget
    // named as its field; the collection's tabs and header likewise.
    void AddViews(const std::string& kind, Engine::GameObject& root) override {
        LobbyCollectionTest::AddViews(kind, root);
        if (kind == "EmojiBaseUI") Halvrek::Testing::BuildEmojiViewOn(root.world(), root, nullptr);
        if (kind == "CollectionLobbyPanel") Testing::AddTabsAndHeader(root);
        if (kind != "EmojiPanel") return;
        Testing::AddTabsAndHeader(root);
        Testing::AddEmojiCounters(root);
        Engine::GameObject& grid = Child(root.transform(), "contentView");
        auto& content = grid.AddComponent<Social::EmojiContentViewUI>();
        auto& scroll = grid.AddComponent<Halvrek::UI::ScrollRect>();
        content._scrollRect.Set(content, &scroll);
        Engine::GameObject& cells = Child(grid.transform(), "Content");
        scroll.content = dynamic_cast<Engine::RectTransform*>(&cells.transform());
        content._content.Set(content, scroll.content);
        Engine::GameObject& strip = Child(root.transform(), "_deckList");
        auto& list = strip.AddComponent<Social::EmojiDecksListViewUI>();
        for (int d = 0; d < 2; ++d) {
            Engine::GameObject& deckObject = Child(strip.transform(), "Deck");
            auto& deck = deckObject.AddComponent<Social::EmojiDeckViewUI>();
            for (int s = 0; s < 4; ++s) {
                Engine::GameObject& slotObject = Child(deckObject.transform(), "Slot");
                Child(slotObject.transform(), "SlotBg");
                deck._slots.push_back({});
                deck._slots.back().Set(deck, &slotObject.AddComponent<Social::EmojiSlotViewUI>());
            }
            list._decks.push_back({});
            list._decks.back().Set(list, &deck);
        }
        for (const char* name : {"_dragRoot", "_notificationGO", "_tooltipObservableRoot"}) Child(root.transform(), name);
        for (const char* label : {"_sortText", "_currencyText", "_notificationText"}) Child(root.transform(), label).AddComponent<Halvrek::UI::Text>();
        root.AddComponent<EmojiPanelViewUI>();
    }
    std::shared_ptr<EmojiPanelMediatorUI> Panel() { return Conductor()->GetActivePanel<EmojiPanelMediatorUI>(); }
    // The emoji codes the shown panel's grid holds.
    std::vector<std::string> Listed() {
        auto* view = Shown<EmojiPanelViewUI>();
        Engine::GameObject* grid = view ? Lobby::FindDescendant(view->transform(), "contentView") : nullptr;
        std::vector<EmojiBaseUI*> shown;
        if (grid) Lobby::CollectComponents(grid->transform(), shown);
        std::vector<std::string> codes;
        for (auto* emoji : shown) codes.push_back(emoji->Emoji.Code);
        std::sort(codes.begin(), codes.end());
        return codes;
    }
    // The shown screen's object of that name.
    template <class TView>
    Engine::GameObject* Part(const char* name) {
        auto* view = Shown<TView>();
        return view ? Lobby::FindDescendant(view->transform(), name) : nullptr;
    }
    template <class TView>
    bool PressOn(const char* name) {
        Engine::GameObject* object = Part<TView>(name);
        auto* button = object ? object->GetComponent<Halvrek::UI::Button>() : nullptr;
        return button && button->Press();
    }
    template <class TView>
    float TabWidth(const char* name) {
        Engine::GameObject* tab = Part<TView>(name);
        return tab ? static_cast<Engine::RectTransform&>(tab->transform()).sizeDelta.x : -1;
    }
};

TEST_F(LobbyEmojiScreenTest, TheCollectionsEmojiTabAndTheConductorOpenThePanelInPlaceOfTheTop) {
    struct Row {
        const char* opener;
        std::function<void()> open;
    };
    const std::vector<Row> rows = {
        {"collection's emoji tab",
         [this] {
             Conductor()->OpenCollectPanel(std::nullopt, -1, std::nullopt);
             Collection()->ProceedTabAction(Collection::CollectionTabType::Emoji);
         }},
        {"conductor's call over the collection",
         [this] {
             Conductor()->OpenCollectPanel(std::nullopt, -1, std::nullopt);
             Conductor()->OpenEmojiPanel(Lobby::TabStartup{1});
         }},
    };
    ASSERT_TRUE(OpenLobby());
    for (const auto& row : rows) {
        SCOPED_TRACE(row.opener);
        row.open();
        EXPECT_NE(Panel(), nullptr);
        EXPECT_EQ(Stack(), (std::vector<std::string>{"Main", "other"})) << "in place of the top";
        EXPECT_EQ(Collection(), nullptr);
        Lobby().Hub()->Fire(Lobby::NavigationButtonClickSignal{Lobby::NavigationButtonType::Home});
        EXPECT_EQ(Stack(), std::vector<std::string>{"Main"});
    }
}

// The grid shows the model's emojis; using one puts it into the current emoji deck through the command.
TEST_F(LobbyEmojiScreenTest, ThePanelShowsThePlayersEmojisAndUsingOneFillsTheDeck) {
    ASSERT_TRUE(OpenLobby());
    Conductor()->OpenEmojiPanel(std::nullopt);
    auto panel = Panel();
    ASSERT_NE(panel, nullptr);
    Frame();
    auto expected = Emojis;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Listed(), expected);
    auto decks = App().Resolve<Social::EmojiPlayerDecks>();
    ASSERT_FALSE(decks->HasEmojiInCurrentDeck("wink"));
    EmojiBaseUI* wink = panel->ContentController().View("wink");
    ASSERT_NE(wink, nullptr);
    wink->OnPointerDown({});
    wink->OnPointerUp({});
    wink->OnDeckItemButton(Social::EmojiAction::OnClickUse);
    EXPECT_TRUE(decks->HasEmojiInCurrentDeck("wink"));
    EXPECT_TRUE(FramesUntil([&] { return HubApproved("SetEmojiToDeckSlotCommand"); }));
    // Back to the collection through the panel's tab, which shows the collection's tab again.
    panel->OnClickTabButton(Collection::CollectionTabType::Collection);
    EXPECT_NE(Collection(), nullptr);
    EXPECT_EQ(Panel(), nullptr);
}

// The strip's tabs switch the two screens: the collection shows its tab selected, a press on the Emoji
// tab opens the emoji panel in its place, which ends on its own tab, and its Collection tab leads back.
TEST_F(LobbyEmojiScreenTest, TheTabStripSwitchesBetweenTheCollectionAndTheEmojiPanel) {
    ASSERT_TRUE(OpenLobby());
    Conductor()->OpenCollectPanel(std::nullopt, -1, std::nullopt);
    Frame();  // the screen's parts start and listen
    ASSERT_NE(Collection(), nullptr);
    EXPECT_EQ(TabWidth<Collection::CollectionLobbyPanelViewUI>("CollectionTab"), 200);
    EXPECT_EQ(TabWidth<Collection::CollectionLobbyPanelViewUI>("EmojiTab"), 106);
    ASSERT_TRUE(PressOn<Collection::CollectionLobbyPanelViewUI>("EmojiTab"));
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(Collection(), nullptr);
    EXPECT_EQ(Stack(), (std::vector<std::string>{"Main", "other"}));
    Frame();
    EXPECT_TRUE(FramesUntil([&] { return TabWidth<EmojiPanelViewUI>("EmojiTab") == 200; }));
    EXPECT_EQ(TabWidth<EmojiPanelViewUI>("CollectionTab"), 106);
    // The tab already shown does nothing.
    ASSERT_TRUE(PressOn<EmojiPanelViewUI>("EmojiTab"));
    EXPECT_NE(Panel(), nullptr);
    ASSERT_TRUE(PressOn<EmojiPanelViewUI>("CollectionTab"));
    EXPECT_NE(Collection(), nullptr);
    EXPECT_EQ(Panel(), nullptr);
}

// The header's menu button opens the context menu and closes it again, on both screens.
TEST_F(LobbyEmojiScreenTest, TheDeckHeadersMenuButtonOpensAndClosesItsMenu) {
    ASSERT_TRUE(OpenLobby());
    struct Row {
        const char* screen;
        std::function<void()> open;
        std::function<Engine::GameObject*(const char*)> part;
        std::function<bool(const char*)> press;
    };
    const std::vector<Row> rows = {
        {"collection", [this] { Conductor()->OpenCollectPanel(std::nullopt, -1, std::nullopt); },
         [this](const char* n) { return Part<Collection::CollectionLobbyPanelViewUI>(n); },
         [this](const char* n) { return PressOn<Collection::CollectionLobbyPanelViewUI>(n); }},
        {"emoji panel", [this] { Conductor()->OpenEmojiPanel(std::nullopt); },
         [this](const char* n) { return Part<EmojiPanelViewUI>(n); }, [this](const char* n) { return PressOn<EmojiPanelViewUI>(n); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.screen);
        row.open();
        Frame();
        Engine::GameObject* menu = row.part("ContextMenu");
        ASSERT_NE(menu, nullptr);
        EXPECT_FALSE(menu->activeSelf());
        ASSERT_TRUE(row.press("MenuButton"));
        EXPECT_TRUE(menu->activeSelf());
        EXPECT_TRUE(FramesUntil([&] { return menu->GetComponent<Halvrek::UI::CanvasGroup>()->alpha == 1; }));
        ASSERT_TRUE(row.press("MenuButton"));
        EXPECT_TRUE(FramesUntil([&] { return !menu->activeSelf(); }));
        Lobby().Hub()->Fire(Lobby::NavigationButtonClickSignal{Lobby::NavigationButtonType::Home});
    }
}

// The emoji panel's counters show the player's gold and gems.
TEST_F(LobbyEmojiScreenTest, TheEmojiPanelsCountersShowThePlayersGoldAndGems) {
    ASSERT_TRUE(OpenLobby());
    auto resources = App().Resolve<Services::PlayerResourceDirector>();
    Conductor()->OpenEmojiPanel(std::nullopt);
    Frame();
    Engine::GameObject* gold = Part<EmojiPanelViewUI>("gold");
    Engine::GameObject* gems = Part<EmojiPanelViewUI>("gems");
    ASSERT_TRUE(gold && gems);
    EXPECT_EQ(gold->GetComponent<Halvrek::UI::Text>()->text, std::to_string(resources->Gold()));
    EXPECT_EQ(gems->GetComponent<Halvrek::UI::Text>()->text, std::to_string(resources->Gems()));
}

// The panel's preset action draws on the preset patterns of the client's emoji settings.
TEST_F(LobbyEmojiScreenTest, ThePanelsPresetsAreTheClientSettingsPatterns) {
    ASSERT_TRUE(OpenLobby());
    auto services = Lobby().Resolve<EmojiPanelMediatorUI::Services>();
    ASSERT_NE(services->presets, nullptr);
    EXPECT_EQ(services->presets->_presets, (std::vector<std::string>{"Grinning, Wink, Angry", "Wink, Angry, Grinning"}));
}

} // namespace
} // namespace Halvrek::Client
