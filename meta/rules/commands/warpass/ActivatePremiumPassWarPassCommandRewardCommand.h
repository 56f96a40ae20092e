#pragma once
// The command of a Warpass reward: switches on the premium pass of the current season. The reward,
// visual id and source are carried as by every reward command and not used.
#include <cstdint>
#include <string_view>

#include "meta/rules/commands/rewards/BaseApplyRewardCommand.h"

namespace Halvrek::SharedLogic::MetaModels::Commands {

class ActivatePremiumPassWarPassCommandRewardCommand final : public BaseApplyRewardCommand {
public:
    static constexpr std::string_view CommandTypeName =
        "Halvrek.SharedLogic.MetaModels.Commands.ActivatePremiumPassWarPassCommandRewardCommand";

    ActivatePremiumPassWarPassCommandRewardCommand(Source::RewardData::BaseReward reward, int32_t visualId,
                                                   ::Halvrek::SharedLogic::MetaModels::Commands::RewardSource rewardSource)
        : BaseApplyRewardCommand(std::move(reward), visualId, rewardSource) {}

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;
};

}  // namespace Halvrek::SharedLogic::MetaModels::Commands
