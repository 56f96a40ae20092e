/*
 * Carries a mode number to Execute, which unlocks the player's matching variant and does nothing
 * when there is none.
 */
#pragma once
// Opens a battle mode the player has a variant for (again, when already open).
#include <cstdint>
#include <string_view>

#include "meta/rules/commands/battle/BaseBattleMetaCommand.h"

namespace Halvrek::SharedLogic::Commands::Battle {

class UnlockBattleVariantCommand final : public BaseBattleMetaCommand {
public:
    static constexpr std::string_view CommandTypeName =
        "Halvrek.SharedLogic.Commands.Battle.UnlockBattleVariantCommand";

    // Matched against the variant's BattleModeId. The unlock reward is left alone here;
    // ReceiveRewardForUnlockBattleVariantCommand claims it, and only once the variant is unlocked.
    const int32_t BattleModeId;

    explicit UnlockBattleVariantCommand(int32_t BattleModeId_)
        : BattleModeId(BattleModeId_) {}

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;

protected:
    [[nodiscard]] MetaModels::CommandArgs GetArgs() const override {
        return MetaModels::CommandArguments::Args(BattleModeId);
    }
};

}  // namespace Halvrek::SharedLogic::Commands::Battle
