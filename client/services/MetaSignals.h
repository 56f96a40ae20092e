/*
 * Packages requested changes to the meta model as small value types: a caller builds one, its
 * constructor moves the parameters into public fields, and GetArgs hands them on through the
 * IMetaSignal interface. The type itself says what is requested, so many structs here have
 * identical fields and differ in nothing else. Constructors validate nothing; apart from
 * enum-to-number casts and one float scaling they store what they are given. They also read no
 * clock and draw no random numbers, so times and indices come from the caller. A signal shares no
 * state with another signal.
 */
#pragma once
// The meta signals: a client service's request to change the meta model. Each bound signal carries
// its command's constructor arguments in constructor order (GetArgs); MetaSignalBindings lists
// which command each one runs.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "client/meta/IMetaSignal.h"
#include "meta/model/common/RewardSource.h"
#include "meta/model/resources/RuneType.h"
#include "meta/rules/settings/battle/BattleMode.h"
#include "platform/msgpack/DateTime.h"

namespace Halvrek::Client::SharedMetaModel::Signals {

using Meta::IMetaSignal;
using SharedLogic::MetaModels::CommandArgs;
using BattleMode = SharedLogic::PlayerData::CardsData::BattleMode;
using RewardSource = ::Halvrek::SharedLogic::MetaModels::Commands::RewardSource;
using RuneType = ::Halvrek::SharedLogic::MetaModels::ResourceModel::RuneType;

// Bases that hold the value of their derived signals; never bound, never fired themselves.
struct AddResourceSignal : IMetaSignal {
    // Being explicit, this stops a bare number from turning into a signal unnoticed, and the
    // inherited constructors of the derived types stay explicit too. Zero and negative amounts are
    // stored as given.
    explicit AddResourceSignal(int32_t amount_) : amount(amount_) {}
    // The derived types add no fields and no override, so this one implementation serves them. A
    // derived signal that gained a field would need its own GetArgs, or the new field would never
    // reach the argument list.
    [[nodiscard]] CommandArgs GetArgs() const override;
    int32_t amount{};
};
// Same layout as AddResourceSignal but unrelated to it by inheritance, so neither can stand in for
// the other. The direction lies in the type and not in the sign: SpendGoldSignal(50) stores 50,
// not -50.
struct SpendResourceSignal : IMetaSignal {
    explicit SpendResourceSignal(int32_t amount_) : amount(amount_) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    int32_t amount{};
};
// Common part of the free and premium reward signals. WarPassIssueRepeatableRewardSignal stays
// outside this base because it has no level to carry.
struct WarPassIssueRewardSignal : IMetaSignal {
    // Season first, level second: (3, 10) is level 10 of season 3. Both are int32_t, so a swapped
    // call compiles without complaint.
    WarPassIssueRewardSignal(int32_t seasonId_, int32_t level_) : seasonId(seasonId_), level(level_) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    int32_t seasonId{};
    int32_t level{};
};

// BindResourceModel
struct AddGoldSignal final : IMetaSignal {
    // Does not derive from AddResourceSignal, because that base's GetArgs knows of an amount alone
    // and the reward source would be lost.
    AddGoldSignal(int32_t amount_, RewardSource rewardSource_) : amount(amount_), rewardSource(rewardSource_) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    int32_t amount{};
    // Stays an enum in the field, whereas AddRunesMetaSignal already turns its enum into a number
    // in the constructor.
    RewardSource rewardSource{};
};
// Takes over the base's constructor and GetArgs unchanged and exists to give gold spending a type
// of its own. It has no usable default constructor, since the base has none, so an amount must be
// given.
struct SpendGoldSignal final : SpendResourceSignal {
    using SpendResourceSignal::SpendResourceSignal;
};
// Has the same fields as AddGoldSignal but no base in common with it beyond IMetaSignal, so a
// change to the argument list of one does not carry over to the other.
struct AddGemsSignal final : IMetaSignal {
    AddGemsSignal(int32_t amount_, RewardSource rewardSource_) : amount(amount_), rewardSource(rewardSource_) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    int32_t amount{};
    RewardSource rewardSource{};
};
// SpendGemsSignal(50) and SpendGoldSignal(50) hold equal data. Picking the wrong one compiles, and
// nothing in the stored values would reveal it.
struct SpendGemsSignal final : SpendResourceSignal {
    using SpendResourceSignal::SpendResourceSignal;
};
// Carries no reward source, which is why it can reuse the amount-only base where the gold and gems
// signals cannot.
struct AddTokenDoublersSignal final : AddResourceSignal {
    using AddResourceSignal::AddResourceSignal;
};
struct SpendTokenDoublersSignal final : SpendResourceSignal {
    using SpendResourceSignal::SpendResourceSignal;
};

// BindExperienceModel
struct AddExperienceMetaSignal final : IMetaSignal {
    // Names no target beside the amount. Experience for a card goes through
    // AddExperienceCardMetaSignal, which adds a card code and scales its number; this amount is
    // kept unscaled.
    explicit AddExperienceMetaSignal(int32_t amount_) : amount(amount_) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    int32_t amount{};
};

// BindWarPassModel
struct WarPassAddTokensSignal final : IMetaSignal {
    // The season travels with the amount, so the caller has to know which season it means. The
    // season id comes first, as in the other war pass signals that take one.
    WarPassAddTokensSignal(int32_t seasonId_, int32_t amount_) : seasonId(seasonId_), amount(amount_) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    int32_t seasonId{};
    int32_t amount{};
};
struct CheckSeasonAvailabilityWarPassSignal final : IMetaSignal {
    // The moment is fixed when the signal is built, not when GetArgs runs, so a signal held back
    // for a while still reports the earlier time. Taking the DateTime by value and moving it
    // spares a copy when the caller passes a temporary and the type can be moved.
    explicit CheckSeasonAvailabilityWarPassSignal(Wire::DateTime checkTime_) : checkTime(std::move(checkTime_)) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    Wire::DateTime checkTime{};
};
struct WarPassIssueFreeRewardSignal final : WarPassIssueRewardSignal {
    using WarPassIssueRewardSignal::WarPassIssueRewardSignal;
};
// Free and premium are told apart by type, with no flag in the data. Both need the same season and
// level arguments, in the same order.
struct WarPassIssuePremiumRewardSignal final : WarPassIssueRewardSignal {
    using WarPassIssueRewardSignal::WarPassIssueRewardSignal;
};
// States the result and time of a battle but neither a season nor a token amount, so whatever
// handles the signal must get those from elsewhere. WarPassAddTokensSignal is the one that states
// both outright.
struct AddTokensForBattleWarPassSignal final : IMetaSignal {
    AddTokensForBattleWarPassSignal(int32_t battleResult_, Wire::DateTime addTime_) : battleResult(battleResult_), addTime(std::move(addTime_)) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    int32_t battleResult{};
    Wire::DateTime addTime{};
};
// Passes a time and no amount: how much is recovered cannot be decided by the sender.
struct ProceedTokenPoolRecoveryWarPassSignal final : IMetaSignal {
    explicit ProceedTokenPoolRecoveryWarPassSignal(Wire::DateTime checkTime_) : checkTime(std::move(checkTime_)) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    Wire::DateTime checkTime{};
};
struct WarPassIssueRepeatableRewardSignal final : IMetaSignal {
    // A season without a level, unlike the rewards built on WarPassIssueRewardSignal. The signal
    // therefore cannot say which repetition of the reward is meant.
    explicit WarPassIssueRepeatableRewardSignal(int32_t seasonId_) : seasonId(seasonId_) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    int32_t seasonId{};
};
// Has no fields, hence no constructor of its own; it is built with the implicit default one.
// Season and level are not stated, so the receiving side has to work from its own state.
struct BuyWarPassLevelSignal final : IMetaSignal {
    [[nodiscard]] CommandArgs GetArgs() const override;
};
// Shares its layout with WarPassIssueRepeatableRewardSignal. The season id is the whole request,
// and no proof of purchase or price travels with it.
struct ActivatePremiumPassWarPassSignal final : IMetaSignal {
    explicit ActivatePremiumPassWarPassSignal(int32_t seasonId_) : seasonId(seasonId_) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    int32_t seasonId{};
};
struct RefreshCountTokensForAdsMetaSignal final : IMetaSignal {
    explicit RefreshCountTokensForAdsMetaSignal(Wire::DateTime checkTime_) : checkTime(std::move(checkTime_)) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    Wire::DateTime checkTime{};
};

// BindCommandersModel
// Carries the experience its command needs (nothing in the client fires it).
struct AddExperienceCommanderMetaSignal final : IMetaSignal {
    explicit AddExperienceCommanderMetaSignal(int32_t experience_) : experience(experience_) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    int32_t experience{};
};

// BindCardsModel
struct CheckStateCardsSignal final : IMetaSignal {
    // There are no fields to report here, so nothing the caller knows can influence the check
    // through this signal. The same holds for the other signals without fields further down.
    [[nodiscard]] CommandArgs GetArgs() const override;
};
struct AddCopiesCardSignal final : IMetaSignal {
    // The string is taken by value and then moved into the field. A caller's named string is
    // copied once and stays intact, while a temporary or a string passed with std::move is handed
    // over without copying its text.
    AddCopiesCardSignal(std::string code_, int32_t amount_) : code(std::move(code_)), amount(amount_) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    std::string code{};
    int32_t amount{};
};
// Carries neither the price nor the grade to reach, so the sender cannot choose them; the card
// code is all it provides.
struct BuyGradeCardSignal final : IMetaSignal {
    explicit BuyGradeCardSignal(std::string code_) : code(std::move(code_)) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    std::string code{};
};
struct SetViewedCardSignal final : IMetaSignal {
    explicit SetViewedCardSignal(std::string code_) : code(std::move(code_)) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    std::string code{};
};
// Same data as SetViewedCardSignal but a separate mark on the card, so the two can be requested
// independently of each other.
struct SetRecentlyReceivedCardSignal final : IMetaSignal {
    explicit SetRecentlyReceivedCardSignal(std::string code_) : code(std::move(code_)) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    std::string code{};
};
// The command reads the experience in millionths.
struct AddExperienceCardMetaSignal final : IMetaSignal {
    // Factor between the caller's float and the whole number kept in value: 1.5f becomes 1500000.
    // The command has to scale by the same factor, so changing it here alone would change how much
    // experience is granted.
    static constexpr float Accuracy = 1'000'000.0f;
    // The cast cuts the fraction off toward zero: 0.0000019f times the factor is about 1.9 and is
    // stored as 1. The product must fit in int32_t, so value_ has to stay within about 2147.48
    // either way; beyond that, or for NaN, the cast is undefined. A float is exact for whole
    // numbers up to 16777216, so from about 16.8 experience upward not every millionth can be told
    // apart.
    AddExperienceCardMetaSignal(std::string code_, float value_, int32_t battleMode_, int32_t battleResult_)
        : code(std::move(code_)), value(static_cast<int32_t>(value_ * Accuracy)), battleMode(battleMode_),
          battleResult(battleResult_) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    std::string code;
    // Already scaled, unlike the constructor argument of nearly the same name: 2.5 experience is
    // held as 2500000. Divide by Accuracy when the plain figure is needed.
    int32_t value{};
    // Mode comes before result here, while BattleEndMetaSignal and
    // AddRewardForBattleTrophyRoadSignal take the result first. All are plain int32_t, so copying
    // an argument list from one of those to this one swaps them silently.
    int32_t battleMode{};
    int32_t battleResult{};
};
struct BuyGradePerkCardMetaSignal final : IMetaSignal {
    // The slot index is kept as given, without a range check; a negative or too large one travels
    // on to GetArgs.
    BuyGradePerkCardMetaSignal(std::string code_, int32_t slotIndex_) : code(std::move(code_)), slotIndex(slotIndex_) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    std::string code{};
    int32_t slotIndex{};
};

// BindDecksModel
struct CheckStateDecksSignal final : IMetaSignal {
    [[nodiscard]] CommandArgs GetArgs() const override;
};
struct SelectDeckSignal final : IMetaSignal {
    // Taking the enum instead of a number protects the argument order: an int32_t does not convert
    // to BattleMode, so swapping mode and deck fails to compile. The field keeps the enum's
    // numeric value, so renumbering BattleMode changes what is passed on.
    SelectDeckSignal(BattleMode battleMode, int32_t selectedDeck_) : battleModeId(static_cast<int32_t>(battleMode)), selectedDeck(selectedDeck_) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    int32_t battleModeId{};
    int32_t selectedDeck{};
};
struct RemoveCardFromDeckSignal final : IMetaSignal {
    // The string between the two numbers keeps deck id and amount from being swapped by accident.
    // The amount is not compared with what the deck holds, because the signal has no access to the
    // deck.
    RemoveCardFromDeckSignal(BattleMode battleMode, int32_t deckId_, std::string cardCode_, int32_t amountForRemove_) : battleModeId(static_cast<int32_t>(battleMode)), deckId(deckId_), cardCode(std::move(cardCode_)), amountForRemove(amountForRemove_) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    int32_t battleModeId{};
    int32_t deckId{};
    std::string cardCode{};
    int32_t amountForRemove{};
};
struct AddCardInDeckSignal final : IMetaSignal {
    // Two card codes are passed: first the card to add, then, after the amount, the card it
    // replaces. Swapping the two strings compiles. The last one has no default, so a caller must
    // write it out even when it is empty.
    AddCardInDeckSignal(BattleMode battleMode, int32_t deckId_, std::string cardCode_, int32_t amountForAdd_, std::string cardCodeForReplace_) : battleModeId(static_cast<int32_t>(battleMode)), deckId(deckId_), cardCode(std::move(cardCode_)), amountForAdd(amountForAdd_), cardCodeForReplace(std::move(cardCodeForReplace_)) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    int32_t battleModeId{};
    int32_t deckId{};
    std::string cardCode{};
    int32_t amountForAdd{};
    std::string cardCodeForReplace{};
};
struct ReplaceCardsFromDeckSignal final : IMetaSignal {
    // Both lists are moved in whole, and their lengths are not compared here. A caller has to
    // build them together, since a mismatch passes through the constructor unnoticed.
    ReplaceCardsFromDeckSignal(BattleMode battleMode, int32_t deckId_, std::vector<std::string> cards_, std::vector<int32_t> amount_) : battleModeId(static_cast<int32_t>(battleMode)), deckId(deckId_), cards(std::move(cards_)), amount(std::move(amount_)) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    int32_t battleModeId{};
    int32_t deckId{};
    std::vector<std::string> cards{};
    // A list, although the field of this name is a single number in the other signals.
    std::vector<int32_t> amount{};
};

// BindBattleModel
struct CheckStateBattleLocationsSignal final : IMetaSignal {
    [[nodiscard]] CommandArgs GetArgs() const override;
};
struct UnlockBattleLocationSignal final : IMetaSignal {
    explicit UnlockBattleLocationSignal(std::string code_) : code(std::move(code_)) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    std::string code{};
};
struct CheckStateBattleVariantsSignal final : IMetaSignal {
    [[nodiscard]] CommandArgs GetArgs() const override;
};
struct UnlockBattleVariantSignal final : IMetaSignal {
    // Takes the mode as a plain number, unlike the deck signals, which accept the BattleMode enum
    // and cast it themselves. The compiler therefore cannot catch some other integer passed by
    // mistake.
    explicit UnlockBattleVariantSignal(int32_t battleModeId_) : battleModeId(battleModeId_) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    int32_t battleModeId{};
};
// A type apart from UnlockBattleVariantSignal with the same id as its data, so the reward can be
// requested at a different moment than the unlock.
struct ReceiveRewardForUnlockBattleVariantSignal final : IMetaSignal {
    explicit ReceiveRewardForUnlockBattleVariantSignal(int32_t battleModeId_) : battleModeId(battleModeId_) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    int32_t battleModeId{};
};
struct SelectBattleVariantSignal final : IMetaSignal {
    explicit SelectBattleVariantSignal(int32_t battleModeId_) : battleModeId(battleModeId_) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    int32_t battleModeId{};
};
// Carries no id: which variant counts as the default is left to the receiving side, while
// SelectBattleVariantSignal names its choice.
struct SetDefaultBattleVariantSignal final : IMetaSignal {
    [[nodiscard]] CommandArgs GetArgs() const override;
};
// Does not say which chest to open, and carries no battle result or mode either.
struct OpenBattleRewardChestMetaSignal final : IMetaSignal {
    [[nodiscard]] CommandArgs GetArgs() const override;
};

// BindGameStatisticsModel
struct BattleEndMetaSignal final : IMetaSignal {
    // Result first, mode second: (1, 2) stores battleResult 1 and battleMode 2.
    BattleEndMetaSignal(int32_t battleResult_, int32_t battleMode_) : battleResult(battleResult_), battleMode(battleMode_) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    int32_t battleResult{};
    int32_t battleMode{};
};
struct ClaimedCompensationChangingGraphicsMetaSignal final : IMetaSignal {
    // Numbers convert to bool without complaint, so any nonzero argument is stored as true.
    explicit ClaimedCompensationChangingGraphicsMetaSignal(bool isIssueAward_) : isIssueAward(isIssueAward_) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    bool isIssueAward{};
};
// Records no version or time of what was viewed, in contrast to ChangeLogViewedSignal, which names
// the version. Repeated signals of this kind cannot be told apart by their data.
struct NoticeChangeNameViewedMetaSignal final : IMetaSignal {
    [[nodiscard]] CommandArgs GetArgs() const override;
};
struct NoticeLeaveFeedbackViewedMetaSignal final : IMetaSignal {
    [[nodiscard]] CommandArgs GetArgs() const override;
};
struct NoticeTermsOfUseViewedMetaSignal final : IMetaSignal {
    [[nodiscard]] CommandArgs GetArgs() const override;
};
struct DiscordInvitationViewedMetaSignal final : IMetaSignal {
    [[nodiscard]] CommandArgs GetArgs() const override;
};
// Separate from DiscordInvitationViewedMetaSignal, so that seeing the invitation and receiving the
// prize are two distinct requests.
struct DiscordInvitationPrizeReceivedMetaSignal final : IMetaSignal {
    [[nodiscard]] CommandArgs GetArgs() const override;
};

// BindTutorialModel
struct CheckStateTutorialMetaSignal final : IMetaSignal {
    [[nodiscard]] CommandArgs GetArgs() const override;
};
struct CompleteLobbyTutorialMetaSignal final : IMetaSignal {
    explicit CompleteLobbyTutorialMetaSignal(std::string code_) : code(std::move(code_)) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    std::string code{};
};
// Holds the same single code as the lobby variant. The code does not show which kind of tutorial
// it belongs to; that is expressed by the type alone.
struct CompleteBattleTutorialMetaSignal final : IMetaSignal {
    explicit CompleteBattleTutorialMetaSignal(std::string code_) : code(std::move(code_)) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    std::string code{};
};
// No tutorial code is given, so the reward cannot be tied to one particular tutorial through this
// signal.
struct ReceiveRewardForCompleteTutorialMetaSignal final : IMetaSignal {
    [[nodiscard]] CommandArgs GetArgs() const override;
};
struct ReceiveRewardConsolationPrizeMetaSignal final : IMetaSignal {
    [[nodiscard]] CommandArgs GetArgs() const override;
};
struct AddRewardForBattleTutorialMetaSignal final : IMetaSignal {
    // The result is an unchecked number, and neither the reward nor a tutorial code goes with it.
    explicit AddRewardForBattleTutorialMetaSignal(int32_t battleResult_) : battleResult(battleResult_) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    int32_t battleResult{};
};

// BindTrophyRoadModel
struct AddTrophyMetaSignal final : IMetaSignal {
    // The amount is signed and not checked, so a negative number is stored as it stands.
    AddTrophyMetaSignal(int32_t amount_, Wire::DateTime time_) : amount(amount_), time(std::move(time_)) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    int32_t amount{};
    Wire::DateTime time{};
};
struct AddRewardForBattleTrophyRoadSignal final : IMetaSignal {
    // Three numbers in a row make the order easy to get wrong: (1, 2, 30, now) means battleResult
    // 1, battleMode 2 and trophyReward 30. The trophies are worked out before the signal is built
    // and passed as a finished figure.
    AddRewardForBattleTrophyRoadSignal(int32_t battleResult_, int32_t battleMode_, int32_t trophyReward_, Wire::DateTime time_) : battleResult(battleResult_), battleMode(battleMode_), trophyReward(trophyReward_), time(std::move(time_)) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    int32_t battleResult{};
    int32_t battleMode{};
    int32_t trophyReward{};
    Wire::DateTime time{};
};
struct IssueRewardForArenaUnlockSignal final : IMetaSignal {
    explicit IssueRewardForArenaUnlockSignal(int32_t arenaLevel_) : arenaLevel(arenaLevel_) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    int32_t arenaLevel{};
};
struct IssueTrophyRoadRewardSignal final : IMetaSignal {
    // For example, (4, 0, 7) asks for the reward at index 0 of arena level 4, with visual id 7.
    // None of the three is checked against the others.
    IssueTrophyRoadRewardSignal(int32_t arenaLevel_, int32_t rewardIndex_, int32_t rewardVisualId_) : arenaLevel(arenaLevel_), rewardIndex(rewardIndex_), rewardVisualId(rewardVisualId_) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    int32_t arenaLevel{};
    int32_t rewardIndex{};
    int32_t rewardVisualId{};
};
// Has no arena level: an endless reward is addressed by its index alone. The arguments start with
// the index, so a call taken over from IssueTrophyRoadRewardSignal must drop its first one.
struct IssueTrophyRoadEndlessRewardSignal final : IMetaSignal {
    IssueTrophyRoadEndlessRewardSignal(int32_t rewardIndex_, int32_t rewardVisualId_) : rewardIndex(rewardIndex_), rewardVisualId(rewardVisualId_) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    int32_t rewardIndex{};
    int32_t rewardVisualId{};
};
// Same layout as IssueRewardForArenaUnlockSignal, so the same level can be used for both, but
// showing the arena and issuing its reward are separate requests.
struct ShowArenaSignal final : IMetaSignal {
    explicit ShowArenaSignal(int32_t arenaLevel_) : arenaLevel(arenaLevel_) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    int32_t arenaLevel{};
};
// Lacks the Signal ending that the other types here share, yet it derives from IMetaSignal just
// like them. A search by that ending misses it.
struct ChangeEndlessRewardsIndex final : IMetaSignal {
    // Index, count and flag go together in one request, so the three can be changed at once
    // instead of through separate signals.
    ChangeEndlessRewardsIndex(int32_t rewardsIndex_, int32_t countObtainedRewards_, bool hasEndlessReward_) : rewardsIndex(rewardsIndex_), countObtainedRewards(countObtainedRewards_), hasEndlessReward(hasEndlessReward_) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    int32_t rewardsIndex{};
    int32_t countObtainedRewards{};
    bool hasEndlessReward{};
};
struct MigrateTrophyRoadMetaSignal final : IMetaSignal {
    explicit MigrateTrophyRoadMetaSignal(Wire::DateTime checkTime_) : checkTime(std::move(checkTime_)) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    Wire::DateTime checkTime{};
};

// BindEmojiModel
struct CheckEmojiCollectionMetaSignal final : IMetaSignal {
    [[nodiscard]] CommandArgs GetArgs() const override;
};
struct ActivateEmojiMetaSignal final : IMetaSignal {
    explicit ActivateEmojiMetaSignal(std::string code_) : code(std::move(code_)) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    std::string code{};
};
struct RemoveEmojiAtDeckMetaSignal final : IMetaSignal {
    // Deck first, then slot, the same order that SetEmojiToDeckSlotMetaSignal uses. Removing needs
    // no emoji code because the slot identifies the entry.
    RemoveEmojiAtDeckMetaSignal(int32_t deckId_, int32_t slotId_) : deckId(deckId_), slotId(slotId_) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    int32_t deckId{};
    int32_t slotId{};
};
struct SetEmojiToDeckSlotMetaSignal final : IMetaSignal {
    // Extends the deck and slot pair with the code to place there. Ids and code are not checked,
    // and an empty code is stored like any other.
    SetEmojiToDeckSlotMetaSignal(int32_t deckId_, int32_t slotId_, std::string emojiCode_) : deckId(deckId_), slotId(slotId_), emojiCode(std::move(emojiCode_)) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    int32_t deckId{};
    int32_t slotId{};
    std::string emojiCode{};
};
// The signals that edit an emoji deck name their deck themselves, so what they carry does not
// depend on the id set here.
struct SetEmojiCurrentDeckIdMetaSignal final : IMetaSignal {
    explicit SetEmojiCurrentDeckIdMetaSignal(int32_t currentDeckId_) : currentDeckId(currentDeckId_) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    int32_t currentDeckId{};
};
// Names neither a preset nor a deck, so the sender has no say in which one is used.
struct SetEmojiPresetMetaSignal final : IMetaSignal {
    [[nodiscard]] CommandArgs GetArgs() const override;
};
struct ReplaceEmojiAtDeckMetaSignal final : IMetaSignal {
    ReplaceEmojiAtDeckMetaSignal(int32_t deckId_, std::vector<std::string> codes_) : deckId(deckId_), codes(std::move(codes_)) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    int32_t deckId{};
    // No slot ids come with the list, so the position within the vector is the only placement
    // information. Callers must keep the order, and a shorter or empty list is not rejected here.
    std::vector<std::string> codes{};
};
struct ShowEmojiMetaSignal final : IMetaSignal {
    explicit ShowEmojiMetaSignal(std::string code_) : code(std::move(code_)) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    std::string code{};
};

// BindShopModel
struct UpdateShopStateMetaSignal final : IMetaSignal {
    // Covers the shop as a whole: a time but no product id, unlike UpdateProductStateMetaSignal.
    explicit UpdateShopStateMetaSignal(Wire::DateTime time_) : time(std::move(time_)) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    Wire::DateTime time{};
};
struct BuyProductMetaSignal final : IMetaSignal {
    // The visual id follows the time, and the price is not part of the request. The time is that
    // of the caller, taken before the signal is built.
    BuyProductMetaSignal(std::string productId_, Wire::DateTime time_, int32_t visualId_) : productId(std::move(productId_)), time(std::move(time_)), visualId(visualId_) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    std::string productId{};
    Wire::DateTime time{};
    int32_t visualId{};
};
struct UpdateProductStateMetaSignal final : IMetaSignal {
    UpdateProductStateMetaSignal(std::string productId_, Wire::DateTime time_) : productId(std::move(productId_)), time(std::move(time_)) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    std::string productId{};
    Wire::DateTime time{};
};
struct UpdateDailyDealsByRewardMetaSignal final : IMetaSignal {
    explicit UpdateDailyDealsByRewardMetaSignal(Wire::DateTime time_) : time(std::move(time_)) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    Wire::DateTime time{};
};

// BindQuestModel
struct QuestCompleteMetaSignal final : IMetaSignal {
    // Many of the quest signals below share this single-code layout, so what happened is expressed
    // purely by the type. Passing a code to the wrong one compiles and looks the same in the data.
    explicit QuestCompleteMetaSignal(std::string code_) : code(std::move(code_)) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    std::string code{};
};
struct QuestViewedMetaSignal final : IMetaSignal {
    explicit QuestViewedMetaSignal(std::string code_) : code(std::move(code_)) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    std::string code{};
};
// Not to be confused with FlagCaptureMetaSignal further down, which has the same field but is a
// distinct type.
struct CaptureOpponentsFlagMetaSignal final : IMetaSignal {
    explicit CaptureOpponentsFlagMetaSignal(std::string code_) : code(std::move(code_)) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    std::string code{};
};
struct RemoveQuestStateMetaSignal final : IMetaSignal {
    explicit RemoveQuestStateMetaSignal(std::string code_) : code(std::move(code_)) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    std::string code{};
};
// Takes no code, so it cannot be limited to one quest; RemoveQuestStateMetaSignal is the request
// for a single one.
struct WipeQuestStatesMetaSignal final : IMetaSignal {
    [[nodiscard]] CommandArgs GetArgs() const override;
};
struct DefeatAnyUnitsMetaSignal final : IMetaSignal {
    explicit DefeatAnyUnitsMetaSignal(std::string code_) : code(std::move(code_)) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    std::string code{};
};
struct DefeatSquadMetaSignal final : IMetaSignal {
    explicit DefeatSquadMetaSignal(std::string code_) : code(std::move(code_)) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    std::string code{};
};
// The one string is all that is passed: how many units were defeated cannot be expressed, in
// contrast to the quest signals that also carry a count.
struct DefeatUnitsWithCardMetaSignal final : IMetaSignal {
    explicit DefeatUnitsWithCardMetaSignal(std::string code_) : code(std::move(code_)) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    std::string code{};
};
struct FlagCaptureMetaSignal final : IMetaSignal {
    explicit FlagCaptureMetaSignal(std::string code_) : code(std::move(code_)) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    std::string code{};
};
struct MakeCardUpgradeMetaSignal final : IMetaSignal {
    explicit MakeCardUpgradeMetaSignal(std::string code_) : code(std::move(code_)) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    std::string code{};
};
struct PlayCardWithCardTypeMetaSignal final : IMetaSignal {
    explicit PlayCardWithCardTypeMetaSignal(std::string code_) : code(std::move(code_)) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    std::string code{};
};
struct PlayInBattleModeMetaSignal final : IMetaSignal {
    explicit PlayInBattleModeMetaSignal(std::string code_) : code(std::move(code_)) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    std::string code{};
};
struct PlaySquadMetaSignal final : IMetaSignal {
    explicit PlaySquadMetaSignal(std::string code_) : code(std::move(code_)) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    std::string code{};
};
struct WinBattleWithCardMetaSignal final : IMetaSignal {
    explicit WinBattleWithCardMetaSignal(std::string code_) : code(std::move(code_)) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    std::string code{};
};
// Differs from WinBattleWithCardMetaSignal by one word in the name and by nothing in the data, so
// take care which one a call site uses.
struct WinBattleWithCardAppliedMetaSignal final : IMetaSignal {
    explicit WinBattleWithCardAppliedMetaSignal(std::string code_) : code(std::move(code_)) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    std::string code{};
};
struct WinBeforeTimeRunsOutMetaSignal final : IMetaSignal {
    explicit WinBeforeTimeRunsOutMetaSignal(std::string code_) : code(std::move(code_)) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    std::string code{};
};
struct WinByCapturingAllFlagsMetaSignal final : IMetaSignal {
    explicit WinByCapturingAllFlagsMetaSignal(std::string code_) : code(std::move(code_)) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    std::string code{};
};
struct WinByDefeatingAllEnemySquadsMetaSignal final : IMetaSignal {
    explicit WinByDefeatingAllEnemySquadsMetaSignal(std::string code_) : code(std::move(code_)) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    std::string code{};
};
struct WinByEarningPointsMetaSignal final : IMetaSignal {
    explicit WinByEarningPointsMetaSignal(std::string code_) : code(std::move(code_)) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    std::string code{};
};
struct WinInBattleLocationMetaSignal final : IMetaSignal {
    explicit WinInBattleLocationMetaSignal(std::string code_) : code(std::move(code_)) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    std::string code{};
};
struct WinInBattleModeMetaSignal final : IMetaSignal {
    explicit WinInBattleModeMetaSignal(std::string code_) : code(std::move(code_)) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    std::string code{};
};
// The one win signal in this group without a code, so it cannot point at a particular quest or
// card.
struct WinBattleWithCardDenyAllCardsSignal final : IMetaSignal {
    [[nodiscard]] CommandArgs GetArgs() const override;
};
struct AddFriendsQuestMetaSignal final : IMetaSignal {
    // The count lets several friends be reported at once: (code, 3) takes the place of three
    // signals. Zero and negative counts are not filtered out.
    AddFriendsQuestMetaSignal(std::string code_, int32_t count_) : code(std::move(code_)), count(count_) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    std::string code{};
    int32_t count{};
};
struct WinBattleQuestMetaSignal final : IMetaSignal {
    explicit WinBattleQuestMetaSignal(std::string code_) : code(std::move(code_)) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    std::string code{};
};
struct PlayBattleQuestMetaSignal final : IMetaSignal {
    explicit PlayBattleQuestMetaSignal(std::string code_) : code(std::move(code_)) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    std::string code{};
};
// Pairs a code with a count, while SpendGoldSignal holds an amount alone. The two belong to
// different groups and cannot be exchanged for each other.
struct SpendGoldQuestMetaSignal final : IMetaSignal {
    SpendGoldQuestMetaSignal(std::string code_, int32_t count_) : code(std::move(code_)), count(count_) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    std::string code{};
    int32_t count{};
};
// Same data as SpendGoldQuestMetaSignal, so the currency shows in the type and not in the fields.
struct SpendGemsQuestMetaSignal final : IMetaSignal {
    SpendGemsQuestMetaSignal(std::string code_, int32_t count_) : code(std::move(code_)), count(count_) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    std::string code{};
    int32_t count{};
};
// Has no count, so opening several chests takes one signal for each of them.
struct OpenChestQuestMetaSignal final : IMetaSignal {
    explicit OpenChestQuestMetaSignal(std::string code_) : code(std::move(code_)) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    std::string code{};
};

// BindQuestPlannerModel
struct QuestsGeneratedForNewUserMetaSignal final : IMetaSignal {
    [[nodiscard]] CommandArgs GetArgs() const override;
};
// Carries the same code as RemoveQuestStateMetaSignal but is grouped with the planner, so clearing
// a quest's state and taking it off the lists are two separate requests.
struct RemoveQuestFromListsMetaSignal final : IMetaSignal {
    explicit RemoveQuestFromListsMetaSignal(std::string code_) : code(std::move(code_)) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    std::string code{};
};
struct GenerateDailyQuestsMetaSignal final : IMetaSignal {
    // The date is always required, even with considerTime set to false; the flag is passed beside
    // it and does not alter the stored date.
    GenerateDailyQuestsMetaSignal(Wire::DateTime date_, bool considerTime_) : date(std::move(date_)), considerTime(considerTime_) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    Wire::DateTime date{};
    bool considerTime{};
};
struct ProvideAccessToQuestsMetaSignal final : IMetaSignal {
    [[nodiscard]] CommandArgs GetArgs() const override;
};
struct InitQuestsMetaSignal final : IMetaSignal {
    explicit InitQuestsMetaSignal(Wire::DateTime date_) : date(std::move(date_)) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    Wire::DateTime date{};
};
// Holds the same date as InitQuestsMetaSignal; first-time setup and later updates are told apart
// by the type.
struct UpdateActiveQuestsMetaSignal final : IMetaSignal {
    explicit UpdateActiveQuestsMetaSignal(Wire::DateTime date_) : date(std::move(date_)) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    Wire::DateTime date{};
};

// BindRunesModel
struct AddRunesMetaSignal final : IMetaSignal {
    // The RuneType parameter keeps type and amount from being swapped, because a number does not
    // convert to the enum. Afterwards only its numeric value is kept, so RuneType's numbers must
    // stay in step with what the command expects.
    AddRunesMetaSignal(RuneType type, int32_t amount_) : typeId(static_cast<int32_t>(type)), amount(amount_) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    int32_t typeId{};
    int32_t amount{};
};
// Stores the amount without changing its sign, as SpendResourceSignal does. It cannot use that
// base because the rune type has to travel along.
struct SpendRunesMetaSignal final : IMetaSignal {
    SpendRunesMetaSignal(RuneType type, int32_t amount_) : typeId(static_cast<int32_t>(type)), amount(amount_) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    int32_t typeId{};
    int32_t amount{};
};

// BindCommonSignals
struct ChangeLogViewedSignal final : IMetaSignal {
    // The version is kept as text, without parsing or normalising, so 1.2 and 1.2.0 are different
    // values.
    explicit ChangeLogViewedSignal(std::string changeLogVersion_) : changeLogVersion(std::move(changeLogVersion_)) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    std::string changeLogVersion{};
};
// Offers no seed and no range, and the signal has no field in which a result could come back.
struct GenerateRandomMetaSignal final : IMetaSignal {
    [[nodiscard]] CommandArgs GetArgs() const override;
};

// BindAdsSignals
struct CheckAdsRewardsMetaSignal final : IMetaSignal {
    explicit CheckAdsRewardsMetaSignal(Wire::DateTime checkTime_) : checkTime(std::move(checkTime_)) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    Wire::DateTime checkTime{};
};
// Ad views have one type for each place they count toward, all holding just the viewing date. A
// new place in this scheme needs a new type, whereas WatchAdsMetaSignal also takes a code.
struct AddViewAdsTokenPoolMetaSignal final : IMetaSignal {
    explicit AddViewAdsTokenPoolMetaSignal(Wire::DateTime viewingDate_) : viewingDate(std::move(viewingDate_)) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    Wire::DateTime viewingDate{};
};
struct AddViewAdsDailyDealsMetaSignal final : IMetaSignal {
    explicit AddViewAdsDailyDealsMetaSignal(Wire::DateTime viewingDate_) : viewingDate(std::move(viewingDate_)) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    Wire::DateTime viewingDate{};
};
struct AddViewAdsDailyQuestsMetaSignal final : IMetaSignal {
    explicit AddViewAdsDailyQuestsMetaSignal(Wire::DateTime viewingDate_) : viewingDate(std::move(viewingDate_)) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    Wire::DateTime viewingDate{};
};
struct AddViewAdsShopChestMetaSignal final : IMetaSignal {
    explicit AddViewAdsShopChestMetaSignal(Wire::DateTime viewingDate_) : viewingDate(std::move(viewingDate_)) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    Wire::DateTime viewingDate{};
};
struct AddViewAdsAutoBattleMetaSignal final : IMetaSignal {
    explicit AddViewAdsAutoBattleMetaSignal(Wire::DateTime viewingDate_) : viewingDate(std::move(viewingDate_)) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    Wire::DateTime viewingDate{};
};
struct AddViewAdsVictoryChestMetaSignal final : IMetaSignal {
    explicit AddViewAdsVictoryChestMetaSignal(Wire::DateTime viewingDate_) : viewingDate(std::move(viewingDate_)) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    Wire::DateTime viewingDate{};
};
struct CreateNewVictoryChestMetaSignal final : IMetaSignal {
    // Date first, reward code second. The reward is settled by the caller when the chest is
    // created, since its code is part of this request.
    CreateNewVictoryChestMetaSignal(Wire::DateTime dateOfCreation_, std::string rewardCode_) : dateOfCreation(std::move(dateOfCreation_)), rewardCode(std::move(rewardCode_)) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    Wire::DateTime dateOfCreation{};
    std::string rewardCode{};
};
// Gives no chest id or date, so it can only refer to whatever chest the receiving side currently
// holds. ClaimAdsVictoryChestRewardMetaSignal is equally unspecific.
struct DestroyVictoryChestMetaSignal final : IMetaSignal {
    [[nodiscard]] CommandArgs GetArgs() const override;
};
struct ClaimAdsVictoryChestRewardMetaSignal final : IMetaSignal {
    [[nodiscard]] CommandArgs GetArgs() const override;
};
struct WatchAdsMetaSignal final : IMetaSignal {
    // The date comes before the code, as in CreateNewVictoryChestMetaSignal. Two views with the
    // same code are told apart by the date alone.
    WatchAdsMetaSignal(Wire::DateTime viewingDate_, std::string code_) : viewingDate(std::move(viewingDate_)), code(std::move(code_)) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    Wire::DateTime viewingDate{};
    std::string code{};
};

// BindDailyLoginRewardSignals
struct CheckDailyLoginRewardsMetaSignal final : IMetaSignal {
    // The index is picked before the signal is built and travels as a fixed number, so reading the
    // arguments again gives the same choice. Its range is not checked here.
    CheckDailyLoginRewardsMetaSignal(Wire::DateTime checkTime_, int32_t randomNotFirstIndex_) : checkTime(std::move(checkTime_)), randomNotFirstIndex(randomNotFirstIndex_) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    Wire::DateTime checkTime{};
    int32_t randomNotFirstIndex{};
};
// Takes the same two values as CheckDailyLoginRewardsMetaSignal, so the caller must supply an
// index here as well.
struct CreateNewDailyLoginRewardMetaSignal final : IMetaSignal {
    CreateNewDailyLoginRewardMetaSignal(Wire::DateTime checkTime_, int32_t randomNotFirstIndex_) : checkTime(std::move(checkTime_)), randomNotFirstIndex(randomNotFirstIndex_) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    Wire::DateTime checkTime{};
    int32_t randomNotFirstIndex{};
};
struct ResetActiveDailyLoginRewardMetaSignal final : IMetaSignal {
    // The restart date is passed in and not read from a clock, so it may lie in the past or the
    // future; the constructor accepts either.
    explicit ResetActiveDailyLoginRewardMetaSignal(Wire::DateTime restartDate_) : restartDate(std::move(restartDate_)) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    Wire::DateTime restartDate{};
};
struct IssueDailyLoginRewardMetaSignal final : IMetaSignal {
    explicit IssueDailyLoginRewardMetaSignal(int32_t rewardIndex_) : rewardIndex(rewardIndex_) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    int32_t rewardIndex{};
};
// Unlocking and issuing a daily reward use the same index but different types. Neither type checks
// that the other was fired first.
struct UnlockDailyLoginRewardMetaSignal final : IMetaSignal {
    explicit UnlockDailyLoginRewardMetaSignal(int32_t rewardIndex_) : rewardIndex(rewardIndex_) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    int32_t rewardIndex{};
};
struct ViewDailyLoginRewardsMetaSignal final : IMetaSignal {
    explicit ViewDailyLoginRewardsMetaSignal(Wire::DateTime time_) : time(std::move(time_)) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    Wire::DateTime time{};
};

// BindAutoBattleSignals
struct CheckStateAutoBattleMetaSignal final : IMetaSignal {
    explicit CheckStateAutoBattleMetaSignal(Wire::DateTime time_) : time(std::move(time_)) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    Wire::DateTime time{};
};
struct ActivateAutoBattleMetaSignal final : IMetaSignal {
    // The identifier is kept as plain text: its format is not checked, and an empty string is
    // accepted.
    explicit ActivateAutoBattleMetaSignal(std::string battleGuid_) : battleGuid(std::move(battleGuid_)) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    std::string battleGuid{};
};
// States no number of battles, so the sender cannot choose how many are added.
// AddAutoBattlesByAdsMetaSignal leaves the number out too and differs in type alone.
struct AddAutoBattlesInBattlesMetaSignal final : IMetaSignal {
    [[nodiscard]] CommandArgs GetArgs() const override;
};
struct AddAutoBattlesByAdsMetaSignal final : IMetaSignal {
    [[nodiscard]] CommandArgs GetArgs() const override;
};

// Meta signals without a binding: no installer declares them, so the hub refuses them.
struct SetDynamicsVictoriesMetaSignal final : IMetaSignal {
    // Mode id first, value second: (2, 5) stores battleModeId 2 and value 5, and swapping them
    // compiles.
    SetDynamicsVictoriesMetaSignal(int32_t battleModeId_, int32_t value_) : battleModeId(battleModeId_), value(value_) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    int32_t battleModeId{};
    int32_t value{};
};
struct CheatSetExperienceCommanderMetaSignal final : IMetaSignal {
    // Unlike AddExperienceCommanderMetaSignal, this names a code next to the number. The value is
    // a whole number and is not scaled, in contrast to the card experience signal.
    CheatSetExperienceCommanderMetaSignal(std::string code_, int32_t value_) : code(std::move(code_)), value(value_) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    std::string code;
    int32_t value{};
};
// Has the same fields as CheatSetExperienceCommanderMetaSignal, so whether value is a grade or an
// amount of experience is known from the type alone.
struct CheatSetGradeCommanderMetaSignal final : IMetaSignal {
    CheatSetGradeCommanderMetaSignal(std::string code_, int32_t value_) : code(std::move(code_)), value(value_) {}
    [[nodiscard]] CommandArgs GetArgs() const override;
    std::string code;
    int32_t value{};
};
struct CheckStateCommandersMetaSignal final : IMetaSignal {
    [[nodiscard]] CommandArgs GetArgs() const override;
};
struct CheckStateNationsMetaSignal final : IMetaSignal {
    [[nodiscard]] CommandArgs GetArgs() const override;
};
// Names no deck or battle mode, so the request cannot be narrowed to some of the decks.
struct ClearBotDecksSignal final : IMetaSignal {
    [[nodiscard]] CommandArgs GetArgs() const override;
};

}  // namespace Halvrek::Client::SharedMetaModel::Signals
