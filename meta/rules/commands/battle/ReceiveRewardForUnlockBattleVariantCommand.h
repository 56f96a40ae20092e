#pragma once
// Marks the unlock reward of an open mode as received, once; the reward itself is paid elsewhere.
#include <cstdint>
#include <string_view>

#include "meta/rules/commands/battle/BaseBattleMetaCommand.h"

namespace Halvrek::SharedLogic::Commands::Battle {

class ReceiveRewardForUnlockBattleVariantCommand final : public BaseBattleMetaCommand {
public:
    static constexpr std::string_view CommandTypeName =
        "Halvrek.SharedLogic.Commands.Battle.ReceiveRewardForUnlockBattleVariantCommand";

    const int32_t BattleModeId;

    explicit ReceiveRewardForUnlockBattleVariantCommand(int32_t BattleModeId_)
        : BattleModeId(BattleModeId_) {}

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;

protected:
    [[nodiscard]] MetaModels::CommandArgs GetArgs() const override {
        return MetaModels::CommandArguments::Args(BattleModeId);
    }
};

}  // namespace Halvrek::SharedLogic::Commands::Battle
