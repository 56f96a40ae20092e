/*
 * Feeds the results screens from a finished battle. The BattleManagerResults getters read the
 * battle manager anew at each call and store nothing, so the manager must outlive the adapter;
 * callers get values of their own. LocalTeamWinnerId reduces the winner to the local player's
 * view, and MakeBattleLineTexts needs that outcome to pick the finish text.
 */
#include "client/battle/results/ResultsPorts.h"

#include "client/battle/scene/BattleManager.h"
#include "client/shell/util/StringExtensions.h"
#include "client/ui/common/LocalizationHelper.h"

namespace Halvrek::Client::Battle {

using UI::Localization::LocalizationHelper;

Systems::BattleResultInfo BattleManagerResults::ResultInfo() const { return manager_.ResultInfo; }
Systems::BattleStatisticsInfo BattleManagerResults::StatisticsInfo() const { return manager_.StatisticsInfo; }
int32_t BattleManagerResults::LocalPlayerIdTeam() const { return manager_.LocalPlayerIdTeam; }
float BattleManagerResults::LocalPlayerArmyCost() const { return manager_.LocalPlayerArmyCost; }
float BattleManagerResults::LocalPlayerArmyCostAvg() const { return manager_.LocalPlayerArmyCostAvg; }
float BattleManagerResults::EnemyArmyCost() const { return manager_.EnemyArmyCost; }
float BattleManagerResults::EnemyArmyCostAvg() const { return manager_.EnemyArmyCostAvg; }
std::optional<std::vector<Systems::DeckSlot>> BattleManagerResults::FullLocalPlayerDeck() const { return manager_.FullLocalPlayerDeck; }
std::optional<std::vector<Systems::DeckSlot>> BattleManagerResults::FullEnemyDeck() const { return manager_.FullEnemyDeck; }
std::string BattleManagerResults::LocalPlayerMostEffectiveCard() const { return manager_.LocalPlayerMostEffectiveCard; }
std::string BattleManagerResults::EnemyMostEffectiveCard() const { return manager_.EnemyMostEffectiveCard; }
int32_t BattleManagerResults::GetCardExperience(const std::string& code) const { return manager_.GetCardExperience(code); }

// The match with the local team is tested before the draw. For local team 1, a winner of 1 gives
// 0, a winner of 0 gives 1 and a winner of 2 gives 2.
int32_t LocalTeamWinnerId(int32_t localTeam, int32_t idWinner) {
    if (localTeam == idWinner) return 0;
    return idWinner == 2 ? 2 : 1;
}

namespace {
// The enum value is the index, so the names must stay in the order of BattleFinishType: 3 gives
// "Flags". A value outside 0 to 7 gives an empty string instead of reading past the array.
const char* FinishTypeName(Systems::BattleFinishType type) {
    static constexpr const char* names[] = {"Error", "Time", "Extermination", "Flags", "Points", "Commander", "Portal", "Concede"};
    const auto i = static_cast<int32_t>(type);
    return i >= 0 && i < 8 ? names[i] : "";
}
}  // namespace

BattleLineTexts MakeBattleLineTexts(const Systems::BattleResultInfo& result, const Systems::BattleStatisticsInfo& statistics,
                                    int32_t idLocalTeamWinner) {
    BattleLineTexts texts;
    texts.modeName = LocalizationHelper::GetBattleModeNameLocalization(statistics.BattleMode).value_or("");
    texts.mapName = LocalizationHelper::GetMapNameLocalization(statistics.MapCode.ToString()).value_or("");
    // The key is built from outcome and finish type: outcome 0 with "Flags" gives
    // "FinishType/Win/Flags". Outcomes 1 and 2 both use the "Defeat/" keys.
    texts.finishText = Extensions::StringExtensions::Localize(std::string("FinishType/") + (idLocalTeamWinner == 0 ? "Win/" : "Defeat/") +
                                                             FinishTypeName(result.FinishType));
    texts.battleTime = LocalizationHelper::GetBattleTime(statistics.Duration);
    return texts;
}

}  // namespace Halvrek::Client::Battle
