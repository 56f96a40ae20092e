#pragma once
// The one listener of the simulation on behalf of the battle client: sends the local player's start
// data when a simulation game starts, polls the battle's clocks from the verified frame every rendered
// frame, notices a battle that runs without its start having been handled, turns the simulation's
// events into calls on the battle manager, on the spell views and into client signals, and shuts the
// simulation down five seconds of engine time after the battle ended.
#include <memory>
#include <vector>

#include "client/battle/scene/BattleManager.h"
#include "client/battle/scene/BattleServices.h"
#include "client/battle/scene/BattleSimulationUpdater.h"
#include "client/battlefield/views/SimEventDispatcher.h"
#include "platform/di/Lifecycle.h"
#include "platform/signals/SignalHub.h"
#include "platform/tasks/StepRoutines.h"
#include "sim/schema/frame/events/EventApplySpell.h"
#include "sim/schema/frame/events/EventShowChainLightingEffectSpell.h"

namespace Halvrek::Client::Battle {

// The spell views (the spells view director).
class ISpellViews {
public:
    virtual ~ISpellViews() = default;
    virtual void OnApplySpell(const Systems::EventApplySpell& event) = 0;
    virtual void OnChainLightning(const Systems::EventShowChainLightingEffectSpell& event) = 0;
};

class BattleSimulationCallbacks final : public DI::IInitializable, public DI::ITickable {
public:
    static constexpr double ShutdownDelaySeconds = 5.0;

    struct Services {
        Tasks::FrameLoop& loop;
        Signals::SignalHub& hub;
        BattleManager& battleManager;
        IBattleGameInfo& game;
        IBattleSession& session;
        IBattlePlayerSource& player;
        ISpellViews& spells;
        IHandTutorialLock& hand;
        ITutorialSettingsSource& tutorials;
        SimEventDispatcher& dispatcher;
        BattleSimulationUpdater& updater;
    };
    explicit BattleSimulationCallbacks(Services services);
    ~BattleSimulationCallbacks() override;

    // The tutorial lock, then the event subscriptions and the game-started notice.
    void Initialize() override;
    // The per-frame polling of the verified frame.
    void Tick() override;
    // Sends the local player's data into the game (unless it is paused) and fires OnLocalPlayerInitSignal.
    void SendLocalPlayerData(SimKit::SimulationSession& game);

    [[nodiscard]] int32_t LastBattleTimerValue() const { return lastBattleTimerValue; }
    [[nodiscard]] bool ShutdownPending() const { return shutdownRoutine_ != 0 && routines_.IsRunning(shutdownRoutine_); }

private:
    void Subscribe();
    Tasks::Task<void> DelayedShutdown();

    Services services_;
    int32_t lastBattleTimerValue = -1;
    std::vector<SimEventSubscription> subscriptions_;
    int gameStartedHandler_ = 0;
    Tasks::StepRoutines routines_;
    Tasks::StepRoutines::RoutineId shutdownRoutine_ = 0;
};

}  // namespace Halvrek::Client::Battle
