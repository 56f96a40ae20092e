/*
 * Names one slot by deck and position, both counted from zero; Execute hands that slot an empty
 * code and does not consult the collection.
 */
#pragma once
// Empties a deck's slot; a deck or slot out of range changes nothing.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "meta/model/ModelSupport.h"
#include "meta/model/commands/BaseMetaCommand.h"

namespace Halvrek::SharedLogic::MetaModels::Commands::Emoji {

class RemoveEmojiAtDeckCommand final : public BaseMetaCommand {
public:
    static constexpr std::string_view CommandTypeName = "Halvrek.SharedLogic.MetaModels.Commands.Emoji.RemoveEmojiAtDeckCommand";

    const int32_t DeckId;
    const int32_t SlotId;

    // Deck first, then slot, as in GetArgs and the table entry. Both are int32_t, so a swap would
    // compile and empty another slot.
    RemoveEmojiAtDeckCommand(int32_t deckId_, int32_t slotId_) : DeckId(deckId_), SlotId(slotId_) {}

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;

protected:
    [[nodiscard]] CommandArgs GetArgs() const override { return CommandArguments::Args(DeckId, SlotId); }
};

}  // namespace Halvrek::SharedLogic::MetaModels::Commands::Emoji
