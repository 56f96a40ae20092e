#pragma once
// What every tutorial entry carries.
#include <cstdint>

#include "meta/model/ModelSupport.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::Tutorials {

class BaseTutorialSettings {
public:
    // Wire members, in order.
    NullableString Code;
    int32_t Index = 0;     // its number in the sequence, reported on completion
    int32_t Priority = 0;  // order among tutorials that could start together

    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
        return MapRecord(Key<"Code">(&BaseTutorialSettings::Code), Key<"Index">(&BaseTutorialSettings::Index),
                         Key<"Priority">(&BaseTutorialSettings::Priority));
    }

    friend bool operator==(const BaseTutorialSettings&, const BaseTutorialSettings&) = default;
};

}  // namespace Halvrek::SharedLogic::Tutorials
