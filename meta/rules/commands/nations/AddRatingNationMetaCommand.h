#pragma once
// Moves the rating of the nation whose commander leads the selected deck of the selected battle
// mode by the trophies won or lost (no bound). Without such a deck, commander, card settings or
// nation state nothing changes.
#include <cstdint>
#include <string_view>

#include "meta/rules/commands/nations/BaseNationMetaCommand.h"

namespace Halvrek::SharedLogic::MetaModels::Commands::Nations {

class AddRatingNationMetaCommand final : public BaseNationMetaCommand {
public:
    static constexpr std::string_view CommandTypeName =
        "Halvrek.SharedLogic.MetaModels.Commands.Nations.AddRatingNationMetaCommand";

    const int32_t Amount;

    explicit AddRatingNationMetaCommand(int32_t amount) : Amount(amount) {}

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;

protected:
    [[nodiscard]] CommandArgs GetArgs() const override { return CommandArguments::Args(Amount); }
};

}  // namespace Halvrek::SharedLogic::MetaModels::Commands::Nations
