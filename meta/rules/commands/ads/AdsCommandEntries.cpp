/*
 * Lists the ad commands that can be built by name, each paired with the argument types of its
 * constructor. MetaCommandTable joins this list with those of the other areas, and the wire reader
 * accepts only classes in that joined table. A new ad command therefore needs its header included
 * and an entry here before it can be received.
 */
#include "meta/rules/commands/ads/AdsCommandEntries.h"

#include <string>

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
#include "meta/rules/commands/ads/RefreshCountTokensForAdsCommand.h"
#include "meta/rules/commands/ads/ResetAllAdsCommand.h"
#include "meta/rules/commands/ads/SkipAllRecoveryTimeCommand.h"

namespace Halvrek::SharedLogic::MetaModels {

std::vector<CommandFactoryEntry> AdsCommandEntries() {
    using namespace MetaModels::Commands::Ads;
    using Time = CommandConstructor<Wire::DateTime>;
    // The types in CommandConstructor must follow the command's constructor in type and order,
    // which is also the order its GetArgs writes: CreateNewVictoryChestCommand takes the date and
    // then the reward code. RefreshCountTokensForAdsCommand is qualified because it lives in
    // Commands, outside the Ads namespace imported above.
    return {
        MakeCommandEntry<AddViewAdsTokenPoolCommand, Time>(),
        MakeCommandEntry<AddViewAdsDailyDealsCommand, Time>(),
        MakeCommandEntry<AddViewAdsDailyQuestsCommand, Time>(),
        MakeCommandEntry<AddViewAdsShopChestCommand, Time>(),
        MakeCommandEntry<AddViewAdsAutoBattleCommand, Time>(),
        MakeCommandEntry<AddViewAdsVictoryChestCommand, Time>(),
        MakeCommandEntry<CheckAdsRewardsCommand, Time>(),
        MakeCommandEntry<SkipAllRecoveryTimeCommand, Time>(),
        MakeCommandEntry<ResetAllAdsCommand, CommandConstructor<>>(),
        MakeCommandEntry<CreateNewVictoryChestCommand, CommandConstructor<Wire::DateTime, std::string>>(),
        MakeCommandEntry<DestroyVictoryChestCommand, CommandConstructor<>>(),
        MakeCommandEntry<ClaimAdsVictoryChestRewardCommand, CommandConstructor<>>(),
        MakeCommandEntry<MetaModels::Commands::RefreshCountTokensForAdsCommand, Time>(),
    };
}

}  // namespace Halvrek::SharedLogic::MetaModels
