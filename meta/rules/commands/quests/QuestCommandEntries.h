#pragma once
// Table entries of the quest commands.
#include <vector>

#include "meta/model/commands/CommandTable.h"

namespace Halvrek::SharedLogic::MetaModels::Commands::Quests {

[[nodiscard]] std::vector<CommandFactoryEntry> QuestCommandEntries();

}  // namespace Halvrek::SharedLogic::MetaModels::Commands::Quests
