#pragma once
// No stored state: carries the notification of applied rewards.
#include <cstdint>
#include <string_view>
#include <vector>

#include "meta/model/Event.h"
#include "meta/model/rewards/RewardGroup.h"
#include "meta/model/serialization/EmptyRecordFormatter.h"

namespace Halvrek::SharedLogic::MetaModels {

class RewardsModel {
public:
    using RewardGroup = Source::RewardData::RewardGroup;

    Event<const std::vector<RewardGroup>&, int32_t> OnRewardGroupApplied;  // groups, visual id

    void OnApplyRewardGroup(const std::vector<RewardGroup>& groups, int32_t visualId) {
        OnRewardGroupApplied.Invoke(groups, visualId);
    }

    // No wire members: written as the empty map, and any value read in its place is skipped
    // (EmptyRecordFormatter below).
    static constexpr std::string_view MessagePackTypeName = "Halvrek.SharedLogic.MetaModels.RewardsModel";

    friend bool operator==(const RewardsModel&, const RewardsModel&) = default;
};

}  // namespace Halvrek::SharedLogic::MetaModels

template <>
struct Halvrek::Wire::Formatter<Halvrek::SharedLogic::MetaModels::RewardsModel>
    : Halvrek::SharedLogic::EmptyRecordFormatter<Halvrek::SharedLogic::MetaModels::RewardsModel> {};
