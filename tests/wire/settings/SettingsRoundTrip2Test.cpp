// Settings round trips, part 2 of 4, first half.
#include "tests/wire/settings/SettingsRoundTrip.h"

namespace Halvrek::SettingsWireTesting {

using RoundTripRecords2 = ::testing::Types<
    GSM::RuneTypeSettings, Decks::DeckBuildingsSettings, Decks::DeckBuildingSettings, Decks::DeckSlotSettings,
    Decks::DeckCommanderSlotSettings, Locations::BattleLocationsSettings, Locations::BattleLocationSettings,
    GSM::BattleVariantsSettings, GSM::BattleVariantSettings, GSM::LocationWithProbability, GSM::MatchmakingSettings,
    GSM::AutoBattleSettings>;
INSTANTIATE_TYPED_TEST_SUITE_P(Part2, SettingsRoundTripTest, RoundTripRecords2);

}  // namespace Halvrek::SettingsWireTesting
