#pragma once
// Small animation helpers of the battle HUD: damped smoothing, tweens of plain widget state that stop
// by themselves when their object goes, and endless repetition of a sequence.
#include <functional>
#include <memory>

#include "platform/engine/Tweens.h"
#include "platform/mathf/Damping.h"
#include "platform/mathf/Vector.h"

namespace Halvrek::Client::Battle::Hud {

using Mathf::SmoothDamp;
// The in-out back easing (overshoots at both ends).
[[nodiscard]] float InOutBack(float t);
[[nodiscard]] Mathf::Color LerpColor(Mathf::Color a, Mathf::Color b, float t);

// A float tween that writes only while the object lives (the tween ends once it has gone).
Engine::TweenHandle TweenOf(Engine::TweenManager& tweens, const Engine::GameObject& owner, std::function<float()> get,
                            std::function<void(float)> set, float end, float duration, Engine::Ease ease = Engine::DefaultEase);
// A colour tween of any colour field of the object.
Engine::TweenHandle ColorTween(Engine::TweenManager& tweens, const Engine::GameObject& owner, Mathf::Color& color,
                               Mathf::Color end, float duration, Engine::Ease ease = Engine::DefaultEase);
// Scale (x, y and z) of a transform.
Engine::TweenHandle ScaleTween(Engine::TweenManager& tweens, Engine::Transform& t, Mathf::Vector3 end, float duration,
                               Engine::Ease ease = Engine::DefaultEase);

// Repeats the sequence that build makes, without end, until killed.
class TweenLoop {
public:
    static std::shared_ptr<TweenLoop> Start(Engine::TweenManager& tweens, std::function<Engine::TweenHandle()> build);
    void Kill();
    [[nodiscard]] bool IsActive() const { return !killed_; }
    [[nodiscard]] int Rounds() const { return rounds_; }

private:
    void Next();
    std::function<Engine::TweenHandle()> build_;
    Engine::TweenHandle current_;
    std::weak_ptr<TweenLoop> self_;
    bool killed_ = false;
    int rounds_ = 0;
};
using LoopHandle = std::shared_ptr<TweenLoop>;

inline void Stop(Engine::TweenHandle& t) {
    if (t) t->Kill();
    t.reset();
}
inline void Stop(LoopHandle& t) {
    if (t) t->Kill();
    t.reset();
}

}  // namespace Halvrek::Client::Battle::Hud
