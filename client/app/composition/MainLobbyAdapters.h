#pragma once
// The main lobby screen's ports over the application scope's real services: the player's name,
// avatar, level and currencies; the trophy road; the war pass with the quest counts; the battle
// rewards waiting to be shown; the shop; the friends.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/lobby/main/MainLobbyServices.h"
#include "platform/signals/SignalHub.h"

namespace Halvrek::Client {

class IMetaModelHolder;
class PlayerDecks;
class UserActionsCollector;
class VariantHighlights;
class RewardDirector;
namespace Cards {
class CardsDirector;
}
namespace Services {
class AutoBattleDirector;
class BattleVariantsDirector;
class IGameSettingsSource;
class PlayerData;
class PlayerResourceDirector;
class ShopDirector;
class TrophyRoadSystem;
} // namespace Services
namespace WarPass {
class WarPassSystem;
}
namespace Quests {
class QuestDirector;
}
namespace Lobby {
class LobbySpritesProvider;
}
namespace Social {
class FriendsDirector;
}
namespace UI::Common {
class UIDataProvider;
}

// The profile's name and avatar, the model's experience against the settings' level table, and the
// resources. Before the first model the player has no experience.
class MainLobbyPlayer final : public Lobby::IMainLobbyPlayer {
public:
    MainLobbyPlayer(std::shared_ptr<Services::PlayerData> profile, std::shared_ptr<Services::PlayerResourceDirector> resources,
                    std::shared_ptr<IMetaModelHolder> models, std::shared_ptr<Services::IGameSettingsSource> settings,
                    std::shared_ptr<UI::Common::UIDataProvider> uiData)
        : profile_(std::move(profile)), resources_(std::move(resources)), models_(std::move(models)),
          settings_(std::move(settings)), uiData_(std::move(uiData)) {}
    [[nodiscard]] std::string Name() const override;
    [[nodiscard]] int32_t IdAvatar() const override;
    [[nodiscard]] std::string GetAvatarIcon(int32_t idAvatar) const override;
    [[nodiscard]] int32_t ExperiencePoints() const override;
    [[nodiscard]] int32_t GetLevel(int32_t points) const override;
    [[nodiscard]] int32_t GetTotalExpBetweenLevels(int32_t points) const override;
    [[nodiscard]] int32_t GetCurrentExpRelativeLevel(int32_t points) const override;
    [[nodiscard]] int32_t Gold() const override;
    [[nodiscard]] int32_t Gems() const override;
    [[nodiscard]] int32_t TokenDoublers() const override;
    [[nodiscard]] bool HaveTokenDoublers() const override;

private:
    std::shared_ptr<Services::PlayerData> profile_;
    std::shared_ptr<Services::PlayerResourceDirector> resources_;
    std::shared_ptr<IMetaModelHolder> models_;
    std::shared_ptr<Services::IGameSettingsSource> settings_;
    std::shared_ptr<UI::Common::UIDataProvider> uiData_;
};

// A reward as the progress widget names it: "<type>:<code>:<value>", the form of the arena unlock.
[[nodiscard]] std::string RewardDisplayCode(int32_t type, const std::optional<std::string>& code, int32_t value);

// The trophy road; a road without arenas reads as zero everywhere.
class MainLobbyTrophyRoad final : public Lobby::ITrophyRoad {
public:
    MainLobbyTrophyRoad(std::shared_ptr<Services::TrophyRoadSystem> road, std::shared_ptr<UI::Common::UIDataProvider> uiData,
                        std::shared_ptr<Lobby::LobbySpritesProvider> sprites)
        : road_(std::move(road)), uiData_(std::move(uiData)), sprites_(std::move(sprites)) {}
    [[nodiscard]] int32_t Trophies() const override;
    [[nodiscard]] int32_t GetCurrentArenaLevel() const override;
    [[nodiscard]] int32_t CurrentArenaMinTrophies() const override;
    [[nodiscard]] int32_t NextArenaMinTrophies() const override;
    [[nodiscard]] std::string NextArenaSpriteCode() const override;
    [[nodiscard]] int32_t NextArenaLevel() const override;
    [[nodiscard]] bool IsLastLevelAchieved() const override;
    [[nodiscard]] bool MaximumArenaAllObtained() const override;
    [[nodiscard]] Lobby::TrophyRoadRewardView GetFirstArenaWithUnreceivedReward() const override;
    [[nodiscard]] Lobby::TrophyRoadRewardView GetNextUnavailableReward() const override;
    [[nodiscard]] bool IsEndlessAchieved() const override;
    void SetupEndlessRewards() override;
    [[nodiscard]] bool HasEndlessRewards() const override;
    [[nodiscard]] std::string EndlessRewardAtIndex() const override;
    [[nodiscard]] int32_t GetAvailableRewardCount() const override;
    [[nodiscard]] int32_t GetAvailableRewardForArenaUnlockCount() const override;
    // The level's arena picture, else the placeholder of its newest location.
    [[nodiscard]] std::string CurrentArenaPicture() const override;

private:
    std::shared_ptr<Services::TrophyRoadSystem> road_;
    std::shared_ptr<UI::Common::UIDataProvider> uiData_;
    std::shared_ptr<Lobby::LobbySpritesProvider> sprites_;
};

// The war pass of the current season, the quest director's counts and the user actions' quest mark.
class MainLobbyWarPass final : public Lobby::IWarPassProgress {
public:
    MainLobbyWarPass(std::shared_ptr<WarPass::WarPassSystem> warPass, std::shared_ptr<Quests::QuestDirector> quests,
                     std::shared_ptr<UserActionsCollector> actions)
        : warPass_(std::move(warPass)), quests_(std::move(quests)), actions_(std::move(actions)) {}
    [[nodiscard]] int32_t Tokens() const override;
    [[nodiscard]] int32_t LastLevelMinTokens() const override;
    [[nodiscard]] int32_t CurrentLevel() const override;
    [[nodiscard]] int32_t NextLevel() const override;
    [[nodiscard]] int32_t GetRepeatableRewardTokens() const override;
    [[nodiscard]] int32_t GetRepeatableRewardMinTokens() const override;
    [[nodiscard]] int32_t GetAvailableRewardCount() const override;
    [[nodiscard]] bool PremiumPassIsActive() const override;
    [[nodiscard]] Wire::TimeSpan TokenRecoveryTime() override;
    [[nodiscard]] int32_t TokenPool() const override;
    [[nodiscard]] int32_t MaxTokenPool() const override;
    [[nodiscard]] int32_t GetNewQuestsCount() const override;
    [[nodiscard]] int32_t GetCompletedQuestCount() const override;
    [[nodiscard]] std::optional<std::string> TryGetFirstCompletedQuest() const override;
    [[nodiscard]] bool QuestsUnlocked() const override;
    void ResetQuestsUnlocked() override;

private:
    std::shared_ptr<WarPass::WarPassSystem> warPass_;
    std::shared_ptr<Quests::QuestDirector> quests_;
    std::shared_ptr<UserActionsCollector> actions_;
};

// The reward director's battle rewards, the model's waiting battle chest and discord prize, the
// settings' tutorial gems and discord link, and the data-wipe compensation's stored flags.
class MainLobbyRewards final : public Lobby::IBattleRewardsToView {
public:
    MainLobbyRewards(std::shared_ptr<RewardDirector> rewards, std::shared_ptr<IMetaModelHolder> models,
                     std::shared_ptr<Services::IGameSettingsSource> settings)
        : rewards_(std::move(rewards)), models_(std::move(models)), settings_(std::move(settings)) {}
    void CheckLeavedBattle() override;
    [[nodiscard]] std::vector<Lobby::BattleRewardSum> GetBattleRewardsToView() const override;
    void ClearBattleRewardsToView() override;
    [[nodiscard]] std::string RewardChest() const override;
    [[nodiscard]] int32_t TutorialRewardGems() const override;
    [[nodiscard]] bool DiscordInvitationPrizeReceived() const override;
    [[nodiscard]] std::string DiscordLink() const override;
    [[nodiscard]] bool DataWipeRewardReceived() const override;
    [[nodiscard]] bool DataWipeRewardDue() const override;

private:
    std::shared_ptr<RewardDirector> rewards_;
    std::shared_ptr<IMetaModelHolder> models_;
    std::shared_ptr<Services::IGameSettingsSource> settings_;
};

class MainLobbyShop final : public Lobby::IMainLobbyShop {
public:
    explicit MainLobbyShop(std::shared_ptr<Services::ShopDirector> shop) : shop_(std::move(shop)) {}
    void PrepareShop() override;
    [[nodiscard]] bool IsCanObtainDailyReward() const override;
    [[nodiscard]] bool IsFreeProductAvailable() const override;
    [[nodiscard]] std::vector<SharedLogic::Shop::PurchasableProduct> GetSpecialOfferProducts() const override;
    [[nodiscard]] bool IsMetaGameTriggerExist(const std::string& triggerId) const override;
    bool BuyProduct(const SharedLogic::Shop::PurchasableProduct& product) override;

private:
    std::shared_ptr<Services::ShopDirector> shop_;
};

// The cards' badges, the play button's deck against the current variant's rules, the variants and auto
// battle, and the modes the variant notifications highlight.
class MainLobbyBattle final : public Lobby::IMainLobbyBattle {
public:
    struct Sources {
        std::shared_ptr<Cards::CardsDirector> cards;
        std::shared_ptr<PlayerDecks> decks;
        std::shared_ptr<Services::BattleVariantsDirector> variants;
        std::shared_ptr<Services::AutoBattleDirector> autoBattle;
        std::shared_ptr<UserActionsCollector> actions;
        std::shared_ptr<VariantHighlights> highlights;
        std::shared_ptr<Lobby::LobbySpritesProvider> sprites;
    };
    explicit MainLobbyBattle(Sources sources) : s_(std::move(sources)) {}
    [[nodiscard]] int32_t GetAmountNotViewedCards() const override;
    [[nodiscard]] int32_t GetAmountUpgradableCards() const override;
    void ResetBattleModeToBattleVariant() override;
    [[nodiscard]] bool DeckForPressPlayCanStartBattle() const override;
    [[nodiscard]] int32_t CurrentBattleMode() const override;
    [[nodiscard]] int32_t PreviousBattleVariant() const override;
    void SetPreviousBattleVariant(int32_t battleMode) override;
    [[nodiscard]] std::optional<Lobby::BattleVariantView> GetVariant(int32_t battleMode) const override;
    [[nodiscard]] std::optional<Lobby::BattleVariantView> CurrentVariant() const override;
    [[nodiscard]] std::string GetBattleVariantSprite(const std::string& code) const override;
    [[nodiscard]] bool AutoBattleAvailableForActiveBattleVariant() const override;
    [[nodiscard]] int32_t AutoBattleTokens() const override;
    [[nodiscard]] int32_t CountInDaily() const override;
    [[nodiscard]] int32_t CountInWarPass() const override;
    [[nodiscard]] std::vector<int32_t> TakeBattleModesToHighlight() override;
    void UpdateVariantNotification(Lobby::BattleVariantsNotificationViewUI& banner) override;

private:
    Sources s_;
};

// The friends director's invites and counts and the friends button's countdown; its battle request,
// cancel and panel-update events are the changes.
class MainLobbyFriends final : public Lobby::IMainLobbyFriends {
public:
    explicit MainLobbyFriends(std::shared_ptr<Social::FriendsDirector> friends) : friends_(std::move(friends)) {}
    [[nodiscard]] bool HasActiveBattleInvites() const override;
    [[nodiscard]] std::optional<Lobby::FriendlyBattleInvite> LastInvites() const override;
    Tasks::Task<int32_t> CountFriendsOnline() override;
    Tasks::Task<int32_t> CountFriendInvites() override;
    // A countdown the director cannot drive (not the friends widgets' own) is left alone.
    void MoveAvatarTimerToLastActiveInvite(Lobby::IProfileAvatarTimer& timer) override;
    void DetachAvatarTimerFromGlobalObservers(Lobby::IProfileAvatarTimer& timer) override;
    [[nodiscard]] std::shared_ptr<void> SubscribeChanges(std::function<void()> onChange) override;

private:
    std::shared_ptr<Social::FriendsDirector> friends_;
};

} // namespace Halvrek::Client
