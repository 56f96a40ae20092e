#pragma once
// Adds a state for every emoji of the settings that the collection does not hold yet, available
// when the settings make it available from the start. Existing states are left as they are.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "meta/model/ModelSupport.h"
#include "meta/model/commands/BaseMetaCommand.h"

namespace Halvrek::SharedLogic::MetaModels::Commands::Emoji {

class CheckEmojiCollectionCommand final : public BaseMetaCommand {
public:
    static constexpr std::string_view CommandTypeName = "Halvrek.SharedLogic.MetaModels.Commands.Emoji.CheckEmojiCollectionCommand";

    CheckEmojiCollectionCommand() = default;

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;

};

}  // namespace Halvrek::SharedLogic::MetaModels::Commands::Emoji
