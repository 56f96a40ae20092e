#pragma once
// The battle events of the analytics catalogue: the battle start set and the battle finish set, and which
// events a battle's start and end send for its game type ("Battle start" and the first three counted
// battles, training and friendly battles, one "Card used" per deck card).
#include <cstdint>
#include <string>
#include <vector>

#include "client/integrations/analytics/AnalyticsDirector.h"

namespace Halvrek::Client::Integrations::Analytics {

enum class AnalyticsGameType : uint8_t { Multiplayer, FakeMultiplayer, Training, Friendly, Tutorial };

struct BattleStartFigures {
    std::string battleRequestId;
    bool enemyIsBot = false;
    std::string botLevel;  // the computer opponent's strength
    int32_t trophies = 0, opponentRating = 0;
    int32_t armyCost = 0, opponentArmyCost = 0;
    int32_t squadsCount = 0;
    int32_t armyLevel = 0, opponentArmyLevel = 0;
    std::string battleMode, map;
    int32_t battlesCount = 0;  // before this battle
};

struct BattleFinishFigures {
    std::string outcome;  // "Win", "Lose" or "Draw"
    AnalyticEnum finishType;
    int32_t lengthSeconds = 0;
    int32_t orders = 0;
    double averageFps = 0;
    AnalyticEnum graphicQuality;
    bool armyBotControl = false;
};

[[nodiscard]] AnalyticParameters BattleStartSet(const BattleStartFigures& figures);
// Adds the finish set to a start set.
void AddBattleFinishSet(AnalyticParameters& set, const BattleFinishFigures& figures);

// The start events of a non-tutorial battle, then one "Card used" per deck card.
void SendBattleStart(AnalyticsDirector& analytics, AnalyticsGameType type, int32_t battlesCount, const AnalyticParameters& startSet,
                     const std::vector<std::string>& deckCards, const AnalyticEnum& battleMode);
void SendBattleFinish(AnalyticsDirector& analytics, AnalyticsGameType type, const AnalyticParameters& startAndFinishSet);

}  // namespace Halvrek::Client::Integrations::Analytics
