#pragma once
// The daily-login calendar. Made with an empty first cycle and no later cycles.
#include "meta/model/ModelSupport.h"
#include "meta/rules/settings/dailylogin/DailyLoginRewardSettings.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::Source::GameSettings::DailyLogins {

class DailyLoginSettings {
public:
    // Wire members, in order.
    Box<DailyLoginRewardSettings> FirstDailyRewards{DailyLoginRewardSettings{}};  // the player's first cycle
    RecordArray<DailyLoginRewardSettings> DailyRewards{
        std::vector<Box<DailyLoginRewardSettings>>{}};  // later cycles, chosen by index

    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
        return MapRecord(Key<"FirstDailyRewards">(&DailyLoginSettings::FirstDailyRewards),
                         Key<"DailyRewards">(&DailyLoginSettings::DailyRewards));
    }

    friend bool operator==(const DailyLoginSettings&, const DailyLoginSettings&) = default;
};

}  // namespace Halvrek::SharedLogic::Source::GameSettings::DailyLogins
