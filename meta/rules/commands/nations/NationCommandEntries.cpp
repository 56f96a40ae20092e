/*
 * Pairs each nation command type with the parameter types its constructor takes and returns the
 * pairs as a new vector of table entries.
 */
#include "meta/rules/commands/nations/NationCommandEntries.h"

#include <cstdint>

#include "meta/rules/commands/nations/AddGloryNationMetaCommand.h"
#include "meta/rules/commands/nations/AddRatingNationMetaCommand.h"
#include "meta/rules/commands/nations/CheckStateNationsMetaCommand.h"

namespace Halvrek::SharedLogic::MetaModels {

std::vector<CommandFactoryEntry> NationCommandEntries() {
    using namespace Commands::Nations;
    // The listed types follow each constructor's parameters in order; CheckStateNations takes
    // none.
    return {
        MakeCommandEntry<AddGloryNationMetaCommand, CommandConstructor<int32_t, int32_t>>(),
        MakeCommandEntry<AddRatingNationMetaCommand, CommandConstructor<int32_t>>(),
        MakeCommandEntry<CheckStateNationsMetaCommand, CommandConstructor<>>(),
    };
}

}  // namespace Halvrek::SharedLogic::MetaModels
