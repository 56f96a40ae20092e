// The trophy road's command routes, compiled once for every test program that uses them.
#include "meta/rules/commands/trophyroad/AddRewardForBattleTrophyRoadCommand.h"
#include "meta/rules/commands/trophyroad/AddTrophiesCommand.h"
#include "meta/rules/commands/trophyroad/ChangeEndlessRewardsIndexCommand.h"
#include "meta/rules/commands/trophyroad/IssueRewardForArenaUnlockCommand.h"
#include "meta/rules/commands/trophyroad/IssueTrophyRoadEndlessRewardCommand.h"
#include "meta/rules/commands/trophyroad/IssueTrophyRoadRewardCommand.h"
#include "meta/rules/commands/trophyroad/MigrateTrophyRoadCommand.h"
#include "meta/rules/commands/trophyroad/ShowArenaCommand.h"
#include "tests/client/services/CommandRoutes.h"
#include "tests/client/services/MetaServicesRig.h"

namespace Halvrek::Testing {

// The full set of eight routes, for tests that let trophies, arenas and claims change the model.
// The system under test asks for the migration at each model update, so a rig needs that route, or
// the name in recordOnly, before its first Install.
void RouteTrophyRoadCommands(MetaServicesRig& rig) {
    namespace Road = SharedLogic::Commands::TrophyRoad;
    rig.Route<Road::AddTrophiesCommand>("AddTrophyMetaSignal");
    // The signal names follow no single pattern: this one lacks "Meta", AddTrophyMetaSignal is
    // singular where its command is plural, and ChangeEndlessRewardsIndex has no "Signal" at the
    // end. Keep them exactly as they are fired.
    rig.Route<Road::AddRewardForBattleTrophyRoadCommand>("AddRewardForBattleTrophyRoadSignal");
    rig.Route<Road::IssueRewardForArenaUnlockCommand>("IssueRewardForArenaUnlockSignal");
    rig.Route<Road::IssueTrophyRoadRewardCommand>("IssueTrophyRoadRewardSignal");
    rig.Route<Road::IssueTrophyRoadEndlessRewardCommand>("IssueTrophyRoadEndlessRewardSignal");
    rig.Route<Road::ShowArenaCommand>("ShowArenaSignal");
    rig.Route<Road::ChangeEndlessRewardsIndexCommand>("ChangeEndlessRewardsIndex");
    rig.Route<Road::MigrateTrophyRoadCommand>("MigrateTrophyRoadMetaSignal");
}

// Four of the eight routes: the milestone and endless claims, the endless index and the arena
// view. Trophy changes, battle rewards, arena unlocks and the migration are left out, so firing
// one of those fails the test unless it is routed separately or listed in recordOnly. Use this or
// the full set, since the four here are already part of the other.
void RouteTrophyRoadClaimCommands(MetaServicesRig& rig) {
    namespace Road = SharedLogic::Commands::TrophyRoad;
    rig.Route<Road::IssueTrophyRoadRewardCommand>("IssueTrophyRoadRewardSignal");
    rig.Route<Road::IssueTrophyRoadEndlessRewardCommand>("IssueTrophyRoadEndlessRewardSignal");
    rig.Route<Road::ChangeEndlessRewardsIndexCommand>("ChangeEndlessRewardsIndex");
    rig.Route<Road::ShowArenaCommand>("ShowArenaSignal");
}

}  // namespace Halvrek::Testing
