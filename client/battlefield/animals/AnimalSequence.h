#pragma once
// One animal's movement as a tween sequence that is built first and played later: waits may be put at
// its very beginning, instant steps, walks along a path and pauses appended; it plays on the engine's
// tweens, can be killed, and tells its owner once when it has ended.
#include <functional>
#include <memory>
#include <vector>

#include "client/battlefield/animals/AnimalPaths.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Tweens.h"

namespace Halvrek::Client::Battle {

class AnimalSequence {
public:
    AnimalSequence() = default;
    AnimalSequence(const AnimalSequence&) = delete;
    AnimalSequence& operator=(const AnimalSequence&) = delete;
    // A sequence that goes while it plays stops there.
    ~AnimalSequence();

    // A wait at the very beginning (before everything added so far).
    void InsertDelay(float seconds) { leadingDelay_ += seconds > 0 ? seconds : 0; }
    void AppendCallback(std::function<void()> callback);
    void AppendInterval(float seconds);
    // The object walks the polyline over the duration with the easing, turning to face along it.
    void AppendMove(Engine::Transform& mover, std::vector<Mathf::Vector3> polyline, float duration, Engine::Ease ease,
                    AnimalPathMode mode);
    // Runs when the whole sequence has completed (not when it is killed).
    void OnComplete(std::function<void()> callback) { onComplete_.push_back(std::move(callback)); }
    // Called last when the sequence ends, completed or killed.
    void OnFinished(std::function<void()> callback) { onFinished_ = std::move(callback); }

    void Play(Engine::TweenManager& tweens);
    void Kill();
    [[nodiscard]] bool IsPlaying() const { return tween_ && tween_->IsActive(); }
    [[nodiscard]] bool IsEmpty() const { return steps_.empty(); }
    [[nodiscard]] float Duration() const;

private:
    struct Step {
        float seconds = 0;
        std::function<void()> callback;
        Engine::Ref<Engine::Transform> mover;
        std::shared_ptr<const PathWalk> walk;
        Engine::Ease ease = Engine::Ease::Linear;
        AnimalPathMode mode = AnimalPathMode::Full3D;
    };
    void Finish(bool completed);

    float leadingDelay_ = 0;
    std::vector<Step> steps_;
    std::vector<std::function<void()>> onComplete_;
    std::function<void()> onFinished_;
    Engine::TweenHandle tween_;
    bool finished_ = false;
};

}  // namespace Halvrek::Client::Battle
