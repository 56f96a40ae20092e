/*
 * Pays the auto-battle reward of an ad; the amount comes from the settings, so the command carries
 * no arguments.
 */
#pragma once
// Adds the auto-battle tokens a watched ad pays.
#include <cstdint>
#include <string_view>

#include "meta/model/commands/BaseMetaCommand.h"

namespace Halvrek::SharedLogic::Commands::Battle {

class AddAutoBattlesByAdsCommand final : public MetaModels::BaseMetaCommand {
public:
    static constexpr std::string_view CommandTypeName =
        "Halvrek.SharedLogic.Commands.Battle.AddAutoBattlesByAdsCommand";

    AddAutoBattlesByAdsCommand() = default;

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    // Does not count the view; AddViewAdsAutoBattleCommand does that.
    void Execute() override;
};

}  // namespace Halvrek::SharedLogic::Commands::Battle
