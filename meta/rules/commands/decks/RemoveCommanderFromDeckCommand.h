/*
 * Names a deck by battle mode and deck id and carries nothing else, so the command itself does not
 * record which commander it takes out.
 */
#pragma once
// Leaves a deck without a commander.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "meta/rules/commands/decks/BaseDecksMetaCommand.h"

namespace Halvrek::SharedLogic::Source::MetaModel::Commands::Decks {

class RemoveCommanderFromDeckCommand final : public BaseDecksMetaCommand {
public:
    static constexpr std::string_view CommandTypeName =
        "Halvrek.SharedLogic.Source.MetaModel.Commands.Decks.RemoveCommanderFromDeckCommand";

    const int32_t BattleModeId;
    const int32_t DeckId;

    RemoveCommanderFromDeckCommand(int32_t battleModeId_, int32_t deckId_)
        : BattleModeId(battleModeId_), DeckId(deckId_) {}

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;

protected:
    [[nodiscard]] MetaModels::CommandArgs GetArgs() const override {
        // Battle mode before deck, as in the constructor; both are int32_t, so the compiler does
        // not notice a swap.
        return MetaModels::CommandArguments::Args(BattleModeId, DeckId);
    }
};

}  // namespace Halvrek::SharedLogic::Source::MetaModel::Commands::Decks
