#pragma once
// Trophy spread of the opponent search: SpreadPercent x trophies, rounded down, clamped into
// [MinSpread, MaxSpread].
#include <cstdint>

#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::GameSettingsModels {

class MatchmakingSettings {
public:
    // Wire members, in order.
    float SpreadPercent = 0.0f;
    int32_t MinSpread = 0;
    int32_t MaxSpread = 0;

    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
        return MapRecord(Key<"SpreadPercent">(&MatchmakingSettings::SpreadPercent),
                         Key<"MinSpread">(&MatchmakingSettings::MinSpread),
                         Key<"MaxSpread">(&MatchmakingSettings::MaxSpread));
    }

    friend bool operator==(const MatchmakingSettings&, const MatchmakingSettings&) = default;
};

}  // namespace Halvrek::SharedLogic::GameSettingsModels
