#pragma once
// The quests screen's and the level-skip confirmation's ports over the application's services: the
// lobby conductor, the quest director and its tile records, the war pass, the background music, the
// decks and battle variants, and the daily-quests purpose of the ad rewards.
#include <memory>
#include <string>

#include "client/progression/quests/QuestPanelServices.h"
#include "client/progression/trophy_road/TrophyRoadPanelServices.h"
#include "client/quests/ui/LobbyNavigation.h"

namespace Halvrek::Client {

class BackgroundAudioController;
class PlayerDecks;
class TemplatesFactory;
class TemplatesProvider;
namespace Lobby {
class LobbyConductorUI;
}
namespace Quests {
class QuestDirector;
class UIQuestFactory;
}
namespace WarPass {
class WarPassSystem;
}
namespace Services {
class BattleVariantsDirector;
}
namespace Integrations::Ads {
class AdsRewardsDirector;
}

// The lobby conductor as the quests screen and the level-skip confirmation reach it.
class QuestPanelConductor final : public Progression::IQuestPanelConductor, public WarPass::ILobbyNavigation {
public:
    explicit QuestPanelConductor(Lobby::LobbyConductorUI& conductor) : conductor_(&conductor) {}
    void ClosePanel() override;
    void CloseAllExcept(int32_t amount) override;
    void OpenShopPanel(SharedLogic::Shop::ShopItemCategory category) override;
    void OpenCollectPanel(const std::string& cardCode, int32_t sortingIndex) override;
    void OpenBattleVariantsPanel() override;
    void OpenFriendsPanel() override;
    void OpenBattlePassPanel() override;
    void OpenConfirmationPanel() override;

private:
    Lobby::LobbyConductorUI* conductor_;
};

// The quest director's lists, claims and requirements.
class QuestPanelQuests final : public Progression::IQuestDirector {
public:
    explicit QuestPanelQuests(std::shared_ptr<Quests::QuestDirector> director) : director_(std::move(director)) {}
    std::vector<std::string> GetRequiredQuestsByCardCode(const std::string& cardCode) override;
    std::vector<std::string> GetRequiredQuestsByCardType(SharedLogic::Source::CardData::CardType cardType) override;
    Progression::ActiveQuests GetActiveQuests() override;
    bool TryClaimQuest(const std::string& code, int32_t& tokenReward) override;
    bool TryGetFirstCompletedQuest(std::string& questCode) override;
    bool TryGetGeneratedQuest(const std::string& code, bool& isWarpass) override;
    std::vector<std::string> GetNewQuests() override;
    void SetQuestViewedStatus(const std::string& code) override;
    bool GetNextSeasonQuestGenerateTimeSpan(Wire::TimeSpan& timeSpan) override;
    Wire::TimeSpan GetActiveEventQuestTimer() override;
    bool TryGetRequiredQuestSquadType(const std::string& code, Progression::QuestSquadType& squadType) override;
    bool TryGetRequiredCardCodeByQuest(const std::string& code, std::string& cardCode) override;
    bool TryGetQuestBattleMode(const std::string& code, Progression::QuestBattleMode& battleMode) override;

private:
    std::shared_ptr<Quests::QuestDirector> director_;
};

// The quest records of the quest factory, and the tiles its tile factory makes from the
// "UI/Quest/Default" template and fills from them.
class QuestPanelTiles final : public Progression::IQuestTileFactory {
public:
    struct Sources {
        std::shared_ptr<Quests::UIQuestFactory> records;
    };
    explicit QuestPanelTiles(Sources sources) : s_(std::move(sources)) {}
    bool TryGetQuestUIInfo(const std::string& code, Progression::QuestItemUIInfo& uiInfo, bool isPlannedQuest) override;
    bool TryGetQuestUIItem(const std::string& code, bool passIsActive, std::function<void()> timerEndCallback,
                           Progression::QuestItemUI*& uiItem, bool isPlannedQuest) override;

private:
    Sources s_;
};

// The war pass of the current season as the quests screen's header reads it; a season without levels
// reads as level 0 at 0 tokens.
class QuestPanelWarPass final : public Progression::IWarPassSystem {
public:
    explicit QuestPanelWarPass(std::shared_ptr<WarPass::WarPassSystem> warPass) : warPass_(std::move(warPass)) {}
    [[nodiscard]] int32_t CurrentSeasonId() const override;
    [[nodiscard]] int32_t Tokens() const override;
    [[nodiscard]] bool PremiumPassIsActive() const override;
    [[nodiscard]] Wire::TimeSpan CurrentSeasonTimeLeft() const override;
    [[nodiscard]] Progression::WarPassLevelModelAndSettings GetCurrentLevel(int32_t seasonId) const override;
    [[nodiscard]] Progression::WarPassLevelModelAndSettings GetNextLevel(int32_t seasonId) const override;
    [[nodiscard]] int32_t GetLastLevelMinTokens(int32_t seasonId) const override;
    [[nodiscard]] int32_t GetRepeatableRewardTokens(int32_t seasonId) const override;
    [[nodiscard]] int32_t GetRepeatableRewardMinTokens(int32_t seasonId) const override;
    [[nodiscard]] int32_t GetAvailableRewardCount(int32_t seasonId) const override;
    [[nodiscard]] std::string GetSeasonCode(int32_t seasonId, bool includeNamePart, int32_t namePart) const override;

private:
    std::shared_ptr<WarPass::WarPassSystem> warPass_;
};

// The shell's background music.
class PanelBackgroundAudio final : public Progression::IBackgroundAudio {
public:
    explicit PanelBackgroundAudio(std::shared_ptr<BackgroundAudioController> audio) : audio_(std::move(audio)) {}
    void PlayCustomBackgroundSound(Progression::CustomBackgroundSoundType type) override;
    void StopBackgroundSound() override;
    void PlayBackgroundSound() override;

private:
    std::shared_ptr<BackgroundAudioController> audio_;
};

// The current deck and battle variant, read when asked.
class QuestGoToState final : public Progression::IQuestGoToState {
public:
    QuestGoToState(std::shared_ptr<PlayerDecks> decks, std::shared_ptr<Services::BattleVariantsDirector> variants)
        : decks_(std::move(decks)), variants_(std::move(variants)) {}
    [[nodiscard]] bool CurrentDeckHolds(const std::string& cardCode) const override;
    [[nodiscard]] Progression::QuestBattleMode CurrentVariantBattleMode() const override;

private:
    std::shared_ptr<PlayerDecks> decks_;
    std::shared_ptr<Services::BattleVariantsDirector> variants_;
};

// The daily-quests purpose of the ad rewards; a watch runs on its own and calls back when it granted.
class DailyQuestsAds final : public Progression::IDailyQuestsAds {
public:
    explicit DailyQuestsAds(std::shared_ptr<Integrations::Ads::AdsRewardsDirector> ads) : ads_(std::move(ads)) {}
    [[nodiscard]] int32_t CountClaimToday() const override;
    [[nodiscard]] int32_t MaxCountClaimToday() const override;
    [[nodiscard]] Wire::TimeSpan GetRemainingTimeToAccessAds() override;
    void ClaimAdsReward(std::function<void()> onClaim) override;

private:
    std::shared_ptr<Integrations::Ads::AdsRewardsDirector> ads_;
};

} // namespace Halvrek::Client
