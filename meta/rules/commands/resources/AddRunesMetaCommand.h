#pragma once
// Adds runes of one kind (a new stack when the player has none); the change event fires at once.
#include <cstdint>
#include <string_view>

#include "meta/rules/commands/resources/BaseRunesMetaCommand.h"

namespace Halvrek::SharedLogic::MetaModels::Commands::Runes {

class AddRunesMetaCommand final : public BaseRunesMetaCommand {
public:
    static constexpr std::string_view CommandTypeName = "Halvrek.SharedLogic.MetaModels.Commands.Runes.AddRunesMetaCommand";

    AddRunesMetaCommand(int32_t typeId, int32_t amount) : BaseRunesMetaCommand(typeId, amount) {}

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;
};

}  // namespace Halvrek::SharedLogic::MetaModels::Commands::Runes
