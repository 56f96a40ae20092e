// The application scope's battle-room side on a real room service on 127.0.0.1: the contracts it is
// bound by, the locations from the model, and a battle request from the game entry that meets an
// opponent in the room.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <typeindex>

#include "client/room/BattleSessionRunner.h"
#include "client/room/BotClientData.h"
#include "client/room/GameDirector.h"
#include "client/room/GameEntryDirector.h"
#include "client/room/LocationsDirector.h"
#include "client/room/RoomDirector.h"
#include "client/services/AutoBattleDirector.h"
#include "client/services/BattleVariantsDirector.h"
#include "client/services/PlayerData.h"
#include "client/shell/composition/RoomAdapters.h"
#include "tests/client/room/RoomTestKit.h"
#include "tests/client/shell/composition/support/BattleRoomRig.h"

namespace Halvrek::Client {
namespace {

struct RoomServicesTest : Testing::BattleRoomRig, ::testing::Test {
    void SetUp() override {
        CompositionJournal::Clear();
        ServeVeteranModel(5);
        Make(BattleConfiguration());
        ASSERT_EQ(StartSignedIn(), std::vector<std::string>{});
        GiveBattleSettings();
    }
    DI::DiContainer& App() { return client->Application(); }
};

TEST_F(RoomServicesTest, TheRoomSideResolvesToItsRealClassesOnce) {
    auto row = [](const char* service, auto resolve, std::type_index expected) { return Testing::Resolution(service, resolve, expected); };
    auto& app = App();
    const std::vector<Testing::ResolutionRow> table{
        row("LocationsDirector", [&] { return app.Resolve<LocationsDirector>(); }, typeid(LocationsDirector)),
        row("ILocationChooser", [&] { return app.Resolve<ILocationChooser>(); }, typeid(LocationsDirector)),
        row("RoomDirector", [&] { return app.Resolve<RoomDirector>(); }, typeid(RoomDirector)),
        row("RoomClient", [&] { return app.Resolve<Room::RoomClient>(); }, typeid(RoomDirector)),
        row("IRoomDirector", [&] { return app.Resolve<IRoomDirector>(); }, typeid(RoomDirector)),
        row("GameEntryDirector", [&] { return app.Resolve<GameEntryDirector>(); }, typeid(GameEntryDirector)),
        row("GameDirector", [&] { return app.Resolve<GameDirector>(); }, typeid(GameDirector)),
        row("IGameStarter", [&] { return app.Resolve<IGameStarter>(); }, typeid(GameDirector)),
        row("BattleSessionRunner", [&] { return app.Resolve<BattleSessionRunner>(); }, typeid(BattleSessionRunner)),
        row("BotClientData", [&] { return app.Resolve<BotClientData>(); }, typeid(BotClientData)),
        row("AutoBattleDirector", [&] { return app.Resolve<Services::AutoBattleDirector>(); }, typeid(Services::AutoBattleDirector)),
        row("IAutoBattleServices", [&] { return app.Resolve<Services::IAutoBattleServices>(); }, typeid(AutoBattleServices)),
        row("IRoomPlayerProfile", [&] { return app.Resolve<IRoomPlayerProfile>(); }, typeid(RoomPlayerProfile)),
        row("IBattleSettingsSource", [&] { return app.Resolve<IBattleSettingsSource>(); }, typeid(BattleSettingsLookups)),
        row("IBattleVariantsSource", [&] { return app.Resolve<IBattleVariantsSource>(); }, typeid(BattleVariantsChoice)),
        row("IBattleScenes", [&] { return app.Resolve<IBattleScenes>(); }, typeid(BattleScenes)),
        row("ILocationRules", [&] { return app.Resolve<ILocationRules>(); }, typeid(LocationRules)),
        row("IGameEntryServices", [&] { return app.Resolve<IGameEntryServices>(); }, typeid(GameEntryServices)),
    };
    Testing::ExpectRealAndSingle(table);
    // The game director's session runner is the one auto battle sends into, and the room director is
    // the start scene's view of the room.
    EXPECT_EQ(app.Resolve<IRoomDirector>().get(), static_cast<IRoomDirector*>(app.Resolve<RoomDirector>().get()));
}

// The model reaches the locations director, whose check-state meta signal creates the settings'
// location, and auto battle; the settings and profile ports read the same model and settings.
TEST_F(RoomServicesTest, TheModelsLocationsAndProfileReachTheRoomSide) {
    auto locations = App().Resolve<LocationsDirector>();
    EXPECT_TRUE(locations->Locations().empty());
    ASSERT_TRUE(LoadModel());
    ASSERT_EQ(locations->Locations().size(), 1u);
    EXPECT_EQ(locations->Locations().front()->Code(), Location);
    EXPECT_TRUE(locations->Locations().front()->IsUnlocked());
    auto profile = App().Resolve<IRoomPlayerProfile>();
    EXPECT_EQ(profile->TotalBattles(), 5);
    EXPECT_EQ(App().Resolve<IGameEntryServices>()->TotalBattles(), 5);
    EXPECT_EQ(profile->Trophies(), 0);
    // The battle length comes from the built-in battle settings of the mode.
    EXPECT_GT(App().Resolve<IBattleSettingsSource>()->BattleTime(Systems::BattleMode::WinPoints), 0);
    EXPECT_TRUE(App().Resolve<IBattleSettingsSource>()->TryGetBattleSettingsAsset(Systems::BattleMode::WinPoints).has_value());
    // Auto battle heard the model through its Initialize subscription and runs its daily refill timer
    // until the scope ends.
    auto autoBattle = App().Resolve<Services::AutoBattleDirector>();
    EXPECT_TRUE(autoBattle->IsTimerRunning());
    // The loop's tasks end first, as a shutdown does, and nothing else is held past the scope.
    locations.reset();
    profile.reset();
    Tasks::DestroyDetachedTasks();
    client.reset();
    EXPECT_FALSE(autoBattle->IsTimerRunning());
}

// A player past the introduction battles asks for a battle: the connection check passes, the game
// director searches for a match through the room service, an opponent joins, and the game director
// learns the room's location and its opponent; auto battle sees the same battle request.
TEST_F(RoomServicesTest, ABattleRequestFromTheEntryMeetsAnOpponentInTheRoom) {
    ASSERT_TRUE(LoadModel());
    ASSERT_TRUE(FramesUntil([&] { return App().Resolve<Services::BattleVariantsDirector>()->CurrentVariant() != nullptr; }));
    auto userInfo = App().Resolve<UserInfoDirector>();
    userInfo->UserId = "player-7";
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
