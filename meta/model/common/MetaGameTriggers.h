#pragma once
#include <vector>

#include "meta/model/ModelSupport.h"
#include "meta/model/common/GameTrigger.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::Common {

class MetaGameTriggers {
public:
    RecordArray<GameTrigger> values = std::vector<Box<GameTrigger>>{};

    // The wire members in wire order, under their wire keys.
    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        return MapRecord(Key<"values">(&MetaGameTriggers::values));
    }

    friend bool operator==(const MetaGameTriggers&, const MetaGameTriggers&) = default;
};

}  // namespace Halvrek::SharedLogic::Common
