/*
 * Shows the outcome of a tutorial battle and then leaves for the lobby on a timer. Show makes the
 * mediator read the finished battle, work out the outcome from the local player's side and pass it
 * with the battle line to the view, after which the delayed return is scheduled. The view keeps
 * the outcome id, and its later calls choose colour and animation by it.
 */
#include "client/battle/results/TutorialResultsBattlePanel.h"

#include <algorithm>
#include <chrono>

#include "client/shell/contracts/ClientSignals.h"
#include "client/shell/util/StringExtensions.h"
#include "platform/engine/World.h"

namespace Halvrek::Client::Battle {

// The clamp keeps the index inside the three entries: -1 reads entry 0 and 5 reads entry 2.
const TutorialResultsBattlePanelViewUI::TypeResult& TutorialResultsBattlePanelViewUI::Outcome() const {
    return _typeResults[std::clamp(idTeamWinner, 0, 2)];
}

// Must run before SetBattleView and SetupResultAnimationGO, which read the id stored here; until
// then they would use entry 0. Only the chosen outcome's background is switched on, the others are
// left as they are.
void TutorialResultsBattlePanelViewUI::SetResultsView(int32_t idLocalTeamWinner) {
    idTeamWinner = idLocalTeamWinner;
    const TypeResult& outcome = Outcome();
    if (auto* image = _headlineImage.Get(*this)) image->sprite = outcome._headlineImage;
    if (auto* text = _headlineText.Get(*this)) text->text = Extensions::StringExtensions::Localize(outcome._headlineText);
    if (auto* background = outcome._typeResultBGGO.Get(*this)) background->SetActive(true);
}

void TutorialResultsBattlePanelViewUI::SetBattleView(const std::string& modeName, const std::string& mapName,
                                                     const std::string& finishText, const std::string& battleTime) {
    if (auto* text = _typeGameModeText.Get(*this)) {
        text->text = modeName;
        text->color = Outcome()._statsTextColor;
    }
    if (auto* text = _mapNameText.Get(*this)) text->text = mapName;
    if (auto* text = _typeResultText.Get(*this)) text->text = finishText;
    if (auto* text = _battleTimeText.Get(*this)) text->text = battleTime;
}

void TutorialResultsBattlePanelViewUI::SetupResultAnimationGO() {
    if (auto* animation = Outcome()._typeResultAnimationGO.Get(*this)) animation->SetActive(true);
}

TutorialResultsBattlePanelMediatorUI::TutorialResultsBattlePanelMediatorUI(TutorialResultsBattlePanelViewUI& view,
                                                                           Signals::SignalHub& signalBus,
                                                                           std::shared_ptr<ITutorialResultsGameFlow> game,
                                                                           std::shared_ptr<IFinishedBattle> battle)
    : BaseMediatorUI(view), signalBus_(signalBus), game_(std::move(game)), battle_(std::move(battle)),
      routines_(std::make_unique<Tasks::StepRoutines>(view.world().loop())) {}

TutorialResultsBattlePanelMediatorUI::~TutorialResultsBattlePanelMediatorUI() = default;

void TutorialResultsBattlePanelMediatorUI::Show() {
    Setup();
    LoadLobby();
}

void TutorialResultsBattlePanelMediatorUI::Setup() {
    const Systems::BattleResultInfo result = battle_->ResultInfo();
    const Systems::BattleStatisticsInfo statistics = battle_->StatisticsInfo();
    // Stored before the view is checked, so IdLocalTeamWinner() is right even when there is no
    // view to fill.
    idLocalTeamWinner = LocalTeamWinnerId(battle_->LocalPlayerIdTeam(), result.IdWinner);
    TutorialResultsBattlePanelViewUI* view = View.Get();
    if (!view) return;
    view->SetResultsView(idLocalTeamWinner);
    const BattleLineTexts line = MakeBattleLineTexts(result, statistics, idLocalTeamWinner);
    view->SetBattleView(line.modeName, line.mapName, line.finishText, line.battleTime);
}

// The scheduled callback captures this mediator, so it is cancelled before the base class is
// disposed.
void TutorialResultsBattlePanelMediatorUI::Dispose() {
    return_.Cancel();
    BaseMediatorUI::Dispose();
}

void TutorialResultsBattlePanelMediatorUI::LoadLobby() {
    // Shown again (a screen above closed, the layers were refreshed): the return already runs.
    if (returning_) return;
    // Nothing sets this back to false, so one mediator schedules at most one return, while Setup
    // still refreshes the texts at each Show.
    returning_ = true;
    // 3.5 seconds become 3500 milliseconds. Unscaled time keeps the delay the same when the game's
    // time scale is slowed or stopped.
    return_ = routines_->Schedule(
        std::chrono::milliseconds(static_cast<int64_t>(LobbyDelaySeconds * 1000)),
        [this] {
            // The fast-battle state is reset and the game finished before the signal goes out, so
            // its receivers find both steps done.
            game_->ResetFastBattle();
            game_->FinishGame();
            signalBus_.Fire(ToLobbySignal{});
        },
        Tasks::DelayType::UnscaledDeltaTime);
}

}  // namespace Halvrek::Client::Battle
