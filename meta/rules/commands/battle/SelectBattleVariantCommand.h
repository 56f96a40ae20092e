/*
 * Holds one mode number, which Execute hands to the player's battle variants as the new selection.
 */
#pragma once
// Selects the lobby's battle mode; the mode is not checked against the player's variants.
#include <cstdint>
#include <string_view>

#include "meta/rules/commands/battle/BaseBattleMetaCommand.h"

namespace Halvrek::SharedLogic::Commands::Battle {

class SelectBattleVariantCommand final : public BaseBattleMetaCommand {
public:
    static constexpr std::string_view CommandTypeName =
        "Halvrek.SharedLogic.Commands.Battle.SelectBattleVariantCommand";

    // Kept as a plain number, so values outside the BattleMode enumeration can be carried.
    // CheckStateBattleVariantsCommand reads a negative selection as none and picks the default.
    const int32_t BattleModeId;

    explicit SelectBattleVariantCommand(int32_t BattleModeId_)
        : BattleModeId(BattleModeId_) {}

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;

protected:
    [[nodiscard]] MetaModels::CommandArgs GetArgs() const override {
        return MetaModels::CommandArguments::Args(BattleModeId);
    }
};

}  // namespace Halvrek::SharedLogic::Commands::Battle
