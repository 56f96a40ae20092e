#pragma once
// A returning player's standing on the hub peer: the model's trophies, currencies and experience, with
// a player level table in the game settings, for the lobby screens' tests.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Halvrek::Client::Testing {

struct CompositionRig;

struct Standing {
    int32_t trophies = 0;
    int32_t gold = 0;
    int32_t gems = 0;
    int32_t experience = 0;
    // The model's battle statistics.
    int32_t battles = 0, victories = 0, draws = 0;
    // Quests opened (a trophy road reward does it in play).
    bool questsEnabled = false;
    // A second battle variant beside the settings' first, flag capture of the same kind: open from the start,
    // or locked until the trophy road opens it.
    enum class Variant { Absent, Open, Locked };
    Variant flagCapture = Variant::Absent;
    // The win-points deck's cards and copies, when given.
    std::vector<std::pair<std::string, int32_t>> deck{};
};

// The new account's settings with levels from 0, 100 and 250 experience (ranks "Rank/0" to "Rank/2") go to
// the settings provider;
// the hub serves the new account's model with this standing.
void ServeStanding(CompositionRig& rig, const Standing& standing);

} // namespace Halvrek::Client::Testing

namespace Halvrek::Client::Testing {
// The settings provider's game settings gain the community invitation's link.
void GiveCommunityLink(CompositionRig& rig, const std::string& link);
} // namespace Halvrek::Client::Testing
