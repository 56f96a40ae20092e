#pragma once
// Brings the deck sets in line with the deck-building settings: a commander slot for every deck
// that lacks one, and a new deck set for every mode that has none.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "meta/rules/commands/decks/BaseDecksMetaCommand.h"

namespace Halvrek::SharedLogic::Source::MetaModel::Commands::Decks {

class CheckStateDecksCommand final : public BaseDecksMetaCommand {
public:
    static constexpr std::string_view CommandTypeName =
        "Halvrek.SharedLogic.Source.MetaModel.Commands.Decks.CheckStateDecksCommand";

    CheckStateDecksCommand() = default;

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;
};

}  // namespace Halvrek::SharedLogic::Source::MetaModel::Commands::Decks
