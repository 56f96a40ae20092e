#include "client/battle/hud/HudTweens.h"

#include <algorithm>
#include <cmath>

namespace Halvrek::Client::Battle::Hud {

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * e;
    float output = target + (change + temp) * e;
    // No overshoot past the target.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = deltaTime > 0 ? (output - target) / deltaTime : 0.0f;
    }
    return output;
}

Mathf::Vector3 SmoothDamp(Mathf::Vector3 current, Mathf::Vector3 target, Mathf::Vector3& velocity, float smoothTime,
                          float deltaTime) {
    return {SmoothDamp(current.x, target.x, velocity.x, smoothTime, deltaTime),
            SmoothDamp(current.y, target.y, velocity.y, smoothTime, deltaTime),
            SmoothDamp(current.z, target.z, velocity.z, smoothTime, deltaTime)};
}

float InOutBack(float t) {
    constexpr float s = 1.70158f * 1.525f;
    t = std::clamp(t, 0.0f, 1.0f);
    if (t < 0.5f) {
        const float u = 2 * t;
        return u * u * ((s + 1) * u - s) / 2;
    }
    const float u = 2 * t - 2;
    return (u * u * ((s + 1) * u + s) + 2) / 2;
}

Mathf::Color LerpColor(Mathf::Color a, Mathf::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Engine::TweenHandle TweenOf(Engine::TweenManager& tweens, const Engine::GameObject& owner, std::function<float()> get,
                            std::function<void(float)> set, float end, float duration, Engine::Ease ease) {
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
    killed_ = true;
    if (current_) current_->Kill();
    current_.reset();
}

}  // namespace Halvrek::Client::Battle::Hud
