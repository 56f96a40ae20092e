/*
 * Ties tweens and step routines to scene objects: tweens are killed on destruction, and routines
 * run on the world's loop.
 */
#include "client/shell/assets/SceneBehaviours.h"

#include "platform/engine/World.h"

namespace Halvrek::Client {

void TweenOwner::OnDestroy() {
    for (const auto& tween : tweens)
        if (tween && tween->IsActive()) tween->Kill(false);
    // Listed tweens are already killed by now; the manager then clears those targeting this
    // object's transform.
    if (!tweenManager) return;
    if (Engine::RectTransform* rect = RectTransform())
        tweenManager->KillTweensOf(rect);
    else
        tweenManager->KillTweensOf(&transform());
}

Tasks::StepRoutines::RoutineId StepRoutinesHolder::AddStepRoutine(Tasks::Task<void> routine) {
    // Created on first use, so removing before adding does nothing.
    if (!routines_) routines_ = std::make_unique<Tasks::StepRoutines>(world().loop());
    return routines_->Start(std::move(routine));
}

void StepRoutinesHolder::RemoveStepRoutine(Tasks::StepRoutines::RoutineId id) {
    if (routines_) routines_->Stop(id);
}

} // namespace Halvrek::Client
