#pragma once
// A battle location with its share of the location draw.
#include "meta/model/ModelSupport.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::GameSettingsModels {

class LocationWithProbability {
public:
    // Wire members, in order.
    NullableString Code;  // battle-location code
    float Probability = 0.0f;

    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
        return MapRecord(Key<"Code">(&LocationWithProbability::Code),
                         Key<"Probability">(&LocationWithProbability::Probability));
    }

    friend bool operator==(const LocationWithProbability&, const LocationWithProbability&) = default;
};

}  // namespace Halvrek::SharedLogic::GameSettingsModels
