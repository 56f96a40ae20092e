/*
 * Carries one deck id, which Execute passes to the emoji deck set's SetId together with the
 * command itself.
 */
#pragma once
// Selects the emoji deck in use; the id is stored as given.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "meta/model/ModelSupport.h"
#include "meta/model/commands/BaseMetaCommand.h"

namespace Halvrek::SharedLogic::MetaModels::Commands::Emoji {

class SetEmojiCurrentDeckIdCommand final : public BaseMetaCommand {
public:
    static constexpr std::string_view CommandTypeName = "Halvrek.SharedLogic.MetaModels.Commands.Emoji.SetEmojiCurrentDeckIdCommand";

    // The commands that fill or empty slots name their own deck and do not read this selection, so
    // changing it does not redirect them.
    const int32_t DeckId;

    explicit SetEmojiCurrentDeckIdCommand(int32_t deckId_) : DeckId(deckId_) {}

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;

protected:
    [[nodiscard]] CommandArgs GetArgs() const override { return CommandArguments::Args(DeckId); }
};

}  // namespace Halvrek::SharedLogic::MetaModels::Commands::Emoji
