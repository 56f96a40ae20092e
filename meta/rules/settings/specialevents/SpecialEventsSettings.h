/*
 * Holds the list of repeating events and describes it to MessagePack as a map record with one key.
 */
#pragma once
// The repeating special events.
#include "meta/model/ModelSupport.h"
#include "meta/rules/settings/specialevents/RepeatableSpecialEventSettings.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::SpecialEvents {

class SpecialEventsSettings {
public:
    // Wire members, in order.
    RecordArray<RepeatableSpecialEventSettings> Repeatable;

    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
        // The quoted key is the name on the wire, so changing it changes the format of stored or
        // sent settings.
        return MapRecord(Key<"Repeatable">(&SpecialEventsSettings::Repeatable));
    }

    friend bool operator==(const SpecialEventsSettings&, const SpecialEventsSettings&) = default;
};

}  // namespace Halvrek::SharedLogic::SpecialEvents
