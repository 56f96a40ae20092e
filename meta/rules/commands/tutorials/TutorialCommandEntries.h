#pragma once
// Table entries of the tutorial commands.
#include <vector>

#include "meta/model/commands/CommandTable.h"

namespace Halvrek::SharedLogic::MetaModels {

[[nodiscard]] std::vector<CommandFactoryEntry> TutorialCommandEntries();

}  // namespace Halvrek::SharedLogic::MetaModels
