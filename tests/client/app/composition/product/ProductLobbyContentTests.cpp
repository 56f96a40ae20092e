// What the lobby's screens show a returning player, opened from the product's templates through the
// production composition: one row per screen element with the text or state it must carry.
#include <gtest/gtest.h>

#include "tests/client/app/composition/product/ProductContent.h"

#include <functional>
#include <string>
#include <vector>

#include "client/collection/DeckCardUI.h"
#include "client/lobby/main/MainLobbyPanelMediatorUI.h"
#include "client/lobby/main/MainLobbyPanelViewUI.h"
#include "client/services/PlayerData.h"
#include "client/shell/util/LocalizationTable.h"
#include "client/lobby/widgets/TemplateBinding.h"
#include "client/services/TrophyRoadSystem.h"
#include "client/shell/startup/StartSceneServices.h"
#include "platform/ui/Widgets.h"
#include "tests/client/app/composition/support/LobbyStanding.h"

namespace Halvrek::Client {
namespace {

// Gives each test a way to read the open screens by object path. A test opens a screen, runs
// Settle, hands a list of rows to ExpectRows, and closes the screen before the next one. Each
// lookup searches the world afresh, so no object found on one screen is kept here for the next.
struct LobbyContentTest : Testing::ProductTemplatesTest {
    // The shown object at that path: a shown object named like its first part, then each next part a
    // descendant of the one before.
    Engine::GameObject* At(const std::string& path) {
        std::vector<std::string> parts;
        // The condition is <= so that the last part is taken too, and an empty path still gives
        // one empty part, which keeps parts[0] valid below. For "A/B" the loop takes "A" from 0 to
        // 1, then "B" from 2 to 3, and stops at start 4.
        for (size_t start = 0, slash; start <= path.size(); start = slash + 1) {
            slash = path.find('/', start);
            if (slash == std::string::npos) slash = path.size();
            parts.push_back(path.substr(start, slash - start));
        }
        for (auto* object : world.Objects()) {
            // Several objects may bear the first part's name, so a root that is hidden or lacks
            // the rest of the path is passed over and the search goes on with the next one.
            if (!object->activeInHierarchy() || object->name() != parts[0]) continue;
            Engine::GameObject* found = object;
            // Each step searches all descendants, so a path may leave out the levels between two
            // names. The loop ends as soon as a part is missing, before a null object is
            // dereferenced.
            for (size_t i = 1; found && i < parts.size(); ++i) found = Lobby::FindDescendant(found->transform(), parts[i]);
            // Only the last object needs this check: activeInHierarchy is false when a parent is
            // hidden, so the parts in between are covered by it.
            if (found && found->activeInHierarchy()) return found;
        }
        return nullptr;
    }
    // Gives a marker in angle brackets instead of failing when the object is not shown or carries
    // no text. The marker then appears in the row's message, which tells a missing element from a
    // wrong text.
    std::string TextAt(const std::string& path) {
        Engine::GameObject* object = At(path);
        if (!object) return "<not shown>";
        // The input field is asked first, so an object with both components is read by what the
        // field holds. The profile's nickname is read this way if its object is an input field.
        if (auto* field = object->GetComponent<Halvrek::UI::InputField>()) return field->text();
        auto* text = object->GetComponent<Halvrek::UI::Text>();
        return text ? text->text : "<no text>";
    }
    void Settle() {
        // A fixed number of frames with no condition to wait for. Screens are read only after it,
        // so a change that takes longer than ten frames to show would fail the rows that follow.
        for (int i = 0; i < 10; ++i) Frame();
    }
};

// The element is a path for TextAt, the predicate judges the text found there, and the last string
// only words the failure message.
struct Row {
    const char* element;
    std::function<bool(const std::string&)> expected;
    const char* what;
};

std::function<bool(const std::string&)> Is(std::string want) {
    // The wanted text is captured by value because the predicate outlives this call inside its
    // Row.
    return [want](const std::string& got) { return got == want; };
}
// Filled: no template sample, no raw key, no unfilled "{0}", no negative time.
std::function<bool(const std::string&)> FilledWith(std::string part) {
    return [part](const std::string& got) {
        // The characters are refused anywhere in the text, not just in the number. "Season 3"
        // passes, while "Season -1" fails on the minus and "Season {0}" on the placeholder. A text
        // that rightly holds a hyphen, slash or underscore therefore needs another predicate.
        return got.find(part) != std::string::npos && got.find("{0}") == std::string::npos && got.find('_') == std::string::npos &&
               got.find('-') == std::string::npos && got.find('/') == std::string::npos;
    };
}

void ExpectRows(LobbyContentTest& t, const char* screen, const std::vector<Row>& rows) {
    for (const Row& row : rows) {
        const std::string got = t.TextAt(row.element);
        // EXPECT rather than ASSERT, so one run reports every wrong row of a screen.
        EXPECT_TRUE(row.expected(got)) << screen << " / " << row.element << ": expected " << row.what << ", shows \"" << got << "\"";
    }
}

TEST_F(LobbyContentTest, TheLobbysScreensShowTheReturningPlayersOwnStanding) {
    // In order: trophies, gold, gems and experience, as the rows below read them back. The 120
    // experience stands at level 2 with 20 of 150, so 100 of it went into the first level.
    Testing::Standing standing{300, 500, 40, 120};
    // The defeats are not set here. The profile has to show what is left over: 9 battles - 5
    // victories - 1 draw = 3.
    standing.battles = 9;
    standing.victories = 5;
    standing.draws = 1;
    standing.questsEnabled = true;
    standing.deck = {{"knight", 2}, {"archer", 1}};
    // The rows compare whole English captions, so the texts are loaded and the standing is served
    // before the first screen opens.
    Testing::LoadProductEnglishTexts();
    Testing::ServeStanding(*this, standing);
    auto main = OpenMain();
    ASSERT_NE(main, nullptr);
    App().Resolve<ILobbyWarmerProxy>()->Warm();
    App().Resolve<Services::PlayerData>()->UpdateName("Mira");
    // The name was changed after the screen had opened, so the panel is refreshed before its rows
    // are read.
    main->UpdatePanel();
    Settle();
    // The expected arena comes from the service, so the row holds when the arena limits change.
    // The label counts from one: level 0 reads "Arena 1".
    const std::string arena = "Arena " + std::to_string(App().Resolve<Services::TrophyRoadSystem>()->GetCurrentArenaLevel() + 1);
    ExpectRows(*this, "main",
               {{"MainLobbyPanel(Clone)/_nickNameText", Is("Mira"), "the player's name"},
                {"MainLobbyPanel(Clone)/_rankValueText", Is("2"), "the level of 120 experience"},
                {"MainLobbyPanel(Clone)/_valueExperienceText", Is("20/150"), "the experience inside the level"},
                {"MainLobbyPanel(Clone)/_trophyValueText", Is("300"), "the trophies"},
                {"MainLobbyPanel(Clone)/_trophyDisplayUi/ProgressBar/ArenaText", Is(arena), "the current arena"},
                {"MainLobbyPanel(Clone)/GoldButton/Amount", Is("500"), "the gold"},
                {"MainLobbyPanel(Clone)/GemButton/Amount", Is("40"), "the gems"},
                {"MainLobbyPanel(Clone)/_poolMaxProgressText", [](const std::string& got) { return got.size() > 1 && got[0] == '/'; },
                 "the token pool's maximum after a slash"},
                {"MainLobbyPanel(Clone)/LeaderboardButton/Caption", Is("Leaderboard"), "its caption"},
                {"MainLobbyPanel(Clone)/DailyLoginButton/Caption", Is("Daily rewards"), "its caption"},
                {"MainLobbyPanel(Clone)/BattleLogButton/Caption", Is("Battles"), "its caption"},
                {"MainLobbyPanel(Clone)/_battleVariantButtonViewUI/Current/Name", Is("Win points"), "the current battle variant"}});
    // The side menu is closed: its buttons are not shown over the player's standing.
    EXPECT_EQ(At("MainLobbyPanel(Clone)/OptionsButton"), nullptr);
    // The pool text and its maximum sit side by side, not on one spot.
    Engine::GameObject* pool = At("MainLobbyPanel(Clone)/_tokenPoolProgressText");
    Engine::GameObject* max = At("MainLobbyPanel(Clone)/_poolMaxProgressText");
    ASSERT_TRUE(pool && max);
    EXPECT_NE(pool->transform().localPosition().x, max->transform().localPosition().x);

    main->ClickMainLobbyPanelButton(Lobby::MainPanelAction::OnClickProfile);
    Settle();
    ExpectRows(*this, "profile",
               {{"ProfileLobbyPanel(Clone)/_nicknameField", Is("Mira"), "the player's name"},
                {"ProfileLobbyPanel(Clone)/_battlesText", Is("9"), "the battles"},
                {"ProfileLobbyPanel(Clone)/_wonText", Is("5"), "the victories"},
                {"ProfileLobbyPanel(Clone)/_drawText", Is("1"), "the draws"},
                {"ProfileLobbyPanel(Clone)/_loseText", Is("3"), "the defeats"},
                {"ProfileLobbyPanel(Clone)/_trophyText", Is("300"), "the trophies"},
                {"ProfileLobbyPanel(Clone)/_highestTrophyText", Is("300"), "the best trophies"}});
    // The current arena's picture shows (a themed arena's own picture stood under the plain picture's
    // root, which a themed arena hides).
    Engine::GameObject* themed = At("ProfileLobbyPanel(Clone)/_themedArenaImage");
    Engine::GameObject* plain = At("ProfileLobbyPanel(Clone)/_arenaImage");
    // Either picture will do, since the arena decides which one is shown. The themed one is taken
    // first.
    Engine::GameObject* picture = themed ? themed : plain;
    ASSERT_NE(picture, nullptr) << "no arena picture shown";
    auto* image = picture->GetComponent<::Halvrek::UI::Image>();
    ASSERT_NE(image, nullptr);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test:
    // the result is 0 for a sprite under "arenas/" and npos for any other.
    EXPECT_EQ(image->sprite.rfind("arenas/", 0), 0u) << image->sprite;
    // The deck strip holds a card view for each card of the shown deck.
    Engine::GameObject* strip = At("ProfileLobbyPanel(Clone)/_deckView");
    ASSERT_NE(strip, nullptr);
    std::vector<Collection::DeckCardUI*> cards;
    Lobby::CollectComponents(strip->transform(), cards);
    EXPECT_FALSE(cards.empty());
    // The profile is closed before the next screen opens. The same main mediator takes the click
    // for each screen of this test.
    Conductor()->CloseAllExcept(1);
    Settle();

    main->ClickMainLobbyPanelButton(Lobby::MainPanelAction::OnClickBattlePass);
    Settle();
    ExpectRows(*this, "war pass",
               {{"WarPassLobbyPanel(Clone)/Header/SeasonNumber", FilledWith("Season"), "the season, never season -1"},
                {"WarPassLobbyPanel(Clone)/Header/TimeLeft", FilledWith(" "), "the season's time, never negative"}});
    Conductor()->CloseAllExcept(1);
    Settle();

    main->ClickMainLobbyPanelButton(Lobby::MainPanelAction::OnClickFriends);
    Settle();
    // The id is read from the player's data, so the row checks that the sentence carries this
    // player's id and not a fixed sample.
    const std::string id = App().Resolve<Services::PlayerData>()->GetUserId();
    ExpectRows(*this, "friends", {{"FriendsPanel(Clone)/Side/YourId", Is("Your id: " + id), "the player's id in its sentence"}});
    Conductor()->CloseAllExcept(1);
    Settle();

    // The menu action is called directly, so the closed side menu does not have to be opened
    // first.
    main->OnClickOpenMenu(Lobby::MenuAction::Option);
    Settle();
    // The test sets neither switch, so both words are accepted. A raw key or an empty caption
    // fails.
    auto onOrOff = [](const std::string& got) { return got == "On" || got == "Off"; };
    ExpectRows(*this, "options",
               {{"OptionsLobbyPanel(Clone)/Music/Switch/Caption", onOrOff, "the music switch's word"},
                {"OptionsLobbyPanel(Clone)/Sounds/Switch/Caption", onOrOff, "the sound switch's word"},
                {"OptionsLobbyPanel(Clone)/Language/Dropdown/Caption", Is("English"), "the shipped language by name"},
                {"OptionsLobbyPanel(Clone)/Language/OnlyLanguage", Is("The only language for now"), "that no other ships"},
                {"OptionsLobbyPanel(Clone)/ResetButton/Caption", Is("Reset preferences"), "the preferences' reset"},
                {"OptionsLobbyPanel(Clone)/Version", [](const std::string& got) { return got.rfind("Version ", 0) == 0 && got.size() > 8; },
                 "the version"}});
    // The words come from the texts, not from their keys shown as they are.
    for (const char* word : {"On", "Off", "English"}) EXPECT_EQ(LocalizationTable::Current().Missed().count(word), 0u) << word;
    Conductor()->CloseAllExcept(1);
    Settle();

    main->ClickMainLobbyPanelButton(Lobby::MainPanelAction::OnClickDailyLoginRewards);
    Settle();
    ExpectRows(*this, "daily rewards",
               {{"DailyLoginRewardsPanel(Clone)/_panelHeader", FilledWith("Daily rewards: "), "the header with the cycle's day count"},
                {"DailyLoginRewardsPanel(Clone)/_currencyDisplayUi/Gold/Value", Is("500"), "the gold"}});
    // The days lie side by side in day order, the first one leftmost.
    Engine::GameObject* content = At("DailyLoginRewardsPanel(Clone)/_scrollRect/Content");
    ASSERT_NE(content, nullptr);
    const auto& days = content->transform().children();
    // With fewer than two days the loop below would compare nothing and pass.
    ASSERT_GE(days.size(), 2u);
    // Strictly greater, so two days on the same spot fail as well. The message counts days from
    // one: i = 1 compares the second day with the first and reports "day 2".
    for (size_t i = 1; i < days.size(); ++i) EXPECT_GT(days[i]->localPosition().x, days[i - 1]->localPosition().x) << "day " << i + 1;
    // The panel's own gold and gems stand inside its window beside the header (they hung below the window
    // over the lobby's buttons).
    Engine::GameObject* window = At("DailyLoginRewardsPanel(Clone)/Window");
    Engine::GameObject* header = At("DailyLoginRewardsPanel(Clone)/_panelHeader");
    ASSERT_TRUE(window && header);
    for (const char* counter : {"Gold", "Gems"}) {
        Engine::GameObject* shown = At(std::string("DailyLoginRewardsPanel(Clone)/_currencyDisplayUi/") + counter);
        ASSERT_NE(shown, nullptr) << counter;
        // Screen rectangles are compared because the counters and the window sit under different
        // parents, where local positions share no origin.
        EXPECT_TRUE(Testing::RectInside(Testing::ScreenRect(shown->transform()), Testing::ScreenRect(window->transform()))) << counter;
        EXPECT_TRUE(Testing::RectsApart(Testing::ScreenRect(shown->transform()), Testing::ScreenRect(header->transform()))) << counter;
    }
}

}  // namespace
}  // namespace Halvrek::Client

namespace Halvrek::Client {
namespace {

// Before quests open, the war pass's quests button says so on the screen's message line.
TEST_F(LobbyContentTest, TheWarPassSaysQuestsAreNotOpenYetOnItsMessageLine) {
    Testing::LoadProductEnglishTexts();
    // Unlike the test above, quests are not switched on in this standing, which is what makes the
    // button answer with a message.
    Testing::ServeStanding(*this, {300, 500, 40, 120});
    auto main = OpenMain();
    ASSERT_NE(main, nullptr);
    main->ClickMainLobbyPanelButton(Lobby::MainPanelAction::OnClickBattlePass);
    Settle();
    Engine::GameObject* quests = At("WarPassLobbyPanel(Clone)/Header/QuestButton");
    ASSERT_NE(quests, nullptr);
    // The press goes straight to the button, so this checks its answer and not whether something
    // covers it.
    ASSERT_TRUE(quests->GetComponent<Halvrek::UI::Button>()->Press());
    for (int i = 0; i < 5; ++i) Frame();
    Engine::GameObject* line = At("WarPassLobbyPanel(Clone)/_messageDisplayUi/_MessageText");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->GetComponent<Halvrek::UI::Text>()->text, "Quests open further along the trophy road");
    // The line's text alone does not prove that it can be seen. Five frames after the press it
    // must be over half its size and over half opaque, which leaves room for a message that is
    // still appearing.
    EXPECT_GT(line->transform().localScale().x, 0.5f);
    EXPECT_GT(line->GetComponent<Halvrek::UI::Text>()->color.a, 0.5f);
}

}  // namespace
}  // namespace Halvrek::Client
