#pragma once
// The holder through which battlefield code finds the heads-up display's two win-points bars.
#include "client/battlefield/views/BattleSignals.h"
#include "platform/di/Lifecycle.h"
#include "platform/signals/SignalHub.h"

namespace Halvrek::Client::Battle {

class BattleUILinks final : public DI::IInitializable, public DI::IDisposable {
public:
    explicit BattleUILinks(Signals::SignalHub& hub) : hub_(hub) {}
    void Initialize() override {
        subscription_ = hub_.Subscribe<SetBattleUILinksSignal>([this](const SetBattleUILinksSignal& s) {
            leftWinPointsBar = s.LeftWinPointsBar;
            rightWinPointsBar = s.RightWinPointsBar;
        });
    }
    void Dispose() override { subscription_.Dispose(); }
    // The bar of that side while it is set and its scene object exists.
    bool TryGetWinPointsBar(bool isLeft, Engine::Transform*& bar) const {
        bar = (isLeft ? leftWinPointsBar : rightWinPointsBar).Get();
        return bar != nullptr;
    }

    Engine::Ref<Engine::Transform> leftWinPointsBar;
    Engine::Ref<Engine::Transform> rightWinPointsBar;

private:
    Signals::SignalHub& hub_;
    Signals::SignalSubscription subscription_;
};

}  // namespace Halvrek::Client::Battle
