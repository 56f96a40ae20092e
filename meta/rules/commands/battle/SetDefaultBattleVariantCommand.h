#pragma once
// Selects the first mode that is open from the start and not disabled, opening it.
#include <cstdint>
#include <string_view>

#include "meta/rules/commands/battle/BaseBattleMetaCommand.h"

namespace Halvrek::SharedLogic::Commands::Battle {

class SetDefaultBattleVariantCommand final : public BaseBattleMetaCommand {
public:
    static constexpr std::string_view CommandTypeName =
        "Halvrek.SharedLogic.Commands.Battle.SetDefaultBattleVariantCommand";

    SetDefaultBattleVariantCommand() = default;

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;
};

}  // namespace Halvrek::SharedLogic::Commands::Battle
