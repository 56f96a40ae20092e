// Settings round trips, part 2 of 4.
#include "tests/wire/settings/SettingsRoundTrip.h"

namespace Halvrek::SettingsWireTesting {

using RoundTripRecords2 = ::testing::Types<
    GSM::RuneTypeSettings, Decks::DeckBuildingsSettings, Decks::DeckBuildingSettings, Decks::DeckSlotSettings,
    Decks::DeckCommanderSlotSettings, Locations::BattleLocationsSettings, Locations::BattleLocationSettings,
    GSM::BattleVariantsSettings, GSM::BattleVariantSettings, GSM::LocationWithProbability,
    GSM::MatchmakingSettings, GSM::AutoBattleSettings, GSM::TrophyRoadSettings, GSM::ArenaSettings,
    GSM::TrophyRoadRewardSettings, GSM::EndlessSettings, GSM::TrophyRewardForBattleSettings,
    GSM::ExperienceSettings, GSM::PlayerLevel, WarPass::WarPassSettings, WarPass::SeasonSettings,
    WarPass::WarPassLevelSettings, WarPass::RepeatableRewardSettings>;
INSTANTIATE_TYPED_TEST_SUITE_P(Part2, SettingsRoundTripTest, RoundTripRecords2);

}  // namespace Halvrek::SettingsWireTesting
