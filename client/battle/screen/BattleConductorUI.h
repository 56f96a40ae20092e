#pragma once
// The battle layer's screen stack: the countdown from the start of the scope, the main battle panel
// once the battle runs, the tutorial panel on top when the tutorial starts, and 2.5 s of real time
// after the finish the results (or, for a battle that never started correctly, the battle-ended
// notice and the way back to the lobby). Main thread only.
#include <memory>

#include "client/battle/screen/BattleScreens.h"
#include "client/shell/graphics/GraphicsSignals.h"
#include "client/ui/ConductorUI.h"
#include "platform/di/Lifecycle.h"

namespace Halvrek::Client::Battle::Screens {

class BattleConductorUI final : public UI::ConductorUI, public DI::IDisposable {
public:
    static constexpr int64_t ResultsDelayMilliseconds = 2500;

    // Opens the countdown panel at once; the hub must have the start, finish and tutorial signals
    // and ToLobbySignal declared.
    BattleConductorUI(UI::DirectorUI& directorUI, Engine::Transform* sceneRoot, Signals::SignalHub& signalBus,
                      UI::IGameStateDirector& gameStateDirector, Tasks::FrameLoop& loop, IBattleMarksUIRoot& battleMarks,
                      IBattleGameFinisher& gameDirector, IBattleTopLayer& topUIConductor);
    ~BattleConductorUI() override;

    void Dispose() override;

private:
    void OnBattleStart();
    void OnTutorialStart();
    Tasks::Task<void> OnBattleFinish(FinishBattleSignal signal);

    Signals::SignalHub& signalBus_;
    Tasks::FrameLoop& loop_;
    IBattleGameFinisher& gameDirector_;
    IBattleTopLayer& topUIConductor_;
    std::vector<Signals::SignalSubscription> subscriptions_;
    // A finish step still waiting when the layer goes stops instead of reaching a disposed layer.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Halvrek::Client::Battle::Screens
