// The daily login panel fixture's settings: the first days' rewards and one day of them. Compiled
// apart from the panel's tests: the settings' headers are the cost here.
#include "tests/client/progression/options/DailyLoginRigSettings.h"

#include "meta/rules/settings/GameSettings.h"

namespace Halvrek::Testing::DailyLogin {

using SharedLogic::Source::RewardData::BaseReward;
using SharedLogic::Source::RewardData::RewardType;
namespace Daily = SharedLogic::Source::GameSettings::DailyLogins;

void PrepareSettings(MetaServicesRig& rig) {
    Daily::DailyLoginSettings settings;
    Daily::DailyLoginRewardSettings first;
    for (int i = 0; i < 7; ++i)
        first.Rewards->emplace_back(i == 2 ? BaseReward(RewardType::Card, std::string("archer"), 2) : BaseReward(RewardType::Gold, 10 + i));
    settings.FirstDailyRewards = first;
    settings.DailyRewards->emplace_back(first);
    rig.settings.dailyLoginSettings = settings;
}

}  // namespace Halvrek::Testing::DailyLogin
