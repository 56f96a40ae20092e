#pragma once
// One battle location.
#include "meta/model/ModelSupport.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::Battle {

class BattleLocationSettings {
public:
    // Wire members, in order.
    NullableString Code;
    bool AvailableOnStart = false;  // open for a new player

    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
        return MapRecord(Key<"Code">(&BattleLocationSettings::Code),
                         Key<"AvailableOnStart">(&BattleLocationSettings::AvailableOnStart));
    }

    friend bool operator==(const BattleLocationSettings&, const BattleLocationSettings&) = default;
};

}  // namespace Halvrek::SharedLogic::Battle
