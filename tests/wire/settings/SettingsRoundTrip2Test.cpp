// Settings round trips of the second record list, first half.
#include "tests/wire/settings/SettingsRoundTrip.h"

namespace Halvrek::SettingsWireTesting {

using RoundTripRecords2 = ::testing::Types<
    GSM::RuneTypeSettings, Decks::DeckBuildingsSettings, Decks::DeckBuildingSettings, Decks::DeckSlotSettings,
    Decks::DeckCommanderSlotSettings, Locations::BattleLocationsSettings, Locations::BattleLocationSettings,
    GSM::BattleVariantsSettings, GSM::BattleVariantSettings, GSM::LocationWithProbability, GSM::MatchmakingSettings,
    GSM::AutoBattleSettings>;
// The twelve records take case names 0 to 11, and the second half counts on from IndexFrom<12>;
// adding or removing a record here means changing that number too, or names repeat or skip.
INSTANTIATE_TYPED_TEST_SUITE_P(Records2, SettingsRoundTripTest, RoundTripRecords2);

}  // namespace Halvrek::SettingsWireTesting
