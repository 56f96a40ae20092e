#pragma once
// One reward of the war pass and whether it is claimed.
#include "meta/model/ModelSupport.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::PlayerData {

class WarpassRewardState {
public:
    NullableString rewardCode;
    bool isClaimed = false;

    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        return MapRecord(Key<"rewardCode">(&WarpassRewardState::rewardCode),
                         Key<"isClaimed">(&WarpassRewardState::isClaimed));
    }

    friend bool operator==(const WarpassRewardState&, const WarpassRewardState&) = default;
};

}  // namespace Halvrek::SharedLogic::PlayerData
