/*
 * Passes an implementer the player, the spell card settings, the grade and the trap's position and
 * rotation.
 */
#pragma once
// Creates a player's trap.
#include <cstdint>
#include "platform/simkit/FixedQuaternion.h"
#include "platform/simkit/FixedVector3.h"

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

// Declared only, as a pointer needs no more; an implementer that reads the settings must include
// the full class.
class BaseSpellCardSettings;

class ISignalSpawnTrap {
public:
    virtual ~ISignalSpawnTrap() = default;
    virtual void SpawnTrap(SimKit::Frame& frame, int32_t playerIndex, const BaseSpellCardSettings* settings,
                           int32_t idGrade, SimKit::FixedVector3 position,
                           SimKit::FixedQuaternion rotation) = 0;
};

}  // namespace Halvrek::Systems
