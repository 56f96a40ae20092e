#pragma once
// Gives one reward: runs the command of its type from the reward map, then queues the applied-reward notice (chests report their own contents). Bundles are read here and each of their rewards is run by its own type.
#include <cstdint>
#include <string_view>

#include "meta/rules/commands/rewards/BaseApplyRewardCommand.h"

namespace Halvrek::SharedLogic::MetaModels::Commands {

class ApplyRewardCommand final : public BaseApplyRewardCommand {
public:
    static constexpr std::string_view CommandTypeName = "Halvrek.SharedLogic.MetaModels.Commands.ApplyRewardCommand";

    ApplyRewardCommand(Source::RewardData::BaseReward reward, int32_t visualId,
       ::Halvrek::SharedLogic::MetaModels::Commands::RewardSource rewardSource)
        : BaseApplyRewardCommand(std::move(reward), visualId, rewardSource) {}

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;
};

}  // namespace Halvrek::SharedLogic::MetaModels::Commands
