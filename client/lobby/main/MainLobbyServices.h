#pragma once
// What the main lobby screen reads and asks of the client meta services and the services of other
// subsystems, grouped by the service that answers (each cut to the calls made here).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "client/lobby/conductor/LobbySignals.h"
#include "client/lobby/matchmaking/IProfileAvatarTimer.h"
#include "client/lobby/variants/BattleVariantLook.h"
#include "meta/model/shop/PurchasableProduct.h"
#include "platform/tasks/Task.h"

namespace Halvrek::Client::Lobby {

class BattleVariantsNotificationViewUI;

// Player data, resources, the experience table and the avatar sprites.
class IMainLobbyPlayer {
public:
    virtual ~IMainLobbyPlayer() = default;
    [[nodiscard]] virtual std::string Name() const = 0;
    [[nodiscard]] virtual int32_t IdAvatar() const = 0;
    [[nodiscard]] virtual std::string GetAvatarIcon(int32_t idAvatar) const = 0;
    [[nodiscard]] virtual int32_t ExperiencePoints() const = 0;
    // Of the experience table: the 1-based level reached, its width and the experience inside it.
    [[nodiscard]] virtual int32_t GetLevel(int32_t points) const = 0;
    [[nodiscard]] virtual int32_t GetTotalExpBetweenLevels(int32_t points) const = 0;
    [[nodiscard]] virtual int32_t GetCurrentExpRelativeLevel(int32_t points) const = 0;
    [[nodiscard]] virtual int32_t Gold() const = 0;
    [[nodiscard]] virtual int32_t Gems() const = 0;
    [[nodiscard]] virtual int32_t TokenDoublers() const = 0;
    [[nodiscard]] virtual bool HaveTokenDoublers() const = 0;
};

// One trophy-road reward as the progress widget shows it.
struct TrophyRoadRewardView {
    std::string reward;  // the reward's display code
    bool found = false;
    bool claimable = false;
};

// The trophy-road system.
class ITrophyRoad {
public:
    virtual ~ITrophyRoad() = default;
    [[nodiscard]] virtual int32_t Trophies() const = 0;
    [[nodiscard]] virtual int32_t GetCurrentArenaLevel() const = 0;  // 0-based
    [[nodiscard]] virtual int32_t CurrentArenaMinTrophies() const = 0;
    [[nodiscard]] virtual int32_t NextArenaMinTrophies() const = 0;
    [[nodiscard]] virtual std::string NextArenaSpriteCode() const = 0;
    [[nodiscard]] virtual int32_t NextArenaLevel() const = 0;
    [[nodiscard]] virtual bool IsLastLevelAchieved() const = 0;
    [[nodiscard]] virtual bool MaximumArenaAllObtained() const = 0;
    [[nodiscard]] virtual TrophyRoadRewardView GetFirstArenaWithUnreceivedReward() const = 0;
    [[nodiscard]] virtual TrophyRoadRewardView GetNextUnavailableReward() const = 0;
    [[nodiscard]] virtual bool IsEndlessAchieved() const = 0;
    virtual void SetupEndlessRewards() = 0;
    [[nodiscard]] virtual bool HasEndlessRewards() const = 0;
    [[nodiscard]] virtual std::string EndlessRewardAtIndex() const = 0;
    [[nodiscard]] virtual int32_t GetAvailableRewardCount() const = 0;
    [[nodiscard]] virtual int32_t GetAvailableRewardForArenaUnlockCount() const = 0;
    // The picture of the arena the trophies stand in (empty when the content has none).
    [[nodiscard]] virtual std::string CurrentArenaPicture() const = 0;
};

// The war-pass system and the quest director's counts.
class IWarPassProgress {
public:
    virtual ~IWarPassProgress() = default;
    [[nodiscard]] virtual int32_t Tokens() const = 0;
    [[nodiscard]] virtual int32_t LastLevelMinTokens() const = 0;
    [[nodiscard]] virtual int32_t CurrentLevel() const = 0;
    [[nodiscard]] virtual int32_t NextLevel() const = 0;
    [[nodiscard]] virtual int32_t GetRepeatableRewardTokens() const = 0;
    [[nodiscard]] virtual int32_t GetRepeatableRewardMinTokens() const = 0;
    [[nodiscard]] virtual int32_t GetAvailableRewardCount() const = 0;
    [[nodiscard]] virtual bool PremiumPassIsActive() const = 0;
    // Advances the pool's recovery and gives the time to the next token.
    [[nodiscard]] virtual Wire::TimeSpan TokenRecoveryTime() = 0;
    [[nodiscard]] virtual int32_t TokenPool() const = 0;
    [[nodiscard]] virtual int32_t MaxTokenPool() const = 0;
    [[nodiscard]] virtual int32_t GetNewQuestsCount() const = 0;
    [[nodiscard]] virtual int32_t GetCompletedQuestCount() const = 0;
    [[nodiscard]] virtual std::optional<std::string> TryGetFirstCompletedQuest() const = 0;
    [[nodiscard]] virtual bool QuestsUnlocked() const = 0;  // the user actions collector's mark
    virtual void ResetQuestsUnlocked() = 0;
};

// Cards, decks, battle variants and auto battle.
class IMainLobbyBattle {
public:
    virtual ~IMainLobbyBattle() = default;
    [[nodiscard]] virtual int32_t GetAmountNotViewedCards() const = 0;
    [[nodiscard]] virtual int32_t GetAmountUpgradableCards() const = 0;
    virtual void ResetBattleModeToBattleVariant() = 0;
    // The deck of the play button against the current variant's deck rules.
    [[nodiscard]] virtual bool DeckForPressPlayCanStartBattle() const = 0;
    [[nodiscard]] virtual int32_t CurrentBattleMode() const = 0;
    [[nodiscard]] virtual int32_t PreviousBattleVariant() const = 0;
    virtual void SetPreviousBattleVariant(int32_t battleMode) = 0;
    // The variants director's variant of a mode and its current one (none before the variants load), and
    // a mode's picture ("WinPoints") of the lobby's sprites.
    [[nodiscard]] virtual std::optional<BattleVariantView> GetVariant(int32_t battleMode) const = 0;
    [[nodiscard]] virtual std::optional<BattleVariantView> CurrentVariant() const = 0;
    [[nodiscard]] virtual std::string GetBattleVariantSprite(const std::string& code) const = 0;
    [[nodiscard]] virtual bool AutoBattleAvailableForActiveBattleVariant() const = 0;
    [[nodiscard]] virtual int32_t AutoBattleTokens() const = 0;
    [[nodiscard]] virtual int32_t CountInDaily() const = 0;
    [[nodiscard]] virtual int32_t CountInWarPass() const = 0;
    // The battle-variant notifications: the modes to highlight, then marked viewed.
    [[nodiscard]] virtual std::vector<int32_t> TakeBattleModesToHighlight() = 0;
    // Shows the notification that applies on the screen's banner (none where nothing tracks the variants).
    virtual void UpdateVariantNotification(BattleVariantsNotificationViewUI& /*banner*/) {}
};

// The battle rewards waiting to be shown, and the booking of an abandoned battle.
struct BattleRewardSum {
    int32_t GoldReward = 0;
    int32_t TokenReward = 0;
    int32_t RaitingReward = 0;
};
class IBattleRewardsToView {
public:
    virtual ~IBattleRewardsToView() = default;
    virtual void CheckLeavedBattle() = 0;
    [[nodiscard]] virtual std::vector<BattleRewardSum> GetBattleRewardsToView() const = 0;
    virtual void ClearBattleRewardsToView() = 0;
    // The chest waiting in the model's battle variants (empty when none).
    [[nodiscard]] virtual std::string RewardChest() const = 0;
    [[nodiscard]] virtual int32_t TutorialRewardGems() const = 0;
    [[nodiscard]] virtual bool DiscordInvitationPrizeReceived() const = 0;
    [[nodiscard]] virtual std::string DiscordLink() const = 0;
    [[nodiscard]] virtual bool DataWipeRewardReceived() const = 0;
    [[nodiscard]] virtual bool DataWipeRewardDue() const = 0;
};

// The shop director.
class IMainLobbyShop {
public:
    virtual ~IMainLobbyShop() = default;
    virtual void PrepareShop() = 0;
    [[nodiscard]] virtual bool IsCanObtainDailyReward() const = 0;
    [[nodiscard]] virtual bool IsFreeProductAvailable() const = 0;
    [[nodiscard]] virtual std::vector<SharedLogic::Shop::PurchasableProduct> GetSpecialOfferProducts() const = 0;
    [[nodiscard]] virtual bool IsMetaGameTriggerExist(const std::string& triggerId) const = 0;
    virtual bool BuyProduct(const SharedLogic::Shop::PurchasableProduct& product) = 0;
};

// The friends director.
class IMainLobbyFriends {
public:
    virtual ~IMainLobbyFriends() = default;
    [[nodiscard]] virtual bool HasActiveBattleInvites() const = 0;
    [[nodiscard]] virtual std::optional<FriendlyBattleInvite> LastInvites() const = 0;
    virtual Tasks::Task<int32_t> CountFriendsOnline() = 0;
    virtual Tasks::Task<int32_t> CountFriendInvites() = 0;
    // The friends button's countdown: off every invitation's countdown and onto the newest active one's
    // (or the group that waits for the next invitation); detached from that group when the screen goes.
    virtual void MoveAvatarTimerToLastActiveInvite(IProfileAvatarTimer& timer) = 0;
    virtual void DetachAvatarTimerFromGlobalObservers(IProfileAvatarTimer& timer) = 0;
    // A battle request, a cancelled battle or a panel update; dropping the result unsubscribes.
    [[nodiscard]] virtual std::shared_ptr<void> SubscribeChanges(std::function<void()> onChange) = 0;
};

// The model's reward-applied and product-bought events, and the auto-battle token updates.
class IMainLobbyModelEvents {
public:
    virtual ~IMainLobbyModelEvents() = default;
    [[nodiscard]] virtual std::shared_ptr<void> SubscribeRewardGroupApplied(
        std::function<void(const std::vector<RewardGroupData>&, int32_t visualId)> handler) = 0;
    [[nodiscard]] virtual std::shared_ptr<void> SubscribeBuyProduct(
        std::function<void(const SharedLogic::Shop::PurchasableProduct&, int32_t visualId)> handler) = 0;
    [[nodiscard]] virtual std::shared_ptr<void> SubscribeAutoBattleTokensUpdated(std::function<void()> handler) = 0;
};

// The platform's browser.
class IExternalLinks {
public:
    virtual ~IExternalLinks() = default;
    virtual void OpenURL(const std::string& address) = 0;
};

}  // namespace Halvrek::Client::Lobby
