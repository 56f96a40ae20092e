#pragma once
// The battle client's model of the running battle: its state as the client has seen it, the local
// team, the troop registry the battlefield views fill, the battle speed mirrored from the verified
// frame, both decks with their costs, and at the end the result, the statistics, the most effective
// cards and the experience each local card gained. It settles the end of the battle (rewards, the
// result record, the saved battle record) and tells the scene through the battle signals.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/battle/scene/BattleInfoStore.h"
#include "client/battle/scene/BattleServices.h"
#include "client/battlefield/views/ArmyModel.h"
#include "client/battlefield/views/TroopData.h"
#include "platform/di/Lifecycle.h"
#include "platform/signals/SignalHub.h"
#include "platform/tasks/FrameLoop.h"
#include "platform/tasks/StepRoutines.h"
#include "sim/schema/components/BattleSpeed.h"
#include "sim/schema/components/BattleState.h"
#include "sim/schema/components/CardExperience.h"

namespace Halvrek::Client::Battle {

// One card's experience at the end of the battle: the card asset's id and the fixed-point value.
struct CardExperienceEntry {
    int64_t CardAssetId = 0;
    SimKit::FixedPoint Value;
};

class BattleManager final : public DI::ITickable, public DI::IDisposable, public Troops::ITroopRegistry, public IArmyModel {
public:
    static constexpr std::string_view BattleInfoKey = BattleInfoStore::BattleInfoKey;

    struct Services {
        Tasks::FrameLoop& loop;
        Signals::SignalHub& hub;
        IBattleGameInfo& game;
        IBattleSession& session;
        IBattleMetaServices& meta;
        IBattleStatisticsCollector& statistics;
        IBattlePresentationCues& cues;
        IDeckWarmer& warmer;
        BattleInfoStore& battleInfo;
    };
    explicit BattleManager(Services services);

    // ---- life and speed ----
    void Tick() override;
    void Dispose() override;
    void ResetBattleSpeed();

    // ---- start and end ----
    void OnStartBattle();
    void OnBattleEnded(const Systems::BattleResultInfo& result, const Systems::BattleStatisticsInfo& statistics);
    void SetMostEffectiveCards(const std::string& codeTeam0, const std::string& codeTeam1);
    void SetBotDeckGenerationLog(std::string log) { BotDeckGenerationLog = std::move(log); }
    void SetDecksSetupLog(std::string log) { DecksSetupLog = std::move(log); }
    void SetCardsExperience(int32_t playerIndex, const std::vector<CardExperienceEntry>& cardExperiences);
    [[nodiscard]] int32_t GetCardExperience(const std::string& code) const;
    [[nodiscard]] std::optional<SharedLogic::Messages::BattleResultData> GetBattleResultData(
        const Systems::BattleStatisticsInfo& statistics, const Systems::BattleResultInfo& result,
        const std::optional<BattleReward>& reward) const;
    [[nodiscard]] bool IsNeedSaveBattleInfo() const;

    // ---- decks (the army views) ----
    void SetPlayerArmyInfo(Systems::BattleMode battleMode, std::vector<Systems::DeckSlot> deckSlots, float armyCost,
                           float armyCostAvg) override;
    void SetEnemyArmyInfo(Systems::BattleMode battleMode, std::vector<Systems::DeckSlot> deckSlots, float armyCost,
                          float armyCostAvg, int32_t cardsAmount, int32_t armyLevel) override;
    void SetWinPointsCount(int32_t winPoints) override { services_.statistics.SetWinPointsCount(winPoints); }

    // ---- troop registry ----
    std::shared_ptr<Troops::TroopData> AddTroop(Troops::ITroopView& view, const std::string& code, int32_t idTeam,
                                                int32_t idGrade) override;
    void RemoveTroop(const Troops::ITroopView& view) override;
    [[nodiscard]] int32_t GetLocalPlayerIdTeam() const override { return LocalPlayerIdTeam; }
    [[nodiscard]] std::shared_ptr<Troops::TroopData> GetTroopAtPoint(bool isAlly, Mathf::Vector3 position, float radius,
                                                                     bool onlySquad) const;
    [[nodiscard]] std::shared_ptr<Troops::TroopData> GetTroopAtPoint(Mathf::Vector3 position, float radius,
                                                                     bool onlySquad, bool& isAlly) const;
    bool TryGetPortal(int32_t idTeam, std::shared_ptr<Troops::TroopData>& portal) const;
    bool TryGetTroopByCode(int32_t idTeam, SimKit::EntityHandle entityRef, std::shared_ptr<Troops::TroopData>& troop) const;
    [[nodiscard]] std::vector<std::shared_ptr<Troops::TroopData>> GetBuildings(int32_t idTeam) const;
    [[nodiscard]] std::shared_ptr<Troops::TroopData> GetSquadByEntityRef(SimKit::EntityHandle entityRef) const;
    [[nodiscard]] std::shared_ptr<Troops::TroopData> GetSquadByEntityIndex(int32_t index) const;
    void SetLocalTeam(int32_t idTeam) { LocalPlayerIdTeam = idTeam; }

    // ---- heads-up cues ----
    void OnManaBoostActivated();
    void On10SecondsLeft();

    // ---- derived ----
    [[nodiscard]] bool IsReconnected() const override { return services_.game.IsReconnected(); }
    [[nodiscard]] LocalPlayerBattleResult GetLocalPlayerBattleResult() const;
    [[nodiscard]] LocalPlayerBattleResult GetOpponentPlayerBattleResult() const;
    [[nodiscard]] int32_t OpponentTeam() const { return LocalPlayerIdTeam == 0 ? 1 : 0; }

    std::vector<std::shared_ptr<Troops::TroopData>> Troops;
    int32_t LocalPlayerIdTeam = 0;
    Systems::BattleState BattleState = Systems::BattleState::Waiting;
    Systems::BattleSpeed BattleSpeed = Systems::BattleSpeed::Normal;
    std::optional<std::vector<Systems::DeckSlot>> FullEnemyDeck;
    std::optional<std::vector<Systems::DeckSlot>> FullLocalPlayerDeck;
    std::string LocalPlayerMostEffectiveCard;
    std::string EnemyMostEffectiveCard;
    float EnemyArmyCost = 0;
    float LocalPlayerArmyCost = 0;
    float EnemyArmyCostAvg = 0;
    float LocalPlayerArmyCostAvg = 0;
    int32_t idWinner = 0;
    Systems::BattleResultInfo ResultInfo;
    Systems::BattleStatisticsInfo StatisticsInfo;
    std::map<std::string, int32_t> localPlayerCardExperiences;
    std::string BotDeckGenerationLog;
    std::string DecksSetupLog;

    // The crash-report line of a battle: "location: {0}; battleMode: {1}; gameType: {2}; playerDeck: {3}; opponentDeck: {4}."
    [[nodiscard]] static std::string GameStateBattleInfoLine(const std::string& location, Systems::BattleMode mode,
                                                             GameType gameType,
                                                             const std::optional<std::vector<Systems::DeckSlot>>& playerDeck,
                                                             const std::optional<std::vector<Systems::DeckSlot>>& opponentDeck);

private:
    Tasks::Task<void> WarmDeck(Systems::BattleMode battleMode, std::vector<Systems::DeckSlot> deck, bool local);
    void SaveInProgressRecord();

    Services services_;
    Tasks::StepRoutines routines_;
};

}  // namespace Halvrek::Client::Battle
