#pragma once
// A whole-number range [_min, _max) drawn by the chest rules.
#include <cstdint>

#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::GameSettingsModels {

class Range {
public:
    // Wire members, in order.
    int32_t _min = 0;
    int32_t _max = 0;

    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
        return MapRecord(Key<"_min">(&Range::_min), Key<"_max">(&Range::_max));
    }

    friend bool operator==(const Range&, const Range&) = default;
};

}  // namespace Halvrek::SharedLogic::GameSettingsModels
