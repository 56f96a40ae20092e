#pragma once
// Adds copies to a card; a locked card is unlocked at its rarity's start grade and opens the
// perk slots that grade reaches. An owned card only gains copies.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "meta/rules/commands/cards/BaseCardMetaCommand.h"

namespace Halvrek::SharedLogic::Source::MetaModel::Commands::Cards {

class AddCopiesCardCommand final : public BaseCardMetaCommand {
public:
    static constexpr std::string_view CommandTypeName =
        "Halvrek.SharedLogic.Source.MetaModel.Commands.Cards.AddCopiesCardCommand";

    const std::string Code;
    const int32_t Amount;

    AddCopiesCardCommand(std::string code_, int32_t amount_) : Code(std::move(code_)), Amount(amount_) {}

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;

protected:
    [[nodiscard]] MetaModels::CommandArgs GetArgs() const override {
        return MetaModels::CommandArguments::Args(Code, Amount);
    }
};

}  // namespace Halvrek::SharedLogic::Source::MetaModel::Commands::Cards
