#pragma once
// The battle locations.
#include "meta/model/ModelSupport.h"
#include "meta/rules/settings/battle/BattleLocationSettings.h"

namespace Halvrek::SharedLogic::Battle {

class BattleLocationsSettings {
public:
    // Wire members, in order.
    RecordArray<BattleLocationSettings> Locations;

    friend bool operator==(const BattleLocationsSettings&, const BattleLocationsSettings&) = default;
};

}  // namespace Halvrek::SharedLogic::Battle
