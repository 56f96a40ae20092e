#pragma once
// Tells the simulation that this client is ready once the battle scene has loaded, the local player's
// data has been sent and both decks have been warmed (in any order): then it sends ClientReadyCommand,
// waiting frame by frame for a running simulation. Its subscriptions end with the battle scope.
#include <array>
#include <string_view>
#include <utility>

#include "client/battle/scene/BattleServices.h"
#include "platform/signals/SignalHub.h"
#include "platform/tasks/FrameLoop.h"
#include "platform/tasks/StepRoutines.h"

namespace Halvrek::Client::Battle {

class BattleClientReadyTracker {
public:
    // In this order: PlayerDeckWarmedSignal, EnemyDeckWarmedSignal, BattleSceneLoadedSignal, OnLocalPlayerInitSignal.
    static constexpr size_t ConditionCount = 4;

    BattleClientReadyTracker(Tasks::FrameLoop& loop, Signals::SignalHub& hub, IBattleSession& session);

    [[nodiscard]] bool AllSignalsReady() const { return allSignalsReady; }
    [[nodiscard]] bool IsReady(size_t condition) const { return readySignals[condition].second; }
    // Ready commands handed to the simulation so far.
    [[nodiscard]] int32_t SentCount() const { return sent_; }

private:
    void OnSignal(size_t index);
    void Check();
    Tasks::Task<void> SendReady();

    Tasks::FrameLoop& loop_;
    IBattleSession& session_;
    std::array<std::pair<std::string_view, bool>, ConditionCount> readySignals{};
    bool allSignalsReady = false;
    int32_t sent_ = 0;
    std::array<Signals::SignalSubscription, ConditionCount> subscriptions_;
    Tasks::StepRoutines routines_;
};

}  // namespace Halvrek::Client::Battle
