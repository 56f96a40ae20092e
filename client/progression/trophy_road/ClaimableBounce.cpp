/*
 * Repeats a scale bounce as a chain of tweens in which the end of one starts the next. Start
 * scales to 1 first, then NextPunch alternates half a second towards 0.9 with half a second back.
 * The shared Loop tells late callbacks whether they may go on. The tween manager and the transform
 * are held by reference, so both must outlive the bounce or be preceded by Kill.
 */
#include "client/progression/trophy_road/ClaimableBounce.h"

namespace Halvrek::Client::Progression {

void ClaimableBounce::NextPunch(Engine::TweenManager& tweens, Engine::Transform& target, const std::shared_ptr<Loop>& loop) {
    if (!loop->running || loop->punches >= Repeats) {
        loop->running = false;
        return;
    }
    ++loop->punches;
    // The loop holds the current tween and the tween holds its callback, so a strong pointer here
    // would tie them into a cycle.
    std::weak_ptr<Loop> weak = loop;
    auto out = tweens.DOScale(target, 1.0f + Punch, PunchSeconds / 2);
    out->ease = Engine::Ease::Linear;
    out->onComplete = [&tweens, &target, weak] {
        auto l = weak.lock();
        if (!l || !l->running) return;
        auto back = tweens.DOScale(target, 1.0f, PunchSeconds / 2);
        back->ease = Engine::Ease::Linear;
        back->onComplete = [&tweens, &target, weak] {
            if (auto again = weak.lock()) NextPunch(tweens, target, again);
        };
        l->current = back;
    };
    loop->current = out;
}

void ClaimableBounce::Start(Engine::TweenManager& tweens, Engine::Transform& target) {
    Kill();
    loop_ = std::make_shared<Loop>();
    std::weak_ptr<Loop> weak = loop_;
    auto scaleIn = tweens.DOScale(target, 1.0f, ScaleInSeconds);
    scaleIn->onComplete = [&tweens, &target, weak] {
        if (auto l = weak.lock()) NextPunch(tweens, target, l);
    };
    loop_->current = scaleIn;
}

void ClaimableBounce::Kill() {
    if (loop_) {
        loop_->running = false;
        if (loop_->current) loop_->current->Kill();
        loop_.reset();
    }
    if (scaleBack_) scaleBack_->Kill();
    scaleBack_.reset();
}

void ClaimableBounce::Stop(Engine::TweenManager& tweens, Engine::Transform& target) {
    Kill();
    tweens.KillTweensOf(&target);
    scaleBack_ = tweens.DOScale(target, 1.0f, ScaleInSeconds);
}

}  // namespace Halvrek::Client::Progression
