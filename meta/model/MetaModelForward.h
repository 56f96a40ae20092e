#pragma once
// The model's names for headers that pass the model, its command arguments or transactions by
// reference or pointer: the model's own header costs every includer seconds of parsing.
#include <vector>

namespace Halvrek::SharedLogic::MetaModels {

class MetaModel;
class UntaggedValue;
class CommandTransaction;
// The same alias as in commands/CommandArguments.h.
using CommandArgs = std::vector<UntaggedValue>;

}  // namespace Halvrek::SharedLogic::MetaModels
