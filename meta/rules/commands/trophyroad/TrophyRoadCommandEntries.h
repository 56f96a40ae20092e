#pragma once
// Table entries of the trophy-road commands.
#include <vector>

#include "meta/model/commands/CommandTable.h"

namespace Halvrek::SharedLogic::MetaModels {

[[nodiscard]] std::vector<CommandFactoryEntry> TrophyRoadCommandEntries();

}  // namespace Halvrek::SharedLogic::MetaModels
