#pragma once
// Table entries of the auto-battle commands.
#include <vector>

#include "meta/model/commands/CommandTable.h"

namespace Halvrek::SharedLogic::MetaModels {

[[nodiscard]] std::vector<CommandFactoryEntry> AutoBattleCommandEntries();

}  // namespace Halvrek::SharedLogic::MetaModels
