#pragma once
// Selects the default mode when none is selected, then gives every mode of the settings that has
// no variant yet one, appended in settings order.
#include <cstdint>
#include <string_view>

#include "meta/rules/commands/battle/BaseBattleMetaCommand.h"

namespace Halvrek::SharedLogic::Commands::Battle {

class CheckStateBattleVariantsCommand final : public BaseBattleMetaCommand {
public:
    static constexpr std::string_view CommandTypeName =
        "Halvrek.SharedLogic.Commands.Battle.CheckStateBattleVariantsCommand";

    CheckStateBattleVariantsCommand() = default;

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;
};

}  // namespace Halvrek::SharedLogic::Commands::Battle
