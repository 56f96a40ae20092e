// Settings round trips of the second record list, second half.
#include "tests/wire/settings/SettingsRoundTrip.h"

namespace Halvrek::SettingsWireTesting {

using RoundTripRecords2b = ::testing::Types<
    GSM::TrophyRoadSettings, GSM::ArenaSettings, GSM::TrophyRoadRewardSettings, GSM::EndlessSettings,
    GSM::TrophyRewardForBattleSettings, GSM::ExperienceSettings, GSM::PlayerLevel, WarPass::WarPassSettings,
    WarPass::SeasonSettings, WarPass::WarPassLevelSettings, WarPass::RepeatableRewardSettings>;
INSTANTIATE_TYPED_TEST_SUITE_P(Records2, SettingsRoundTripTest, RoundTripRecords2b, IndexFrom<12>);

}  // namespace Halvrek::SettingsWireTesting
