#pragma once
// Table entries of the card and commander commands.
#include <vector>

#include "meta/model/commands/CommandTable.h"

namespace Halvrek::SharedLogic::MetaModels {

[[nodiscard]] std::vector<CommandFactoryEntry> CardCommandEntries();

}  // namespace Halvrek::SharedLogic::MetaModels
