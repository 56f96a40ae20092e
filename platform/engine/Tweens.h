#pragma once
// Tweens and sequences run on the frame loop's game time. A tween's start value is read when it starts
// (after its delay, or when its place in a sequence is reached). The default easing is OutQuad.
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/tasks/FrameLoop.h"

namespace Halvrek::Engine {

enum class Ease : uint8_t { Linear, OutQuad, InOutCubic, OutBack, OutCubic, OutExpo, InSine, OutSine };
inline constexpr Ease DefaultEase = Ease::OutQuad;
[[nodiscard]] float Evaluate(Ease ease, float t);

class TweenManager;

// One tween (or a sequence of them): shared by the manager and the caller's handle.
class Tween {
public:
    float duration = 0;
    float delay = 0;
    Ease ease = DefaultEase;
    std::function<void()> onUpdate, onComplete;
    const void* target = nullptr; // for KillTweensOf

    [[nodiscard]] bool IsActive() const { return !killed_ && !completed_; }
    [[nodiscard]] bool IsComplete() const { return completed_; }
    // Stops at once; with complete, jumps to the end first and runs the completion callback.
    void Kill(bool complete = false);

    // Sequence building (a tween added to a sequence is run by it, not by the manager).
    Tween& Append(const std::shared_ptr<Tween>& tween);
    Tween& Join(const std::shared_ptr<Tween>& tween);
    Tween& AppendInterval(float seconds);
    Tween& AppendCallback(std::function<void()> callback);
    [[nodiscard]] float Duration() const;

private:
    friend class TweenManager;
    // Returns false once finished.
    bool Advance(float dt);
    void Seek(float localTime);
    void Finish();

    std::function<void()> begin_;       // reads the start value
    std::function<void(float)> apply_;  // eased fraction 0..1
    std::weak_ptr<const bool> life_;    // the target object's, when it has one
    bool hasLife_ = false;
    bool isSequence_ = false;
    struct Step {
        float start = 0;
        std::shared_ptr<Tween> tween;
        std::function<void()> callback;
        bool started = false;
        bool done = false;
    };
    std::vector<Step> steps_;
    float lastAppendStart_ = 0;
    float end_ = 0; // sequence length
    float elapsed_ = 0;
    bool started_ = false;
    bool killed_ = false;
    bool completed_ = false;
    TweenManager* manager_ = nullptr;
};

using TweenHandle = std::shared_ptr<Tween>;

class TweenManager {
public:
    explicit TweenManager(Tasks::FrameLoop& loop);

    // Raises the number of simultaneous tweens and sequences held without growing (at least the defaults 200 and 50).
    void SetTweensCapacity(int tweens, int sequences);
    [[nodiscard]] int tweenCapacity() const { return tweenCapacity_; }
    [[nodiscard]] int sequenceCapacity() const { return sequenceCapacity_; }
    // Times a tween or sequence beyond the capacity had to grow it (each growth is logged).
    [[nodiscard]] int growths() const { return growths_; }

    // A float tween from the getter's value (read at start) to end.
    TweenHandle To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
    TweenHandle To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, float duration);
    TweenHandle DOScale(Transform& t, float end, float duration);
    TweenHandle DOLocalMove(Transform& t, Vector3 end, float duration);
    TweenHandle DOLocalRotate(Transform& t, Vector3 endEuler, float duration);
    TweenHandle Sequence();

    // Kills every tween whose target is the pointer; returns how many.
    int KillTweensOf(const void* target, bool complete = false);
    [[nodiscard]] int ActiveTweens() const;
    [[nodiscard]] int ActiveSequences() const;

    void Update(float dt);

private:
    TweenHandle Add(TweenHandle tween);
    Tasks::FrameLoop* loop_;
    std::vector<TweenHandle> running_;
    int tweenCapacity_ = 200;
    int sequenceCapacity_ = 50;
    int growths_ = 0;
    Tasks::FrameHook hook_;
};

} // namespace Halvrek::Engine
