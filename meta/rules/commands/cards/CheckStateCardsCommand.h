#pragma once
// Brings the collection in line with the card settings: every card gets a model (the cards
// available on start owned at their start grade, without an unlock notice), and owned cards open
// the perk slots newer settings give them.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "meta/rules/commands/cards/BaseCardMetaCommand.h"

namespace Halvrek::SharedLogic::Source::MetaModel::Commands::Cards {

class CheckStateCardsCommand final : public BaseCardMetaCommand {
public:
    static constexpr std::string_view CommandTypeName =
        "Halvrek.SharedLogic.Source.MetaModel.Commands.Cards.CheckStateCardsCommand";

    CheckStateCardsCommand() = default;

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;
};

}  // namespace Halvrek::SharedLogic::Source::MetaModel::Commands::Cards
