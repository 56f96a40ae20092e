#pragma once
#include <vector>

#include "meta/model/ModelSupport.h"
#include "meta/model/common/GameTrigger.h"

namespace Halvrek::SharedLogic::Common {

class MetaGameTriggers {
public:
    RecordArray<GameTrigger> values = std::vector<Box<GameTrigger>>{};

    friend bool operator==(const MetaGameTriggers&, const MetaGameTriggers&) = default;
};

}  // namespace Halvrek::SharedLogic::Common
