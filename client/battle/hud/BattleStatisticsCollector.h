#pragma once
// The battle scene's collector of battle statistics and analytics: starts and stops the frame-rate
// measurement, counts won, lost and drawn battles, settles matchmade battles in the meta model,
// completes a tutorial battle, and sends the battle's analytics events and signals.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "client/battle/hud/FPSCounter.h"
#include "client/battle/scene/BattleServices.h"
#include "platform/di/Lifecycle.h"
#include "platform/signals/SignalHub.h"

namespace Halvrek::Client::Battle::Statistics {

// The analytics event keys a battle sends.
enum class AnalyticEvents : int32_t {
    BattleStart1 = 2, BattleStart2 = 3, BattleStart3 = 4, BattleStart = 5, BattleFinish = 6, TrainingStart = 7,
    TrainingFinish = 8, FriendlyBattleStart = 9, FriendlyBattleFinish = 10, TutorialBattleStart = 11,
    TutorialBattleFinish = 12, TutorialBattleRepeat = 17, GraphicQualityChangedInBattle = 29, CardUsed = 31
};

enum class BattleOutcome : int32_t { Draw = 0, Win = 1, Lose = 2 };
[[nodiscard]] const char* BattleOutcomeName(BattleOutcome outcome);

using ParameterValue = std::variant<bool, int32_t, float, double, std::string>;
// Event parameters in the order they were added; setting a present name replaces its value in place.
class BattleInfo {
public:
    void Set(const std::string& name, ParameterValue value);
    [[nodiscard]] const ParameterValue* Find(const std::string& name) const;
    void Clear() { entries_.clear(); }
    [[nodiscard]] bool Empty() const { return entries_.empty(); }
    [[nodiscard]] const std::vector<std::pair<std::string, ParameterValue>>& Entries() const { return entries_; }
    [[nodiscard]] std::vector<std::string> Names() const;

private:
    std::vector<std::pair<std::string, ParameterValue>> entries_;
};

// The current tutorial of the game director.
struct CurrentTutorial {
    int32_t Index = 0;
    std::string Code;
};

// The player's battle deck as the start tracking reads it.
struct BattleDeckFacts {
    std::vector<std::string> CardCodes;  // in slot order
    int32_t Level = 0;
    float Cost = 0;
};

// What the collector reads and calls of the services around the battle.
class IStatisticsServices {
public:
    virtual ~IStatisticsServices() = default;
    // ---- analytics ----
    virtual void SendEvent(AnalyticEvents key, const BattleInfo& parameters) = 0;
    // ---- game director ----
    [[nodiscard]] virtual std::string BattleRequestId() const = 0;  // the 36-character GUID text
    virtual void ClearBattleRequestGuid() = 0;
    [[nodiscard]] virtual std::optional<CurrentTutorial> Tutorial() const = 0;
    [[nodiscard]] virtual std::string CurrentBattleModeName() const = 0;
    [[nodiscard]] virtual int32_t CurrentBattleMode() const = 0;
    [[nodiscard]] virtual int32_t CurrentBotStrength() const = 0;
    [[nodiscard]] virtual std::string CurrentBattleLocationCode() const = 0;
    // ---- battle variants, decks, trophies ----
    [[nodiscard]] virtual std::string CurrentSimulationBattleModeName() const = 0;
    [[nodiscard]] virtual BattleDeckFacts CurrentBattleDeck() const = 0;
    [[nodiscard]] virtual int32_t PlayerTrophies() const = 0;
    [[nodiscard]] virtual int32_t CalculateTrophyRoadStepReached() const = 0;
    // ---- tutorial director ----
    [[nodiscard]] virtual bool IsBattleInProgress() const = 0;
    [[nodiscard]] virtual bool IsCurrentBattleCompleted() const = 0;
    virtual void CompleteBattle() = 0;
    // ---- user statistics ----
    [[nodiscard]] virtual int32_t BattlesCount() const = 0;
    virtual void StartBattle() = 0;
    virtual void FinishBattle() = 0;
    virtual void AddWinBattle() = 0;
    virtual void AddLoseBattle() = 0;
    virtual void AddDrawBattle() = 0;
    virtual void UpdateFPSInfo(const FPSCounter& counter) = 0;
    // ---- graphics quality and device ----
    [[nodiscard]] virtual int32_t GraphicQuality() const = 0;
    [[nodiscard]] virtual float BatteryLevel() const = 0;
    // Adds the handler of the in-battle quality lowering (old level, new level); returns what removes it.
    virtual std::function<void()> AddQualityChangedInBattle(std::function<void(int32_t, int32_t)> handler) = 0;
    // ---- meta ----
    // BattleEndMetaSignal with the player's battle result (Win 0, Lose 1, Draw 2) and the battle mode.
    virtual void FireBattleEndMeta(int32_t playerBattleResult, int32_t battleMode) = 0;
};

class BattleStatisticsCollector final : public IBattleStatisticsCollector, public DI::IInitializable, public DI::IDisposable {
public:
    BattleStatisticsCollector(Signals::SignalHub& signalBus, IStatisticsServices& services, FPSCounter& fpsCounter);
    ~BattleStatisticsCollector() override;
    BattleStatisticsCollector(const BattleStatisticsCollector&) = delete;
    BattleStatisticsCollector& operator=(const BattleStatisticsCollector&) = delete;

    // The analytics switch ("ActivateAnalytics"), filled after construction.
    bool isAnalyticsEnabled = true;

    void Initialize() override;
    void Dispose() override;

    void Start(GameType currentGameType, const std::string& battleId, bool isBattleAgainstBot, int32_t enemyRating) override;
    void SetEnemyArmyInfo(int32_t cardsAmount, float armyCost, int32_t armyLevel, bool isReconnected) override;
    // One more order: a squad order command sent (the order manager tells it) or a card played.
    void IncrementOrdersCount() { ++ordersCount; }
    [[nodiscard]] int32_t OrdersCount() const { return ordersCount; }
    void SetWinPointsCount(int32_t count) override { winPointsCount = count; }
    void UpdateWinPointsCount(int32_t count) { winPointsCount = count; }
    void Finish(const Systems::BattleResultInfo& resultInfo, const Systems::BattleStatisticsInfo& statisticsInfo, bool isWin,
                const BattleReward& battleReward, int32_t localTeamId) override;
    [[nodiscard]] static BattleOutcome GetBattleOutcome(const Systems::BattleResultInfo& resultInfo, bool isWin);

    [[nodiscard]] GameType CurrentGameType() const { return currentGameType; }
    [[nodiscard]] const BattleInfo& Info() const { return battleInfo; }
    // The win points of a win-points or auto battle at its finish (carried by no event).
    [[nodiscard]] const BattleInfo& ResultRecord() const { return resultRecord; }

private:
    void StartTracking(bool isBattleAgainstBot, int32_t enemyRating);
    void TrySendStartEvents(bool isReconnected);
    void FinishTracking(BattleOutcome outcome, const Systems::BattleResultInfo& resultInfo, const Systems::BattleStatisticsInfo& statisticsInfo);
    void OnRestart();
    [[nodiscard]] std::string TutorialCodeParameter() const;

    Signals::SignalHub& signalBus;
    IStatisticsServices& services;
    FPSCounter& fpsCounter;
    GameType currentGameType = GameType::None;
    BattleInfo battleInfo;
    BattleInfo resultRecord;
    int32_t ordersCount = 0;
    int32_t winPointsCount = 0;
    bool haveBattleStartParams = false;
    bool haveEnemyArmyParams = false;
    bool isPlayerArmyBotControl = false;
    BattleDeckFacts deck;
    Signals::SignalSubscription restart_, botControl_, cardApplied_;
    std::function<void()> removeQualityHandler_;
};

}  // namespace Halvrek::Client::Battle::Statistics
