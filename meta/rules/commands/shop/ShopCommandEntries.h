#pragma once
// Table entries of the shop commands.
#include <vector>

#include "meta/model/commands/CommandTable.h"

namespace Halvrek::SharedLogic::MetaModels::Commands {

[[nodiscard]] std::vector<CommandFactoryEntry> ShopCommandEntries();

}  // namespace Halvrek::SharedLogic::MetaModels::Commands
