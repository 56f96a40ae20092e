#pragma once
// Adds to the gold counter (no bound) and tells listeners where the currency came from.
#include <cstdint>
#include <string_view>

#include "meta/rules/commands/resources/BaseAddCurrencyCommand.h"

namespace Halvrek::SharedLogic::MetaModels::Commands {

class AddGoldCommand final : public BaseAddCurrencyCommand<AddGoldCommand> {
public:
    static constexpr std::string_view CommandTypeName = "Halvrek.SharedLogic.MetaModels.Commands.AddGoldCommand";

    AddGoldCommand(int32_t amount, ::Halvrek::SharedLogic::MetaModels::Commands::RewardSource rewardSource)
        : BaseAddCurrencyCommand(amount, rewardSource) {}

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;
};

}  // namespace Halvrek::SharedLogic::MetaModels::Commands
