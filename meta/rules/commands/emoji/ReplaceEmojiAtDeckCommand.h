#pragma once
// Fills a deck's slots from a list of codes, in slot order; slots past the list are emptied. The
// codes are not checked against the collection. No list, or a deck out of range, changes nothing.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "meta/model/ModelSupport.h"
#include "meta/model/commands/BaseMetaCommand.h"
#include "meta/model/serialization/UntaggedValue.h"

namespace Halvrek::SharedLogic::MetaModels::Commands::Emoji {

class ReplaceEmojiAtDeckCommand final : public BaseMetaCommand {
public:
    static constexpr std::string_view CommandTypeName = "Halvrek.SharedLogic.MetaModels.Commands.Emoji.ReplaceEmojiAtDeckCommand";

    const int32_t DeckId;
    const std::optional<std::vector<NullableString>> Codes;

    ReplaceEmojiAtDeckCommand(int32_t deckId_, std::optional<std::vector<NullableString>> codes_)
        : DeckId(deckId_), Codes(std::move(codes_)) {}
    // From a transaction whose list came back untyped: each value in its text form (a number in
    // decimal, a flag as "True" or "False", null as no code). Any other kind is refused.
    ReplaceEmojiAtDeckCommand(int32_t deckId_, const std::vector<UntaggedValue>& codes_)
        : DeckId(deckId_), Codes(ToTexts(codes_)) {}
    // From a transaction: the list as it came back, or null for no list.
    ReplaceEmojiAtDeckCommand(int32_t deckId_, const UntaggedValue& codes_)
        : DeckId(deckId_), Codes(ToOptionalTexts(codes_)) {}

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;

    [[nodiscard]] static std::vector<NullableString> ToTexts(const std::vector<UntaggedValue>& values);
    [[nodiscard]] static std::optional<std::vector<NullableString>> ToOptionalTexts(const UntaggedValue& value);

protected:
    [[nodiscard]] CommandArgs GetArgs() const override { return CommandArguments::Args(DeckId, Codes); }
};

}  // namespace Halvrek::SharedLogic::MetaModels::Commands::Emoji
