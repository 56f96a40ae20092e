#pragma once
// What every special event carries: the code battle variants and quests refer to.
#include "meta/model/ModelSupport.h"

namespace Halvrek::SharedLogic::SpecialEvents {

class BaseSpecialEventSettings {
public:
    // Wire members, in order.
    NullableString Code;

    friend bool operator==(const BaseSpecialEventSettings&, const BaseSpecialEventSettings&) = default;
};

}  // namespace Halvrek::SharedLogic::SpecialEvents
