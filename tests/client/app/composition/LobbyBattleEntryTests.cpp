// The lobby's battle entry over the application's game director and game-entry director.
#include <gtest/gtest.h>

#include "client/lobby/conductor/LoadingLobbyPanel.h"
#include "client/room/GameDirector.h"
#include "client/room/GameEntryDirector.h"
#include "client/room/RoomDirector.h"
#include "tests/client/app/composition/LobbyFrameRig.h"

namespace Halvrek::Client {
namespace {

using Testing::LobbyFrameTest;

// A fast start asked before the lobby loads: the loading panel reads it from the game-entry
// director, clears it there and sends the battle request through it; the server check passes and a
// player still in the introduction battles gets a battle against the computer shown as a match.
TEST_F(LobbyFrameTest, TheLoadingPanelsFastStartReachesTheGameEntryDirector) {
    LoadReturningPlayersModel();
    auto entry = App().Resolve<GameEntryDirector>();
    auto game = App().Resolve<GameDirector>();
    ASSERT_TRUE(entry->IsOnIntroduction());
    entry->UseFastBattle();
    ASSERT_EQ(client->LoadLobbyScene(), std::vector<std::string>{});
    auto port = Lobby().Resolve<Lobby::ILobbyBattleEntry>();
    EXPECT_TRUE(port->IsFastStart());
    EXPECT_FALSE(port->IsReconnected());
    ASSERT_TRUE(FramesUntil([&] { return game->CurrentGameType != GameType::None; }));
    EXPECT_FALSE(entry->IsFastStart);
    EXPECT_FALSE(port->IsFastStart());
    EXPECT_EQ(game->CurrentGameType, GameType::FakeMultiplayer);
    EXPECT_TRUE(game->IsSearchMatch());
    EXPECT_FALSE(game->BattleRequestGuid.IsEmpty());
    EXPECT_EQ(App().Resolve<RoomDirector>()->CurrentBattleRequestGuid, game->BattleRequestGuid);
    // The fast start puts the main panel at the bottom of the layer instead of the loading panel.
    EXPECT_EQ(Stack(), std::vector<std::string>{"Main"});
}

// The main panel's training and tutorial requests go to the game-entry director as well.
TEST_F(LobbyFrameTest, TheLobbysTrainingAndTutorialRequestsStartThoseBattles) {
    LoadReturningPlayersModel();
    ASSERT_EQ(client->LoadLobbyScene(), std::vector<std::string>{});
    ASSERT_TRUE(MainPanelShown());
    auto game = App().Resolve<GameDirector>();
    EXPECT_EQ(game->CurrentGameType, GameType::None);
    auto port = Lobby().Resolve<Lobby::ILobbyBattleEntry>();
    port->StartTraining();
    EXPECT_EQ(game->CurrentGameType, GameType::Training);
    port->StartTutorial();
    EXPECT_EQ(game->CurrentGameType, GameType::Tutorial);
    // The settings hold no battle tutorial, so the entry asks for the empty tutorial code.
    EXPECT_EQ(game->CurrentTutorial, std::optional<std::string>(""));
}

} // namespace
} // namespace Halvrek::Client
