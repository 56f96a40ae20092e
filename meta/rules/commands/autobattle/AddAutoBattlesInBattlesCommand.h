/*
 * Exchanges gems for a single token at the price in the settings, so the message carries no price.
 */
#pragma once
// Buys one auto-battle token for gems.
#include <cstdint>
#include <string_view>

#include "meta/model/commands/BaseMetaCommand.h"

namespace Halvrek::SharedLogic::Commands::Battle {

class AddAutoBattlesInBattlesCommand final : public MetaModels::BaseMetaCommand {
public:
    static constexpr std::string_view CommandTypeName =
        "Halvrek.SharedLogic.Commands.Battle.AddAutoBattlesInBattlesCommand";

    AddAutoBattlesInBattlesCommand() = default;

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    // With too few gems nothing is bought and no error is raised.
    void Execute() override;
};

}  // namespace Halvrek::SharedLogic::Commands::Battle
