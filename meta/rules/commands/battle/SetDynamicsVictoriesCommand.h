/*
 * Carries a mode and a value to Execute, which writes the value to that mode's BotStrength; the
 * DynamicsVictories counter in the player's statistics is not touched.
 */
#pragma once
// Sets the opponent strength of a mode the player has, clamped into its bounds.
#include <cstdint>
#include <string_view>

#include "meta/model/commands/BaseMetaCommand.h"
#include "meta/rules/settings/battle/BattleMode.h"

namespace Halvrek::SharedLogic::Commands::Battle {

class SetDynamicsVictoriesCommand final : public MetaModels::BaseMetaCommand {
public:
    static constexpr std::string_view CommandTypeName =
        "Halvrek.SharedLogic.Commands.Battle.SetDynamicsVictoriesCommand";

    // The member has the same name as its type, so the type is written with its namespace here and
    // in the constructor.
    const PlayerData::CardsData::BattleMode BattleMode;
    // Stored unclamped, so GetArgs returns the value as given.
    const int32_t Value;

    SetDynamicsVictoriesCommand(PlayerData::CardsData::BattleMode BattleMode_, int32_t Value_)
        : BattleMode(BattleMode_), Value(Value_) {}

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;

protected:
    [[nodiscard]] MetaModels::CommandArgs GetArgs() const override {
        return MetaModels::CommandArguments::Args(BattleMode, Value);
    }
};

}  // namespace Halvrek::SharedLogic::Commands::Battle
