#pragma once
// Raises a card one grade for the copies and gold of the grade reached; pays the player
// experience of the upgrade.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "meta/rules/commands/cards/BaseCardMetaCommand.h"

namespace Halvrek::SharedLogic::Source::MetaModel::Commands::Cards {

class BuyGradeCardCommand final : public BaseCardMetaCommand {
public:
    static constexpr std::string_view CommandTypeName =
        "Halvrek.SharedLogic.Source.MetaModel.Commands.Cards.BuyGradeCardCommand";

    const std::string Code;

    explicit BuyGradeCardCommand(std::string code_) : Code(std::move(code_)) {}

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;

protected:
    [[nodiscard]] MetaModels::CommandArgs GetArgs() const override {
        return MetaModels::CommandArguments::Args(Code);
    }
};

}  // namespace Halvrek::SharedLogic::Source::MetaModel::Commands::Cards
