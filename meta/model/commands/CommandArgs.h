#pragma once
// A command's arguments as transaction values, without the conversions (CommandArguments.h) that
// only the files building or reading them need.
#include <vector>

#include "meta/model/serialization/UntaggedValue.h"

namespace Halvrek::SharedLogic::MetaModels {

using CommandArgs = std::vector<UntaggedValue>;

}  // namespace Halvrek::SharedLogic::MetaModels
