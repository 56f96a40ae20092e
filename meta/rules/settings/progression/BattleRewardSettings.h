#pragma once
// Battle rating factors and the consolation prize.
#include <cstdint>

#include "meta/model/Box.h"
#include "meta/model/rewards/BaseReward.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::GameSettingsModels {

class BattleRewardSettings {
public:
    // Wire members, in order.
    int32_t _ratingWinFactor = 0;
    int32_t _ratingLoseFactor = 0;
    int32_t _minRatingForLose = 0;                          // a defeat never takes the player below this
    Box<Source::RewardData::BaseReward> _consolationPrize;  // paid once after a lost battle set the flag

    // Array form: element 0 is nil, then the members by position.
    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
        return ArrayRecord(Index<1>(&BattleRewardSettings::_ratingWinFactor),
                           Index<2>(&BattleRewardSettings::_ratingLoseFactor),
                           Index<3>(&BattleRewardSettings::_minRatingForLose),
                           Index<4>(&BattleRewardSettings::_consolationPrize));
    }

    friend bool operator==(const BattleRewardSettings&, const BattleRewardSettings&) = default;
};

}  // namespace Halvrek::SharedLogic::GameSettingsModels
