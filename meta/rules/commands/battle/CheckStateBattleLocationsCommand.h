#pragma once
// Gives every location of the settings that has no state yet one, appended in settings order.
#include <cstdint>
#include <string_view>

#include "meta/rules/commands/battle/BaseBattleMetaCommand.h"

namespace Halvrek::SharedLogic::Commands::Battle {

class CheckStateBattleLocationsCommand final : public BaseBattleMetaCommand {
public:
    static constexpr std::string_view CommandTypeName =
        "Halvrek.SharedLogic.Commands.Battle.CheckStateBattleLocationsCommand";

    CheckStateBattleLocationsCommand() = default;

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;
};

}  // namespace Halvrek::SharedLogic::Commands::Battle
