#pragma once
// Developer tool: owns every card of the collection at a fixed grade, with its perk slots
// reopened (and, with AllPerksLastGrade, at their last perk grade). Copies, experience and glory
// stay.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "meta/rules/commands/cards/BaseCardMetaCommand.h"
#include "meta/rules/commands/cards/UnlockCardType.h"

namespace Halvrek::SharedLogic::Source::MetaModel::Commands::Cards {

class UnlockAllCardsCommand final : public BaseCardMetaCommand {
public:
    static constexpr std::string_view CommandTypeName =
        "Halvrek.SharedLogic.Source.MetaModel.Commands.Cards.UnlockAllCardsCommand";

    const ::Halvrek::SharedLogic::Source::MetaModel::Commands::Cards::UnlockCardType unlockCardType;

    explicit UnlockAllCardsCommand(
        ::Halvrek::SharedLogic::Source::MetaModel::Commands::Cards::UnlockCardType unlockCardType_)
        : unlockCardType(unlockCardType_) {}

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;

protected:
    [[nodiscard]] MetaModels::CommandArgs GetArgs() const override {
        return MetaModels::CommandArguments::Args(unlockCardType);
    }
};

}  // namespace Halvrek::SharedLogic::Source::MetaModel::Commands::Cards
