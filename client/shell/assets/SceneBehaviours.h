#pragma once
// Small scene behaviours the shell's services stand on: the application-focus signal, the owner of an
// object's tweens, and the holder that runs frame-stepped routines for services that are not behaviours.
#include <memory>
#include <vector>

#include "client/shell/assets/TemplatesFactory.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Tweens.h"
#include "platform/signals/SignalHub.h"
#include "platform/tasks/StepRoutines.h"

namespace Halvrek::Client {

// Turns the application's focus changes into the boolean signal with the id "OnApplicationFocus".
class EngineEventsProvider final : public Engine::Behaviour<EngineEventsProvider>, public IInjectable {
public:
    static constexpr const char* OnApplicationFocusEventId = "OnApplicationFocus";
    void InjectDependencies(DI::DiContainer& container) override { signalHub = container.Hub(); }
    void Construct(Signals::SignalHub& hub) { signalHub = &hub; }
    void OnApplicationFocus(bool hasFocus) override {
        if (signalHub) signalHub->FireId<bool>(OnApplicationFocusEventId, hasFocus);
    }

private:
    Signals::SignalHub* signalHub = nullptr;
};

// Kills, when its object is destroyed, the tweens registered with it and those that target its node.
class TweenOwner final : public Engine::Behaviour<TweenOwner>, public IInjectable {
public:
    TweenOwner() = default;
    // A copy owns none of the original's tweens.
    TweenOwner(const TweenOwner& other) : Behaviour(other), tweenManager(other.tweenManager) {}

    void InjectDependencies(DI::DiContainer& container) override { tweenManager = container.TryResolve<Engine::TweenManager>().get(); }
    void SetTweenManager(Engine::TweenManager& manager) { tweenManager = &manager; }

    [[nodiscard]] bool IsUIElement() const { return RectTransform() != nullptr; }
    [[nodiscard]] Engine::RectTransform* RectTransform() const { return dynamic_cast<Engine::RectTransform*>(&transform()); }
    void AddTween(Engine::TweenHandle tween) { tweens.push_back(std::move(tween)); }
    void OnDestroy() override;

private:
    Engine::TweenManager* tweenManager = nullptr;
    std::vector<Engine::TweenHandle> tweens;
};

// Runs routines, one step a frame, for as long as the application runs or until they are removed.
class StepRoutinesHolder final : public Engine::Behaviour<StepRoutinesHolder> {
public:
    StepRoutinesHolder() = default;
    // A copy holds none of the original's routines.
    StepRoutinesHolder(const StepRoutinesHolder& other) : Behaviour(other) {}

    Tasks::StepRoutines::RoutineId AddStepRoutine(Tasks::Task<void> routine);
    void RemoveStepRoutine(Tasks::StepRoutines::RoutineId id);
    [[nodiscard]] bool IsRunning(Tasks::StepRoutines::RoutineId id) const { return routines_ && routines_->IsRunning(id); }
    // Routines end with their holder.
    void OnDestroy() override { routines_.reset(); }

private:
    std::unique_ptr<Tasks::StepRoutines> routines_;
};

} // namespace Halvrek::Client
