#pragma once
// Command-table entries of the reward commands.
#include <vector>

#include "meta/model/commands/CommandTable.h"

namespace Halvrek::SharedLogic::MetaModels::Commands {

[[nodiscard]] std::vector<CommandFactoryEntry> RewardCommandEntries();

}  // namespace Halvrek::SharedLogic::MetaModels::Commands
