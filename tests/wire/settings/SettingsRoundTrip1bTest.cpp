// Settings round trips of the first record list, second half.
#include "tests/wire/settings/SettingsRoundTrip.h"

namespace Halvrek::SettingsWireTesting {

using RoundTripRecords1b = ::testing::Types<
    Cards::PerksMetaSettings, Cards::PerkRaritySettings, GSM::ChestSettings, GSM::BaseChestSettings,
    GSM::WildChestSettings, GSM::StaticChestSettings, GSM::StaticCardSettings, GSM::RandomChestSettings,
    GSM::StaticCardsData, GSM::Range, GSM::RarityData>;
INSTANTIATE_TYPED_TEST_SUITE_P(Records1, SettingsRoundTripTest, RoundTripRecords1b, IndexFrom<11>);

}  // namespace Halvrek::SettingsWireTesting
