#pragma once
// Trophy factors of a battle; carried and transmitted, read by no rule.
#include <cstdint>

#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::GameSettingsModels {

class TrophyRewardForBattleSettings {
public:
    // Wire members, in order.
    int32_t TrophyWinFactor = 0;
    int32_t TrophyLoseFactor = 0;
    int32_t MinTrophyForLose = 0;

    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
        return MapRecord(Key<"TrophyWinFactor">(&TrophyRewardForBattleSettings::TrophyWinFactor),
                         Key<"TrophyLoseFactor">(&TrophyRewardForBattleSettings::TrophyLoseFactor),
                         Key<"MinTrophyForLose">(&TrophyRewardForBattleSettings::MinTrophyForLose));
    }

    friend bool operator==(const TrophyRewardForBattleSettings&,
                           const TrophyRewardForBattleSettings&) = default;
};

}  // namespace Halvrek::SharedLogic::GameSettingsModels
