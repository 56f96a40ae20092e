// A battle request from the game entry on a real room service on 127.0.0.1 that meets an opponent in the room.
#include <gtest/gtest.h>

#include "client/room/GameDirector.h"
#include "client/room/GameEntryDirector.h"
#include "client/room/RoomDirector.h"
#include "client/services/AutoBattleDirector.h"
#include "client/services/BattleVariantsDirector.h"
#include "client/services/PlayerData.h"
#include "platform/room/RoomServer.h"
#include "tests/client/room/RoomTestKit.h"
#include "tests/client/app/composition/support/BattleRoomRig.h"

namespace Halvrek::Client {
namespace {

using RoomMatchTest = Testing::VeteranApplicationTest;

// A player past the introduction battles asks for a battle: the connection check passes, the game
// director searches for a match through the room service, an opponent joins, and the game director
// learns the room's location and its opponent; auto battle sees the same battle request.
TEST_F(RoomMatchTest, ABattleRequestFromTheEntryMeetsAnOpponentInTheRoom) {
    ASSERT_TRUE(LoadModel());
    ASSERT_TRUE(FramesUntil([&] { return App().Resolve<Services::BattleVariantsDirector>()->CurrentVariant() != nullptr; }));
    App().Hub()->FireId<std::string>("UpdateUserId", "player-7");
    App().Resolve<Services::PlayerData>()->UpdateName("Wren");

    auto game = App().Resolve<GameDirector>();
    auto room = App().Resolve<RoomDirector>();
    auto request = App().Resolve<GameEntryDirector>()->FindPVP();
    ASSERT_TRUE(FramesUntil([&] { return request.IsCompleted() && room->InRoom(); }));
    EXPECT_EQ(game->CurrentGameType, GameType::Multiplayer);
    EXPECT_TRUE(game->IsSearchMatch());
    EXPECT_EQ(room->CurrentBattleRequestGuid.ToString(), game->BattleRequestGuid.ToString());
    EXPECT_EQ(App().Resolve<Services::IAutoBattleServices>()->CurrentBattleRequestGuid(), game->BattleRequestGuid.ToString());
    EXPECT_EQ(App().Resolve<Services::IAutoBattleServices>()->CurrentGameType(), GameType::Multiplayer);

    // The opponent: a room client of its own on the same service, with a trophy count inside the window.
    Testing::World opponentWorld;
    Testing::ClientStack opponent(opponentWorld, roomServer.Port(), "user-b", "b.db");
    opponent.profile.trophies = 0;
    opponent.game->FindPVPFromCached();
    std::vector<PlayerRoomInfo> shown;
    const int shownHandler = game->OnEnemyPlayerInfoUpdated.Add([&](const PlayerRoomInfo& info) { shown.push_back(info); });
    ASSERT_TRUE(FramesUntil([&] {
        opponent.room->Tick();
        opponentWorld.Frame(0.1);
        return !game->IsSearchMatch() && !shown.empty() && !opponent.game->IsSearchMatch() && opponent.game->GetEnemyInfo().UserId;
    }));
    EXPECT_EQ(room->CurrentRoom()->Name, opponent.room->CurrentRoom()->Name);
    EXPECT_EQ(game->CurrentBattleId(), room->CurrentRoom()->Name);
    EXPECT_EQ(game->CurrentBattleLocationCode, Location);
    EXPECT_EQ(opponent.game->CurrentBattleLocationCode, Location);
    EXPECT_EQ(shown.back().UserId, "user-b");
    // The opponent sees this player as the profile ports tell it.
    EXPECT_EQ(opponent.game->GetEnemyInfo().UserId, "player-7");
    EXPECT_EQ(opponent.game->GetEnemyInfo().NickName, "Wren");
    game->OnEnemyPlayerInfoUpdated.Remove(shownHandler);
}

} // namespace
} // namespace Halvrek::Client
