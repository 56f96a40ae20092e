#pragma once
// Command-table entries of the chest commands. The per-kind opening commands are not listed: they
// are made only by OpenChestCommand, with the settings record itself.
#include <vector>

#include "meta/model/commands/CommandTable.h"

namespace Halvrek::SharedLogic::MetaModels::Commands {

[[nodiscard]] std::vector<CommandFactoryEntry> ChestCommandEntries();

}  // namespace Halvrek::SharedLogic::MetaModels::Commands
