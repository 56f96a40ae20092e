#pragma once
// Trophy-road rewards past the last arena.
#include <cstdint>

namespace Halvrek::SharedLogic::MetaModels::GameProgressionModel {

class EndlessModel {
public:
    int32_t AvailableRewardsIndex = 0;
    int32_t CountObtainedRewards = 0;
    bool HasEndlessReward = false;

    friend bool operator==(const EndlessModel&, const EndlessModel&) = default;
};

}  // namespace Halvrek::SharedLogic::MetaModels::GameProgressionModel
