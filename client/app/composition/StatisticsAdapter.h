/*
 * Gives the battle statistics a single object through which to reach the rest of the application.
 * The composing code fills a Sources record, which is moved into the adapter and read by its
 * methods. Nothing else is stored, so the mode, deck or trophies may differ between two calls.
 * Application types are only forward-declared, which keeps their headers out of whatever includes
 * this one.
 */
#pragma once
// The battle statistics' services over the application's real ones: the analytics front end, the game
// director, the battle variants, the player's decks, the trophy road, the tutorials, the persisted user
// statistics, the graphics quality and the engine's device facts. This machine reports no battery
// level: the device record's "unknown" (-1) is passed on.
#include <memory>

#include "client/battle/hud/BattleStatisticsCollector.h"

namespace Halvrek::Engine {
class World;
}
namespace Halvrek::Client {
class GameDirector;
class GraphicsQualityDirector;
class PlayerDecks;
namespace Integrations::Analytics {
class AnalyticsDirector;
class UserInfoDirector;
}  // namespace Integrations::Analytics
namespace Services {
class BattleVariantsDirector;
class TrophyRoadSystem;
}  // namespace Services
namespace Tutorial {
class TutorialDirector;
}
}  // namespace Halvrek::Client

namespace Halvrek::Client {

class ApplicationStatisticsServices final : public Battle::Statistics::IStatisticsServices {
public:
    // Named fields instead of a long constructor list, so that ten sources cannot be mixed up by
    // position. The shared pointers keep their services alive as long as the adapter lives.
    struct Sources {
        std::shared_ptr<Integrations::Analytics::AnalyticsDirector> analytics;
        std::shared_ptr<GameDirector> game;
        std::shared_ptr<Services::BattleVariantsDirector> variants;
        std::shared_ptr<PlayerDecks> decks;
        std::shared_ptr<Services::TrophyRoadSystem> trophyRoad;
        std::shared_ptr<Tutorial::TutorialDirector> tutorials;
        std::shared_ptr<Integrations::Analytics::UserInfoDirector> userInfo;
        std::shared_ptr<GraphicsQualityDirector> quality;
        std::shared_ptr<Engine::World> world;
        // Not owned, unlike the rest: it must be set before FireBattleEndMeta is called, which
        // uses it unchecked, and must outlive the adapter.
        Signals::SignalHub* hub = nullptr;
    };
    explicit ApplicationStatisticsServices(Sources sources) : s_(std::move(sources)) {}

    using AnalyticEvents = Battle::Statistics::AnalyticEvents;
    // The key is the battle's own enum, named by the alias above; the client's enum of the same
    // name appears only inside the implementation.
    void SendEvent(AnalyticEvents key, const Battle::Statistics::BattleInfo& parameters) override;
    [[nodiscard]] std::string BattleRequestId() const override;
    void ClearBattleRequestGuid() override;
    // Empty when the game director has no current tutorial.
    [[nodiscard]] std::optional<Battle::Statistics::CurrentTutorial> Tutorial() const override;
    [[nodiscard]] std::string CurrentBattleModeName() const override;
    [[nodiscard]] int32_t CurrentBattleMode() const override;
    [[nodiscard]] int32_t CurrentBotStrength() const override;
    [[nodiscard]] std::string CurrentBattleLocationCode() const override;
    [[nodiscard]] std::string CurrentSimulationBattleModeName() const override;
    // The codes of filled slots with the deck's level and cost, returned by value.
    [[nodiscard]] Battle::Statistics::BattleDeckFacts CurrentBattleDeck() const override;
    [[nodiscard]] int32_t PlayerTrophies() const override;
    [[nodiscard]] int32_t CalculateTrophyRoadStepReached() const override;
    [[nodiscard]] bool IsBattleInProgress() const override;
    [[nodiscard]] bool IsCurrentBattleCompleted() const override;
    void CompleteBattle() override;
    [[nodiscard]] int32_t BattlesCount() const override;
    // This and the four calls after it change the persisted user statistics, not the tutorial's
    // progress that CompleteBattle touches.
    void StartBattle() override;
    void FinishBattle() override;
    void AddWinBattle() override;
    void AddLoseBattle() override;
    void AddDrawBattle() override;
    void UpdateFPSInfo(const Battle::Statistics::FPSCounter& counter) override;
    [[nodiscard]] int32_t GraphicQuality() const override;
    [[nodiscard]] float BatteryLevel() const override;
    // The handler receives the old level, then the new one, as numbers.
    std::function<void()> AddQualityChangedInBattle(std::function<void(int32_t, int32_t)> handler) override;
    void FireBattleEndMeta(int32_t playerBattleResult, int32_t battleMode) override;

private:
    // The methods use these without null checks, so each source a caller relies on has to be
    // filled in.
    Sources s_;
};

}  // namespace Halvrek::Client
