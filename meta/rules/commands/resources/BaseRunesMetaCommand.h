#pragma once
// Base of the rune-stack commands: as the book commands, on the rune stacks.
#include <cstdint>

#include "meta/model/commands/BaseMetaCommand.h"
#include "meta/model/resources/TypeRuneModel.h"

namespace Halvrek::SharedLogic::MetaModels::Commands::Runes {

class BaseRunesMetaCommand : public BaseMetaCommand {
public:
    const int32_t TypeId;
    const int32_t Amount;

protected:
    BaseRunesMetaCommand(int32_t typeId, int32_t amount) : TypeId(typeId), Amount(amount) {}
    [[nodiscard]] CommandArgs GetArgs() const override { return CommandArguments::Args(TypeId, Amount); }

    // The first stack of that kind; false when the array is null or holds none.
    bool TryGetTypeRuneModel(int32_t typeId, ResourceModel::TypeRuneModel*& model) const;
    // The array becomes the old stacks (none for a null array) followed by a new one.
    void AddRuneModel(int32_t typeId, int32_t amount) const;
};

}  // namespace Halvrek::SharedLogic::MetaModels::Commands::Runes
