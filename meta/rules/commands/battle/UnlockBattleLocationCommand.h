/*
 * Carries a location code to Execute, which unlocks the player's first location with that code and
 * does nothing when there is none.
 */
#pragma once
// Opens a battle location the player has a state for.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "meta/rules/commands/battle/BaseBattleMetaCommand.h"

namespace Halvrek::SharedLogic::Commands::Battle {

class UnlockBattleLocationCommand final : public BaseBattleMetaCommand {
public:
    static constexpr std::string_view CommandTypeName =
        "Halvrek.SharedLogic.Commands.Battle.UnlockBattleLocationCommand";

    // Compared exactly, including case. The command owns its copy, moved in from the constructor
    // argument, so the caller's string need not outlive it.
    const std::string Code;

    explicit UnlockBattleLocationCommand(std::string Code_)
        : Code(std::move(Code_)) {}

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;

protected:
    [[nodiscard]] MetaModels::CommandArgs GetArgs() const override {
        return MetaModels::CommandArguments::Args(Code);
    }
};

}  // namespace Halvrek::SharedLogic::Commands::Battle
