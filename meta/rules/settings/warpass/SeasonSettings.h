#pragma once
// One war-pass season with its levels and the repeatable reward after the last level.
#include <cstdint>

#include "meta/model/ModelSupport.h"
#include "meta/rules/settings/warpass/RepeatableRewardSettings.h"
#include "meta/rules/settings/warpass/WarPassLevelSettings.h"
#include "platform/msgpack/DateTime.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::GameSettingsModels::WarPass {

class SeasonSettings {
public:
    // Wire members, in order.
    int32_t SeasonId = 0;
    Wire::DateTime StartDate;
    int32_t Duration = 0;                              // whole days
    RecordArray<WarPassLevelSettings> LevelsSettings;  // ascending MinTokens
    Box<WarPass::RepeatableRewardSettings> RepeatableRewardSettings;

    // StartDate plus Duration days: the same time of day, the kind of StartDate, no zone change.
    // Throws std::out_of_range when the end falls outside the calendar.
    [[nodiscard]] Wire::DateTime EndDate() const;

    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
        return MapRecord(Key<"SeasonId">(&SeasonSettings::SeasonId),
                         Key<"StartDate">(&SeasonSettings::StartDate),
                         Key<"Duration">(&SeasonSettings::Duration),
                         Key<"LevelsSettings">(&SeasonSettings::LevelsSettings),
                         Key<"RepeatableRewardSettings">(&SeasonSettings::RepeatableRewardSettings));
    }

    friend bool operator==(const SeasonSettings&, const SeasonSettings&) = default;
};

}  // namespace Halvrek::SharedLogic::GameSettingsModels::WarPass
