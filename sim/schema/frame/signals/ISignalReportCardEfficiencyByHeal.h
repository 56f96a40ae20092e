/*
 * Tells an implementer which player and which card settings the healing belongs to, with the
 * amount as a fixed-point value in the same form as the damage report.
 */
#pragma once
// Healing counts toward a card's efficiency.
#include <cstdint>
#include "platform/simkit/FixedPoint.h"
#include "sim/schema/assets/AssetRefs.h"

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

class ISignalReportCardEfficiencyByHeal {
public:
    virtual ~ISignalReportCardEfficiencyByHeal() = default;
    virtual void ReportCardEfficiencyByHeal(SimKit::Frame& frame, int32_t playerIndex,
                                            AssetRefCardSettings settingsRef, SimKit::FixedPoint value) = 0;
};

}  // namespace Halvrek::Systems
