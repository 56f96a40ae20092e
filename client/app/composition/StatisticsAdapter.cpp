/*
 * Answers the battle statistics' questions and carries out its reports through the application's
 * directors, converting types at the border so that the battle side deals in its own records,
 * plain numbers and strings. Queries read the sources afresh on each call and cache nothing, while
 * commands go straight to the director that holds the state. Event parameters are copied entry by
 * entry into the analytics form before sending. Enums cross as numbers, so a change of numbering
 * on one side has to be matched on the other.
 */
#include "client/app/composition/StatisticsAdapter.h"

#include "client/integrations/analytics/AnalyticsDirector.h"
#include "client/integrations/analytics/UserInfoDirector.h"
#include "client/quests/TutorialDirector.h"
#include "client/room/GameDirector.h"
#include "client/services/BattleVariantsDirector.h"
#include "client/services/MetaSignals.h"
#include "client/services/PlayerDecks.h"
#include "client/services/TrophyRoadSystem.h"
#include "client/shell/graphics/GraphicsQualityDirector.h"
#include "meta/rules/settings/battle/BattleMode.h"
#include "platform/engine/World.h"

namespace Halvrek::Client {

namespace Analytics = Integrations::Analytics;

namespace {

// The name is looked up in the shared logic's enum, so the number passed in must follow that
// enum's order. Both mode-name queries below go through here.
std::string ModeName(int32_t mode) {
    return std::string(SharedLogic::PlayerData::CardsData::EnumName(static_cast<SharedLogic::PlayerData::CardsData::BattleMode>(mode)));
}

}  // namespace

// The battle's event keys are the analytics keys of the same numbers.
void ApplicationStatisticsServices::SendEvent(AnalyticEvents key, const Battle::Statistics::BattleInfo& parameters) {
    Analytics::AnalyticParameters data;
    for (const auto& [name, value] : parameters.Entries())
        std::visit(
            [&, &name = name](const auto& v) {
                // The target alternative is named by the type v really has, so an int32_t stays an
                // int32_t instead of being converted to whichever alternative fits. An entry type
                // that the analytics value does not hold fails to compile here, not at run time.
                data.Set(name, Analytics::AnalyticValue(std::in_place_type<std::decay_t<decltype(v)>>, v));
            },
            value);
    s_.analytics->SendEvent(static_cast<Client::AnalyticEvents>(key), data);
}

std::string ApplicationStatisticsServices::BattleRequestId() const { return s_.game->BattleRequestGuid.ToString(); }
void ApplicationStatisticsServices::ClearBattleRequestGuid() { s_.game->ClearBattleRequestGuid(); }

// The index is the tutorial director's for the game director's tutorial; 0 when the director lists no
// tutorial of that code.
std::optional<Battle::Statistics::CurrentTutorial> ApplicationStatisticsServices::Tutorial() const {
    // No tutorial in the game director means an ordinary battle for the statistics: an empty
    // optional, not a record with an empty code.
    if (!s_.game->CurrentTutorial) return std::nullopt;
    Battle::Statistics::CurrentTutorial tutorial{0, *s_.game->CurrentTutorial};
    // Only the tutorial director's current battle is compared, not a whole list. If the game plays
    // "b" while the current one there is "a" with index 3, the codes differ and the index stays 0.
    if (const Tutorial::BattleTutorial* battle = s_.tutorials->CurrentBattle(); battle != nullptr && battle->Code() == tutorial.Code)
        tutorial.Index = battle->Index();
    return tutorial;
}

std::string ApplicationStatisticsServices::CurrentBattleModeName() const { return ModeName(CurrentBattleMode()); }
int32_t ApplicationStatisticsServices::CurrentBattleMode() const { return static_cast<int32_t>(s_.game->CurrentBattleMode); }
int32_t ApplicationStatisticsServices::CurrentBotStrength() const { return s_.game->CurrentBotStrength; }
std::string ApplicationStatisticsServices::CurrentBattleLocationCode() const { return s_.game->CurrentBattleLocationCode; }
// The mode selected in the battle variants, which need not equal the game director's mode reported
// by CurrentBattleModeName.
std::string ApplicationStatisticsServices::CurrentSimulationBattleModeName() const {
    return ModeName(static_cast<int32_t>(s_.variants->CurrentSimulationBattleMode()));
}

// Builds a copy of the facts, so the result stays as it was when the deck is edited later.
Battle::Statistics::BattleDeckFacts ApplicationStatisticsServices::CurrentBattleDeck() const {
    const Decks::Deck& deck = s_.decks->CurrentBattleDeck();
    Battle::Statistics::BattleDeckFacts facts;
    // Missing slots and slots without a code are skipped, so the list can be shorter than the
    // deck: eight slots with six filled give six codes, and a position in the list is not a slot
    // number. Level and cost are still the deck's own figures.
    for (const auto& slot : deck.Slots())
        if (slot && !slot->Code().empty()) facts.CardCodes.push_back(slot->Code());
    facts.Level = deck.GetLevel();
    facts.Cost = static_cast<float>(deck.GetCost());
    return facts;
}

int32_t ApplicationStatisticsServices::PlayerTrophies() const { return s_.trophyRoad->Trophies(); }
int32_t ApplicationStatisticsServices::CalculateTrophyRoadStepReached() const { return s_.trophyRoad->CalculateTrophyRoadStepReached(); }
bool ApplicationStatisticsServices::IsBattleInProgress() const { return s_.tutorials->IsBattleInProgress(); }
bool ApplicationStatisticsServices::IsCurrentBattleCompleted() const { return s_.tutorials->IsCurrentBattleCompleted(); }
// Completes the battle in the tutorial director, as do the two progress queries above;
// FinishBattle below goes to the persisted user statistics instead. Neither call triggers the
// other here.
void ApplicationStatisticsServices::CompleteBattle() { s_.tutorials->CompleteBattle(); }
int32_t ApplicationStatisticsServices::BattlesCount() const { return s_.userInfo->BattlesCount(); }
void ApplicationStatisticsServices::StartBattle() { s_.userInfo->StartBattle(); }
void ApplicationStatisticsServices::FinishBattle() { s_.userInfo->FinishBattle(); }
void ApplicationStatisticsServices::AddWinBattle() { s_.userInfo->AddWinBattle(); }
void ApplicationStatisticsServices::AddLoseBattle() { s_.userInfo->AddLoseBattle(); }
void ApplicationStatisticsServices::AddDrawBattle() { s_.userInfo->AddDrawBattle(); }

// The battle's counter and the analytics one are separate types, so the figures are copied one by
// one; a figure added to both must also be added here to be recorded.
void ApplicationStatisticsServices::UpdateFPSInfo(const Battle::Statistics::FPSCounter& counter) {
    Analytics::FPSCounter figures;
    figures.AverageFPS = counter.AverageFPS();
    figures.AverageLowFPS = counter.AverageLowFPS();
    figures.AverageHighFPS = counter.AverageHighFPS();
    figures.Percentile20FPS = counter.Percentile20FPS();
    figures.LowestFPS = counter.LowestFPS();
    s_.userInfo->UpdateFPSInfo(figures);
}

int32_t ApplicationStatisticsServices::GraphicQuality() const { return static_cast<int32_t>(s_.quality->CurrentLevel()); }
float ApplicationStatisticsServices::BatteryLevel() const { return s_.world->device.batteryLevel; }

// The handler is moved into the wrapper, which then owns it for as long as the quality director
// keeps the wrapper. Levels reach it as numbers, old first and new second, cast as in
// GraphicQuality. The function returned is the quality director's own, passed on unwrapped.
std::function<void()> ApplicationStatisticsServices::AddQualityChangedInBattle(std::function<void(int32_t, int32_t)> handler) {
    return s_.quality->AddQualityChangedInBattle([handler = std::move(handler)](GraphicsQualityLevel old, GraphicsQualityLevel next) {
        handler(static_cast<int32_t>(old), static_cast<int32_t>(next));
    });
}

// Both arguments are int32_t, so swapping the result and the mode would still compile; the result
// comes first.
void ApplicationStatisticsServices::FireBattleEndMeta(int32_t playerBattleResult, int32_t battleMode) {
    s_.hub->Fire(SharedMetaModel::Signals::BattleEndMetaSignal(playerBattleResult, battleMode));
}

}  // namespace Halvrek::Client
