#pragma once
// One battle location.
#include "meta/model/ModelSupport.h"

namespace Halvrek::SharedLogic::Battle {

class BattleLocationSettings {
public:
    // Wire members, in order.
    NullableString Code;
    bool AvailableOnStart = false;  // open for a new player

    friend bool operator==(const BattleLocationSettings&, const BattleLocationSettings&) = default;
};

}  // namespace Halvrek::SharedLogic::Battle
