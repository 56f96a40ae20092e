#pragma once
// Table entries of the battle-end, battle-variant and battle-location commands.
#include <vector>

#include "meta/model/commands/CommandTable.h"

namespace Halvrek::SharedLogic::MetaModels {

[[nodiscard]] std::vector<CommandFactoryEntry> BattleCommandEntries();

}  // namespace Halvrek::SharedLogic::MetaModels
