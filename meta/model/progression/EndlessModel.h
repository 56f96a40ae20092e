#pragma once
// Trophy-road rewards past the last arena.
#include <cstdint>
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::MetaModels::GameProgressionModel {

class EndlessModel {
public:
    int32_t AvailableRewardsIndex = 0;
    int32_t CountObtainedRewards = 0;
    bool HasEndlessReward = false;

    // The wire members in wire order, under their wire keys.
    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        return MapRecord(Key<"AvailableRewardsIndex">(&EndlessModel::AvailableRewardsIndex),
                         Key<"CountObtainedRewards">(&EndlessModel::CountObtainedRewards),
                         Key<"HasEndlessReward">(&EndlessModel::HasEndlessReward));
    }

    friend bool operator==(const EndlessModel&, const EndlessModel&) = default;
};

}  // namespace Halvrek::SharedLogic::MetaModels::GameProgressionModel
