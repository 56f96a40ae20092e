#pragma once
// What every tutorial entry carries.
#include <cstdint>

#include "meta/model/ModelSupport.h"

namespace Halvrek::SharedLogic::Tutorials {

class BaseTutorialSettings {
public:
    // Wire members, in order.
    NullableString Code;
    int32_t Index = 0;  // its number in the sequence, reported on completion
    int32_t Priority = 0;  // order among tutorials that could start together

    friend bool operator==(const BaseTutorialSettings&, const BaseTutorialSettings&) = default;
};

}  // namespace Halvrek::SharedLogic::Tutorials
