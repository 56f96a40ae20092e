#pragma once
// Opens the chest won in the last battle, once: the chest code is taken out of the model and given
// as a chest reward.
#include <string_view>

#include "meta/model/commands/BaseMetaCommand.h"

namespace Halvrek::SharedLogic::Commands::Battle {

class OpenBattleRewardChestCommand final : public MetaModels::BaseMetaCommand {
public:
    static constexpr std::string_view CommandTypeName = "Halvrek.SharedLogic.Commands.Battle.OpenBattleRewardChestCommand";

    OpenBattleRewardChestCommand() = default;

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;
};

}  // namespace Halvrek::SharedLogic::Commands::Battle
