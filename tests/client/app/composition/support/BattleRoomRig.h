#pragma once
// The composition rig with a room service on 127.0.0.1: a player past the introduction battles, game
// settings whose battle variants play on the first arena's location "field0" (open from the start),
// and the built-in battle content and base start data for the sessions.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/client/app/composition/CompositionRig.h"

namespace Halvrek::Systems {
struct RuntimeConfig;
}

// The room service lives in the rig's .cpp; a test that talks to it includes its header.
namespace Halvrek::Room {
class RoomServer;
}

namespace Halvrek::Client::Testing {

struct BattleRoomRig : CompositionRig {
    static constexpr const char* Location = "field0";

    BattleRoomRig();
    ~BattleRoomRig();

private:
    std::unique_ptr<Room::RoomServer> roomServer_;

public:
    Room::RoomServer& roomServer;

    // The hub serves a model of a player with that many battles played.
    void ServeVeteranModel(int32_t totalBattles);
    // The hub serves a new player who owns these cards (code, copies).
    void ServeOwnedCards(const std::vector<std::pair<std::string, int32_t>>& cards);
    // The rig's configuration, with the room service's address and the battle content.
    ClientComposition::Configuration BattleConfiguration();
    // The settings provider gets the new account's settings with the battle locations.
    void GiveBattleSettings();
    // Loads the hub's model through the model director; false when it does not load in time.
    bool LoadModel();
    // Starts the configuration on the bound session against the computer, hands it the built-in local
    // player's start data and steps it to the tick: the verified checksum there, none when it did not run.
    std::optional<uint64_t> PlayAgainstComputer(const Systems::RuntimeConfig& config, int32_t tick);
};

// The application scope started and signed in over a model of five battles played, with the battle
// settings given.
struct VeteranApplicationTest : BattleRoomRig, ::testing::Test {
    void SetUp() override {
        ServeVeteranModel(5);
        Make(BattleConfiguration());
        ASSERT_EQ(StartSignedIn(), std::vector<std::string>{});
        GiveBattleSettings();
    }
    DI::DiContainer& App() { return client->Application(); }
};

} // namespace Halvrek::Client::Testing
