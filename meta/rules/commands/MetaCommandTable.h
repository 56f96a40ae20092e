#pragma once
// The closed table of every meta command of the rules layer, by full class name. The wire reader
// accepts exactly these classes (RegisterTypeNames); nested commands run by name are built here.
// Each area lists its own entries; this table joins them.
#include <span>
#include <string_view>

#include "meta/model/commands/CommandTable.h"

namespace Halvrek::SharedLogic::MetaModels {

// Built once, on first use.
[[nodiscard]] const CommandTable& MetaCommandTable();

// The table's commands a release client never sends: the developer tools that set values outside the
// game's rules and the test command. The server refuses them from a player.
[[nodiscard]] std::span<const std::string_view> DeveloperCommandNames();
[[nodiscard]] bool IsDeveloperCommand(std::string_view commandType);

}  // namespace Halvrek::SharedLogic::MetaModels
