#pragma once
// Developer command: sets the book stack of one kind outright; the event carries the new amount.
#include <cstdint>
#include <string_view>

#include "meta/rules/commands/resources/BaseBooksMetaCommand.h"

namespace Halvrek::SharedLogic::MetaModels::Commands::Books {

class CheatSetBooksMetaCommand final : public BaseBooksMetaCommand {
public:
    static constexpr std::string_view CommandTypeName = "Halvrek.SharedLogic.MetaModels.Commands.Books.CheatSetBooksMetaCommand";

    CheatSetBooksMetaCommand(int32_t typeId, int32_t amount) : BaseBooksMetaCommand(typeId, amount) {}

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;
};

}  // namespace Halvrek::SharedLogic::MetaModels::Commands::Books
