/*
 * Hands its values to the reward base and, when executed, issues an ActivateEmojiCommand for the
 * reward's code, so both ways of unlocking share one rule.
 */
#pragma once
// The reward of type Emoji: unlocks that emoji when the collection holds it.
#include <cstdint>
#include <string_view>
#include <utility>

#include "meta/rules/commands/rewards/BaseApplyRewardCommand.h"

namespace Halvrek::SharedLogic::MetaModels::Commands {

class EmojiRewardCommand final : public BaseApplyRewardCommand {
public:
    static constexpr std::string_view CommandTypeName = "Halvrek.SharedLogic.MetaModels.Commands.EmojiRewardCommand";

    // Parameter types and order are repeated in EmojiCommandEntries, which has to follow a change
    // made here.
    EmojiRewardCommand(Source::RewardData::BaseReward reward, int32_t visualId,
                       ::Halvrek::SharedLogic::MetaModels::Commands::RewardSource rewardSource)
        : BaseApplyRewardCommand(std::move(reward), visualId, rewardSource) {}

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;
};

}  // namespace Halvrek::SharedLogic::MetaModels::Commands
