/*
 * Holds one card removal as four values that are fixed at construction, kept for Execute and
 * listed again by GetArgs.
 */
#pragma once
// Takes copies of a card out of a deck; a slot left without copies is freed.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "meta/rules/commands/decks/BaseDecksMetaCommand.h"

namespace Halvrek::SharedLogic::Source::MetaModel::Commands::Decks {

class RemoveCardFromDeckCommand final : public BaseDecksMetaCommand {
public:
    static constexpr std::string_view CommandTypeName =
        "Halvrek.SharedLogic.Source.MetaModel.Commands.Decks.RemoveCardFromDeckCommand";

    const int32_t BattleModeId;
    const int32_t DeckId;
    const std::string CardCode;
    // Stored without a check: zero or a negative amount is kept exactly as passed in.
    const int32_t AmountForRemove;

    RemoveCardFromDeckCommand(int32_t battleModeId_, int32_t deckId_, std::string cardCode_,
                              int32_t amountForRemove_)
        : BattleModeId(battleModeId_),
          DeckId(deckId_),
          CardCode(std::move(cardCode_)),
          AmountForRemove(amountForRemove_) {}

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;

protected:
    [[nodiscard]] MetaModels::CommandArgs GetArgs() const override {
        // Same order as the constructor's parameters. The two leading ids share a type, so
        // swapping them in one place only would still compile and would name another deck.
        return MetaModels::CommandArguments::Args(BattleModeId, DeckId, CardCode, AmountForRemove);
    }
};

}  // namespace Halvrek::SharedLogic::Source::MetaModel::Commands::Decks
