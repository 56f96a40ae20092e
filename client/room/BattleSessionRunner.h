#pragma once
// Runs the client's battle sessions: a two-player session whose input travels over the room
// connection, or a one-player session against the computer with no network. After a rejoin the
// two-player session takes up its own earlier input from the room's history before it steps on.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/simkit/SessionSettings.h"

// The session, its transport and the room stay declared only: the director and the screens that hold
// a runner do not parse the simulation's session.
namespace Halvrek::Room {
class RoomClient;
class RoomCommandTransport;
}  // namespace Halvrek::Room
namespace Halvrek::SimKit {
class AssetDatabase;
class SimulationSession;
}  // namespace Halvrek::SimKit

namespace Halvrek::Client {

class BattleSessionRunner {
public:
    // pvpSettings: the bound session settings; the computer battle uses a copy with every player local.
    BattleSessionRunner(std::shared_ptr<const SimKit::AssetDatabase> assets, SimKit::SessionSettings pvpSettings);
    ~BattleSessionRunner();
    BattleSessionRunner(const BattleSessionRunner&) = delete;
    BattleSessionRunner& operator=(const BattleSessionRunner&) = delete;

    // False (and no session) when the configuration or the room does not allow a start.
    bool StartMultiplayer(const std::vector<uint8_t>& runtimeConfig, Room::RoomClient& room);
    bool StartAgainstComputer(const std::vector<uint8_t>& runtimeConfig);
    // One step of the local clock of the running session.
    void Step();
    void Shutdown();

    [[nodiscard]] bool IsRunning() const { return session_ != nullptr; }
    [[nodiscard]] SimKit::SimulationSession* Session() { return session_.get(); }
    [[nodiscard]] int32_t StartCount() const { return starts_; }

    // The first verified tick with a checksum on which the last session's battle was over, and that
    // checksum: every participant of one battle reaches the same pair, a rejoined one too.
    struct BattleEnd {
        int32_t tick = 0;
        uint64_t checksum = 0;
        int32_t session = 0;  // the start count of the session it ended in
    };
    [[nodiscard]] const std::optional<BattleEnd>& LastBattleEnd() const { return lastEnd_; }

private:
    void WatchBattleEnd();

    std::shared_ptr<const SimKit::AssetDatabase> assets_;
    SimKit::SessionSettings pvpSettings_;
    std::unique_ptr<Room::RoomCommandTransport> transport_;
    std::unique_ptr<SimKit::SimulationSession> session_;
    int32_t starts_ = 0;
    std::optional<BattleEnd> lastEnd_;
};

}  // namespace Halvrek::Client
