/*
 * Adds no state of its own: the reward, visual id and source are kept in BaseApplyRewardCommand,
 * whose GetArgs lists them in constructor order.
 */
#pragma once
// Opens the battle variant of the mode named (or numbered) by Code.
#include <cstdint>
#include <string_view>

#include "meta/rules/commands/rewards/BaseApplyRewardCommand.h"

namespace Halvrek::SharedLogic::MetaModels::Commands {

class AccessBattleModeCommand final : public BaseApplyRewardCommand {
public:
    static constexpr std::string_view CommandTypeName = "Halvrek.SharedLogic.MetaModels.Commands.AccessBattleModeCommand";

    // Keep these three parameters and their order, as the reward map relies on one shared shape
    // for its commands.
    AccessBattleModeCommand(Source::RewardData::BaseReward reward, int32_t visualId,
       ::Halvrek::SharedLogic::MetaModels::Commands::RewardSource rewardSource)
        : BaseApplyRewardCommand(std::move(reward), visualId, rewardSource) {}

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;
};

}  // namespace Halvrek::SharedLogic::MetaModels::Commands
