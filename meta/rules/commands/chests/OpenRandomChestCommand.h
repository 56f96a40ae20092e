#pragma once
// A random chest: gold, cards (copies of owned cards, new cards, a spread over distinct cards) and runes, every choice a draw of the command's generator in a fixed order, the chances steadied by the pity counters kept per chest code. All counters and draws are worked out first; a chest that cannot be opened fails with an error and leaves the counters and the generator as they were.
#include <cstdint>
#include <string_view>

#include "meta/rules/commands/chests/BaseOpenChestCommand.h"

namespace Halvrek::SharedLogic::MetaModels::Commands {

class OpenRandomChestCommand final : public BaseOpenChestCommand {
public:
    static constexpr std::string_view CommandTypeName = "Halvrek.SharedLogic.MetaModels.Commands.OpenRandomChestCommand";

    OpenRandomChestCommand(GameSettingsModels::BaseChestSettings* chestSettings, Source::RewardData::BaseReward reward, int32_t visualId,
       ::Halvrek::SharedLogic::MetaModels::Commands::RewardSource rewardSource)
        : BaseOpenChestCommand(chestSettings, std::move(reward), visualId, rewardSource) {}

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;

    // Probabilities are handled in millionths.
    static constexpr int32_t Accuracy = 1000000;
};

}  // namespace Halvrek::SharedLogic::MetaModels::Commands
