/*
 * Builds the HUD's animations on the platform's float tween. TweenOf ties a getter and a setter to
 * the life of an object; the colour and scale tweens run a progress value from 0 to 1 through it
 * and blend from a start value they capture themselves. TweenLoop chains rounds by building a new
 * tween whenever the last one completes.
 */
#include "client/battle/hud/HudTweens.h"

#include <algorithm>
#include <cmath>

namespace Halvrek::Client::Battle::Hud {

float InOutBack(float t) {
    constexpr float s = 1.70158f * 1.525f;
    t = std::clamp(t, 0.0f, 1.0f);
    // At 0.25, u is 0.5 and the result is about -0.1; at 0.75 it is about 1.1. Both halves meet at
    // 0.5.
    if (t < 0.5f) {
        const float u = 2 * t;
        return u * u * ((s + 1) * u - s) / 2;
    }
    const float u = 2 * t - 2;
    return (u * u * ((s + 1) * u + s) + 2) / 2;
}

Mathf::Color LerpColor(Mathf::Color a, Mathf::Color b, float t) {
    // The factor is not clamped, so an easing that overshoots 1 carries the colour past its end
    // value.
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Engine::TweenHandle TweenOf(Engine::TweenManager& tweens, const Engine::GameObject& owner, std::function<float()> get,
                            std::function<void(float)> set, float end, float duration, Engine::Ease ease) {
    // The token is weak and holds a flag, so both the lock and the flag are checked before the
    // object is touched.
    auto life = owner.LifeToken();
    auto tween = tweens.To(
        [life, get = std::move(get)] {
            auto alive = life.lock();
            return alive && *alive ? get() : 0.0f;
        },
        [life, set = std::move(set)](float v) {
            auto alive = life.lock();
            if (alive && *alive) set(v);
        },
        end, duration);
    tween->ease = ease;
    tween->target = &owner;
    return tween;
}

Engine::TweenHandle ColorTween(Engine::TweenManager& tweens, const Engine::GameObject& owner, Mathf::Color& color,
                               Mathf::Color end, float duration, Engine::Ease ease) {
    auto from = std::make_shared<Mathf::Color>();
    // Only the owner's life guards this bare pointer, so the colour must be a field that lives as
    // long as the owner.
    Mathf::Color* target = &color;
    return TweenOf(
        tweens, owner,
        [from, target] {
            *from = *target;
            return 0.0f;
        },
        [from, target, end](float t) { *target = LerpColor(*from, end, t); }, 1.0f, duration, ease);
}

Engine::TweenHandle ScaleTween(Engine::TweenManager& tweens, Engine::Transform& t, Mathf::Vector3 end, float duration,
                               Engine::Ease ease) {
    // Shared by both lambdas: the getter stores the scale when the tween asks for its start, not
    // when the tween is built, so a tween later in a sequence continues from where the earlier one
    // ended.
    auto from = std::make_shared<Mathf::Vector3>();
    Engine::Transform* target = &t;
    return TweenOf(
        tweens, t.gameObject(),
        [from, target] {
            *from = target->localScale();
            return 0.0f;
        },
        [from, target, end](float k) { target->SetLocalScale(*from + (end - *from) * k); }, 1.0f, duration, ease);
}

std::shared_ptr<TweenLoop> TweenLoop::Start(Engine::TweenManager& /*tweens*/, std::function<Engine::TweenHandle()> build) {
    auto loop = std::make_shared<TweenLoop>();
    loop->build_ = std::move(build);
    // Must be set before Next, which copies it into the completion callback. It is weak so that
    // the loop does not keep itself alive.
    loop->self_ = loop;
    loop->Next();
    return loop;
}

void TweenLoop::Next() {
    if (killed_) return;
    current_ = build_();
    ++rounds_;
    if (!current_ || current_->Duration() <= 0) {
        killed_ = true;  // an empty round would spin forever
        return;
    }
    std::weak_ptr<TweenLoop> self = self_;
    current_->onComplete = [self] {
        if (auto loop = self.lock()) loop->Next();
    };
}

void TweenLoop::Kill() {
    // Set first, so that a completion arriving during or after the kill starts no new round.
    killed_ = true;
    if (current_) current_->Kill();
    current_.reset();
}

}  // namespace Halvrek::Client::Battle::Hud
