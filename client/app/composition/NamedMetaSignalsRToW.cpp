// The meta signals fired by name whose names begin with R to W, each with its constructor's parameter types.
#include "client/app/composition/NamedMetaSignalGroups.h"

#include <string>
#include <vector>

#include "client/services/MetaSignals.h"
#include "client/app/composition/MetaSignalEntry.h"

namespace Halvrek::Client::NamedMetaSignalGroups {

using namespace SharedMetaModel::Signals;
using MetaSignalTable::Entry;

// A signal can be fired by name only if one of the groups lists it; otherwise the lookup in
// FireMetaSignal throws. A list counts as one argument: ReplaceEmojiAtDeckMetaSignal takes an
// int32_t and a vector of strings, so its count is 2 whether the vector holds one string or five.
// Passing the strings as separate arguments would fail the count check or, with a single string,
// the check of its kind. RuneType is spelled as its own type so that the signal's constructor
// receives the enum and not a bare number.
void AddRToW(Table& table) {
    // The order of these lines does not matter, since the map sorts by name; ShowEmojiMetaSignal
    // can stand after the Spend entries and is still found. The whole list is built first and then
    // copied into the table, because the elements of an initializer list are const. That happens
    // once per table, when NamedMetaSignals is constructed, and later fires only look entries up.
    table.insert({
        Entry<ReceiveRewardConsolationPrizeMetaSignal>("ReceiveRewardConsolationPrizeMetaSignal"),
        Entry<ReceiveRewardForUnlockBattleVariantSignal, int32_t>("ReceiveRewardForUnlockBattleVariantSignal"),
        Entry<RefreshCountTokensForAdsMetaSignal, Wire::DateTime>("RefreshCountTokensForAdsMetaSignal"),
        Entry<RemoveEmojiAtDeckMetaSignal, int32_t, int32_t>("RemoveEmojiAtDeckMetaSignal"),
        Entry<RemoveQuestFromListsMetaSignal, std::string>("RemoveQuestFromListsMetaSignal"),
        Entry<RemoveQuestStateMetaSignal, std::string>("RemoveQuestStateMetaSignal"),
        Entry<ReplaceEmojiAtDeckMetaSignal, int32_t, std::vector<std::string>>("ReplaceEmojiAtDeckMetaSignal"),
        Entry<ResetActiveDailyLoginRewardMetaSignal, Wire::DateTime>("ResetActiveDailyLoginRewardMetaSignal"),
        Entry<SelectBattleVariantSignal, int32_t>("SelectBattleVariantSignal"),
        Entry<SetDefaultBattleVariantSignal>("SetDefaultBattleVariantSignal"),
        Entry<SetEmojiCurrentDeckIdMetaSignal, int32_t>("SetEmojiCurrentDeckIdMetaSignal"),
        Entry<SetEmojiPresetMetaSignal>("SetEmojiPresetMetaSignal"),
        Entry<SetEmojiToDeckSlotMetaSignal, int32_t, int32_t, std::string>("SetEmojiToDeckSlotMetaSignal"),
        Entry<ShowArenaSignal, int32_t>("ShowArenaSignal"),
        Entry<SpendGemsSignal, int32_t>("SpendGemsSignal"),
        Entry<SpendGoldSignal, int32_t>("SpendGoldSignal"),
        Entry<SpendRunesMetaSignal, RuneType, int32_t>("SpendRunesMetaSignal"),
        Entry<ShowEmojiMetaSignal, std::string>("ShowEmojiMetaSignal"),
        Entry<UnlockBattleVariantSignal, int32_t>("UnlockBattleVariantSignal"),
        Entry<UnlockDailyLoginRewardMetaSignal, int32_t>("UnlockDailyLoginRewardMetaSignal"),
        Entry<UpdateActiveQuestsMetaSignal, Wire::DateTime>("UpdateActiveQuestsMetaSignal"),
        Entry<UpdateDailyDealsByRewardMetaSignal, Wire::DateTime>("UpdateDailyDealsByRewardMetaSignal"),
        Entry<UpdateShopStateMetaSignal, Wire::DateTime>("UpdateShopStateMetaSignal"),
        Entry<ViewDailyLoginRewardsMetaSignal, Wire::DateTime>("ViewDailyLoginRewardsMetaSignal"),
        Entry<WarPassAddTokensSignal, int32_t, int32_t>("WarPassAddTokensSignal"),
        Entry<WarPassIssueFreeRewardSignal, int32_t, int32_t>("WarPassIssueFreeRewardSignal"),
        Entry<WarPassIssuePremiumRewardSignal, int32_t, int32_t>("WarPassIssuePremiumRewardSignal"),
        Entry<WarPassIssueRepeatableRewardSignal, int32_t>("WarPassIssueRepeatableRewardSignal"),
        Entry<WinBattleWithCardAppliedMetaSignal, std::string>("WinBattleWithCardAppliedMetaSignal"),
        Entry<WinBattleWithCardDenyAllCardsSignal>("WinBattleWithCardDenyAllCardsSignal"),
        Entry<WipeQuestStatesMetaSignal>("WipeQuestStatesMetaSignal"),
    });
}

} // namespace Halvrek::Client::NamedMetaSignalGroups
