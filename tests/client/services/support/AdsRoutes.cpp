// The rewarded-ads command routes, compiled once for every test program that uses them.
#include "meta/rules/commands/ads/AddViewAdsAutoBattleCommand.h"
#include "meta/rules/commands/ads/AddViewAdsDailyDealsCommand.h"
#include "meta/rules/commands/ads/AddViewAdsDailyQuestsCommand.h"
#include "meta/rules/commands/ads/AddViewAdsShopChestCommand.h"
#include "meta/rules/commands/ads/AddViewAdsTokenPoolCommand.h"
#include "meta/rules/commands/ads/AddViewAdsVictoryChestCommand.h"
#include "meta/rules/commands/ads/CheckAdsRewardsCommand.h"
#include "meta/rules/commands/ads/ClaimAdsVictoryChestRewardCommand.h"
#include "meta/rules/commands/ads/CreateNewVictoryChestCommand.h"
#include "meta/rules/commands/ads/DestroyVictoryChestCommand.h"
#include "meta/rules/commands/autobattle/AddAutoBattlesByAdsCommand.h"
#include "tests/client/services/CommandRoutes.h"
#include "tests/client/services/MetaServicesRig.h"

namespace Halvrek::Testing {

// Fills the rig's route table, which FireMetaSignal searches by the exact signal text. A misspelt
// name here still compiles and shows up only when the signal is fired, as a test failure saying
// there is no command for it. Call this before the service under test fires its first ads signal,
// unless that name is in the rig's recordOnly set, which is consulted before the routes.
void RouteAdsCommands(MetaServicesRig& rig) {
    namespace AdsCommands = SharedLogic::MetaModels::Commands::Ads;
    rig.Route<AdsCommands::AddViewAdsTokenPoolCommand>("AddViewAdsTokenPoolMetaSignal");
    rig.Route<AdsCommands::AddViewAdsDailyDealsCommand>("AddViewAdsDailyDealsMetaSignal");
    rig.Route<AdsCommands::AddViewAdsDailyQuestsCommand>("AddViewAdsDailyQuestsMetaSignal");
    rig.Route<AdsCommands::AddViewAdsShopChestCommand>("AddViewAdsShopChestMetaSignal");
    // This name and AddAutoBattlesByAdsMetaSignal below are separate routes to separate commands;
    // a service that fires both needs both.
    rig.Route<AdsCommands::AddViewAdsAutoBattleCommand>("AddViewAdsAutoBattleMetaSignal");
    rig.Route<AdsCommands::AddViewAdsVictoryChestCommand>("AddViewAdsVictoryChestMetaSignal");
    rig.Route<AdsCommands::CheckAdsRewardsCommand>("CheckAdsRewardsMetaSignal");
    rig.Route<AdsCommands::CreateNewVictoryChestCommand>("CreateNewVictoryChestMetaSignal");
    rig.Route<AdsCommands::DestroyVictoryChestCommand>("DestroyVictoryChestMetaSignal");
    rig.Route<AdsCommands::ClaimAdsVictoryChestRewardCommand>("ClaimAdsVictoryChestRewardMetaSignal");
    // This command lives in the battle commands' namespace, so the alias above does not reach it.
    rig.Route<SharedLogic::Commands::Battle::AddAutoBattlesByAdsCommand>("AddAutoBattlesByAdsMetaSignal");
}

}  // namespace Halvrek::Testing
