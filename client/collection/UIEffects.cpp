#include "client/collection/UIEffects.h"

#include <cmath>

namespace Halvrek::Client::Collection {

Engine::TweenHandle PunchScale(Engine::TweenManager& tweens, Engine::Transform& target, Engine::Vector3 punch,
                               float duration) {
    // A punch still running on the target ends first, so that punches in a row never drift the scale.
    tweens.KillTweensOf(&target, true);
    const Engine::Vector3 base = target.localScale();
    // The tween outlives nothing: a destroyed target is left alone.
    Engine::Ref<Engine::Transform> t(&target);
    auto tween = tweens.To([] { return 0.0f; },
                           [t, base, punch](float f) {
                               const float k = std::sin(f * 3.14159265f) * (1 - f);
                               if (t) t->SetLocalScale({base.x + punch.x * k, base.y + punch.y * k, base.z + punch.z * k});
                           },
                           1.0f, duration);
    tween->ease = Engine::Ease::Linear;
    tween->target = &target;
    tween->onComplete = [t, base] {
        if (t) t->SetLocalScale(base);
    };
    return tween;
}

}  // namespace Halvrek::Client::Collection
