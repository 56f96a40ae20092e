#pragma once
// Puts the settings' preset into deck 0, once: an emoji not available, or a position beyond the
// deck's slots, is passed over. Later runs do nothing, even when deck 0 was emptied since.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "meta/model/ModelSupport.h"
#include "meta/model/commands/BaseMetaCommand.h"

namespace Halvrek::SharedLogic::MetaModels::Commands::Emoji {

class SetEmojiPresetCommand final : public BaseMetaCommand {
public:
    static constexpr std::string_view CommandTypeName = "Halvrek.SharedLogic.MetaModels.Commands.Emoji.SetEmojiPresetCommand";

    SetEmojiPresetCommand() = default;

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;

};

}  // namespace Halvrek::SharedLogic::MetaModels::Commands::Emoji
