#pragma once
// Applies a whole deck list (a suggested deck, say): empties the deck's card slots, then adds
// each listed card with its copies under the usual rules, each reporting its own result. The
// commander stays.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "meta/model/serialization/UntaggedValue.h"
#include "meta/rules/commands/decks/BaseDecksMetaCommand.h"

namespace Halvrek::SharedLogic::Source::MetaModel::Commands::Decks {

class ReplaceCardsFromDeckCommand final : public BaseDecksMetaCommand {
public:
    static constexpr std::string_view CommandTypeName =
        "Halvrek.SharedLogic.Source.MetaModel.Commands.Decks.ReplaceCardsFromDeckCommand";

    const int32_t BattleModeId;
    const int32_t DeckId;
    const std::optional<std::vector<std::string>> Cards;
    const std::optional<std::vector<int32_t>> Amounts;

    ReplaceCardsFromDeckCommand(int32_t battleModeId, int32_t deckId,
                                std::optional<std::vector<std::string>> cards,
                                std::optional<std::vector<int32_t>> amounts)
        : BattleModeId(battleModeId), DeckId(deckId), Cards(std::move(cards)), Amounts(std::move(amounts)) {}
    // The arrays as untyped values, the way a stored transaction gives them back: codes are the
    // values' texts (a number in decimal, nil as the empty text), amounts 32-bit integers. A value
    // that is not such an integer is refused (CommandArgumentsError).
    ReplaceCardsFromDeckCommand(int32_t battleModeId, int32_t deckId,
                                const MetaModels::UntaggedValue::List& cards,
                                const MetaModels::UntaggedValue::List& amounts);

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;

protected:
    [[nodiscard]] MetaModels::CommandArgs GetArgs() const override {
        return MetaModels::CommandArguments::Args(BattleModeId, DeckId, Cards, Amounts);
    }
};

}  // namespace Halvrek::SharedLogic::Source::MetaModel::Commands::Decks
