#pragma once
// How one participant runs its session: which player slots it plays, its input delay, how far it
// may predict, its checksums and the sync-test mode. The player count is the battle's
// (SimulationConfig::PlayerCount of the context).
#include <cstdint>
#include <vector>

#include "platform/simkit/CommandTransport.h"

namespace Halvrek::SimKit {

struct SessionSettings {
    // Slots whose input this participant makes (SendCommand, SetPlayerData).
    std::vector<int32_t> LocalPlayers{0};
    // Ticks between a local step and the tick its input is applied at (0 = the same tick).
    int32_t InputDelay = 0;
    // Most ticks the predicted frame runs ahead of the verified one; at the limit the local clock
    // waits for input.
    int32_t MaxPredictionTicks = 30;
    // How far ahead of the verified tick a peer's input is accepted (older or further: dropped).
    int32_t MaxInputAheadTicks = 1024;
    // Checksum of every n-th verified tick (0 = none; the sync test checksums every tick).
    int32_t ChecksumInterval = 1;
    // Verified checksums kept for VerifiedChecksum.
    int32_t ChecksumHistory = 4096;
    // Sync test: after every verified tick, roll back this many ticks, re-simulate and compare the
    // checksums (0 = off).
    int32_t SyncTestTicks = 0;
    // The link to the other participants; null when every player is local.
    ICommandTransport* Transport = nullptr;
};

}  // namespace Halvrek::SimKit
