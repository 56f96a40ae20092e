/*
 * Points the amount stored by BaseAddResourceCommand at the token-doubler counter. Unlike the gold
 * and gem adds it carries no reward source, so Execute queues no accrual notice after the counter
 * changes.
 */
#pragma once
// Adds to the token-doubler counter, with no bound.
#include <cstdint>
#include <string_view>

#include "meta/rules/commands/resources/BaseAddResourceCommand.h"

namespace Halvrek::SharedLogic::MetaModels::Commands {

class AddTokenDoublersCommand final : public BaseAddResourceCommand {
public:
    static constexpr std::string_view CommandTypeName = "Halvrek.SharedLogic.MetaModels.Commands.AddTokenDoublersCommand";

    explicit AddTokenDoublersCommand(int32_t amount) : BaseAddResourceCommand(amount) {}

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;
};

}  // namespace Halvrek::SharedLogic::MetaModels::Commands
