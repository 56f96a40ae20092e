/*
 * Wraps the location table in a record with one string-keyed member, so that it travels as a
 * MessagePack map.
 */
#pragma once
// The battle locations.
#include "meta/model/ModelSupport.h"
#include "meta/rules/settings/battle/BattleLocationSettings.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::Battle {

class BattleLocationsSettings {
public:
    // Wire members, in order.
    RecordArray<BattleLocationSettings> Locations;

    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
        // The key is a separate literal, so renaming the member leaves the wire name unchanged.
        return MapRecord(Key<"Locations">(&BattleLocationsSettings::Locations));
    }

    friend bool operator==(const BattleLocationsSettings&, const BattleLocationsSettings&) = default;
};

}  // namespace Halvrek::SharedLogic::Battle
