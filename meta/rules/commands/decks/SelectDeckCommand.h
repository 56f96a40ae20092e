/*
 * Carries a battle mode and the deck chosen in it as two fixed numbers, and reports them in the
 * same order as the command's arguments.
 */
#pragma once
// Selects the deck of a battle mode's deck set that the player plays with.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "meta/rules/commands/decks/BaseDecksMetaCommand.h"

namespace Halvrek::SharedLogic::Source::MetaModel::Commands::Decks {

class SelectDeckCommand final : public BaseDecksMetaCommand {
public:
    static constexpr std::string_view CommandTypeName =
        "Halvrek.SharedLogic.Source.MetaModel.Commands.Decks.SelectDeckCommand";

    const int32_t BattleModeId;
    // Taken as given: the constructor makes no range check, so a negative number also gets as far
    // as Execute.
    const int32_t SelectedDeck;

    SelectDeckCommand(int32_t battleModeId_, int32_t selectedDeck_)
        : BattleModeId(battleModeId_), SelectedDeck(selectedDeck_) {}

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;

protected:
    [[nodiscard]] MetaModels::CommandArgs GetArgs() const override {
        return MetaModels::CommandArguments::Args(BattleModeId, SelectedDeck);
    }
};

}  // namespace Halvrek::SharedLogic::Source::MetaModel::Commands::Decks
