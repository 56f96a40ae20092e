#pragma once
// Table entries of the war-pass commands.
#include <vector>

#include "meta/model/commands/CommandTable.h"

namespace Halvrek::SharedLogic::MetaModels {

[[nodiscard]] std::vector<CommandFactoryEntry> WarPassCommandEntries();

}  // namespace Halvrek::SharedLogic::MetaModels
