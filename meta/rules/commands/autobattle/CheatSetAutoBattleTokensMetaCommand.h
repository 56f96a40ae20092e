#pragma once
// Developer tool: moves the token counter towards Value, never below 0 and never up by more than
// 1000 in one command.
#include <cstdint>
#include <string_view>

#include "meta/rules/commands/cards/BaseCardMetaCommand.h"

namespace Halvrek::SharedLogic::Commands::Battle {

class CheatSetAutoBattleTokensMetaCommand final : public Source::MetaModel::Commands::Cards::BaseCardMetaCommand {
public:
    static constexpr std::string_view CommandTypeName =
        "Halvrek.SharedLogic.Commands.Battle.CheatSetAutoBattleTokensMetaCommand";

    const int32_t Value;

    explicit CheatSetAutoBattleTokensMetaCommand(int32_t Value_)
        : Value(Value_) {}

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;

protected:
    [[nodiscard]] MetaModels::CommandArgs GetArgs() const override {
        return MetaModels::CommandArguments::Args(Value);
    }
};

}  // namespace Halvrek::SharedLogic::Commands::Battle
