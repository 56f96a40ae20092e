#pragma once
// Command-table entries of the resource commands.
#include <vector>

#include "meta/model/commands/CommandTable.h"

namespace Halvrek::SharedLogic::MetaModels::Commands {

[[nodiscard]] std::vector<CommandFactoryEntry> ResourceCommandEntries();

}  // namespace Halvrek::SharedLogic::MetaModels::Commands
