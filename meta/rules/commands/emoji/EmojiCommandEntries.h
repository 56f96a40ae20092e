#pragma once
// Table entries of the emoji commands and of the emoji reward.
#include <vector>

#include "meta/model/commands/CommandTable.h"

namespace Halvrek::SharedLogic::MetaModels::Commands {

[[nodiscard]] std::vector<CommandFactoryEntry> EmojiCommandEntries();

}  // namespace Halvrek::SharedLogic::MetaModels::Commands
