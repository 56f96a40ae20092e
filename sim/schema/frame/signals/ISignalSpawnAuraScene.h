/*
 * Passes an implementer the player, the card settings the aura comes from, its place, code, grade,
 * duration and static flag. The code is a reference to the caller's string, so an implementer that
 * keeps it must copy it.
 */
#pragma once
// Creates an aura entity of a player at a position.
#include <cstdint>
#include <string>
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/FixedVector3.h"
#include "platform/simkit/FrameBool.h"
#include "sim/schema/assets/AssetRefs.h"

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

class ISignalSpawnAuraScene {
public:
    virtual ~ISignalSpawnAuraScene() = default;
    virtual void SpawnAuraScene(SimKit::Frame& frame, int32_t playerIndex,
                                AssetRefCardSettings fromCardSettingsRef, SimKit::FixedVector3 position,
                                const std::string& code, int32_t idGrade, SimKit::FixedPoint duration,
                                SimKit::FrameBool isStatic) = 0;
};

}  // namespace Halvrek::Systems
