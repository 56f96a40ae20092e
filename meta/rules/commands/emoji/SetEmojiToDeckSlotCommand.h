#pragma once
// Puts an available emoji into a deck's slot; an emoji may stand in several slots. An unknown or
// locked emoji, or a deck or slot out of range, changes nothing.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "meta/model/ModelSupport.h"
#include "meta/model/commands/BaseMetaCommand.h"

namespace Halvrek::SharedLogic::MetaModels::Commands::Emoji {

class SetEmojiToDeckSlotCommand final : public BaseMetaCommand {
public:
    static constexpr std::string_view CommandTypeName = "Halvrek.SharedLogic.MetaModels.Commands.Emoji.SetEmojiToDeckSlotCommand";

    const int32_t DeckId;
    const int32_t SlotId;
    const NullableString EmojiCode;

    SetEmojiToDeckSlotCommand(int32_t deckId_, int32_t slotId_, NullableString emojiCode_)
        : DeckId(deckId_), SlotId(slotId_), EmojiCode(std::move(emojiCode_)) {}

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;

protected:
    [[nodiscard]] CommandArgs GetArgs() const override { return CommandArguments::Args(DeckId, SlotId, EmojiCode); }
};

}  // namespace Halvrek::SharedLogic::MetaModels::Commands::Emoji
