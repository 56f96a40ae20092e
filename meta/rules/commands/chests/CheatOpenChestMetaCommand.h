/*
 * Carries a chest code to Execute, which grants it as a chest reward of value 1 through
 * ApplyRewardCommand instead of opening the chest itself.
 */
#pragma once
// Developer command: opens one chest of the given code.
#include <string_view>

#include "meta/model/ModelSupport.h"
#include "meta/model/commands/BaseMetaCommand.h"

namespace Halvrek::SharedLogic::Commands::Rewards::Chest {

class CheatOpenChestMetaCommand final : public MetaModels::BaseMetaCommand {
public:
    static constexpr std::string_view CommandTypeName =
        "Halvrek.SharedLogic.Commands.Rewards.Chest.CheatOpenChestMetaCommand";

    // May be null; Execute passes it on into the reward unchecked.
    const NullableString Code;

    explicit CheatOpenChestMetaCommand(NullableString code) : Code(std::move(code)) {}

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;

protected:
    // A single argument, in line with the constructor.
    [[nodiscard]] MetaModels::CommandArgs GetArgs() const override { return MetaModels::CommandArguments::Args(Code); }
};

}  // namespace Halvrek::SharedLogic::Commands::Rewards::Chest
