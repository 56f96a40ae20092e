/*
 * Declares a small class family in which the base keeps the step's settings, its completion flag
 * and its signal subscriptions, and the derived classes choose what ends the step. They override
 * Start and Finish and call the base versions from there, since only the base fires the start and
 * finish signals and sets the flag. The signal hub and the frame loop are held by reference and
 * must outlive the processors and the factory.
 */
#pragma once
// The lobby tutorial's steps: one processor per configured step (an information bubble, a button to
// press, the chest screen to close, a collection card to tap or drag into the deck, a deck card to
// tap), and the factory that makes the processor of a step's type.
#include <memory>
#include <string>
#include <vector>

#include "client/quests/TutorialDirector.h"
#include "platform/signals/SignalHub.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/FrameLoop.h"
#include "platform/tasks/Task.h"

namespace Halvrek::Client::Tutorial {

using Step = LobbyTutorialSettingsSO::Step;
using StepType = LobbyTutorialSettingsSO::StepType;

class BaseLobbyTutorialStepProcessor {
public:
    // Inside the parentheses the name settings means the parameter, which is moved into the member
    // of the same name.
    BaseLobbyTutorialStepProcessor(Step settings, Signals::SignalHub& signalBus)
        : settings(std::move(settings)), signalBus(signalBus) {}
    virtual ~BaseLobbyTutorialStepProcessor() = default;

    [[nodiscard]] const std::string& Code() const { return settings._code; }
    [[nodiscard]] bool IsDisabled() const { return settings._disabled; }
    [[nodiscard]] float DelayStart() const { return settings._delayStart; }
    [[nodiscard]] bool IsCompleted() const { return isCompleted_; }

    virtual void Start();
    virtual void Finish();
    // Does nothing by default; only the information step runs a task that needs cancelling.
    virtual void StopTasks() {}

protected:
    template <class S>
    void Listen(std::function<void()> handler) {
        // The subscription object is stored because the listening lasts only as long as it does;
        // several calls add up until StopListening.
        subscriptions_.push_back(signalBus.Subscribe<S>(std::move(handler)));
    }
    void StopListening() { subscriptions_.clear(); }

    Step settings;
    Signals::SignalHub& signalBus;

private:
    bool isCompleted_ = false;
    std::vector<Signals::SignalSubscription> subscriptions_;
};

// Ends by tap or by timer, which is why it alone takes the frame loop.
class InfoLobbyTutorialStepProcessor final : public BaseLobbyTutorialStepProcessor {
public:
    InfoLobbyTutorialStepProcessor(Step settings, Signals::SignalHub& signalBus, Tasks::FrameLoop& loop)
        : BaseLobbyTutorialStepProcessor(std::move(settings), signalBus), loop_(loop) {}
    void Start() override;
    void Finish() override;
    void StopTasks() override;

private:
    Tasks::Task<void> Autocomplete(float seconds, Tasks::CancellationToken token);
    Tasks::FrameLoop& loop_;
    // Declared before the task and so destroyed after it: the token source outlives the waiting
    // coroutine.
    std::unique_ptr<Tasks::CancellationTokenSource> wait_;
    std::optional<Tasks::Task<void>> waitTask_;
};

class ButtonClickLobbyTutorialStepProcessor final : public BaseLobbyTutorialStepProcessor {
public:
    using BaseLobbyTutorialStepProcessor::BaseLobbyTutorialStepProcessor;
    void Start() override;
    void Finish() override;
};

class CloseChestPanelLobbyTutorialStepProcessor final : public BaseLobbyTutorialStepProcessor {
public:
    using BaseLobbyTutorialStepProcessor::BaseLobbyTutorialStepProcessor;
    void Start() override;
    void Finish() override;
};

class SelectCollectionCardLobbyTutorialStepProcessor final : public BaseLobbyTutorialStepProcessor {
public:
    using BaseLobbyTutorialStepProcessor::BaseLobbyTutorialStepProcessor;
    void Start() override;
    void Finish() override;
};

class DragToDeckCollectionCardLobbyTutorialStepProcessor final : public BaseLobbyTutorialStepProcessor {
public:
    using BaseLobbyTutorialStepProcessor::BaseLobbyTutorialStepProcessor;
    void Start() override;
    void Finish() override;
};

class SelectDeckCardLobbyTutorialStepProcessor final : public BaseLobbyTutorialStepProcessor {
public:
    using BaseLobbyTutorialStepProcessor::BaseLobbyTutorialStepProcessor;
    void Start() override;
    void Finish() override;
};

// Keeps only references, and copies the step into the processor it makes, so the configured step
// may change or go away afterwards.
class LobbyTutorialStepProcessorsFactory {
public:
    LobbyTutorialStepProcessorsFactory(Signals::SignalHub& signalBus, Tasks::FrameLoop& loop)
        : signalBus_(signalBus), loop_(loop) {}
    // False for a step type outside the table.
    bool TryCreateStepProcessor(const Step& step, std::unique_ptr<BaseLobbyTutorialStepProcessor>& processor) const;

private:
    Signals::SignalHub& signalBus_;
    Tasks::FrameLoop& loop_;
};

}  // namespace Halvrek::Client::Tutorial
