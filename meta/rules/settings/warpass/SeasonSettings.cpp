#include "meta/rules/settings/warpass/SeasonSettings.h"

namespace Halvrek::SharedLogic::GameSettingsModels::WarPass {

Wire::DateTime SeasonSettings::EndDate() const {
    // Whole days in ticks: exact, with none of the millisecond rounding of a fractional day count.
    return StartDate.AddTicks(int64_t{Duration} * Wire::TimeSpan::TicksPerDay);
}

}  // namespace Halvrek::SharedLogic::GameSettingsModels::WarPass
