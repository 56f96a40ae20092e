/*
 * Animates values over time, alone or arranged in sequences, driven by the frame loop. The
 * manager's To methods wrap a getter and a setter in a tween and add it to the running list;
 * Update advances the tweens there that no sequence owns. Advance adds the frame time and calls
 * Seek, which applies the eased value or passes local time on to a sequence's steps, and Finish
 * reports completion. Methods for transforms also attach the object's life token, which Seek
 * checks before it writes anything.
 */
#include "platform/engine/Tweens.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/log/EngineLog.h"

namespace Halvrek::Engine {

float Evaluate(Ease ease, float t) {
    // Times outside the range settle on the ends, so seeking past the end applies the final value.
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::OutQuad: return -t * (t - 2);
    case Ease::InOutCubic: {
        if (t < 0.5f) return 4 * t * t * t;
        const float u = t - 1;
        return 4 * u * u * u + 1;
    }
    // Overshoots before settling: at t = 0.5 the result is about 1.088, so the value passes its
    // end and comes back.
    case Ease::OutBack: {
        constexpr float s = 1.70158f;
        const float u = t - 1;
        return u * u * ((s + 1) * u + s) + 1;
    }
    case Ease::OutCubic: {
        const float u = t - 1;
        return u * u * u + 1;
    }
    // The formula alone gives about 0.999 at t = 1, so the end is returned exactly.
    case Ease::OutExpo: return t >= 1 ? 1.0f : 1 - std::pow(2.0f, -10 * t);
    case Ease::InSine: return 1 - std::cos(t * 1.5707963f);
    case Ease::OutSine: return std::sin(t * 1.5707963f);
    }
    return t;
}

void Tween::Kill(bool complete) {
    if (!IsActive()) return;
    if (complete) {
        // Completing jumps to the end value before reporting. If Seek finds the target gone, it
        // marks the tween killed and Finish then reports nothing.
        Seek(Duration());
        Finish();
    }
    killed_ = true;
    // Steps are stopped without completing; those due for completion were already handled by
    // Finish.
    for (auto& step : steps_)
        if (step.tween) step.tween->Kill(false);
}

// The step's length is read here, so its delay and duration have to be set before it is added;
// later changes do not move the steps that follow.
Tween& Tween::Append(const std::shared_ptr<Tween>& tween) {
    lastAppendStart_ = end_;
    steps_.push_back({end_, tween, nullptr});
    end_ += tween->Duration();
    return *this;
}

// Starts together with the latest append. After an append at 4 s lasting 1 s, a join lasting 3 s
// also starts at 4 and moves the end to 7.
Tween& Tween::Join(const std::shared_ptr<Tween>& tween) {
    steps_.push_back({lastAppendStart_, tween, nullptr});
    end_ = std::max(end_, lastAppendStart_ + tween->Duration());
    return *this;
}

Tween& Tween::AppendInterval(float seconds) {
    // A negative interval counts as zero. A join that follows starts when the interval ends.
    end_ += std::max(0.0f, seconds);
    lastAppendStart_ = end_;
    return *this;
}

Tween& Tween::AppendCallback(std::function<void()> callback) {
    // A callback takes no time, so a join after it starts at the same moment.
    lastAppendStart_ = end_;
    steps_.push_back({end_, nullptr, std::move(callback)});
    return *this;
}

float Tween::Duration() const { return delay + (isSequence_ ? end_ : duration); }

void Tween::Seek(float local) {
    if (hasLife_) {
        // The setter may hold a reference to the target, so the token is checked before any
        // callback or write.
        auto life = life_.lock();
        if (!life || !*life) {
            killed_ = true; // the target is gone: stop instead of writing to it
            return;
        }
    }
    const float t = local - delay;
    // Nothing runs during the delay, so the start value is read only once it has passed.
    if (t < 0) return;
    if (!started_) {
        started_ = true;
        if (begin_) begin_();
    }
    if (isSequence_) {
        for (auto& step : steps_) {
            // Finished steps are skipped, so a callback fires once however often the sequence is
            // advanced.
            if (step.done || t < step.start) continue;
            if (step.callback) {
                // Marked before the call, so a callback that completes its own sequence does not
                // run itself again.
                step.done = true;
                step.callback();
                continue;
            }
            // Local time still includes the step's own delay, which its Seek subtracts and its
            // Duration counts.
            step.tween->Seek(t - step.start);
            if (t - step.start >= step.tween->Duration()) {
                step.done = true;
                step.tween->Finish();
            }
        }
    } else if (apply_) {
        // A duration of zero goes straight to the end value instead of dividing by zero.
        apply_(Evaluate(ease, duration > 0 ? t / duration : 1.0f));
    }
    if (onUpdate) onUpdate();
}

void Tween::Finish() {
    // Completion is reported at most once, and never for a killed tween.
    if (completed_ || killed_) return;
    // A sequence that ends completes every step it has not yet completed (rounding can leave the last
    // step a hair short of its end, and an unfinished step would later run again on its own).
    if (isSequence_)
        for (auto& step : steps_) {
            if (step.done) continue;
            step.done = true;
            if (step.callback) {
                step.callback();
            } else if (step.tween) {
                step.tween->Seek(step.tween->Duration());
                step.tween->Finish();
            }
        }
    completed_ = true;
    if (onComplete) onComplete();
}

bool Tween::Advance(float dt) {
    if (!IsActive()) return false;
    elapsed_ += dt;
    // A long frame is cut to the end, so the last value applied is the end value.
    Seek(std::min(elapsed_, Duration()));
    // Seek may have killed the tween, through a lost target or a callback; completion must not
    // follow then.
    if (!IsActive()) return false;
    if (elapsed_ >= Duration()) {
        Finish();
        return false;
    }
    return true;
}

TweenManager::TweenManager(Tasks::FrameLoop& loop) : loop_(&loop) {
    hook_ = loop.AddHook(Tasks::FrameStage::Update, [this] { Update(loop_->DeltaTime()); });
}

void TweenManager::SetTweensCapacity(int tweens, int sequences) {
    // Capacities only grow here; a smaller request changes nothing.
    tweenCapacity_ = std::max(tweenCapacity_, tweens);
    sequenceCapacity_ = std::max(sequenceCapacity_, sequences);
    running_.reserve(static_cast<size_t>(tweenCapacity_ + sequenceCapacity_));
}

int TweenManager::ActiveTweens() const {
    return static_cast<int>(std::count_if(running_.begin(), running_.end(),
                                          [](const auto& t) { return t->IsActive() && !t->isSequence_; }));
}
int TweenManager::ActiveSequences() const {
    return static_cast<int>(std::count_if(running_.begin(), running_.end(),
                                          [](const auto& t) { return t->IsActive() && t->isSequence_; }));
}

TweenHandle TweenManager::Add(TweenHandle tween) {
    // Ended tweens are dropped first, so they neither count towards the capacity nor stay in the
    // list.
    std::erase_if(running_, [](const auto& t) { return !t->IsActive(); });
    tween->manager_ = this;
    running_.push_back(tween);
    // Steps of a sequence count as tweens too, because they stay in the running list. With room
    // for 50 tweens, the 51st active one raises the capacity to 100.
    if (tween->isSequence_ ? ActiveSequences() > sequenceCapacity_ : ActiveTweens() > tweenCapacity_) {
        int& capacity = tween->isSequence_ ? sequenceCapacity_ : tweenCapacity_;
        capacity = capacity * 2;
        ++growths_;
        Log::EngineLog::Info("Tween capacity raised to " + std::to_string(capacity) +
                             (tween->isSequence_ ? " sequences" : " tweens"));
    }
    return tween;
}

TweenHandle TweenManager::To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration) {
    auto tween = std::make_shared<Tween>();
    // Shared by both lambdas: begin stores the value found when the tween starts, and apply reads
    // it. From 2 to 10, a factor of 0.25 sets 2 + 8 * 0.25 = 4.
    auto from = std::make_shared<float>(0);
    tween->duration = duration;
    tween->begin_ = [getter = std::move(getter), from] { *from = getter(); };
    tween->apply_ = [setter = std::move(setter), from, end](float k) { setter(*from + (end - *from) * k); };
    return Add(tween);
}

TweenHandle TweenManager::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
                             float duration) {
    auto tween = std::make_shared<Tween>();
    auto from = std::make_shared<Vector3>();
    tween->duration = duration;
    tween->begin_ = [getter = std::move(getter), from] { *from = getter(); };
    tween->apply_ = [setter = std::move(setter), from, end](float k) { setter(*from + (end - *from) * k); };
    return Add(tween);
}


TweenHandle TweenManager::DOScale(Transform& t, float end, float duration) {
    auto tween = To([&t] { return t.localScale(); }, [&t](Vector3 v) { t.SetLocalScale(v); }, Vector3{end, end, end}, duration);
    // The lambdas hold the transform by reference, so the life token is what stops the tween once
    // the object is gone.
    tween->life_ = t.gameObject().LifeToken();
    tween->hasLife_ = true;
    tween->target = &t;
    return tween;
}

TweenHandle TweenManager::DOLocalMove(Transform& t, Vector3 end, float duration) {
    auto tween = To([&t] { return t.localPosition(); }, [&t](Vector3 v) { t.SetLocalPosition(v); }, end, duration);
    tween->life_ = t.gameObject().LifeToken();
    tween->hasLife_ = true;
    tween->target = &t;
    return tween;
}

TweenHandle TweenManager::DOLocalRotate(Transform& t, Vector3 endEuler, float duration) {
    // Each angle is blended as a plain number: from 350 to 10 it turns back through 180 instead of
    // crossing 360.
    auto tween = To([&t] { return t.localEulerAngles(); }, [&t](Vector3 v) { t.SetLocalEulerAngles(v); }, endEuler, duration);
    tween->life_ = t.gameObject().LifeToken();
    tween->hasLife_ = true;
    tween->target = &t;
    return tween;
}

TweenHandle TweenManager::Sequence() {
    auto tween = std::make_shared<Tween>();
    tween->isSequence_ = true;
    tween->ease = Ease::Linear;
    return Add(tween);
}

int TweenManager::KillTweensOf(const void* target, bool complete) {
    int killed = 0;
    for (auto& t : running_) {
        // Targets are compared by address, so callers pass the same pointer the tween was given.
        // Killed tweens stay in the list until the next Add or Update.
        if (t->IsActive() && t->target == target) {
            t->Kill(complete);
            ++killed;
        }
    }
    return killed;
}

void TweenManager::Update(float dt) {
    // Steps owned by a sequence are advanced by it.
    std::vector<Tween*> owned;
    for (auto& t : running_)
        if (t->isSequence_)
            for (auto& s : t->steps_)
                if (s.tween) owned.push_back(s.tween.get());
    // Callbacks may add tweens and so change the running list; the copy keeps this loop valid and
    // its tweens alive. Tweens added meanwhile first advance on the next Update.
    auto running = running_;
    for (auto& t : running) {
        if (std::find(owned.begin(), owned.end(), t.get()) != owned.end()) continue;
        t->Advance(dt);
    }
    std::erase_if(running_, [](const auto& t) { return !t->IsActive(); });
}

} // namespace Halvrek::Engine
