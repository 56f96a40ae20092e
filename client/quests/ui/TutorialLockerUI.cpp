/*
 * Locks lobby elements while the director reports a battle in progress, and moves a tutorial hand
 * along a path again and again. For the locker, Setup stores the director and may subscribe to the
 * reward signal, then OnEnable compares the director's state with isLocked and Lock applies a
 * change in the way _lockType selects. For the hand, Initialize starts the Move coroutine, which
 * steps the position with SmoothDamp until Stop cancels its token.
 */
#include "client/quests/ui/TutorialLockerUI.h"

#include <algorithm>
#include <cmath>

#include "client/shell/contracts/ClientSignals.h"

namespace Halvrek::Client::Tutorial {

void LobbyTutorialLockerUI::InjectDependencies(DI::DiContainer& container) {
    auto director = container.TryResolve<TutorialDirector>();
    // Both services are needed. Without them tutorialDirector_ stays null and OnEnable leaves the
    // element as it is.
    if (director && container.Hub()) Setup(*director, *container.Hub());
}

void LobbyTutorialLockerUI::Setup(const TutorialDirector& tutorialDirector, Signals::SignalHub& signalBus) {
    tutorialDirector_ = &tutorialDirector;
    // The reward signal matters only to an element that starts out locked, so otherwise no
    // subscription is made.
    if (tutorialDirector.IsBattleInProgress()) {
        isSubscribedToUnlock = true;
        unlockSubscription_ = signalBus.Subscribe<RewardForCompleteTutorialReceivedSignal>(std::function<void()>([this] {
            Lock(false);
            unlockSubscription_.Dispose();
            isSubscribedToUnlock = false;
        }));
    }
    // An enable that came before the director was known returned early, so the state is applied
    // again here.
    OnEnable();
}

void LobbyTutorialLockerUI::OnEnable() {
    if (!tutorialDirector_) return;
    const bool inProgress = tutorialDirector_->IsBattleInProgress();
    if (isLocked != inProgress) Lock(inProgress);
}

void LobbyTutorialLockerUI::Lock(bool status) {
    switch (_lockType) {
        // This switches off the object that holds the locker itself, so the reward subscription is
        // what turns it on again.
        case LockType::Disable: gameObject().SetActive(!status); break;
        case LockType::CanvasAlphaAndInteractable:
            if (_canvasGroup) {
                _canvasGroup->alpha = status ? 0.0f : 1.0f;
                _canvasGroup->interactable = !status;
            }
            break;
        case LockType::ButtonInteractable:
            if (_button) _button->interactable = !status;
            break;
    }
    isLocked = status;
}

namespace {
float Distance(Engine::Vector3 a, Engine::Vector3 b) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}
// One critically damped step towards the target, the speed limited to maxSpeed.
Engine::Vector3 SmoothDamp(Engine::Vector3 current, Engine::Vector3 target, Engine::Vector3& velocity, float smoothTime,
                           float maxSpeed, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    // The offset points from the target back to the current position. Capping its length caps the
    // speed: with maxSpeed 50 and smoothTime 0.1 it is at most 5, so from 12 units away the step
    // aims at a point 5 units ahead.
    Engine::Vector3 change{current.x - target.x, current.y - target.y, current.z - target.z};
    const float maxChange = maxSpeed * smoothTime;
    const float length = std::sqrt(change.x * change.x + change.y * change.y + change.z * change.z);
    if (length > maxChange && length > 0) {
        const float k = maxChange / length;
        change = {change.x * k, change.y * k, change.z * k};
    }
    const Engine::Vector3 to{current.x - change.x, current.y - change.y, current.z - change.z};
    const Engine::Vector3 temp{(velocity.x + omega * change.x) * dt, (velocity.y + omega * change.y) * dt,
                               (velocity.z + omega * change.z) * dt};
    velocity = {(velocity.x - omega * temp.x) * exp, (velocity.y - omega * temp.y) * exp, (velocity.z - omega * temp.z) * exp};
    Engine::Vector3 out{to.x + (change.x + temp.x) * exp, to.y + (change.y + temp.y) * exp, to.z + (change.z + temp.z) * exp};
    // No overshoot past the target.
    const Engine::Vector3 toTarget{target.x - current.x, target.y - current.y, target.z - current.z};
    const Engine::Vector3 outToTarget{out.x - target.x, out.y - target.y, out.z - target.z};
    // A positive dot product means the step went beyond the target. It then lands exactly there
    // and the velocity becomes zero, which needs a dt other than 0.
    if (toTarget.x * outToTarget.x + toTarget.y * outToTarget.y + toTarget.z * outToTarget.z > 0) {
        out = target;
        velocity = {(out.x - target.x) / dt, (out.y - target.y) / dt, (out.z - target.z) / dt};
    }
    return out;
}
}  // namespace

// The running task and its cancellation source are not copied, so a copy stands still until its
// own Initialize.
TutorialHandUI::TutorialHandUI(const TutorialHandUI& other)
    : Engine::Component(other),
      loop(other.loop),
      _handImageGO(other._handImageGO),
      screenWidth(other.screenWidth),
      animationLength(other.animationLength),
      maxSpeed(other.maxSpeed),
      startPosition(other.startPosition),
      endPosition(other.endPosition) {}

void TutorialHandUI::RemapReferences(const Engine::CloneMap& map) { map.Remap(_handImageGO); }

void TutorialHandUI::Initialize(Engine::Vector3 start, Engine::Vector3 end) {
    startPosition = start;
    endPosition = end;
    transform().SetPosition(start);
    gameObject().SetActive(true);
    // The earlier run has to end before a new source and task replace it, or two loops would move
    // the same transform.
    Stop();
    if (!loop) loop = &world().loop();
    cancellation_ = std::make_unique<Tasks::CancellationTokenSource>();
    movement_.emplace(Move(cancellation_->Token()));
}

void TutorialHandUI::Stop() {
    if (cancellation_) cancellation_->Cancel();
    movement_.reset();
}

void TutorialHandUI::Disable() {
    Stop();
    gameObject().SetActive(false);
}

Tasks::Task<void> TutorialHandUI::Move(Tasks::CancellationToken token) {
    try {
        const float span = Distance(startPosition, endPosition);
        // The loop has no exit of its own; it ends when a cancelled token throws out of one of the
        // awaits, and the catch below absorbs that.
        for (;;) {
            if (_handImageGO) _handImageGO->SetActive(true);
            // Damped motion slows down as it nears the end, so arrival is counted from 0.2 units
            // away.
            while (Distance(transform().position(), endPosition) > 0.2f) {
                // The lower bound keeps dt above zero for the divisions in SmoothDamp.
                const float dt = std::max(loop->UnscaledDeltaTime(), 1e-4f);
                transform().SetPosition(SmoothDamp(transform().position(), endPosition, currentVelocity, 0.1f, maxSpeed, dt));
                const float remaining = Distance(transform().position(), endPosition);
                // Clip time follows the distance covered, not the time passed: with a span of 10
                // and 4 remaining it is 0.6 of animationLength.
                clipTime = span > 0 ? (1 - remaining / span) * animationLength : animationLength;
                co_await loop->NextFrame(Tasks::FrameStage::Update, token);
            }
            transform().SetPosition(startPosition);
            // Only the image is hidden during the one-second pause, while the component's own
            // object stays active for the next lap.
            if (_handImageGO) _handImageGO->SetActive(false);
            co_await loop->Delay(std::chrono::seconds(1), Tasks::DelayType::Realtime, token);
        }
    } catch (const Tasks::OperationCanceledException&) {
    }
}

}  // namespace Halvrek::Client::Tutorial
