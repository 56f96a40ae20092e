/*
 * Passes the reward, its visual id and its source on to the base class, while its own Execute uses
 * none of them: the effect is the same for each reward it is given.
 */
#pragma once
// The apply command of the AccessToQuests reward: opens quests through a nested command.
#include <cstdint>
#include <string_view>

#include "meta/rules/commands/rewards/BaseApplyRewardCommand.h"

namespace Halvrek::SharedLogic::MetaModels::Commands {

class AccessToQuestsRewardCommand final : public BaseApplyRewardCommand {
public:
    static constexpr std::string_view CommandTypeName = "Halvrek.SharedLogic.MetaModels.Commands.AccessToQuestsRewardCommand";

    // The reward is taken by value and then moved, so an argument passed as a temporary reaches
    // the base without a copy here.
    AccessToQuestsRewardCommand(Source::RewardData::BaseReward reward, int32_t visualId,
                                ::Halvrek::SharedLogic::MetaModels::Commands::RewardSource rewardSource)
        : BaseApplyRewardCommand(std::move(reward), visualId, rewardSource) {}

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;
};

}  // namespace Halvrek::SharedLogic::MetaModels::Commands
