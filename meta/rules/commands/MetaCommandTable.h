#pragma once
// The closed table of every meta command of the rules layer, by full class name. The wire reader
// accepts exactly these classes (RegisterTypeNames); nested commands run by name are built here.
// Each area lists its own entries; this table joins them.
#include "meta/model/commands/CommandTable.h"

namespace Halvrek::SharedLogic::MetaModels {

// Built once, on first use.
[[nodiscard]] const CommandTable& MetaCommandTable();

}  // namespace Halvrek::SharedLogic::MetaModels
