// Settings round trips of the fourth record list: the root, whose filling reaches every record.
#include "tests/wire/settings/SettingsRoundTrip.h"

namespace Halvrek::SettingsWireTesting {

using RoundTripRecords4 = ::testing::Types<GSM::GameSettings>;
INSTANTIATE_TYPED_TEST_SUITE_P(Records4, SettingsRoundTripTest, RoundTripRecords4);

}  // namespace Halvrek::SettingsWireTesting
