/*
 * Builds the parameter sets of a battle's start and finish and chooses which events carry them for
 * each game type. BattleStartSet makes the start set, SendBattleStart sends it, AddBattleFinishSet
 * adds the results to it and SendBattleFinish sends the combined set. No state is kept here, so
 * the caller holds the set for the length of the battle.
 */
#include "client/integrations/analytics/BattleAnalyticsEvents.h"

#include <cmath>

namespace Halvrek::Client::Integrations::Analytics {

AnalyticParameters BattleStartSet(const BattleStartFigures& f) {
    AnalyticParameters set;
    set.Set("Battle request id", f.battleRequestId);
    set.Set("Enemy type", std::string(f.enemyIsBot ? "bot" : "human"));
    set.Set("Bot level", f.enemyIsBot ? f.botLevel : std::string("n/a"));
    // Deltas are the player's figure minus the opponent's: 1200 trophies against 1250 give -50.
    set.Set("Trophies delta", f.trophies - f.opponentRating);
    set.Set("Army cost", std::to_string(f.armyCost));
    set.Set("Squads count", f.squadsCount);
    set.Set("Army level", f.armyLevel);
    // No squads give 0 instead of a division by zero. Level 17 over 3 squads is 5.667, rounded
    // below to 5.67.
    const double average = f.squadsCount > 0 ? static_cast<double>(f.armyLevel) / f.squadsCount : 0.0;
    set.Set("Average army level", std::round(average * 100.0) / 100.0);
    set.Set("Battle mode", f.battleMode);
    set.Set("Map", f.map);
    set.Set("Battle number", f.battlesCount + 1);
    set.Set("Army cost delta", static_cast<float>(f.armyCost - f.opponentArmyCost));
    set.Set("Army level delta", f.armyLevel - f.opponentArmyLevel);
    return set;
}

void AddBattleFinishSet(AnalyticParameters& set, const BattleFinishFigures& f) {
    set.Set("Battle outcome", f.outcome);
    set.Set("Battle finish type", f.finishType);
    set.Set("Battle length", f.lengthSeconds);
    // A battle shorter than a second counts its orders as given in one second.
    const float minutes = static_cast<float>(f.lengthSeconds > 0 ? f.lengthSeconds : 1) / 60.0f;
    // 30 orders in 90 seconds are 30 / 1.5 = 20 per minute; 2 orders in a battle of length 0 give
    // 120.
    set.Set("Orders per minute", static_cast<float>(f.orders) / minutes);
    set.Set("Average FPS", f.averageFps);
    set.Set("Graphic quality", f.graphicQuality);
    set.Set("Player army bot control", f.armyBotControl);
}

void SendBattleStart(AnalyticsDirector& analytics, AnalyticsGameType type, int32_t battlesCount, const AnalyticParameters& startSet,
                     const std::vector<std::string>& deckCards, const AnalyticEnum& battleMode) {
    switch (type) {
        case AnalyticsGameType::Multiplayer:
        case AnalyticsGameType::FakeMultiplayer: {
            analytics.SendEvent(AnalyticEvents::BattleStart, startSet);
            const AnalyticEvents counted[] = {AnalyticEvents::BattleStart1, AnalyticEvents::BattleStart2, AnalyticEvents::BattleStart3};
            // The count excludes this battle, so 0 picks BattleStart1, sent in addition to
            // BattleStart. The range test also keeps the array index valid.
            if (battlesCount >= 0 && battlesCount < 3) analytics.SendEvent(counted[battlesCount], startSet);
            break;
        }
        case AnalyticsGameType::Training: analytics.SendEvent(AnalyticEvents::TrainingStart, startSet); break;
        case AnalyticsGameType::Friendly: analytics.SendEvent(AnalyticEvents::FriendlyBattleStart, startSet); break;
        case AnalyticsGameType::Tutorial: return;  // tutorial battles send their own events and no "Card used"
    }
    // Reached by training and friendly battles too; a card listed twice in the deck is sent twice.
    for (const std::string& card : deckCards)
        analytics.SendEvent(AnalyticEvents::CardUsed, AnalyticParameters{{"card id", card}, {"mode", battleMode}});
}

void SendBattleFinish(AnalyticsDirector& analytics, AnalyticsGameType type, const AnalyticParameters& set) {
    switch (type) {
        case AnalyticsGameType::Multiplayer:
        case AnalyticsGameType::FakeMultiplayer: analytics.SendEvent(AnalyticEvents::BattleFinish, set); break;
        case AnalyticsGameType::Training: analytics.SendEvent(AnalyticEvents::TrainingFinish, set); break;
        case AnalyticsGameType::Friendly: analytics.SendEvent(AnalyticEvents::FriendlyBattleFinish, set); break;
        // A finished tutorial battle sends nothing here, matching its start.
        case AnalyticsGameType::Tutorial: break;
    }
}

}  // namespace Halvrek::Client::Integrations::Analytics
