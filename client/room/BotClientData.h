#pragma once
// The trophy rating of a computer opponent shown as a player.
#include <cstdint>

#include "client/room/RoomServices.h"

namespace Halvrek::Client {

class BotClientData {
public:
    explicit BotClientData(IRoomPlayerProfile& profile, IClientRandom& random) : profile_(profile), random_(random) {}
    // Uniform in [t + floor(RatingModifier.X), t + floor(RatingModifier.Y)) of the strength's
    // difficulty, then clamped to 0 .. 10000.
    [[nodiscard]] int32_t GetRating(const Systems::BotBattleSettings& botBattleSettings, int32_t strength);

private:
    IRoomPlayerProfile& profile_;
    IClientRandom& random_;
};

}  // namespace Halvrek::Client
