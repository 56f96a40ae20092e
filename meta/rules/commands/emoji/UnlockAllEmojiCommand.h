/*
 * Carries no values, since Execute walks the whole collection and sets the flags of each state
 * directly, skipping null entries.
 */
#pragma once
// Makes every emoji of the collection available and seen.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "meta/model/ModelSupport.h"
#include "meta/model/commands/BaseMetaCommand.h"

namespace Halvrek::SharedLogic::MetaModels::Commands::Emoji {

class UnlockAllEmojiCommand final : public BaseMetaCommand {
public:
    static constexpr std::string_view CommandTypeName = "Halvrek.SharedLogic.MetaModels.Commands.Emoji.UnlockAllEmojiCommand";

    // Without arguments there is nothing to list, so GetArgs is left to the base class.
    UnlockAllEmojiCommand() = default;

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;

};

}  // namespace Halvrek::SharedLogic::MetaModels::Commands::Emoji
