#pragma once
// An event that repeats forever in cycles of AwaitTime then Duration, counted from FirstStartDate;
// it is active during the Duration part (the arithmetic is RepeatableSpecialEventProcessor's).
#include "meta/model/Box.h"
#include "meta/rules/settings/common/DateSettings.h"
#include "meta/rules/settings/common/TimeSpanSettings.h"
#include "meta/rules/settings/specialevents/BaseSpecialEventSettings.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::SpecialEvents {

class RepeatableSpecialEventSettings : public BaseSpecialEventSettings {
public:
    // Wire members, in order; on the wire they come first, then the base's.
    Box<Common::DateSettings> FirstStartDate;
    Box<Common::TimeSpanSettings> AwaitTime;
    Box<Common::TimeSpanSettings> Duration;

    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
        return ExtendMapRecord(BaseSpecialEventSettings::MessagePackKeys(),
                               Key<"FirstStartDate">(&RepeatableSpecialEventSettings::FirstStartDate),
                               Key<"AwaitTime">(&RepeatableSpecialEventSettings::AwaitTime),
                               Key<"Duration">(&RepeatableSpecialEventSettings::Duration));
    }

    friend bool operator==(const RepeatableSpecialEventSettings&,
                           const RepeatableSpecialEventSettings&) = default;
};

}  // namespace Halvrek::SharedLogic::SpecialEvents
