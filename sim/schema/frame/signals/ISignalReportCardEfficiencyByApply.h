/*
 * Carries a player index and a card settings reference but no value, unlike the damage, heal and
 * flag capture reports: the call itself is the report.
 */
#pragma once
// A card was used.
#include <cstdint>
#include "sim/schema/assets/AssetRefs.h"

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

class ISignalReportCardEfficiencyByApply {
public:
    virtual ~ISignalReportCardEfficiencyByApply() = default;
    virtual void ReportCardEfficiencyByApply(SimKit::Frame& frame, int32_t playerIndex,
                                             AssetRefCardSettings settingsRef) = 0;
};

}  // namespace Halvrek::Systems
