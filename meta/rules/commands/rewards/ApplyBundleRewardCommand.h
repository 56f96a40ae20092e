#pragma once
// A bundle reached through the reward map: every reward of the bundle text goes through its own ApplyRewardCommand, each reporting itself.
#include <cstdint>
#include <string_view>

#include "meta/rules/commands/rewards/BaseApplyRewardCommand.h"

namespace Halvrek::SharedLogic::MetaModels::Commands {

class ApplyBundleRewardCommand final : public BaseApplyRewardCommand {
public:
    static constexpr std::string_view CommandTypeName = "Halvrek.SharedLogic.MetaModels.Commands.ApplyBundleRewardCommand";

    ApplyBundleRewardCommand(Source::RewardData::BaseReward reward, int32_t visualId,
       ::Halvrek::SharedLogic::MetaModels::Commands::RewardSource rewardSource)
        : BaseApplyRewardCommand(std::move(reward), visualId, rewardSource) {}

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;
};

}  // namespace Halvrek::SharedLogic::MetaModels::Commands
