#pragma once
// The lobby tutorial's and the soft tips' ports over the real services: the tutorial overlay of the
// lobby's top layer, the tutorial's analytics events, the screens' lobby entry over the tutorial's entry
// director, and what the soft tips' conditions read of the cards, decks, profile and lobby services.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/lobby/conductor/LobbyServices.h"
#include "client/quests/LobbySoftTips.h"
#include "client/quests/LobbyTutorialManager.h"
#include "platform/di/DiContainer.h"

namespace Halvrek::Client {

class UserActionsCollector;

class GameEntryDirector;
class GraphicsQualityDirector;
class IMetaModelHolder;
class PlayerDecks;
namespace Cards {
class CardsDirector;
}
namespace Services {
class BattleVariantsDirector;
class DailyLoginDirector;
class ShopDirector;
class TrophyRoadSystem;
} // namespace Services
namespace Quests {
class QuestDirector;
}
namespace Lobby {
class TopLobbyConductorUI;
}
namespace Integrations::Analytics {
class AnalyticsDirector;
}

// The tutorial overlay on the lobby's top layer.
class LobbyTutorialOverlay final : public Tutorial::ITopLobbyConductor {
public:
    explicit LobbyTutorialOverlay(std::shared_ptr<Lobby::TopLobbyConductorUI> top) : top_(std::move(top)) {}
    void OpenTutorialPanel() override;
    void CloseTutorialPanel() override;

private:
    std::shared_ptr<Lobby::TopLobbyConductorUI> top_;
};

// The tutorial's events go to the analytics director under their event keys, the parameters as texts.
class TutorialAnalytics final : public Tutorial::ITutorialAnalytics {
public:
    explicit TutorialAnalytics(std::shared_ptr<Integrations::Analytics::AnalyticsDirector> analytics)
        : analytics_(std::move(analytics)) {}
    void Send(int32_t event, const std::map<std::string, std::string>& parameters) override;

private:
    std::shared_ptr<Integrations::Analytics::AnalyticsDirector> analytics_;
};

// The screens' lobby entry: the tutorial's entry director starts the lobby tutorial due at that point.
class LobbyTutorialEntry final : public Lobby::ILobbyEntryDirector {
public:
    explicit LobbyTutorialEntry(std::shared_ptr<Tutorial::LobbyEntryDirector> director) : director_(std::move(director)) {}
    void CheckStartTutorialIfNeeded(Lobby::LobbyTutorialStartType startType) override;

private:
    std::shared_ptr<Tutorial::LobbyEntryDirector> director_;
};

// What the soft tips' conditions read, each answer read from the service at the moment it is asked.
class SoftTipFacts final : public Tutorial::ISoftTipFacts {
public:
    struct Sources {
        std::shared_ptr<Cards::CardsDirector> cards;
        std::shared_ptr<PlayerDecks> decks;
        std::shared_ptr<Services::BattleVariantsDirector> variants;
        std::shared_ptr<GraphicsQualityDirector> graphics;
        std::shared_ptr<IMetaModelHolder> models;
        std::shared_ptr<Services::TrophyRoadSystem> trophyRoad;
        std::shared_ptr<Services::ShopDirector> shop;
        std::shared_ptr<Quests::QuestDirector> quests;
        std::shared_ptr<GameEntryDirector> gameEntry;
        std::shared_ptr<Services::DailyLoginDirector> dailyLogin;
        // The marks of what the player has just unlocked (quests among them).
        std::shared_ptr<UserActionsCollector> actions;
    };
    explicit SoftTipFacts(Sources sources) : s_(std::move(sources)) {}
    // Over the application's services.
    [[nodiscard]] static std::shared_ptr<SoftTipFacts> From(DI::DiContainer& container);

    [[nodiscard]] std::vector<std::string> NotViewedCards() const override;
    [[nodiscard]] std::vector<std::string> UpgradableCards() const override;
    [[nodiscard]] bool NeedShowCompensationChangingGraphics() const override;
    [[nodiscard]] bool PressPlayDeckCanStartBattle() const override;
    [[nodiscard]] bool NoticeChangeNameViewed() const override;
    [[nodiscard]] bool TrophyRoadHasRewards() const override;
    [[nodiscard]] bool IsFreeProductAvailable() const override;
    [[nodiscard]] bool QuestsUnlocked() const override;
    [[nodiscard]] bool CanStartFromNewLocation() const override;
    [[nodiscard]] std::vector<DeckSlot> CurrentDeck() const override;
    [[nodiscard]] int32_t CurrentDeckCost() const override;
    [[nodiscard]] int32_t CurrentDeckMaxCost() const override;
    [[nodiscard]] std::vector<Card> AvailableCards() const override;
    [[nodiscard]] bool AnyPerkUpgradable() const override;
    [[nodiscard]] bool PerkUpgradable(const std::string& cardCode) const override;
    [[nodiscard]] bool HasDailyRewardToClaim() const override;

private:
    // False while the current mode has no decks (before the first model).
    [[nodiscard]] bool HasCurrentDeck() const;
    Sources s_;
};

} // namespace Halvrek::Client
