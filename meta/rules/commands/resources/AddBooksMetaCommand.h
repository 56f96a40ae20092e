#pragma once
// Adds books of one kind (a new stack when the player has none); the change event fires at once.
#include <cstdint>
#include <string_view>

#include "meta/rules/commands/resources/BaseBooksMetaCommand.h"

namespace Halvrek::SharedLogic::MetaModels::Commands::Books {

class AddBooksMetaCommand final : public BaseBooksMetaCommand {
public:
    static constexpr std::string_view CommandTypeName = "Halvrek.SharedLogic.MetaModels.Commands.Books.AddBooksMetaCommand";

    AddBooksMetaCommand(int32_t typeId, int32_t amount) : BaseBooksMetaCommand(typeId, amount) {}

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;
};

}  // namespace Halvrek::SharedLogic::MetaModels::Commands::Books
