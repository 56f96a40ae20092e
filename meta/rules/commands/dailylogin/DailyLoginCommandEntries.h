#pragma once
// Table entries of the daily-login commands.
#include <vector>

#include "meta/model/commands/CommandTable.h"

namespace Halvrek::SharedLogic::MetaModels::Commands {

[[nodiscard]] std::vector<CommandFactoryEntry> DailyLoginCommandEntries();

}  // namespace Halvrek::SharedLogic::MetaModels::Commands
