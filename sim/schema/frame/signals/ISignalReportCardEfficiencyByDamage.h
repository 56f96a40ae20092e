/*
 * Tells an implementer which player and which card settings the damage belongs to, with the amount
 * as a fixed-point value; adding it up is left to the implementer.
 */
#pragma once
// Damage dealt counts toward a card's efficiency.
#include <cstdint>
#include "platform/simkit/FixedPoint.h"
#include "sim/schema/assets/AssetRefs.h"

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

class ISignalReportCardEfficiencyByDamage {
public:
    virtual ~ISignalReportCardEfficiencyByDamage() = default;
    virtual void ReportCardEfficiencyByDamage(SimKit::Frame& frame, int32_t playerIndex,
                                              AssetRefCardSettings settingsRef, SimKit::FixedPoint value) = 0;
};

}  // namespace Halvrek::Systems
