/*
 * Pairs a deck, named by battle mode and deck id, with the code of the card meant to lead it, all
 * fixed for the life of the command.
 */
#pragma once
// Puts an owned card into a deck's commander slot; the outcome is reported through the deck
// sets' commander result.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "meta/rules/commands/decks/BaseDecksMetaCommand.h"

namespace Halvrek::SharedLogic::Source::MetaModel::Commands::Decks {

class SetCommanderInDeckCommand final : public BaseDecksMetaCommand {
public:
    static constexpr std::string_view CommandTypeName =
        "Halvrek.SharedLogic.Source.MetaModel.Commands.Decks.SetCommanderInDeckCommand";

    const int32_t BattleModeId;
    const int32_t DeckId;
    const std::string CommanderCode;

    // The code is taken by value and moved into the field, so a temporary string is not copied.
    // The field is const, so later uses can read or copy it but not move it out.
    SetCommanderInDeckCommand(int32_t battleModeId_, int32_t deckId_, std::string commanderCode_)
        : BattleModeId(battleModeId_), DeckId(deckId_), CommanderCode(std::move(commanderCode_)) {}

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;

protected:
    [[nodiscard]] MetaModels::CommandArgs GetArgs() const override {
        return MetaModels::CommandArguments::Args(BattleModeId, DeckId, CommanderCode);
    }
};

}  // namespace Halvrek::SharedLogic::Source::MetaModel::Commands::Decks
