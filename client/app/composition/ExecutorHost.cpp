/*
 * Ties the executor's life to the scope's hooks: Initialize starts it and subscribes, Tick feeds
 * its timers, and Dispose undoes both. The running flag links the three, so ticks outside that
 * span move no timer.
 */
#include "client/app/composition/ExecutorHost.h"

#include "client/connection/ConnectionTypes.h"
#include "client/meta/FrameTimers.h"
#include "client/meta/SignalCommandsExecutioner.h"
#include "client/shell/contracts/ClientSignals.h"

namespace Halvrek::Client {

void ExecutorHost::Initialize() {
    executor_->Initialize();
    executor_->SubscribeSignals(*hub_);
    subscriptions_.push_back(hub_->Subscribe<Meta::RestoreNotApprovedTransactionListSignal>(
        std::function<void(const Meta::RestoreNotApprovedTransactionListSignal&)>(
            [this](const Meta::RestoreNotApprovedTransactionListSignal& s) {
                // The signal can arrive without a model, and then there is nothing to replay the
                // commands on.
                if (s.metaModel) executor_->RestoreNotApprovedTransactionList(*s.metaModel);
            })));
    subscriptions_.push_back(hub_->Subscribe<GameRestartedSignal>(std::function<void()>([this] { executor_->OnGameRestarted(); })));
    running_ = true;
}

void ExecutorHost::Tick() {
    if (running_) timers_->Advance(loop_->DeltaTime());
}

void ExecutorHost::Dispose() {
    // Makes a second Dispose, or one without a prior Initialize, do nothing.
    if (!running_) return;
    running_ = false;
    // The handlers call the executor, so they are dropped before it is disposed.
    subscriptions_.clear();
    executor_->Dispose();
}

} // namespace Halvrek::Client
