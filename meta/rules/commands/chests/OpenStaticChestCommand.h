/*
 * Declares the command that opens a fixed chest; it adds no state to the base class, which
 * receives the settings, reward, visual id and reward source unchanged.
 */
#pragma once
// A fixed chest: its cards, then its gold when not 0.
#include <cstdint>
#include <string_view>

#include "meta/rules/commands/chests/BaseOpenChestCommand.h"

namespace Halvrek::SharedLogic::MetaModels::Commands {

class OpenStaticChestCommand final : public BaseOpenChestCommand {
public:
    static constexpr std::string_view CommandTypeName = "Halvrek.SharedLogic.MetaModels.Commands.OpenStaticChestCommand";

    // The reward is taken by value and moved on to the base, so a caller that passes a temporary
    // pays for no copy here.
    OpenStaticChestCommand(GameSettingsModels::BaseChestSettings* chestSettings, Source::RewardData::BaseReward reward, int32_t visualId,
       ::Halvrek::SharedLogic::MetaModels::Commands::RewardSource rewardSource)
        : BaseOpenChestCommand(chestSettings, std::move(reward), visualId, rewardSource) {}

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;
};

}  // namespace Halvrek::SharedLogic::MetaModels::Commands
