#pragma once
// The cards a new player owns from the start.
#include <optional>
#include <vector>

#include "meta/model/ModelSupport.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::Source::GameSettings::CardsSettings {

class CollectionSettings {
public:
    // Wire members, in order.
    std::optional<std::vector<NullableString>> AvailableOnStart;  // card codes

    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
        return MapRecord(Key<"AvailableOnStart">(&CollectionSettings::AvailableOnStart));
    }

    friend bool operator==(const CollectionSettings&, const CollectionSettings&) = default;
};

}  // namespace Halvrek::SharedLogic::Source::GameSettings::CardsSettings
