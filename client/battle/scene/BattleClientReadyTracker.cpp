/*
 * Collects four signals as flags and sends the ready command when the last one is set. Each
 * subscription passes its own index to OnSignal, which marks the flag and has Check look at the
 * whole set; a complete set starts SendReady as a routine that may wait over several frames for a
 * session.
 */
#include "client/battle/scene/BattleClientReadyTracker.h"

#include "client/battlefield/views/BattleSignals.h"
#include "client/shell/contracts/ClientSignals.h"
#include "platform/simkit/SimulationSession.h"
#include "sim/rules/battle/commands/ClientReadyCommand.h"

namespace Halvrek::Client::Battle {

BattleClientReadyTracker::BattleClientReadyTracker(Tasks::FrameLoop& loop, Signals::SignalHub& hub, IBattleSession& session)
    : loop_(loop), session_(session), routines_(loop) {
    // The position ties a flag to its subscription below, so both lists must keep the same order.
    // Check reads only the flags; the names are labels.
    readySignals = {{{"PlayerDeckWarmedSignal", false},
                     {"EnemyDeckWarmedSignal", false},
                     {"BattleSceneLoadedSignal", false},
                     {"OnLocalPlayerInitSignal", false}}};
    subscriptions_[0] = hub.Subscribe<PlayerDeckWarmedSignal>([this] { OnSignal(0); });
    subscriptions_[1] = hub.Subscribe<EnemyDeckWarmedSignal>([this] { OnSignal(1); });
    subscriptions_[2] = hub.Subscribe<BattleSceneLoadedSignal>([this] { OnSignal(2); });
    subscriptions_[3] = hub.Subscribe<OnLocalPlayerInitSignal>([this] { OnSignal(3); });
}

void BattleClientReadyTracker::OnSignal(size_t index) {
    readySignals[index].second = true;
    Check();
}

void BattleClientReadyTracker::Check() {
    allSignalsReady = true;
    for (const auto& [name, ready] : readySignals) {
        if (!ready) {
            allSignalsReady = false;
            break;
        }
    }
    if (allSignalsReady) routines_.Start(SendReady());
}

Tasks::Task<void> BattleClientReadyTracker::SendReady() {
    while (session_.RunningSession() == nullptr) co_await loop_.NextFrame();
    // Nothing suspends between the end of the wait and this call, so the session just found is the
    // one used. The count rises only when SendCommand reports success.
    if (session_.RunningSession()->SendCommand(std::make_unique<Commands::ClientReadyCommand>())) ++sent_;
}

}  // namespace Halvrek::Client::Battle
