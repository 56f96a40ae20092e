#pragma once
// No stored state: carries the notification of applied rewards.
#include <cstdint>
#include <vector>

#include "meta/model/Event.h"
#include "meta/model/rewards/RewardGroup.h"
#include "wire/core/RecordFormatter.h"

namespace Halvrek::SharedLogic::MetaModels {

class RewardsModel {
public:
    using RewardGroup = Source::RewardData::RewardGroup;

    Event<const std::vector<RewardGroup>&, int32_t> OnRewardGroupApplied;  // groups, visual id

    void OnApplyRewardGroup(const std::vector<RewardGroup>& groups, int32_t visualId) {
        OnRewardGroupApplied.Invoke(groups, visualId);
    }

    // The wire members in wire order, under their wire keys.
    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        return MapRecord();
    }

    friend bool operator==(const RewardsModel&, const RewardsModel&) = default;
};

}  // namespace Halvrek::SharedLogic::MetaModels
