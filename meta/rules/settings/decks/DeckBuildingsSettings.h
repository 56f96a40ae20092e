/*
 * Wraps the table of deck-building entries in a one-member record and lists that member under its
 * string key for the MessagePack formatter.
 */
#pragma once
// Deck rules, one entry per battle mode.
#include "meta/model/ModelSupport.h"
#include "meta/rules/settings/decks/DeckBuildingSettings.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::Source::GameSettings::DeckBuildingsSettings {

class DeckBuildingsSettings {
public:
    // Wire members, in order.
    RecordArray<DeckBuildingSettings> DeckBuildings;

    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
        // A member added to the class becomes part of the record only once it has a key here.
        return MapRecord(Key<"DeckBuildings">(&DeckBuildingsSettings::DeckBuildings));
    }

    friend bool operator==(const DeckBuildingsSettings&, const DeckBuildingsSettings&) = default;
};

}  // namespace Halvrek::SharedLogic::Source::GameSettings::DeckBuildingsSettings
