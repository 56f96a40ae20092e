#pragma once
// Puts copies of an owned card into a deck: into the slot that holds it or the first free
// one, within the copy limit per slot and the deck's cost budget; with every slot taken, into the
// slot of the card to replace. The outcome is reported through the deck sets' add-card result.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "meta/rules/commands/decks/BaseDecksMetaCommand.h"

namespace Halvrek::SharedLogic::Source::MetaModel::Commands::Decks {

class AddCardInDeckCommand final : public BaseDecksMetaCommand {
public:
    static constexpr std::string_view CommandTypeName =
        "Halvrek.SharedLogic.Source.MetaModel.Commands.Decks.AddCardInDeckCommand";

    const int32_t BattleModeId;
    const int32_t DeckId;
    const std::string CardCode;
    const int32_t AmountForAdd;
    const std::string CardCodeForReplace;

    AddCardInDeckCommand(int32_t battleModeId_, int32_t deckId_, std::string cardCode_, int32_t amountForAdd_,
                         std::string cardCodeForReplace_)
        : BattleModeId(battleModeId_),
          DeckId(deckId_),
          CardCode(std::move(cardCode_)),
          AmountForAdd(amountForAdd_),
          CardCodeForReplace(std::move(cardCodeForReplace_)) {}

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;

protected:
    [[nodiscard]] MetaModels::CommandArgs GetArgs() const override {
        return MetaModels::CommandArguments::Args(BattleModeId, DeckId, CardCode, AmountForAdd,
                                                  CardCodeForReplace);
    }
};

}  // namespace Halvrek::SharedLogic::Source::MetaModel::Commands::Decks
