/*
 * Follows a battle from start to finish and turns it into analytics events, signals and calls on
 * the services that keep the player's statistics. Start and SetEnemyArmyInfo each fill part of one
 * shared parameter list, and the start events wait until both have set their flags. Finish adds
 * the result to the same list, so the finish event repeats the start parameters. In tutorial
 * battles Start and Finish return early and send a small list of their own.
 */
#include "client/battle/hud/BattleStatisticsCollector.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "client/battlefield/views/BattleSignals.h"
#include "client/shell/contracts/ClientSignals.h"
#include "client/shell/util/ShellSignals.h"

namespace Halvrek::Client::Battle::Statistics {

namespace {

// Game types outside these cases, tutorial and none among them, have no general start event.
std::optional<AnalyticEvents> StartKey(GameType type) {
    switch (type) {
    case GameType::Multiplayer:
    case GameType::FakeMultiplayer: return AnalyticEvents::BattleStart;
    case GameType::Training: return AnalyticEvents::TrainingStart;
    case GameType::Friendly: return AnalyticEvents::FriendlyBattleStart;
    default: return std::nullopt;
    }
}

// Pairs with StartKey: a type added to one needs its case in the other, or its battles would
// report a start without a finish.
std::optional<AnalyticEvents> FinishKey(GameType type) {
    switch (type) {
    case GameType::Multiplayer:
    case GameType::FakeMultiplayer: return AnalyticEvents::BattleFinish;
    case GameType::Training: return AnalyticEvents::TrainingFinish;
    case GameType::Friendly: return AnalyticEvents::FriendlyBattleFinish;
    default: return std::nullopt;
    }
}

bool IsMatchmade(GameType type) { return type == GameType::Multiplayer || type == GameType::FakeMultiplayer; }

// Gives the shortest text that reads back as the same float, so 0.1f becomes 0.1 and not the
// longer digits of its double value.
std::string DecimalText(float value) { return fmt::format("{}", value); }

}  // namespace

// These names go out in analytics events and signals, so renaming one changes the data sent. A
// value outside the enum falls past the switch and counts as a draw.
const char* BattleOutcomeName(BattleOutcome outcome) {
    switch (outcome) {
    case BattleOutcome::Win: return "Win";
    case BattleOutcome::Lose: return "Lose";
    case BattleOutcome::Draw: return "Draw";
    }
    return "Draw";
}

// The linear search keeps names unique while the vector holds the order of first insertion, which
// a sorted map would lose.
void BattleInfo::Set(const std::string& name, ParameterValue value) {
    for (auto& [key, v] : entries_)
        if (key == name) {
            v = std::move(value);
            return;
        }
    entries_.emplace_back(name, std::move(value));
}

// The pointer leads into the vector, so use it before the next Set or Clear: adding an entry may
// move the storage.
const ParameterValue* BattleInfo::Find(const std::string& name) const {
    for (const auto& [key, v] : entries_)
        if (key == name) return &v;
    return nullptr;
}

std::vector<std::string> BattleInfo::Names() const {
    std::vector<std::string> names;
    for (const auto& [key, v] : entries_) names.push_back(key);
    return names;
}

BattleStatisticsCollector::BattleStatisticsCollector(Signals::SignalHub& hub, IStatisticsServices& s, FPSCounter& fps)
    : signalBus(hub), services(s), fpsCounter(fps) {
    restart_ = hub.Subscribe<GameRestartedSignal>([this](const GameRestartedSignal&) { OnRestart(); });
    // A fresh list is built here so the quality change does not mix its parameters into
    // battleInfo, which the battle's own events send whole.
    removeQualityHandler_ = services.AddQualityChangedInBattle([this](int32_t oldLevel, int32_t newLevel) {
        BattleInfo info;
        info.Set("Old", oldLevel);
        info.Set("New", newLevel);
        info.Set("Battery level", services.BatteryLevel());
        info.Set("Battle request id", services.BattleRequestId());
        info.Set("Tutorial code", TutorialCodeParameter());
        services.SendEvent(AnalyticEvents::GraphicQualityChangedInBattle, info);
    });
}

BattleStatisticsCollector::~BattleStatisticsCollector() { Dispose(); }

void BattleStatisticsCollector::Initialize() {
    // Only switching on is recorded. The flag tells whether the bot was used at some time in the
    // battle, so turning it off again must not clear it; StartTracking does that for the next
    // battle.
    botControl_ = signalBus.Subscribe<UpdateArmyBotControlSignal>([this](const UpdateArmyBotControlSignal& s) {
        if (s.Status) isPlayerArmyBotControl = true;
    });
    // A card played counts as an order, as a squad order does.
    cardApplied_ = signalBus.Subscribe<CardAppliedSignal>([this] { IncrementOrdersCount(); });
}

// Also runs from the destructor, so it may come twice. The handlers capture this and have to be
// gone before the object is.
void BattleStatisticsCollector::Dispose() {
    botControl_.Dispose();
    cardApplied_.Dispose();
    restart_.Dispose();
    // Emptying the member before calling what it held keeps a second Dispose from removing the
    // handler again.
    if (removeQualityHandler_) std::exchange(removeQualityHandler_, nullptr)();
}

std::string BattleStatisticsCollector::TutorialCodeParameter() const {
    if (currentGameType != GameType::Tutorial) return {};
    const auto tutorial = services.Tutorial();
    return tutorial ? tutorial->Code : std::string();
}

// isWin decides first; the winner id only tells a draw from a loss.
BattleOutcome BattleStatisticsCollector::GetBattleOutcome(const Systems::BattleResultInfo& resultInfo, bool isWin) {
    if (isWin) return BattleOutcome::Win;
    return resultInfo.IdWinner == Systems::BattleResultInfo::Draw ? BattleOutcome::Draw : BattleOutcome::Lose;
}

void BattleStatisticsCollector::Start(GameType gameType, const std::string& /*battleId*/, bool isBattleAgainstBot, int32_t enemyRating) {
    currentGameType = gameType;
    if (gameType == GameType::Tutorial) {
        BattleInfo info;
        const auto tutorial = services.Tutorial();
        // Index and code are joined, so index 2 with code Move gives 2_Move; without a current
        // tutorial the text is 0_.
        info.Set("Code", tutorial ? fmt::format("{0}_{1}", tutorial->Index, tutorial->Code) : std::string("0_"));
        services.SendEvent(services.IsBattleInProgress() ? AnalyticEvents::TutorialBattleStart : AnalyticEvents::TutorialBattleRepeat, info);
        fpsCounter.StartCount();
        return;
    }
    fpsCounter.StartCount();
    StartTracking(isBattleAgainstBot, enemyRating);
    signalBus.Fire(StartBattleAnalyticsSignal{services.BattleRequestId(), enemyRating, services.CurrentBattleLocationCode()});
}

void BattleStatisticsCollector::StartTracking(bool isBattleAgainstBot, int32_t enemyRating) {
    if (!isAnalyticsEnabled) return;
    ordersCount = 0;
    isPlayerArmyBotControl = false;
    deck = services.CurrentBattleDeck();
    // One event for each code in the deck, in slot order. It reports what the player brought, not
    // what was played; played cards are counted through CardAppliedSignal.
    for (const std::string& code : deck.CardCodes) {
        BattleInfo card;
        card.Set("card id", code);
        card.Set("mode", services.CurrentBattleModeName());
        services.SendEvent(AnalyticEvents::CardUsed, card);
    }
    // A present request id means an earlier start filled the list, so it is emptied. Without one,
    // entries already set, such as the enemy army deltas, are kept.
    if (battleInfo.Find("Battle request id")) battleInfo.Clear();
    const auto count = static_cast<int32_t>(deck.CardCodes.size());
    battleInfo.Set("Battle request id", services.BattleRequestId());
    battleInfo.Set("Enemy type", std::string(isBattleAgainstBot ? "bot" : "human"));
    // Sent as text in both cases, so the parameter keeps one type whether it holds a strength or
    // n/a.
    battleInfo.Set("Bot level", isBattleAgainstBot ? std::to_string(services.CurrentBotStrength()) : std::string("n/a"));
    // Own trophies minus the enemy's: 1200 against 1250 gives -50.
    battleInfo.Set("Trophies delta", services.PlayerTrophies() - enemyRating);
    battleInfo.Set("Army cost", DecimalText(deck.Cost));
    battleInfo.Set("Squads count", count);
    battleInfo.Set("Army level", deck.Level);
    // An empty deck has no average; the rules keep battle decks non-empty.
    battleInfo.Set("Average army level", count > 0 ? RoundHalfEven(static_cast<double>(deck.Level) / count, 2) : 0.0);
    battleInfo.Set("Battle mode", services.CurrentSimulationBattleModeName());
    battleInfo.Set("Map", services.CurrentBattleLocationCode());
    battleInfo.Set("Battle number", services.BattlesCount() + 1);
    haveBattleStartParams = true;
    TrySendStartEvents(false);
    services.StartBattle();
}

void BattleStatisticsCollector::SetEnemyArmyInfo(int32_t /*cardsAmount*/, float armyCost, int32_t armyLevel, bool isReconnected) {
    battleInfo.Set("Army cost delta", deck.Cost - armyCost);
    battleInfo.Set("Army level delta", deck.Level - armyLevel);
    haveEnemyArmyParams = true;
    TrySendStartEvents(isReconnected);
}

// StartTracking and SetEnemyArmyInfo both call this after setting their own flag, so the start
// does not depend on which of them comes first. A reconnect sends no start event.
void BattleStatisticsCollector::TrySendStartEvents(bool isReconnected) {
    if (isReconnected || !haveBattleStartParams || !haveEnemyArmyParams) return;
    if (!isAnalyticsEnabled) return;
    if (const auto key = StartKey(currentGameType)) services.SendEvent(*key, battleInfo);
    if (!IsMatchmade(currentGameType)) return;
    // The numbered events come on top of the general one, for counts 0 to 2: a count of 0 sends
    // BattleStart1, and from 3 on nothing is added.
    switch (services.BattlesCount()) {
    case 0: services.SendEvent(AnalyticEvents::BattleStart1, battleInfo); break;
    case 1: services.SendEvent(AnalyticEvents::BattleStart2, battleInfo); break;
    case 2: services.SendEvent(AnalyticEvents::BattleStart3, battleInfo); break;
    default: break;
    }
}

void BattleStatisticsCollector::Finish(const Systems::BattleResultInfo& resultInfo, const Systems::BattleStatisticsInfo& statisticsInfo,
                                       bool isWin, const BattleReward& battleReward, int32_t /*localTeamId*/) {
    const BattleOutcome outcome = GetBattleOutcome(resultInfo, isWin);
    // Counting stops before the figures are handed on, so later frames stay out of the averages
    // read here and in FinishTracking.
    fpsCounter.StopCount();
    services.UpdateFPSInfo(fpsCounter);
    if (currentGameType == GameType::Tutorial) {
        BattleInfo info;
        const auto tutorial = services.Tutorial();
        info.Set("Code", tutorial ? fmt::format("{0}_{1}", tutorial->Index, tutorial->Code) : std::string("0_"));
        // Sent as the enum's number here, while FinishTracking sends the name.
        info.Set("Battle outcome", static_cast<int32_t>(outcome));
        info.Set("Battle length", statisticsInfo.Duration);
        info.Set("Graphic quality", services.GraphicQuality());
        services.SendEvent(AnalyticEvents::TutorialBattleFinish, info);
        if (!services.IsCurrentBattleCompleted()) services.CompleteBattle();
        return;
    }
    if (IsMatchmade(currentGameType)) {
        // The meta model numbers results differently from BattleOutcome: a win is 0 here and 1 in
        // the enum, so a cast would report the wrong result.
        int32_t playerResult = 0;
        switch (outcome) {
        case BattleOutcome::Lose:
            services.AddLoseBattle();
            playerResult = 1;
            break;
        case BattleOutcome::Win:
            services.AddWinBattle();
            playerResult = 0;
            break;
        case BattleOutcome::Draw:
            services.AddDrawBattle();
            playerResult = 2;
            break;
        }
        services.FireBattleEndMeta(playerResult, services.CurrentBattleMode());
    }
    // This must come before FinishTracking, which has the battle request id cleared that this
    // signal carries.
    signalBus.Fire(FinishBattleAnalyticsSignal{services.BattleRequestId(), BattleOutcomeName(outcome),
                                               services.CalculateTrophyRoadStepReached(), battleReward, statisticsInfo.Duration, isWin});
    FinishTracking(outcome, resultInfo, statisticsInfo);
    currentGameType = GameType::None;
}

void BattleStatisticsCollector::FinishTracking(BattleOutcome outcome, const Systems::BattleResultInfo& resultInfo,
                                               const Systems::BattleStatisticsInfo& statisticsInfo) {
    if (!isAnalyticsEnabled) return;
    battleInfo.Set("Battle outcome", std::string(BattleOutcomeName(outcome)));
    battleInfo.Set("Battle finish type", static_cast<int32_t>(resultInfo.FinishType));
    battleInfo.Set("Battle length", statisticsInfo.Duration);
    // A zero length gives infinity, or not-a-number without orders, as the division does.
    const float minutes = static_cast<float>(statisticsInfo.Duration) / 60.0f;
    // 30 orders in 90 seconds give 30 / 1.5 = 20.
    battleInfo.Set("Orders per minute", static_cast<float>(ordersCount) / minutes);
    battleInfo.Set("Average FPS", fpsCounter.AverageFPS());
    battleInfo.Set("Graphic quality", services.GraphicQuality());
    battleInfo.Set("Player army bot control", isPlayerArmyBotControl);
    const std::string mode = services.CurrentSimulationBattleModeName();
    if (mode == "WinPoints" || mode == "AutoBattle") resultRecord.Set("Battle finish winpoints", winPointsCount);
    const auto key = FinishKey(currentGameType);
    if (!key) return;
    services.SendEvent(*key, battleInfo);
    services.ClearBattleRequestGuid();
    currentGameType = GameType::None;
    battleInfo.Clear();
    resultRecord.Clear();
    services.FinishBattle();
}

// A restart drops the battle without a finish event or an outcome, but the user statistics are
// still told that it is over.
void BattleStatisticsCollector::OnRestart() {
    currentGameType = GameType::None;
    fpsCounter.StopCount();
    battleInfo.Clear();
    resultRecord.Clear();
    services.FinishBattle();
}

}  // namespace Halvrek::Client::Battle::Statistics
