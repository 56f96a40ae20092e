#pragma once
// Adds the premium pass's daily share of auto-battle tokens when the pass is switched on.
#include <cstdint>
#include <string_view>

#include "meta/model/commands/BaseMetaCommand.h"

namespace Halvrek::SharedLogic::Commands::Battle {

class AddAutoBattleTokensForActivatePremiumWarPassMetaCommand final : public MetaModels::BaseMetaCommand {
public:
    static constexpr std::string_view CommandTypeName =
        "Halvrek.SharedLogic.Commands.Battle.AddAutoBattleTokensForActivatePremiumWarPassMetaCommand";

    AddAutoBattleTokensForActivatePremiumWarPassMetaCommand() = default;

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;
};

}  // namespace Halvrek::SharedLogic::Commands::Battle
