#pragma once
// Takes at most the stack's amount of books of one kind; nothing without a stack. The stack stays at 0.
#include <cstdint>
#include <string_view>

#include "meta/rules/commands/resources/BaseBooksMetaCommand.h"

namespace Halvrek::SharedLogic::MetaModels::Commands::Books {

class SpendBooksMetaCommand final : public BaseBooksMetaCommand {
public:
    static constexpr std::string_view CommandTypeName = "Halvrek.SharedLogic.MetaModels.Commands.Books.SpendBooksMetaCommand";

    SpendBooksMetaCommand(int32_t typeId, int32_t amount) : BaseBooksMetaCommand(typeId, amount) {}

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;
};

}  // namespace Halvrek::SharedLogic::MetaModels::Commands::Books
