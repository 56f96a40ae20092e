// Settings round trips of the third record list, second half.
#include "tests/wire/settings/SettingsRoundTrip.h"

namespace Halvrek::SettingsWireTesting {

using RoundTripRecords3b = ::testing::Types<
    Tut::BattleTutorialSettings, GSM::ApplicationSettings, Emoji::EmojiSystemSettings, Emoji::EmojiDeckSettings,
    Emoji::EmojiSettings, Ads::AdsRewardSettings, Ads::BaseSettingsForAdsReward, Ads::ConstBaseSettingsForAdsReward,
    Daily::DailyLoginSettings, Daily::DailyLoginRewardSettings>;
INSTANTIATE_TYPED_TEST_SUITE_P(Records3, SettingsRoundTripTest, RoundTripRecords3b, IndexFrom<11>);

}  // namespace Halvrek::SettingsWireTesting
