// Settings round trips, part 3 of 4.
#include "tests/wire/settings/SettingsRoundTrip.h"

namespace Halvrek::SettingsWireTesting {

using RoundTripRecords3 = ::testing::Types<
    WarPass::TokenPoolSettings, Events::SpecialEventsSettings, Events::BaseSpecialEventSettings,
    Events::RepeatableSpecialEventSettings, Common::DateSettings, Common::TimeSpanSettings,
    Common::SerializableDate, Common::SerializableTimeSpan, Tut::TutorialSettings, Tut::BaseTutorialSettings,
    Tut::LobbyTutorialSettings, Tut::BattleTutorialSettings, GSM::ApplicationSettings, Emoji::EmojiSystemSettings,
    Emoji::EmojiDeckSettings, Emoji::EmojiSettings, Ads::AdsRewardSettings, Ads::BaseSettingsForAdsReward,
    Ads::ConstBaseSettingsForAdsReward, Daily::DailyLoginSettings, Daily::DailyLoginRewardSettings>;
INSTANTIATE_TYPED_TEST_SUITE_P(Part3, SettingsRoundTripTest, RoundTripRecords3);

}  // namespace Halvrek::SettingsWireTesting
