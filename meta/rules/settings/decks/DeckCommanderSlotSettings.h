#pragma once
// The preset commander of a deck.
#include "meta/model/ModelSupport.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::Source::GameSettings::DeckBuildingsSettings {

class DeckCommanderSlotSettings {
public:
    // Wire members, in order.
    NullableString Code;  // commander card code

    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
        return MapRecord(Key<"Code">(&DeckCommanderSlotSettings::Code));
    }

    friend bool operator==(const DeckCommanderSlotSettings&, const DeckCommanderSlotSettings&) = default;
};

}  // namespace Halvrek::SharedLogic::Source::GameSettings::DeckBuildingsSettings
