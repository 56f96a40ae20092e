/*
 * Directs the amount stored by BaseSpendResourceCommand at the gold counter. Execute checks the
 * amount itself before calling the counter's Spend, and returns nothing, so a caller does not
 * learn from it how much was taken.
 */
#pragma once
// Takes from the gold counter, never below 0.
#include <cstdint>
#include <string_view>

#include "meta/rules/commands/resources/BaseSpendResourceCommand.h"

namespace Halvrek::SharedLogic::MetaModels::Commands {

class SpendGoldCommand final : public BaseSpendResourceCommand {
public:
    static constexpr std::string_view CommandTypeName = "Halvrek.SharedLogic.MetaModels.Commands.SpendGoldCommand";

    explicit SpendGoldCommand(int32_t amount) : BaseSpendResourceCommand(amount) {}

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;
};

}  // namespace Halvrek::SharedLogic::MetaModels::Commands
