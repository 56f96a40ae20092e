/*
 * Starts tweens that reach a widget's opacity or a rectangle's size through a getter and a setter.
 * The closures hold a Ref and test it on each use, so once it is empty they read zero and write
 * nothing.
 */
#include "platform/ui/UITweens.h"

namespace Halvrek::UI {

Engine::TweenHandle DOFade(Engine::TweenManager& tweens, CanvasGroup& group, float end, float duration) {
    Engine::Ref<CanvasGroup> ref(&group);
    auto t = tweens.To([ref] { return ref ? ref->alpha : 0.0f; }, [ref](float a) { if (ref) ref->alpha = a; }, end, duration);
    t->target = &group;
    return t;
}

Engine::TweenHandle DOFade(Engine::TweenManager& tweens, Graphic& graphic, float end, float duration) {
    Engine::Ref<Graphic> ref(&graphic);
    auto t = tweens.To([ref] { return ref ? ref->color.a : 0.0f; }, [ref](float a) { if (ref) ref->color.a = a; }, end, duration);
    t->target = &graphic;
    return t;
}

Engine::TweenHandle DOSizeDelta(Engine::TweenManager& tweens, Engine::RectTransform& rect, Vector2 end, float duration) {
    Engine::Ref<Engine::RectTransform> ref(&rect);
    // The size travels as a Vector3 with z at 0, and the setter drops z again.
    auto t = tweens.To([ref] { return ref ? Engine::Vector3{ref->sizeDelta.x, ref->sizeDelta.y, 0} : Engine::Vector3{}; },
                       [ref](Engine::Vector3 v) { if (ref) ref->sizeDelta = {v.x, v.y}; }, Engine::Vector3{end.x, end.y, 0}, duration);
    t->target = &rect;
    return t;
}

} // namespace Halvrek::UI
