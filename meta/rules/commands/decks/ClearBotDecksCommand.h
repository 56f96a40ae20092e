#pragma once
// Empties the decks reserved for the computer opponent; a player who had selected one plays
// with the first deck instead.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "meta/rules/commands/decks/BaseDecksMetaCommand.h"

namespace Halvrek::SharedLogic::Source::MetaModel::Commands::Decks {

class ClearBotDecksCommand final : public BaseDecksMetaCommand {
public:
    static constexpr std::string_view CommandTypeName =
        "Halvrek.SharedLogic.Source.MetaModel.Commands.Decks.ClearBotDecksCommand";

    ClearBotDecksCommand() = default;

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;
};

}  // namespace Halvrek::SharedLogic::Source::MetaModel::Commands::Decks
