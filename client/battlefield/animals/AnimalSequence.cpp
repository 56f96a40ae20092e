/*
 * Steps are collected as plain records and turned into engine tweens in one go by Play. A record
 * with a callback becomes an instant step, one with a walk becomes a tween that places and turns
 * the mover, and the rest become pauses. Steps or delays added after Play are not played.
 * Completion and Kill both end in Finish, which lets just the first of them through.
 */
#include "client/battlefield/animals/AnimalSequence.h"

#include <cmath>

namespace Halvrek::Client::Battle {

namespace {

constexpr float Rad2Deg = 57.29578f;

// Yaw is measured from +z towards +x: (1, 0, 0) gives 90 degrees. Pitch is negated, so climbing
// along (0, 1, 1) gives -45 in Full3D and stays 0 in the other modes. A direction of almost no
// length returns early and the mover keeps its last facing.
void Face(Engine::Transform& mover, Mathf::Vector3 direction, AnimalPathMode mode) {
    const float flat = std::sqrt(direction.x * direction.x + direction.z * direction.z);
    if (flat <= 1e-6f && std::fabs(direction.y) <= 1e-6f) return;
    const float yaw = std::atan2(direction.x, direction.z) * Rad2Deg;
    const float pitch = mode == AnimalPathMode::Full3D ? -std::atan2(direction.y, flat) * Rad2Deg : 0.0f;
    mover.SetLocalEulerAngles({pitch, yaw, 0});
}

}  // namespace

AnimalSequence::~AnimalSequence() {
    if (tween_ && tween_->IsActive()) tween_->Kill();
}

void AnimalSequence::AppendCallback(std::function<void()> callback) {
    Step step;
    step.callback = std::move(callback);
    steps_.push_back(std::move(step));
}

void AnimalSequence::AppendInterval(float seconds) {
    Step step;
    step.seconds = seconds > 0 ? seconds : 0;
    steps_.push_back(std::move(step));
}

void AnimalSequence::AppendMove(Engine::Transform& mover, std::vector<Mathf::Vector3> polyline, float duration, Engine::Ease ease,
                                AnimalPathMode mode) {
    Step step;
    step.seconds = duration > 0 ? duration : 0;
    step.mover = &mover;
    step.walk = std::make_shared<const PathWalk>(std::move(polyline));
    step.ease = ease;
    step.mode = mode;
    steps_.push_back(std::move(step));
}

// Callback steps keep their default of 0 seconds, so a delay of 2, a callback and a walk of 5 give
// 7.
float AnimalSequence::Duration() const {
    float total = leadingDelay_;
    for (const Step& s : steps_) total += s.seconds;
    return total;
}

// Works once: a sequence already played or ended ignores the call.
void AnimalSequence::Play(Engine::TweenManager& tweens) {
    if (tween_ || finished_) return;
    tween_ = tweens.Sequence();
    tween_->AppendInterval(leadingDelay_);
    for (const Step& step : steps_) {
        if (step.callback) {
            tween_->AppendCallback(step.callback);
        } else if (step.walk) {
            // The tween holds a Ref to the mover, so an object destroyed on the way is skipped
            // while the time runs on.
            Engine::Ref<Engine::Transform> mover = step.mover;
            std::shared_ptr<const PathWalk> walk = step.walk;
            const AnimalPathMode mode = step.mode;
            auto progress = std::make_shared<float>(0.0f);
            Engine::TweenHandle move = tweens.To([progress] { return *progress; },
                                                 [progress, mover, walk, mode](float t) {
                                                     *progress = t;
                                                     Engine::Transform* transform = mover.Get();
                                                     if (transform == nullptr) return;
                                                     transform->SetPosition(walk->PointAt(t));
                                                     Face(*transform, walk->DirectionAt(t), mode);
                                                 },
                                                 1.0f, step.seconds);
            move->ease = step.ease;
            tween_->Append(move);
        } else {
            tween_->AppendInterval(step.seconds);
        }
    }
    tween_->onComplete = [this] { Finish(true); };
}

void AnimalSequence::Kill() {
    if (tween_ && tween_->IsActive()) tween_->Kill();
    Finish(false);
}

// The completion callbacks run from a copy, so one that registers another does not disturb the
// loop. onFinished_ is moved into a local because the call may destroy this object.
void AnimalSequence::Finish(bool completed) {
    if (finished_) return;
    finished_ = true;
    if (completed) {
        const auto callbacks = onComplete_;
        for (const auto& callback : callbacks) callback();
    }
    // Last: the owner may let go of this sequence here.
    if (auto finished = std::move(onFinished_)) finished();
}

}  // namespace Halvrek::Client::Battle
