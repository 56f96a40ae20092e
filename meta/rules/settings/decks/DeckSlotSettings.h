#pragma once
// One preset deck slot.
#include <cstdint>

#include "meta/model/ModelSupport.h"

namespace Halvrek::SharedLogic::Source::GameSettings::DeckBuildingsSettings {

class DeckSlotSettings {
public:
    // Wire members, in order.
    NullableString Code;  // card code
    int32_t Amount = 0;  // copies

    friend bool operator==(const DeckSlotSettings&, const DeckSlotSettings&) = default;
};

}  // namespace Halvrek::SharedLogic::Source::GameSettings::DeckBuildingsSettings
