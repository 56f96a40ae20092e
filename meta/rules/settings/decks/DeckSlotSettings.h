#pragma once
// One preset deck slot.
#include <cstdint>

#include "meta/model/ModelSupport.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::Source::GameSettings::DeckBuildingsSettings {

class DeckSlotSettings {
public:
    // Wire members, in order.
    NullableString Code;  // card code
    int32_t Amount = 0;   // copies

    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
        return MapRecord(Key<"Code">(&DeckSlotSettings::Code), Key<"Amount">(&DeckSlotSettings::Amount));
    }

    friend bool operator==(const DeckSlotSettings&, const DeckSlotSettings&) = default;
};

}  // namespace Halvrek::SharedLogic::Source::GameSettings::DeckBuildingsSettings
