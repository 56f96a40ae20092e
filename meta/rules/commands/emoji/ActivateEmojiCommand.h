/*
 * Carries the code of one emoji, which Execute looks up in the collection; a reward that grants an
 * emoji goes through this same command.
 */
#pragma once
// Unlocks an emoji the collection holds and marks it new; an unknown code changes nothing.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "meta/model/ModelSupport.h"
#include "meta/model/commands/BaseMetaCommand.h"

namespace Halvrek::SharedLogic::MetaModels::Commands::Emoji {

class ActivateEmojiCommand final : public BaseMetaCommand {
public:
    static constexpr std::string_view CommandTypeName = "Halvrek.SharedLogic.MetaModels.Commands.Emoji.ActivateEmojiCommand";

    // A null code is accepted here without a check; the lookup compares it with the stored codes
    // as it stands.
    const NullableString Code;

    explicit ActivateEmojiCommand(NullableString code_) : Code(std::move(code_)) {}

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;

protected:
    [[nodiscard]] CommandArgs GetArgs() const override { return CommandArguments::Args(Code); }
};

}  // namespace Halvrek::SharedLogic::MetaModels::Commands::Emoji
