/*
 * Decides which battle panel is shown by reacting to signals from the hub. The constructor opens
 * the countdown and subscribes; the start signal replaces it with the main panel, and the finish
 * signal launches a coroutine that waits before showing results or leading back to the lobby. That
 * coroutine can outlast the object, so it checks the shared alive_ flag after each wait before it
 * touches a member.
 */
#include "client/battle/screen/BattleConductorUI.h"

#include "client/battle/screen/CountdownBattlePanel.h"
#include "client/battlefield/views/BattleSignals.h"
#include "client/shell/util/StringExtensions.h"
#include "client/ui/top/TopUIConductor.h"

namespace Halvrek::Client::Battle::Screens {

using Extensions::StringExtensions::Localize;

BattleConductorUI::BattleConductorUI(UI::DirectorUI& directorUI, Engine::Transform* sceneRoot, Signals::SignalHub& signalBus,
                                     UI::IGameStateDirector& gameStateDirector, Tasks::FrameLoop& loop,
                                     IBattleMarksUIRoot& battleMarks, IBattleGameFinisher& gameDirector,
                                     IBattleTopLayer& topUIConductor)
    : ConductorUI(directorUI, sceneRoot, signalBus, gameStateDirector, loop), signalBus_(signalBus), loop_(loop),
      gameDirector_(gameDirector), topUIConductor_(topUIConductor) {
    battleMarks.SetUIRoot(UIRoot());
    OpenPanelOnTop<CountdownBattlePanelMediatorUI>();
    subscriptions_.push_back(signalBus.Subscribe<StartBattleSignal>(std::function<void()>([this] { OnBattleStart(); })));
    // The handler starts the finish task and lets go of it with Forget, so the signal's sender
    // does not wait for the delay.
    subscriptions_.push_back(signalBus.Subscribe<FinishBattleSignal>(
        [this](const FinishBattleSignal& signal) { OnBattleFinish(signal).Forget(); }));
    subscriptions_.push_back(signalBus.Subscribe<StartTutorialSignal>(std::function<void()>([this] { OnTutorialStart(); })));
    // The tutorial's end changes nothing on this layer.
    subscriptions_.push_back(signalBus.Subscribe<FinishTutorialSignal>(std::function<void()>([] {})));
}

// Clears the flag here too, so a waiting finish step stops even if Dispose was never called.
BattleConductorUI::~BattleConductorUI() { *alive_ = false; }

void BattleConductorUI::Dispose() {
    ConductorUI::Dispose();
    // Ends the handlers so that no later signal opens a panel here; alive_ covers the finish step
    // that is already waiting.
    for (auto& subscription : subscriptions_) subscription.Dispose();
    subscriptions_.clear();
    *alive_ = false;
}

void BattleConductorUI::OnBattleStart() {
    // The countdown goes first, so the main panel takes its place instead of lying over it.
    ClosePanel();
    OpenPanelOnTop<MainBattlePanelMediatorUI>();
}

void BattleConductorUI::OnTutorialStart() { OpenPanelOnTop<TutorialBattlePanelMediatorUI>(); }

// The signal is taken by value because it is read after the delay, when a reference to the
// sender's object could dangle.
Tasks::Task<void> BattleConductorUI::OnBattleFinish(FinishBattleSignal signal) {
    // A local copy of the pointer keeps the flag alive in the coroutine. Reading alive_ through
    // this after the wait would touch a destroyed object.
    const std::shared_ptr<bool> alive = alive_;
    co_await loop_.DelayMilliseconds(ResultsDelayMilliseconds, Tasks::DelayType::Realtime);
    if (!*alive) co_return;
    if (static_cast<bool>(signal.BattleResultInfo.BattleNotStartedCorrectly)) {
        // The game is finished before the notice opens, while the lobby signal waits until the
        // modal's task completes.
        gameDirector_.FinishGame();
        co_await topUIConductor_.OpenInfoModal(Localize("Battle/Info/Header/BattleEnded"),
                                               Localize("Battle/Info/OpponentLeavedGame"), "OK");
        // The notice is a second wait during which the layer may go, so the flag is tested again
        // before signalBus_ is used.
        if (!*alive) co_return;
        signalBus_.Fire(Halvrek::UI::Common::ToLobbySignal{});
        co_return;
    }
    if (signal.GameType == GameType::Tutorial)
        OpenPanelOnTop<TutorialResultsBattlePanelMediatorUI>();
    else
        OpenPanelOnTop<ResultsBattlePanelMediatorUI>();
}

}  // namespace Halvrek::Client::Battle::Screens
