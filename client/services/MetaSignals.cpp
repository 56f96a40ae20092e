// The signals' command arguments, built here once rather than in every file that fires a signal.
#include "client/services/MetaSignals.h"

#include "meta/model/commands/CommandArguments.h"

namespace Halvrek::Client::SharedMetaModel::Signals {

namespace CommandArguments = SharedLogic::MetaModels::CommandArguments;

// Throughout these definitions, Args receives bare values without their field names, so position
// is what identifies a value. Changing the order or number of fields in a call means changing the
// command that reads them as well. With amount 50, this passes one value, 50. The methods are
// const, so building arguments leaves the signal as it was.
CommandArgs AddResourceSignal::GetArgs() const { return CommandArguments::Args(amount); }
// The amount is passed just as it is for adding, with no change of sign: spending 50 sends 50, and
// the command type bound to the signal carries the meaning.
CommandArgs SpendResourceSignal::GetArgs() const { return CommandArguments::Args(amount); }
// The season comes before the level: season 3 and level 7 give Args(3, 7). Swapping the two could
// go unnoticed by the compiler if their types convert to each other.
CommandArgs WarPassIssueRewardSignal::GetArgs() const { return CommandArguments::Args(seasonId, level); }
// Gold and gems add a reward source after the amount, which the general resource signal above does
// not pass.
CommandArgs AddGoldSignal::GetArgs() const { return CommandArguments::Args(amount, rewardSource); }
CommandArgs AddGemsSignal::GetArgs() const { return CommandArguments::Args(amount, rewardSource); }
CommandArgs AddExperienceMetaSignal::GetArgs() const { return CommandArguments::Args(amount); }
// Here the second value is an amount, while in WarPassIssueRewardSignal the second value after the
// season is a level.
CommandArgs WarPassAddTokensSignal::GetArgs() const { return CommandArguments::Args(seasonId, amount); }
CommandArgs CheckSeasonAvailabilityWarPassSignal::GetArgs() const { return CommandArguments::Args(checkTime); }
// Tokens earned by a battle are described by the result and a time. Neither a season nor a token
// amount is passed, so the caller supplies only the facts of the battle.
CommandArgs AddTokensForBattleWarPassSignal::GetArgs() const { return CommandArguments::Args(battleResult, addTime); }
CommandArgs ProceedTokenPoolRecoveryWarPassSignal::GetArgs() const { return CommandArguments::Args(checkTime); }
// A repeatable reward is addressed by season alone, without the level that an ordinary war pass
// reward needs.
CommandArgs WarPassIssueRepeatableRewardSignal::GetArgs() const { return CommandArguments::Args(seasonId); }
// Empty braces give a CommandArgs that carries none of the signal's data. The other argument-free
// signals in this list use the same form, so a command bound to one of them gets its input from
// somewhere other than the signal.
CommandArgs BuyWarPassLevelSignal::GetArgs() const { return {}; }
CommandArgs ActivatePremiumPassWarPassSignal::GetArgs() const { return CommandArguments::Args(seasonId); }
CommandArgs RefreshCountTokensForAdsMetaSignal::GetArgs() const { return CommandArguments::Args(checkTime); }
CommandArgs AddExperienceCommanderMetaSignal::GetArgs() const { return CommandArguments::Args(experience); }
CommandArgs CheckStateCardsSignal::GetArgs() const { return {}; }
// The card code comes first and the amount second; the grade, viewed and recently received signals
// below pass the code alone.
CommandArgs AddCopiesCardSignal::GetArgs() const { return CommandArguments::Args(code, amount); }
CommandArgs BuyGradeCardSignal::GetArgs() const { return CommandArguments::Args(code); }
CommandArgs SetViewedCardSignal::GetArgs() const { return CommandArguments::Args(code); }
CommandArgs SetRecentlyReceivedCardSignal::GetArgs() const { return CommandArguments::Args(code); }
CommandArgs AddExperienceCardMetaSignal::GetArgs() const {
    // The battle mode precedes the battle result here, but BattleEndMetaSignal and
    // AddRewardForBattleTrophyRoadSignal pass the result first. Copying a call from one to the
    // other would swap the two values.
    return CommandArguments::Args(code, value, battleMode, battleResult);
}
// A perk upgrade needs a slot index besides the card code, since the code alone would not say
// which slot is meant.
CommandArgs BuyGradePerkCardMetaSignal::GetArgs() const { return CommandArguments::Args(code, slotIndex); }
CommandArgs CheckStateDecksSignal::GetArgs() const { return {}; }
CommandArgs SelectDeckSignal::GetArgs() const {
    // The deck signals start with the battle mode, so a deck is addressed within a mode. This one
    // passes the deck to select in the place where the three below pass deckId.
    return CommandArguments::Args(battleModeId, selectedDeck);
}
CommandArgs RemoveCardFromDeckSignal::GetArgs() const {
    // The amount comes last: removing 2 copies puts 2 in the fourth position, after the mode, the
    // deck and the card.
    return CommandArguments::Args(battleModeId, deckId, cardCode, amountForRemove);
}
CommandArgs AddCardInDeckSignal::GetArgs() const {
    // The first four positions match the removal signal, and the card to be replaced is added as a
    // fifth. The field is passed on every call, even when a caller has nothing to replace, so its
    // value must be set deliberately.
    return CommandArguments::Args(battleModeId, deckId, cardCode, amountForAdd, cardCodeForReplace);
}
CommandArgs ReplaceCardsFromDeckSignal::GetArgs() const {
    // Passes cards in the third position, where the two signals above have a single card code, and
    // keeps the amount in the fourth.
    return CommandArguments::Args(battleModeId, deckId, cards, amount);
}
CommandArgs CheckStateBattleLocationsSignal::GetArgs() const { return {}; }
// A battle location is addressed by code, while the battle variant signals below use a battle mode
// id.
CommandArgs UnlockBattleLocationSignal::GetArgs() const { return CommandArguments::Args(code); }
CommandArgs CheckStateBattleVariantsSignal::GetArgs() const { return {}; }
CommandArgs UnlockBattleVariantSignal::GetArgs() const { return CommandArguments::Args(battleModeId); }
// Unlocking a variant and receiving the reward for it are separate signals with the same single
// argument, so one does not imply the other.
CommandArgs ReceiveRewardForUnlockBattleVariantSignal::GetArgs() const { return CommandArguments::Args(battleModeId); }
CommandArgs SelectBattleVariantSignal::GetArgs() const { return CommandArguments::Args(battleModeId); }
// Takes no mode, unlike SelectBattleVariantSignal, so the caller cannot choose which variant
// becomes the default.
CommandArgs SetDefaultBattleVariantSignal::GetArgs() const { return {}; }
CommandArgs OpenBattleRewardChestMetaSignal::GetArgs() const { return {}; }
// The result comes first and the mode second, the reverse of AddExperienceCardMetaSignal.
CommandArgs BattleEndMetaSignal::GetArgs() const { return CommandArguments::Args(battleResult, battleMode); }
// The one notice-like signal in this stretch that carries a value: the isIssueAward field goes
// along with it, while the viewed signals below have no arguments.
CommandArgs ClaimedCompensationChangingGraphicsMetaSignal::GetArgs() const { return CommandArguments::Args(isIssueAward); }
CommandArgs NoticeChangeNameViewedMetaSignal::GetArgs() const { return {}; }
CommandArgs NoticeLeaveFeedbackViewedMetaSignal::GetArgs() const { return {}; }
CommandArgs NoticeTermsOfUseViewedMetaSignal::GetArgs() const { return {}; }
CommandArgs DiscordInvitationViewedMetaSignal::GetArgs() const { return {}; }
CommandArgs DiscordInvitationPrizeReceivedMetaSignal::GetArgs() const { return {}; }
CommandArgs CheckStateTutorialMetaSignal::GetArgs() const { return {}; }
// Lobby and battle tutorials are both completed by code, and the signal type tells which kind is
// meant. The reward signal for a completed tutorial, below, carries no code.
CommandArgs CompleteLobbyTutorialMetaSignal::GetArgs() const { return CommandArguments::Args(code); }
CommandArgs CompleteBattleTutorialMetaSignal::GetArgs() const { return CommandArguments::Args(code); }
CommandArgs ReceiveRewardForCompleteTutorialMetaSignal::GetArgs() const { return {}; }
CommandArgs ReceiveRewardConsolationPrizeMetaSignal::GetArgs() const { return {}; }
CommandArgs AddRewardForBattleTutorialMetaSignal::GetArgs() const { return CommandArguments::Args(battleResult); }
// The time follows the amount, so adding 30 trophies passes 30 first and the time second.
CommandArgs AddTrophyMetaSignal::GetArgs() const { return CommandArguments::Args(amount, time); }
// Four positions in a fixed order: result, mode, trophy reward, time. The time stays last, as in
// AddTrophyMetaSignal, but the trophy figure moves from first to third.
CommandArgs AddRewardForBattleTrophyRoadSignal::GetArgs() const { return CommandArguments::Args(battleResult, battleMode, trophyReward, time); }
CommandArgs IssueRewardForArenaUnlockSignal::GetArgs() const { return CommandArguments::Args(arenaLevel); }
// With arena level 4 and reward index 2, this passes 4, then 2, then the visual id. The endless
// variant below drops the level, so the same index moves up to the first position.
CommandArgs IssueTrophyRoadRewardSignal::GetArgs() const { return CommandArguments::Args(arenaLevel, rewardIndex, rewardVisualId); }
CommandArgs IssueTrophyRoadEndlessRewardSignal::GetArgs() const { return CommandArguments::Args(rewardIndex, rewardVisualId); }
CommandArgs ShowArenaSignal::GetArgs() const { return CommandArguments::Args(arenaLevel); }
// The index comes first, then the count of rewards obtained, then whether there is an endless
// reward. The three values travel together in one signal, so a caller has to set them all, not
// just the index.
CommandArgs ChangeEndlessRewardsIndex::GetArgs() const { return CommandArguments::Args(rewardsIndex, countObtainedRewards, hasEndlessReward); }
CommandArgs MigrateTrophyRoadMetaSignal::GetArgs() const { return CommandArguments::Args(checkTime); }
CommandArgs CheckEmojiCollectionMetaSignal::GetArgs() const { return {}; }
CommandArgs ActivateEmojiMetaSignal::GetArgs() const { return CommandArguments::Args(code); }
// The emoji deck signals have no battle mode, unlike the card deck signals: the deck id is the
// first value. Removal needs only the deck and the slot, since the slot identifies what to remove.
CommandArgs RemoveEmojiAtDeckMetaSignal::GetArgs() const { return CommandArguments::Args(deckId, slotId); }
// Extends the removal order with the emoji code, so deck 1 and slot 3 stay in the first two
// positions for both signals.
CommandArgs SetEmojiToDeckSlotMetaSignal::GetArgs() const { return CommandArguments::Args(deckId, slotId, emojiCode); }
CommandArgs SetEmojiCurrentDeckIdMetaSignal::GetArgs() const { return CommandArguments::Args(currentDeckId); }
CommandArgs SetEmojiPresetMetaSignal::GetArgs() const { return {}; }
// Passes codes with no slot ids, so any link between an emoji and a slot cannot come from a
// separate argument here.
CommandArgs ReplaceEmojiAtDeckMetaSignal::GetArgs() const { return CommandArguments::Args(deckId, codes); }
CommandArgs ShowEmojiMetaSignal::GetArgs() const { return CommandArguments::Args(code); }
CommandArgs UpdateShopStateMetaSignal::GetArgs() const { return CommandArguments::Args(time); }
// The time sits between the product id and the visual id. The first two positions thus match
// UpdateProductStateMetaSignal below, and the visual id is the extra third value.
CommandArgs BuyProductMetaSignal::GetArgs() const { return CommandArguments::Args(productId, time, visualId); }
CommandArgs UpdateProductStateMetaSignal::GetArgs() const { return CommandArguments::Args(productId, time); }
CommandArgs UpdateDailyDealsByRewardMetaSignal::GetArgs() const { return CommandArguments::Args(time); }
// From here on, the quest signals mostly pass a single code. With nothing else in the arguments,
// the kind of event is told by the signal type alone, so firing the wrong type with a valid code
// raises no error here.
CommandArgs QuestCompleteMetaSignal::GetArgs() const { return CommandArguments::Args(code); }
CommandArgs QuestViewedMetaSignal::GetArgs() const { return CommandArguments::Args(code); }
CommandArgs CaptureOpponentsFlagMetaSignal::GetArgs() const { return CommandArguments::Args(code); }
CommandArgs RemoveQuestStateMetaSignal::GetArgs() const { return CommandArguments::Args(code); }
// Has no code, in contrast to RemoveQuestStateMetaSignal above, and so names no single quest.
CommandArgs WipeQuestStatesMetaSignal::GetArgs() const { return {}; }
CommandArgs DefeatAnyUnitsMetaSignal::GetArgs() const { return CommandArguments::Args(code); }
CommandArgs DefeatSquadMetaSignal::GetArgs() const { return CommandArguments::Args(code); }
CommandArgs DefeatUnitsWithCardMetaSignal::GetArgs() const { return CommandArguments::Args(code); }
CommandArgs FlagCaptureMetaSignal::GetArgs() const { return CommandArguments::Args(code); }
CommandArgs MakeCardUpgradeMetaSignal::GetArgs() const { return CommandArguments::Args(code); }
CommandArgs PlayCardWithCardTypeMetaSignal::GetArgs() const { return CommandArguments::Args(code); }
CommandArgs PlayInBattleModeMetaSignal::GetArgs() const { return CommandArguments::Args(code); }
CommandArgs PlaySquadMetaSignal::GetArgs() const { return CommandArguments::Args(code); }
CommandArgs WinBattleWithCardMetaSignal::GetArgs() const { return CommandArguments::Args(code); }
CommandArgs WinBattleWithCardAppliedMetaSignal::GetArgs() const { return CommandArguments::Args(code); }
CommandArgs WinBeforeTimeRunsOutMetaSignal::GetArgs() const { return CommandArguments::Args(code); }
CommandArgs WinByCapturingAllFlagsMetaSignal::GetArgs() const { return CommandArguments::Args(code); }
CommandArgs WinByDefeatingAllEnemySquadsMetaSignal::GetArgs() const { return CommandArguments::Args(code); }
CommandArgs WinByEarningPointsMetaSignal::GetArgs() const { return CommandArguments::Args(code); }
CommandArgs WinInBattleLocationMetaSignal::GetArgs() const { return CommandArguments::Args(code); }
CommandArgs WinInBattleModeMetaSignal::GetArgs() const { return CommandArguments::Args(code); }
CommandArgs WinBattleWithCardDenyAllCardsSignal::GetArgs() const { return {}; }
// The count follows the code, so one signal can report several friends: a count of 3 is passed as
// the second value, with no need to fire three times.
CommandArgs AddFriendsQuestMetaSignal::GetArgs() const { return CommandArguments::Args(code, count); }
CommandArgs WinBattleQuestMetaSignal::GetArgs() const { return CommandArguments::Args(code); }
CommandArgs PlayBattleQuestMetaSignal::GetArgs() const { return CommandArguments::Args(code); }
// Gold and gems spent use the same order, code then count. The currency is not an argument; it is
// given by the choice between this signal and the next.
CommandArgs SpendGoldQuestMetaSignal::GetArgs() const { return CommandArguments::Args(code, count); }
CommandArgs SpendGemsQuestMetaSignal::GetArgs() const { return CommandArguments::Args(code, count); }
CommandArgs OpenChestQuestMetaSignal::GetArgs() const { return CommandArguments::Args(code); }
CommandArgs QuestsGeneratedForNewUserMetaSignal::GetArgs() const { return {}; }
CommandArgs RemoveQuestFromListsMetaSignal::GetArgs() const { return CommandArguments::Args(code); }
// Of the quest planning signals, this one alone passes a second value after the date. Initialising
// and updating, below, pass only the date.
CommandArgs GenerateDailyQuestsMetaSignal::GetArgs() const { return CommandArguments::Args(date, considerTime); }
CommandArgs ProvideAccessToQuestsMetaSignal::GetArgs() const { return {}; }
CommandArgs InitQuestsMetaSignal::GetArgs() const { return CommandArguments::Args(date); }
CommandArgs UpdateActiveQuestsMetaSignal::GetArgs() const { return CommandArguments::Args(date); }
// The rune type comes before the amount: 20 runes of a type pass the type id first and 20 second.
// Spending uses the same order.
CommandArgs AddRunesMetaSignal::GetArgs() const { return CommandArguments::Args(typeId, amount); }
CommandArgs SpendRunesMetaSignal::GetArgs() const { return CommandArguments::Args(typeId, amount); }
CommandArgs ChangeLogViewedSignal::GetArgs() const { return CommandArguments::Args(changeLogVersion); }
CommandArgs GenerateRandomMetaSignal::GetArgs() const { return {}; }
CommandArgs CheckAdsRewardsMetaSignal::GetArgs() const { return CommandArguments::Args(checkTime); }
// The six AddViewAds signals pass only the viewing date, because the place the ad counts towards
// is already fixed by the signal type.
CommandArgs AddViewAdsTokenPoolMetaSignal::GetArgs() const { return CommandArguments::Args(viewingDate); }
CommandArgs AddViewAdsDailyDealsMetaSignal::GetArgs() const { return CommandArguments::Args(viewingDate); }
CommandArgs AddViewAdsDailyQuestsMetaSignal::GetArgs() const { return CommandArguments::Args(viewingDate); }
CommandArgs AddViewAdsShopChestMetaSignal::GetArgs() const { return CommandArguments::Args(viewingDate); }
CommandArgs AddViewAdsAutoBattleMetaSignal::GetArgs() const { return CommandArguments::Args(viewingDate); }
CommandArgs AddViewAdsVictoryChestMetaSignal::GetArgs() const { return CommandArguments::Args(viewingDate); }
// The creation date comes before the reward code, the same date-then-code order as
// WatchAdsMetaSignal below.
CommandArgs CreateNewVictoryChestMetaSignal::GetArgs() const { return CommandArguments::Args(dateOfCreation, rewardCode); }
CommandArgs DestroyVictoryChestMetaSignal::GetArgs() const { return {}; }
CommandArgs ClaimAdsVictoryChestRewardMetaSignal::GetArgs() const { return {}; }
// Unlike the AddViewAds signals, this one adds a code after the viewing date, so a caller has to
// fill in two fields.
CommandArgs WatchAdsMetaSignal::GetArgs() const { return CommandArguments::Args(viewingDate, code); }
// Checking and creating pass the same two values in the same order, a time and an index, so either
// signal supplies a command with the same input. The index is supplied by the caller in the
// signal; it is not drawn while the arguments are built.
CommandArgs CheckDailyLoginRewardsMetaSignal::GetArgs() const { return CommandArguments::Args(checkTime, randomNotFirstIndex); }
CommandArgs CreateNewDailyLoginRewardMetaSignal::GetArgs() const { return CommandArguments::Args(checkTime, randomNotFirstIndex); }
CommandArgs ResetActiveDailyLoginRewardMetaSignal::GetArgs() const { return CommandArguments::Args(restartDate); }
// Issuing and unlocking a reward both pass only its index, so the same index 2 means issue or
// unlock depending on the signal fired.
CommandArgs IssueDailyLoginRewardMetaSignal::GetArgs() const { return CommandArguments::Args(rewardIndex); }
CommandArgs UnlockDailyLoginRewardMetaSignal::GetArgs() const { return CommandArguments::Args(rewardIndex); }
CommandArgs ViewDailyLoginRewardsMetaSignal::GetArgs() const { return CommandArguments::Args(time); }
CommandArgs CheckStateAutoBattleMetaSignal::GetArgs() const { return CommandArguments::Args(time); }
// Activation is tied to one battle by its guid; the two signals below that add auto battles name
// no battle and no number to add.
CommandArgs ActivateAutoBattleMetaSignal::GetArgs() const { return CommandArguments::Args(battleGuid); }
CommandArgs AddAutoBattlesInBattlesMetaSignal::GetArgs() const { return {}; }
CommandArgs AddAutoBattlesByAdsMetaSignal::GetArgs() const { return {}; }
// The battle mode id says which mode the value applies to, and it comes before the value.
CommandArgs SetDynamicsVictoriesMetaSignal::GetArgs() const { return CommandArguments::Args(battleModeId, value); }
// The two cheat signals have the same shape, code then value. The value means experience in this
// one and a grade in the next, so mixing up the types would send a number with the wrong meaning.
CommandArgs CheatSetExperienceCommanderMetaSignal::GetArgs() const { return CommandArguments::Args(code, value); }
CommandArgs CheatSetGradeCommanderMetaSignal::GetArgs() const { return CommandArguments::Args(code, value); }
CommandArgs CheckStateCommandersMetaSignal::GetArgs() const { return {}; }
CommandArgs CheckStateNationsMetaSignal::GetArgs() const { return {}; }
CommandArgs ClearBotDecksSignal::GetArgs() const { return {}; }

}  // namespace Halvrek::Client::SharedMetaModel::Signals
