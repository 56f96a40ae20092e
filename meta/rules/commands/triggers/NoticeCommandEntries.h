#pragma once
// Table entries of the notice and game-trigger commands.
#include <vector>

#include "meta/model/commands/CommandTable.h"

namespace Halvrek::SharedLogic::MetaModels {

[[nodiscard]] std::vector<CommandFactoryEntry> NoticeCommandEntries();

}  // namespace Halvrek::SharedLogic::MetaModels
