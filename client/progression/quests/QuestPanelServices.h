#pragma once
// What the quests panel uses of the quest and war-pass services, the reward screens' progress bar and
// token fly-in, the lobby's conductor, the decks, the battle variants and the ad reward rules: only the
// operations it calls.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "client/progression/quests/QuestItemUI.h"
#include "client/progression/quests/QuestServices.h"
#include "client/shell/contracts/ClientSignals.h"
#include "meta/model/quests/QuestSquadType.h"
#include "meta/model/shop/ShopItemCategory.h"
#include "meta/rules/settings/battle/BattleMode.h"
#include "platform/mathf/Vector.h"
#include "platform/msgpack/TimeSpan.h"

namespace Halvrek::Client::Progression {

using QuestBattleMode = SharedLogic::PlayerData::CardsData::BattleMode;
using QuestSquadType = SharedLogic::Quests::QuestSquadType;

struct ActiveQuests {
    std::vector<std::string> daily, season, special, event, plannedDaily, plannedSeason, plannedEvent;
};

class IQuestDirector : public IQuestRequirements {
public:
    virtual ActiveQuests GetActiveQuests() = 0;
    virtual bool TryClaimQuest(const std::string& code, int32_t& tokenReward) = 0;
    virtual bool TryGetFirstCompletedQuest(std::string& questCode) = 0;
    // False when the quest is not among the generated quests; isWarpass tells a war-pass quest.
    virtual bool TryGetGeneratedQuest(const std::string& code, bool& isWarpass) = 0;
    virtual std::vector<std::string> GetNewQuests() = 0;
    virtual void SetQuestViewedStatus(const std::string& code) = 0;
    virtual bool GetNextSeasonQuestGenerateTimeSpan(Wire::TimeSpan& timeSpan) = 0;
    virtual Wire::TimeSpan GetActiveEventQuestTimer() = 0;
    virtual bool TryGetRequiredQuestSquadType(const std::string& code, QuestSquadType& squadType) = 0;
    virtual bool TryGetRequiredCardCodeByQuest(const std::string& code, std::string& cardCode) = 0;
    virtual bool TryGetQuestBattleMode(const std::string& code, QuestBattleMode& battleMode) = 0;
};

class IQuestTileFactory : public IUIQuestFactory {
public:
    // The tile from the template "UI/Quest/Default", initialised and filled; false when no info can be made.
    virtual bool TryGetQuestUIItem(const std::string& code, bool passIsActive, std::function<void()> timerEndCallback,
                                   QuestItemUI*& uiItem, bool isPlannedQuest) = 0;
};

// A war-pass level: its number and the tokens it needs.
struct WarPassLevelModelAndSettings {
    int32_t Level = 0;
    int32_t MinTokens = 0;
};

class IWarPassSystem {
public:
    virtual ~IWarPassSystem() = default;
    [[nodiscard]] virtual int32_t CurrentSeasonId() const = 0;
    [[nodiscard]] virtual int32_t Tokens() const = 0;
    [[nodiscard]] virtual bool PremiumPassIsActive() const = 0;
    [[nodiscard]] virtual Wire::TimeSpan CurrentSeasonTimeLeft() const = 0;
    [[nodiscard]] virtual WarPassLevelModelAndSettings GetCurrentLevel(int32_t seasonId) const = 0;
    [[nodiscard]] virtual WarPassLevelModelAndSettings GetNextLevel(int32_t seasonId) const = 0;
    [[nodiscard]] virtual int32_t GetLastLevelMinTokens(int32_t seasonId) const = 0;
    [[nodiscard]] virtual int32_t GetRepeatableRewardTokens(int32_t seasonId) const = 0;
    [[nodiscard]] virtual int32_t GetRepeatableRewardMinTokens(int32_t seasonId) const = 0;
    [[nodiscard]] virtual int32_t GetAvailableRewardCount(int32_t seasonId) const = 0;
    [[nodiscard]] virtual std::string GetSeasonCode(int32_t seasonId, bool includeNamePart, int32_t namePart) const = 0;
};

class IProgressLevelUI {
public:
    virtual ~IProgressLevelUI() = default;
    virtual void UpdateProgress(int32_t currentPoints, int32_t lastLevelMinPoints, WarPassLevelModelAndSettings currentLevel,
                                WarPassLevelModelAndSettings nextLevel, int32_t currentRepeatableRewardPoints,
                                int32_t maxRepeatableRewardPoints) = 0;
    virtual void PlayTokenRewardAnimation(int32_t rewardTokens, float delay) = 0;
};

class IWarTokensRewardDisplayUI {
public:
    virtual ~IWarTokensRewardDisplayUI() = default;
    virtual void PlayRewardAnimation(int32_t amount, Mathf::Vector3 startPos, std::function<void()> onAnimationEnd,
                                     float& firstDestroyDelay, float startDelay) = 0;
};

class IQuestPanelConductor {
public:
    virtual ~IQuestPanelConductor() = default;
    virtual void ClosePanel() = 0;
    virtual void CloseAllExcept(int32_t amount) = 0;
    virtual void OpenShopPanel(SharedLogic::Shop::ShopItemCategory category) = 0;
    virtual void OpenCollectPanel(const std::string& cardCode, int32_t sortingIndex) = 0;
    virtual void OpenBattleVariantsPanel() = 0;
    virtual void OpenFriendsPanel() = 0;
    virtual void OpenBattlePassPanel() = 0;
};

// The decks and battle variants as the go-to actions read them.
class IQuestGoToState {
public:
    virtual ~IQuestGoToState() = default;
    [[nodiscard]] virtual bool CurrentDeckHolds(const std::string& cardCode) const = 0;
    [[nodiscard]] virtual QuestBattleMode CurrentVariantBattleMode() const = 0;
};

// The daily-quests purpose of the ad reward rules.
class IDailyQuestsAds {
public:
    virtual ~IDailyQuestsAds() = default;
    [[nodiscard]] virtual int32_t CountClaimToday() const = 0;
    [[nodiscard]] virtual int32_t MaxCountClaimToday() const = 0;
    [[nodiscard]] virtual Wire::TimeSpan GetRemainingTimeToAccessAds() = 0;
    virtual void ClaimAdsReward(std::function<void()> onClaim) = 0;
};

// Card types by quest squad type; none for an unknown value.
[[nodiscard]] std::vector<SharedLogic::Source::CardData::CardType> ConvertQuestSquadTypeToCardTypeArray(QuestSquadType type);

}  // namespace Halvrek::Client::Progression
