// Settings round trips of the first record list, first half.
#include "tests/wire/settings/SettingsRoundTrip.h"

namespace Halvrek::SettingsWireTesting {

using RoundTripRecords1 = ::testing::Types<
    Rewards::BaseReward, Rewards::RewardGroup, GSM::BattleReward, GSM::BattleRewardSettings,
    Cards::CollectionSettings, Cards::CommandersMetaSettings, Cards::CommanderRaritySettings, Cards::CardsSettings,
    Cards::CardSettings, Cards::CardsMetaSettings, Cards::CardRaritySettings>;
INSTANTIATE_TYPED_TEST_SUITE_P(Records1, SettingsRoundTripTest, RoundTripRecords1);

}  // namespace Halvrek::SettingsWireTesting
