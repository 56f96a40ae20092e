// The filled card, commander, perk and deck-building settings.
#include "tests/wire/settings/SettingsWireSupport.h"

namespace Halvrek::SettingsWireTesting {

// Specialises Filler::Make for six card, commander, perk and deck-building settings types, with
// MakeFilled doing the work in each. The specialisations are independent of one another and share
// no state.
template <>
Cards::CollectionSettings Filler::Make<Cards::CollectionSettings>() {
    return MakeFilled<Cards::CollectionSettings>();
}
template <>
Cards::CommandersMetaSettings Filler::Make<Cards::CommandersMetaSettings>() {
    return MakeFilled<Cards::CommandersMetaSettings>();
}
template <>
Cards::CardsSettings Filler::Make<Cards::CardsSettings>() {
    return MakeFilled<Cards::CardsSettings>();
}
// CardsSettings and CardsMetaSettings are unrelated types to the template, so each needs its own
// specialisation.
template <>
Cards::CardsMetaSettings Filler::Make<Cards::CardsMetaSettings>() {
    return MakeFilled<Cards::CardsMetaSettings>();
}
template <>
Cards::PerksMetaSettings Filler::Make<Cards::PerksMetaSettings>() {
    return MakeFilled<Cards::PerksMetaSettings>();
}
template <>
Decks::DeckBuildingsSettings Filler::Make<Decks::DeckBuildingsSettings>() {
    return MakeFilled<Decks::DeckBuildingsSettings>();
}

}  // namespace Halvrek::SettingsWireTesting
