#pragma once
// Deck rules, one entry per battle mode.
#include "meta/model/ModelSupport.h"
#include "meta/rules/settings/decks/DeckBuildingSettings.h"

namespace Halvrek::SharedLogic::Source::GameSettings::DeckBuildingsSettings {

class DeckBuildingsSettings {
public:
    // Wire members, in order.
    RecordArray<DeckBuildingSettings> DeckBuildings;

    friend bool operator==(const DeckBuildingsSettings&, const DeckBuildingsSettings&) = default;
};

}  // namespace Halvrek::SharedLogic::Source::GameSettings::DeckBuildingsSettings
