// The game-state trail: bounded queues per kind, scene entries from the scene signals, the stored text
// and the previous run's trail.
#include <gtest/gtest.h>

#include "client/integrations/analytics/GameStateDirector.h"
#include "client/shell/util/ShellSignals.h"
#include "tests/client/integrations/analytics/ServiceDoubles.h"

namespace Halvrek::Testing {
namespace {

class GameStateDirectorTest : public ::testing::Test {
protected:
    GameStateDirectorTest() {
        hub.DeclareSignal<Client::BeforeSceneLoadSignal>();
        hub.DeclareSignal<Client::SceneLoadedSignal>();
    }
    Tasks::FrameLoop loop;
    Signals::SignalHub hub{loop, "game-state"};
    TempPrefs prefs;
};

TEST_F(GameStateDirectorTest, EachKindKeepsOnlyItsNewestEntries) {
    GameStateDirector d(hub, *prefs);
    // Seven panels against room for six drop Panel1. Thirteen cards against room for twelve drop
    // card1. Battle info has room for one, so the second text replaces the first. The kinds are
    // counted apart and don't push each other out.
    for (int i = 1; i <= 7; ++i) d.SendEvent(GameStateEventType::OpenPanel, "Panel" + std::to_string(i));
    for (int i = 1; i <= 13; ++i) d.SendEvent(GameStateEventType::CardApplied, "card" + std::to_string(i));
    d.SendBattleInfo("location: a; battleMode: 0; gameType: Multiplayer; playerDeck: x; opponentDeck: y.");
    d.SendBattleInfo("location: b; battleMode: 1; gameType: Training; playerDeck: x; opponentDeck: y.");
    const auto panels = d.Entries(GameStateEventType::OpenPanel);
    EXPECT_EQ(panels.size(), 6u);
    EXPECT_EQ(panels.front(), "Panel2");
    const auto cards = d.Entries(GameStateEventType::CardApplied);
    EXPECT_EQ(cards.size(), 12u);
    EXPECT_EQ(cards.front(), "card2");
    EXPECT_EQ(cards.back(), "card13");
    EXPECT_EQ(d.Entries(GameStateEventType::BattleInfo),
              std::vector<std::string>{"location: b; battleMode: 1; gameType: Training; playerDeck: x; opponentDeck: y."});
}

TEST_F(GameStateDirectorTest, StoresTheTrailAfterEveryEntryInKindOrder) {
    GameStateDirector d(hub, *prefs);
    hub.Fire(Client::BeforeSceneLoadSignal{"Lobby"});
    // The four headings are written in a fixed order even when a kind is empty. An entry is
    // followed by a comma and a space, the last one too.
    EXPECT_EQ(GameStateDirector::GetLog(*prefs), "\nOpenPanel:\n\nScene:\nBeforeSceneLoad Lobby, \nBattleInfo:\n\nCardApplied:\n");
    hub.Fire(Client::SceneLoadedSignal{"Lobby"});
    // The card is sent before the panel but stored after it: kinds keep their fixed order, and
    // arrival order counts just within a kind.
    d.SendEvent(GameStateEventType::CardApplied, "archer");
    d.SendEvent(GameStateEventType::OpenPanel, "ShopLobbyPanelMediatorUI");
    // Destroys the store the director was built on, so the director is not used after this line.
    prefs.Reopen();
    EXPECT_EQ(GameStateDirector::GetLog(*prefs),
              "\nOpenPanel:\nShopLobbyPanelMediatorUI, \nScene:\nBeforeSceneLoad Lobby, SceneLoaded Lobby, \nBattleInfo:\n\nCardApplied:\narcher, ");
}

TEST_F(GameStateDirectorTest, KeepsThePreviousRunsTrailAndBoundsEveryEntry) {
    {
        GameStateDirector first(hub, *prefs);
        first.SendEvent(GameStateEventType::Scene, "SceneLoaded Battle");
    }
    const std::string previous = GameStateDirector::GetLog(*prefs);
    GameStateDirector second(hub, *prefs);
    // The old trail has to be read before the first new entry, because new entries overwrite the
    // same stored text.
    EXPECT_EQ(second.PreviousRunLog(), previous);
    second.SendEvent(GameStateEventType::OpenPanel, std::string(100000, 'x'));
    for (int i = 0; i < 30; ++i) second.SendEvent(GameStateEventType::CardApplied, std::string(5000, 'c'));
    EXPECT_EQ(second.Entries(GameStateEventType::OpenPanel).front().size(), GameStateDirector::MaxEntryLength);
    // Leaves room for 25 entries of full length, each with its two separator characters, plus 64
    // for the headings, which take 47.
    EXPECT_LT(GameStateDirector::GetLog(*prefs).size(), 25 * (GameStateDirector::MaxEntryLength + 2) + 64);
    EXPECT_NE(GameStateDirector::GetLog(*prefs), previous);
    EXPECT_EQ(second.PreviousRunLog(), previous);
}

}  // namespace
}  // namespace Halvrek::Testing
