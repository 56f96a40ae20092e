// The meta signals fired by name whose names begin with A to C, each with its constructor's parameter types.
#include "client/app/composition/NamedMetaSignalGroups.h"

#include <string>
#include <vector>

#include "client/services/MetaSignals.h"
#include "client/app/composition/MetaSignalEntry.h"

namespace Halvrek::Client::NamedMetaSignalGroups {

using namespace SharedMetaModel::Signals;
using MetaSignalTable::Entry;

// Each entry ties a name to a closure that rebuilds one signal type. The types after the signal
// follow its constructor's order: the type at position i reads args[i], and their number is the
// required argument count. BuyProductMetaSignal thus needs exactly three arguments, a string, a
// DateTime and an int32_t, while BuyWarPassLevelSignal accepts only an empty list.
// AddRewardForBattleTrophyRoadSignal takes three int32_t in a row; the kind check cannot tell them
// apart, so the caller's order alone decides which is which.
void AddAToC(Table& table) {
    // The keys are string_views and own no text. They stay valid because the names are string
    // literals, which live as long as the program; a name built at run time would leave a dangling
    // key. The name is also written separately from the type, so nothing in the compiler ties the
    // two together and a renamed signal needs both changed.
    table.insert({
        Entry<ActivateAutoBattleMetaSignal, std::string>("ActivateAutoBattleMetaSignal"),
        Entry<AddAutoBattlesByAdsMetaSignal>("AddAutoBattlesByAdsMetaSignal"),
        Entry<AddAutoBattlesInBattlesMetaSignal>("AddAutoBattlesInBattlesMetaSignal"),
        Entry<AddGemsSignal, int32_t, RewardSource>("AddGemsSignal"),
        Entry<AddGoldSignal, int32_t, RewardSource>("AddGoldSignal"),
        Entry<AddRewardForBattleTrophyRoadSignal, int32_t, int32_t, int32_t, Wire::DateTime>("AddRewardForBattleTrophyRoadSignal"),
        Entry<AddRunesMetaSignal, RuneType, int32_t>("AddRunesMetaSignal"),
        Entry<AddTokenDoublersSignal, int32_t>("AddTokenDoublersSignal"),
        Entry<AddTokensForBattleWarPassSignal, int32_t, Wire::DateTime>("AddTokensForBattleWarPassSignal"),
        Entry<AddTrophyMetaSignal, int32_t, Wire::DateTime>("AddTrophyMetaSignal"),
        Entry<BuyProductMetaSignal, std::string, Wire::DateTime, int32_t>("BuyProductMetaSignal"),
        Entry<BuyWarPassLevelSignal>("BuyWarPassLevelSignal"),
        Entry<ChangeEndlessRewardsIndex, int32_t, int32_t, bool>("ChangeEndlessRewardsIndex"),
        Entry<ChangeLogViewedSignal, std::string>("ChangeLogViewedSignal"),
        Entry<CheckAdsRewardsMetaSignal, Wire::DateTime>("CheckAdsRewardsMetaSignal"),
        Entry<CheckEmojiCollectionMetaSignal>("CheckEmojiCollectionMetaSignal"),
        Entry<CheckSeasonAvailabilityWarPassSignal, Wire::DateTime>("CheckSeasonAvailabilityWarPassSignal"),
        Entry<CheckStateAutoBattleMetaSignal, Wire::DateTime>("CheckStateAutoBattleMetaSignal"),
        Entry<CheckStateBattleVariantsSignal>("CheckStateBattleVariantsSignal"),
        Entry<CheckStateDecksSignal>("CheckStateDecksSignal"),
        Entry<CheckStateTutorialMetaSignal>("CheckStateTutorialMetaSignal"),
        Entry<ClaimAdsVictoryChestRewardMetaSignal>("ClaimAdsVictoryChestRewardMetaSignal"),
        Entry<ClaimedCompensationChangingGraphicsMetaSignal, bool>("ClaimedCompensationChangingGraphicsMetaSignal"),
        Entry<CompleteBattleTutorialMetaSignal, std::string>("CompleteBattleTutorialMetaSignal"),
        Entry<CompleteLobbyTutorialMetaSignal, std::string>("CompleteLobbyTutorialMetaSignal"),
        Entry<CreateNewDailyLoginRewardMetaSignal, Wire::DateTime, int32_t>("CreateNewDailyLoginRewardMetaSignal"),
        Entry<CreateNewVictoryChestMetaSignal, Wire::DateTime, std::string>("CreateNewVictoryChestMetaSignal"),
    });
}

} // namespace Halvrek::Client::NamedMetaSignalGroups
