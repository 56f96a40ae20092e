// The meta signals the client's services fire by name, each with its constructor's parameter types.
#include "client/shell/composition/NamedMetaSignals.h"

#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>

#include "client/services/MetaSignals.h"
#include "client/shell/composition/MetaSignalEntry.h"

namespace Halvrek::Client {
namespace {

using namespace SharedMetaModel::Signals;
using MetaSignalTable::Entry;

} // namespace

// The hub is kept as a plain pointer to the caller's object, so it must outlive this table and
// every call to FireMetaSignal. The table is filled once, here, and FireMetaSignal only looks
// things up in it. A signal that the services fire by name therefore needs a row below before its
// first use; adding the signal's type elsewhere is not enough.
NamedMetaSignals::NamedMetaSignals(Signals::SignalHub& hub) : hub_(&hub) {
    // A row ties a name to a signal type and to its constructor's parameter types in order, so
    // AddGemsSignal takes a whole number and then a reward source, and BuyWarPassLevelSignal takes
    // nothing. The name is written out apart from the type, and the compiler does not compare
    // them, so a rename has to be made in both places. Where neighbouring types are the same, as
    // with the two whole numbers of SetEmojiToDeckSlotMetaSignal, their order cannot be told from
    // the row and rests with the caller. The rows stand in alphabetical order, which makes a
    // duplicate easy to spot.
    fires_ = {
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
        Entry<DestroyVictoryChestMetaSignal>("DestroyVictoryChestMetaSignal"),
        Entry<DiscordInvitationPrizeReceivedMetaSignal>("DiscordInvitationPrizeReceivedMetaSignal"),
        Entry<DiscordInvitationViewedMetaSignal>("DiscordInvitationViewedMetaSignal"),
        Entry<GenerateDailyQuestsMetaSignal, Wire::DateTime, bool>("GenerateDailyQuestsMetaSignal"),
        Entry<InitQuestsMetaSignal, Wire::DateTime>("InitQuestsMetaSignal"),
        Entry<IssueDailyLoginRewardMetaSignal, int32_t>("IssueDailyLoginRewardMetaSignal"),
        Entry<IssueRewardForArenaUnlockSignal, int32_t>("IssueRewardForArenaUnlockSignal"),
        Entry<IssueTrophyRoadEndlessRewardSignal, int32_t, int32_t>("IssueTrophyRoadEndlessRewardSignal"),
        Entry<IssueTrophyRoadRewardSignal, int32_t, int32_t, int32_t>("IssueTrophyRoadRewardSignal"),
        Entry<MigrateTrophyRoadMetaSignal, Wire::DateTime>("MigrateTrophyRoadMetaSignal"),
        Entry<NoticeChangeNameViewedMetaSignal>("NoticeChangeNameViewedMetaSignal"),
        Entry<NoticeTermsOfUseViewedMetaSignal>("NoticeTermsOfUseViewedMetaSignal"),
        Entry<OpenBattleRewardChestMetaSignal>("OpenBattleRewardChestMetaSignal"),
        Entry<ProceedTokenPoolRecoveryWarPassSignal, Wire::DateTime>("ProceedTokenPoolRecoveryWarPassSignal"),
        Entry<QuestCompleteMetaSignal, std::string>("QuestCompleteMetaSignal"),
        Entry<QuestViewedMetaSignal, std::string>("QuestViewedMetaSignal"),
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
    };
}

// Turns a name and a list of loose arguments into a typed signal on the hub. The caller has to
// supply the arguments that the row for that name lists, in the same order: for
// AddTrophyMetaSignal a whole number and then a date and time, for SetEmojiPresetMetaSignal none.
// This function does not look at the arguments itself; it hands them to the row's function, which
// knows the types.
void NamedMetaSignals::FireMetaSignal(std::string_view signalName, SharedLogic::MetaModels::CommandArgs args) {
    // The name has to match a key exactly, and the names do not share one ending: AddGemsSignal is
    // found, while AddGemsMetaSignal is not, and ChangeEndlessRewardsIndex carries no ending of
    // that kind at all. The safest source for the spelling is the table above.
    const auto it = fires_.find(signalName);
    // An unknown name throws before the hub is touched, so no signal has been fired when the
    // caller sees the exception. The name is copied into a string for the message, because the
    // view may point at text that does not live as long as the exception.
    if (it == fires_.end()) throw std::invalid_argument("no meta signal named " + std::string(signalName));
    // The row's function gets the hub at the time of the call instead of capturing it, so the rows
    // themselves hold no reference to it. The arguments are this call's own copy and end with it,
    // so anything that is to last longer has to be copied out of them.
    it->second(*hub_, args);
}

} // namespace Halvrek::Client
