#pragma once
// Records a finished battle: the player's battle counters, the mode's reward chest on a win, the
// mode's battle counters and opponent strength, and the consolation prize offer after a loss.
#include <cstdint>
#include <string_view>

#include "meta/model/commands/BaseMetaCommand.h"
#include "meta/rules/commands/battle/PlayerBattleResult.h"
#include "meta/rules/settings/battle/BattleMode.h"

namespace Halvrek::SharedLogic::Commands::Battle {

class BattleEndCommand final : public MetaModels::BaseMetaCommand {
public:
    static constexpr std::string_view CommandTypeName =
        "Halvrek.SharedLogic.Commands.Battle.BattleEndCommand";

    const PlayerBattleResult battleResult;
    const PlayerData::CardsData::BattleMode battleMode;

    BattleEndCommand(PlayerBattleResult battleResult_, PlayerData::CardsData::BattleMode battleMode_)
        : battleResult(battleResult_), battleMode(battleMode_) {}

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;

protected:
    [[nodiscard]] MetaModels::CommandArgs GetArgs() const override {
        return MetaModels::CommandArguments::Args(battleResult, battleMode);
    }
};

}  // namespace Halvrek::SharedLogic::Commands::Battle
