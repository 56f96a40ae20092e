#pragma once
// Base of the book-stack commands: one stack per book kind, kept in an array that is replaced,
// never resized in place. The kind travels as a plain number and is never checked.
#include <cstdint>

#include "meta/model/commands/BaseMetaCommand.h"
#include "meta/model/resources/TypeBookModel.h"

namespace Halvrek::SharedLogic::MetaModels::Commands::Books {

class BaseBooksMetaCommand : public BaseMetaCommand {
public:
    const int32_t TypeId;
    const int32_t Amount;

protected:
    BaseBooksMetaCommand(int32_t typeId, int32_t amount) : TypeId(typeId), Amount(amount) {}
    [[nodiscard]] CommandArgs GetArgs() const override { return CommandArguments::Args(TypeId, Amount); }

    // The first stack of that kind; false when the array is null or holds none.
    bool TryGetTypeBookModel(int32_t typeId, ResourceModel::TypeBookModel*& model) const;
    // The array becomes the old stacks (none for a null array) followed by a new one.
    void AddBookModel(int32_t typeId, int32_t amount) const;
};

}  // namespace Halvrek::SharedLogic::MetaModels::Commands::Books
