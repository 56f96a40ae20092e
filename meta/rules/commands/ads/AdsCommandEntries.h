#pragma once
// Table entries of the ad reward commands.
#include <vector>

#include "meta/model/commands/CommandTable.h"

namespace Halvrek::SharedLogic::MetaModels {

[[nodiscard]] std::vector<CommandFactoryEntry> AdsCommandEntries();

}  // namespace Halvrek::SharedLogic::MetaModels
