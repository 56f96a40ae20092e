#pragma once
// Table entries of the nation commands.
#include <vector>

#include "meta/model/commands/CommandTable.h"

namespace Halvrek::SharedLogic::MetaModels {

[[nodiscard]] std::vector<CommandFactoryEntry> NationCommandEntries();

}  // namespace Halvrek::SharedLogic::MetaModels
