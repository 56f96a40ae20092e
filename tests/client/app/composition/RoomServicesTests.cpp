// The application scope's battle-room side: the contracts it is bound by, the room service's address,
// and the locations, profile and auto battle over the model (the match is in RoomMatchTests.cpp).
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
#include "client/shell/settings/ClientSettingsAssets.h"
#include "client/app/composition/RoomAdapters.h"
#include "tests/client/app/composition/support/BattleRoomRig.h"

namespace Halvrek::Client {
namespace {

using RoomServicesTest = Testing::VeteranApplicationTest;

// The authored address is taken as it is; a port the socket cannot take is never narrowed into another one.
TEST(RoomServiceConnection, KeepsTheHostAndOnlyPortsInRange) {
    struct Case {
        std::string host;
        int32_t port;
        uint16_t expectedPort;
    };
    for (const Case& c : {Case{"10.0.0.7", 5055, 5055}, Case{"127.0.0.1", 65535, 65535}, Case{"127.0.0.1", 65536 + 5055, 0},
                          Case{"127.0.0.1", 0, 0}, Case{"127.0.0.1", -1, 0}, Case{"", 5055, 5055}}) {
        RoomServiceSettings settings;
        settings.host = c.host;
        settings.port = c.port;
        const Room::AppSettings app = RoomServiceConnection(settings, "1.4.12");
        EXPECT_EQ(app.Server, c.host) << c.port;
        EXPECT_EQ(app.Port, c.expectedPort) << c.port;
        EXPECT_EQ(app.AppVersion, "1.4.12");
    }
}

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

} // namespace
} // namespace Halvrek::Client
