// The emoji panel over the lobby's real services: the collection's emoji tab and the conductor open it in
// place of the collection, it shows the player's emojis, and using one puts it into the emoji deck
// through the emoji command.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "client/collection/CollectionLobbyPanelMediatorUI.h"
#include "client/hub/HubMethodId.h"
#include "client/social/emoji/EmojiPanelMediatorUI.h"
#include "client/social/emoji/EmojiPlayerDecks.h"
#include "tests/client/hub/support/TestHubServer.h"
#include "tests/client/shell/composition/LobbyCollectionRig.h"
#include "tests/client/social/emoji/EmojiViewRig.h"

namespace Halvrek::Client {
namespace {

using Social::EmojiBaseUI;
using Social::EmojiPanelMediatorUI;
using Social::EmojiPanelViewUI;

// Creates the object in the parent's own world before attaching it, so whatever AddViews builds
// under a template root lives in the same world as that root. The returned reference lets a caller
// add a component in the same expression.
Engine::GameObject& Child(Engine::Transform& parent, const char* name) {
    Engine::GameObject& object = parent.gameObject().world().CreateUIObject(name);
    object.transform().SetParent(&parent);
    return object;
}

// The order is deliberately not alphabetical to a reader's eye: Listed() returns sorted codes, so
// a test has to sort its own copy before comparing.
const std::vector<std::string> Emojis{"grin", "wink", "joy"};

struct LobbyEmojiScreenTest : Testing::LobbyCollectionTest {
    void SetUp() override {
        LobbyCollectionTest::SetUp();
        Testing::ServeEmojis(*this, Emojis);
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs without the
        // settings database.
        ASSERT_TRUE(LoadClientSettingsDatabase());
    }
    // AddViews compares its kind with these same two strings, so a rename has to be made in both
    // places.
    std::vector<std::string> MoreTemplates() override { return {"EmojiPanel", "EmojiBaseUI"}; }
    // The panel's grid and its strip of two decks of four slots, each widget named as its field.
    void AddViews(const std::string& kind, Engine::GameObject& root) override {
        LobbyCollectionTest::AddViews(kind, root);
        if (kind == "EmojiBaseUI") Halvrek::Testing::BuildEmojiViewOn(root.world(), root, nullptr);
        if (kind != "EmojiPanel") return;
        Engine::GameObject& grid = Child(root.transform(), "contentView");
        auto& content = grid.AddComponent<Social::EmojiContentViewUI>();
        auto& scroll = grid.AddComponent<Halvrek::UI::ScrollRect>();
        // The view fields are wired by hand here, each Set taking the owning component first and
        // then the target.
        content._scrollRect.Set(content, &scroll);
        Engine::GameObject& cells = Child(grid.transform(), "Content");
        // The cast gives null if the object's transform is not a RectTransform, and the content
        // view would then receive that same null below.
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
                // An empty reference is appended first and then set in place through back(). With
                // two decks of four slots, the strip ends up with eight slot views.
                deck._slots.push_back({});
                deck._slots.back().Set(deck, &slotObject.AddComponent<Social::EmojiSlotViewUI>());
            }
            list._decks.push_back({});
            list._decks.back().Set(list, &deck);
        }
        for (const char* name : {"_dragRoot", "_notificationGO", "_tooltipObservableRoot"}) Child(root.transform(), name);
        for (const char* label : {"_sortText", "_currencyText", "_notificationText"}) Child(root.transform(), label).AddComponent<Halvrek::UI::Text>();
        // Added last, when the children named after its fields already exist under the root.
        root.AddComponent<EmojiPanelViewUI>();
    }
    std::shared_ptr<EmojiPanelMediatorUI> Panel() { return Conductor()->GetActivePanel<EmojiPanelMediatorUI>(); }
    // The emoji codes the shown panel's grid holds.
    std::vector<std::string> Listed() {
        auto* view = Shown<EmojiPanelViewUI>();
        Engine::GameObject* grid = view ? Lobby::FindDescendant(view->transform(), "contentView") : nullptr;
        std::vector<EmojiBaseUI*> shown;
        // Without a shown view or a grid nothing is collected, so the result is an empty list and
        // the test fails on the comparison instead of crashing.
        if (grid) Lobby::CollectComponents(grid->transform(), shown);
        std::vector<std::string> codes;
        for (auto* emoji : shown) codes.push_back(emoji->Emoji.Code);
        // Sorting makes the result independent of grid order: grin, wink, joy comes back as grin,
        // joy, wink.
        std::sort(codes.begin(), codes.end());
        return codes;
    }
    // Looks for the command's name in the raw argument bytes of every recorded approval call, so
    // nothing is decoded. A match from an earlier call counts too.
    bool HubApproved(std::string_view command) {
        for (const auto& call : hub.Calls())
            if (call.methodId == SharedLogic::Hub::HubMethods::ApproveCommands &&
                std::search(call.argument.begin(), call.argument.end(), command.begin(), command.end()) != call.argument.end())
                return true;
        return false;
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
             // Both rows open the collection first, so there is a top panel for the emoji panel to
             // replace.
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
        // Two entries rather than three show that the collection was replaced and not covered.
        EXPECT_EQ(Stack(), (std::vector<std::string>{"Main", "other"})) << "in place of the top";
        EXPECT_EQ(Collection(), nullptr);
        // Home brings the stack back to the main panel, so the next row starts from the same
        // state.
        Lobby().Hub()->Fire(Lobby::NavigationButtonClickSignal{Lobby::NavigationButtonType::Home});
        EXPECT_EQ(Stack(), std::vector<std::string>{"Main"});
    }
}

// The grid shows the model's emojis; using one puts it into the current emoji deck through the command.
TEST_F(LobbyEmojiScreenTest, ThePanelShowsThePlayersEmojisAndUsingOneFillsTheDeck) {
    ASSERT_TRUE(OpenLobby());
    Conductor()->OpenEmojiPanel(std::nullopt);
    // Holding this pointer keeps the mediator alive while its own tab handler, called at the end,
    // takes it off the screen.
    auto panel = Panel();
    ASSERT_NE(panel, nullptr);
    Frame();
    auto expected = Emojis;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Listed(), expected);
    auto decks = App().Resolve<Social::EmojiPlayerDecks>();
    // Establishes that the deck lacks the emoji beforehand, so finding it later can only come from
    // the use.
    ASSERT_FALSE(decks->HasEmojiInCurrentDeck("wink"));
    EmojiBaseUI* wink = panel->ContentController().View("wink");
    ASSERT_NE(wink, nullptr);
    wink->OnPointerDown({});
    wink->OnPointerUp({});
    wink->OnDeckItemButton(Social::EmojiAction::OnClickUse);
    // The deck is read with no frame in between, so the local change must be immediate, while the
    // hub's approval call may take several frames and is polled for.
    EXPECT_TRUE(decks->HasEmojiInCurrentDeck("wink"));
    EXPECT_TRUE(FramesUntil([&] { return HubApproved("SetEmojiToDeckSlotCommand"); }));
    // Back to the collection through the panel's tab, which shows the collection's tab again.
    panel->OnClickTabButton(Collection::CollectionTabType::Collection);
    EXPECT_NE(Collection(), nullptr);
    // Asks the conductor again, because the local pointer stays non-null after the panel closes.
    EXPECT_EQ(Panel(), nullptr);
}

} // namespace
} // namespace Halvrek::Client
