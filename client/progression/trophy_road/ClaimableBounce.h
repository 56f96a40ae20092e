#pragma once
// The bounce of a reward that waits to be claimed (quest tiles, arena cards, reward items): scale to 1
// in 0.25 s, then a punch of the scale by -0.1 on all axes for 1 s (vibrato 1, elasticity 0: out to the
// punch and straight back), repeated without end. Stopping kills it and every tween of the transform
// and scales back to 1 in 0.25 s.
#include <cstdint>
#include <memory>

#include "platform/engine/Tweens.h"

namespace Halvrek::Client::Progression {

class ClaimableBounce {
public:
    static constexpr float ScaleInSeconds = 0.25f;
    static constexpr float PunchSeconds = 1.0f;
    static constexpr float Punch = -0.1f;
    static constexpr int64_t Repeats = 2'147'483'647;

    ClaimableBounce() = default;
    ClaimableBounce(const ClaimableBounce&) = delete;
    ClaimableBounce& operator=(const ClaimableBounce&) = delete;
    ~ClaimableBounce() { Kill(); }

    void Start(Engine::TweenManager& tweens, Engine::Transform& target);
    void Stop(Engine::TweenManager& tweens, Engine::Transform& target);
    // Kills the running bounce and the last scale-back, without touching the scale.
    void Kill();
    [[nodiscard]] bool IsRunning() const { return loop_ && loop_->running; }
    [[nodiscard]] int64_t PunchesStarted() const { return loop_ ? loop_->punches : 0; }

private:
    struct Loop {
        bool running = true;
        int64_t punches = 0;
        Engine::TweenHandle current;
    };
    static void NextPunch(Engine::TweenManager& tweens, Engine::Transform& target, const std::shared_ptr<Loop>& loop);

    std::shared_ptr<Loop> loop_;
    Engine::TweenHandle scaleBack_;
};

}  // namespace Halvrek::Client::Progression
