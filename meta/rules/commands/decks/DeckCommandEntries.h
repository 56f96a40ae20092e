#pragma once
// Table entries of the deck commands.
#include <vector>

#include "meta/model/commands/CommandTable.h"

namespace Halvrek::SharedLogic::MetaModels {

[[nodiscard]] std::vector<CommandFactoryEntry> DeckCommandEntries();

}  // namespace Halvrek::SharedLogic::MetaModels
