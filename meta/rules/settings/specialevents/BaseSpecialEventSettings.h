#pragma once
// What every special event carries: the code battle variants and quests refer to.
#include "meta/model/ModelSupport.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::SpecialEvents {

class BaseSpecialEventSettings {
public:
    // Wire members, in order.
    NullableString Code;

    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
        return MapRecord(Key<"Code">(&BaseSpecialEventSettings::Code));
    }

    friend bool operator==(const BaseSpecialEventSettings&, const BaseSpecialEventSettings&) = default;
};

}  // namespace Halvrek::SharedLogic::SpecialEvents
