#pragma once
// The game director's current battle and the running simulation as the battle scene sees them, with
// the adapters over the room side's GameDirector and BattleSessionRunner.
#include <cstdint>
#include <optional>
#include <string>

#include "client/battlefield/views/BattleSession.h"
#include "client/room/RoomServices.h"
#include "sim/schema/components/BattleMode.h"

namespace Halvrek::Client {
class BattleSessionRunner;
class GameDirector;
}  // namespace Halvrek::Client

namespace Halvrek::Client::Battle {

// The current battle's request (the game director).
class IBattleGameInfo {
public:
    virtual ~IBattleGameInfo() = default;
    [[nodiscard]] virtual GameType CurrentGameType() const = 0;
    [[nodiscard]] virtual Systems::BattleMode CurrentBattleMode() const = 0;
    [[nodiscard]] virtual std::string CurrentBattleLocationCode() const = 0;
    [[nodiscard]] virtual int32_t CurrentBotStrength() const = 0;
    [[nodiscard]] virtual std::optional<std::string> CurrentTutorial() const = 0;
    [[nodiscard]] virtual bool IsReconnected() const = 0;
    [[nodiscard]] virtual PlayerRoomInfo EnemyPlayerInfo() const = 0;
    [[nodiscard]] virtual PlayerRoomInfo GetLocalPlayerRoomInfo() const = 0;
    // The battle room's name, or a new GUID text outside a room.
    [[nodiscard]] virtual std::string GetLastRoomName() const = 0;
    [[nodiscard]] virtual std::string CurrentBattleId() const = 0;
    // Inside a battle room: the local player's scene is loaded (may resume a rejoin).
    virtual void ConfirmPlayerIsReady() = 0;
    [[nodiscard]] bool IsBattleWithBot() const { return Client::IsBattleWithBot(CurrentGameType()); }
    [[nodiscard]] bool IsFriendlyBattle() const { return Client::IsFriendlyBattle(CurrentGameType()); }
};

// The game director seen as the current battle's request.
class GameDirectorBattleInfo final : public IBattleGameInfo {
public:
    explicit GameDirectorBattleInfo(GameDirector& director) : director_(director) {}
    [[nodiscard]] GameType CurrentGameType() const override;
    [[nodiscard]] Systems::BattleMode CurrentBattleMode() const override;
    [[nodiscard]] std::string CurrentBattleLocationCode() const override;
    [[nodiscard]] int32_t CurrentBotStrength() const override;
    [[nodiscard]] std::optional<std::string> CurrentTutorial() const override;
    [[nodiscard]] bool IsReconnected() const override;
    [[nodiscard]] PlayerRoomInfo EnemyPlayerInfo() const override;
    [[nodiscard]] PlayerRoomInfo GetLocalPlayerRoomInfo() const override;
    [[nodiscard]] std::string GetLastRoomName() const override;
    [[nodiscard]] std::string CurrentBattleId() const override;
    void ConfirmPlayerIsReady() override;

private:
    GameDirector& director_;
};

// The battle session runner seen as the running simulation.
class BattleSessionSource final : public IBattleSession {
public:
    explicit BattleSessionSource(BattleSessionRunner& runner) : runner_(runner) {}
    [[nodiscard]] SimKit::SimulationSession* RunningSession() override;
    void Step() override;
    void ShutdownAll() override;

private:
    BattleSessionRunner& runner_;
};

}  // namespace Halvrek::Client::Battle
