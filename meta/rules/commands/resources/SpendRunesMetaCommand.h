#pragma once
// Takes at most the stack's amount of runes of one kind; nothing without a stack. The stack stays at 0.
#include <cstdint>
#include <string_view>

#include "meta/rules/commands/resources/BaseRunesMetaCommand.h"

namespace Halvrek::SharedLogic::MetaModels::Commands::Runes {

class SpendRunesMetaCommand final : public BaseRunesMetaCommand {
public:
    static constexpr std::string_view CommandTypeName = "Halvrek.SharedLogic.MetaModels.Commands.Runes.SpendRunesMetaCommand";

    SpendRunesMetaCommand(int32_t typeId, int32_t amount) : BaseRunesMetaCommand(typeId, amount) {}

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;
};

}  // namespace Halvrek::SharedLogic::MetaModels::Commands::Runes
