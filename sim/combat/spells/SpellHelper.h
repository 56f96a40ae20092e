#pragma once
// Offsets of spells are authored from player 0's side; the other side sees them mirrored.
#include <cstdint>

#include "platform/simkit/FixedVector3.h"

namespace Halvrek::Systems {

class SpellHelper {
public:
    // originPosition for player 0; (-X, Y, -Z) for any other player.
    [[nodiscard]] static SimKit::FixedVector3 GetSpellStartPosition(SimKit::FixedVector3 originPosition, int32_t playerIndex) {
        if (playerIndex == 0) return originPosition;
        return SimKit::FixedVector3{-originPosition.X, originPosition.Y, -originPosition.Z};
    }
};

}  // namespace Halvrek::Systems
