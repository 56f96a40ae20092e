#pragma once
// A chest reward: finds the chest's settings by Code and opens Value chests of it, each with the
// command of the settings' kind. Each chest queues its own notice; this command queues none.
#include <cstdint>
#include <memory>
#include <string_view>

#include "meta/rules/commands/chests/BaseOpenChestCommand.h"
#include "meta/rules/commands/rewards/BaseApplyRewardCommand.h"

namespace Halvrek::SharedLogic::MetaModels::Commands {

class OpenChestCommand final : public BaseApplyRewardCommand {
public:
    static constexpr std::string_view CommandTypeName = "Halvrek.SharedLogic.MetaModels.Commands.OpenChestCommand";

    using ChestCommandMaker = std::unique_ptr<BaseOpenChestCommand> (*)(GameSettingsModels::BaseChestSettings*,
                                                                        const Source::RewardData::BaseReward&, int32_t,
                                                                        Commands::RewardSource);

    OpenChestCommand(Source::RewardData::BaseReward reward, int32_t visualId,
                     ::Halvrek::SharedLogic::MetaModels::Commands::RewardSource rewardSource)
        : BaseApplyRewardCommand(std::move(reward), visualId, rewardSource) {}

    // The opening command of a settings record's exact kind; none for a kind without one.
    [[nodiscard]] static ChestCommandMaker ChestOpenCommands(const GameSettingsModels::BaseChestSettings& settings);

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;
};

}  // namespace Halvrek::SharedLogic::MetaModels::Commands
