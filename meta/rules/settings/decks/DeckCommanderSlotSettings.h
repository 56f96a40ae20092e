#pragma once
// The preset commander of a deck.
#include "meta/model/ModelSupport.h"

namespace Halvrek::SharedLogic::Source::GameSettings::DeckBuildingsSettings {

class DeckCommanderSlotSettings {
public:
    // Wire members, in order.
    NullableString Code;  // commander card code

    friend bool operator==(const DeckCommanderSlotSettings&, const DeckCommanderSlotSettings&) = default;
};

}  // namespace Halvrek::SharedLogic::Source::GameSettings::DeckBuildingsSettings
