#pragma once
// The endless stretch of the trophy road past the last arena. The endless reward command writes the
// gold range of a Gold reward of Rewards, so this record is not read-only.
#include <cstdint>

#include "meta/model/ModelSupport.h"
#include "meta/model/rewards/BaseReward.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::GameSettingsModels {

class EndlessSettings {
public:
    // Wire members, in order.
    int32_t RewardStep = 0;   // one reward due per RewardStep trophies past MinTrophies
    int32_t ScaleStep = 0;    // trophies per division of the progress bar
    int32_t MinTrophies = 0;  // where the endless part starts
    Box<Source::RewardData::BaseReward> RewardForArenaUnlock;  // shown for reaching the endless part
    RecordArray<Source::RewardData::BaseReward> Rewards;       // pool of endless rewards

    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
        return MapRecord(Key<"RewardStep">(&EndlessSettings::RewardStep),
                         Key<"ScaleStep">(&EndlessSettings::ScaleStep),
                         Key<"MinTrophies">(&EndlessSettings::MinTrophies),
                         Key<"RewardForArenaUnlock">(&EndlessSettings::RewardForArenaUnlock),
                         Key<"Rewards">(&EndlessSettings::Rewards));
    }

    friend bool operator==(const EndlessSettings&, const EndlessSettings&) = default;
};

}  // namespace Halvrek::SharedLogic::GameSettingsModels
