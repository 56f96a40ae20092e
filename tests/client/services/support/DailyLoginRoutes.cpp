// The daily login's command routes, compiled once for every test program that uses them.
#include "meta/rules/commands/dailylogin/CreateNewDailyLoginRewardsCommand.h"
#include "meta/rules/commands/dailylogin/IssueDailyLoginRewardCommand.h"
#include "meta/rules/commands/dailylogin/ResetActiveDailyLoginRewardCommand.h"
#include "meta/rules/commands/dailylogin/UnlockDailyLoginRewardCommand.h"
#include "tests/client/services/CommandRoutes.h"
#include "tests/client/services/MetaServicesRig.h"

namespace Halvrek::Testing {

// Connects the four daily login signals to their commands in the rig's route table. The lookup
// uses the exact text, so these strings must match what the service fires.
void RouteDailyLoginRewardCommands(MetaServicesRig& rig) {
    namespace Commands = SharedLogic::MetaModels::Commands::DailyLogins;
    // The signal says "Reward" where the command class says "Rewards"; copying the class name into
    // the string would leave the signal without a route.
    rig.Route<Commands::CreateNewDailyLoginRewardsCommand>("CreateNewDailyLoginRewardMetaSignal");
    rig.Route<Commands::ResetActiveDailyLoginRewardCommand>("ResetActiveDailyLoginRewardMetaSignal");
    rig.Route<Commands::UnlockDailyLoginRewardCommand>("UnlockDailyLoginRewardMetaSignal");
    rig.Route<Commands::IssueDailyLoginRewardCommand>("IssueDailyLoginRewardMetaSignal");
}

}  // namespace Halvrek::Testing
