// Settings round trips of the third record list, first half.
#include "tests/wire/settings/SettingsRoundTrip.h"

namespace Halvrek::SettingsWireTesting {

using RoundTripRecords3 = ::testing::Types<
    WarPass::TokenPoolSettings, Events::SpecialEventsSettings, Events::BaseSpecialEventSettings,
    Events::RepeatableSpecialEventSettings, Common::DateSettings, Common::TimeSpanSettings,
    Common::SerializableDate, Common::SerializableTimeSpan, Tut::TutorialSettings, Tut::BaseTutorialSettings,
    Tut::LobbyTutorialSettings>;
INSTANTIATE_TYPED_TEST_SUITE_P(Records3, SettingsRoundTripTest, RoundTripRecords3);

}  // namespace Halvrek::SettingsWireTesting
