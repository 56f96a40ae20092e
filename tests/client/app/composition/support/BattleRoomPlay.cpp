// The battle-room rig's battle content and sessions: apart from the model and game settings so that
// no one file compiles both.
#include "DefaultBattle.h"
#include "client/battlefield/views/BattleSession.h"
#include "client/room/BattleSessionRunner.h"
#include "client/shell/settings/ClientSettingsJson.h"
#include "platform/room/RoomServer.h"
#include "platform/simkit/SimulationSession.h"
#include "sim/schema/start/RuntimeConfig.h"
#include "tests/client/app/composition/support/BattleRoomRig.h"

namespace Halvrek::Client::Testing {

ClientComposition::Configuration BattleRoomRig::BattleConfiguration() {
    ClientComposition::Configuration c = Configuration();
    c.settings.roomService->host = "127.0.0.1";
    // The port is read from the rig's running server, so the client reaches that server and not a
    // fixed port.
    c.settings.roomService->port = roomServer.Port();
    std::string error;
    c.battleContent = LoadDefaultBattleContent(error);
    // The references every battle keeps: the built-in battle's against the computer.
    EXPECT_TRUE(c.battleContent) << error;
    return c;
}

std::optional<uint64_t> BattleRoomRig::PlayAgainstComputer(const Systems::RuntimeConfig& config, int32_t tick) {
    const auto bytes = Systems::RuntimeConfig::ToByteArray(config);
    auto& app = client->Application();
    // Configuration bytes that cannot be written or a session that does not start both end as
    // none, before anything is stepped.
    if (!bytes || !app.Resolve<BattleSessionRunner>()->StartAgainstComputer(*bytes)) return std::nullopt;
    auto session = app.Resolve<Battle::IBattleSession>();
    SimKit::SimulationSession* running = session->RunningSession();
    if (!running) return std::nullopt;
    const int32_t local = running->LocalPlayers().front();
    Systems::RuntimePlayer player = App::DefaultBattle::Player(local);
    // The local player's start data is handed over before the first step, so that the simulation
    // can take it in from the start.
    running->SetPlayerData(local, *Systems::RuntimePlayer::ToByteArray(player));
    // A step need not verify a tick, so the loop allows four steps for each: for tick 100 it stops
    // at tick 100 or after 400 steps.
    for (int32_t step = 0; step < tick * 4 && running->VerifiedTick() < tick; ++step) session->Step();
    // Verification may have run past the tick, so the checksum is asked for that tick and not for
    // the latest one.
    return running->VerifiedTick() >= tick ? running->VerifiedChecksum(tick) : std::nullopt;
}

} // namespace Halvrek::Client::Testing
