/*
 * Tells an implementer which player and which card settings a capture belongs to, with its worth
 * as a fixed-point value. The parameters match the damage and heal reports, so only the method
 * tells them apart.
 */
#pragma once
// Flag capture counts toward a card's efficiency.
#include <cstdint>
#include "platform/simkit/FixedPoint.h"
#include "sim/schema/assets/AssetRefs.h"

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

class ISignalReportCardEfficiencyByFlagCapture {
public:
    virtual ~ISignalReportCardEfficiencyByFlagCapture() = default;
    virtual void ReportCardEfficiencyByFlagCapture(SimKit::Frame& frame, int32_t playerIndex,
                                                   AssetRefCardSettings settingsRef,
                                                   SimKit::FixedPoint value) = 0;
};

}  // namespace Halvrek::Systems
