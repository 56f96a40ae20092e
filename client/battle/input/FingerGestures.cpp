/*
 * Turns the engine's polled touches into lasting finger objects and gesture notices. Tick matches
 * touches to tracked fingers by touch id, rebuilds the public list, and only then raises the
 * notices: down, set, then tap and up. A released finger stays listed for one frame with Set
 * false, so readers later in that frame can still see it. Handlers are held weakly, so a
 * subscription lasts as long as its owner keeps the returned pointer.
 */
#include "client/battle/input/FingerGestures.h"

#include <algorithm>
#include <cmath>

namespace Halvrek::Client::Battle {

namespace {
float Length(Engine::Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
}  // namespace

// The list keeps a weak pointer, so dropping the returned one ends the subscription. Dead entries
// are swept at the next Add.
std::shared_ptr<void> FingerGestures::Add(Handlers& list, Handler handler) {
    auto held = std::make_shared<Handler>(std::move(handler));
    std::erase_if(list, [](const std::weak_ptr<Handler>& h) { return h.expired(); });
    list.push_back(held);
    return held;
}

void FingerGestures::Raise(Handlers& list, const FingerRef& finger) {
    const Handlers copy = list;  // a handler may subscribe or unsubscribe
    // The lock keeps a handler alive through its own call, even if it drops its subscription
    // there.
    for (const auto& weak : copy)
        if (auto handler = weak.lock()) (*handler)(finger);
}

// Gives the lowest index no tracked finger holds: with 0 and 2 in use it returns 1. A finger
// released in this Tick still holds its index.
int32_t FingerGestures::FreeIndex() const {
    for (int32_t index = 0;; ++index) {
        const bool used = std::any_of(tracked_.begin(), tracked_.end(), [index](const Tracked& t) { return t.finger->Index == index; });
        if (!used) return index;
    }
}

void FingerGestures::Tick() {
    // Fingers released in the previous frame leave the list now.
    std::erase_if(tracked_, [](const Tracked& t) { return !t.finger->Set; });
    const double now = loop_.UnscaledTime();
    std::vector<FingerRef> downs, ups;
    for (Tracked& t : tracked_) {
        auto touch = std::find_if(input_.touches.begin(), input_.touches.end(), [&t](const Engine::Touch& x) { return x.fingerId == t.fingerId; });
        TouchFinger& f = *t.finger;
        f.PreviousScreenPosition = f.ScreenPosition;
        // A vanished touch keeps its last position, which the tap distance below is measured from.
        if (touch == input_.touches.end()) {
            f.ScreenDelta = {};
            f.Set = false;
            ups.push_back(t.finger);
            continue;
        }
        f.ScreenPosition = touch->position;
        f.ScreenDelta = f.ScreenPosition - f.PreviousScreenPosition;
        f.IsOverGui = OverGui(f.ScreenPosition);
    }
    for (const Engine::Touch& touch : input_.touches) {
        const bool known = std::any_of(tracked_.begin(), tracked_.end(), [&touch](const Tracked& t) { return t.fingerId == touch.fingerId; });
        if (known) continue;
        auto finger = std::make_shared<TouchFinger>();
        finger->Index = FreeIndex();
        finger->StartScreenPosition = finger->PreviousScreenPosition = finger->ScreenPosition = touch.position;
        finger->StartedOverGui = finger->IsOverGui = OverGui(touch.position);
        // Tracked at once, so that FreeIndex gives a second new touch of the same frame another
        // index.
        tracked_.push_back(Tracked{touch.fingerId, now, finger});
        downs.push_back(finger);
    }
    std::sort(tracked_.begin(), tracked_.end(), [](const Tracked& a, const Tracked& b) { return a.finger->Index < b.finger->Index; });
    fingers_.clear();
    for (const Tracked& t : tracked_) fingers_.push_back(t.finger);

    for (const FingerRef& f : downs) Raise(down_, f);
    for (const Tracked& t : tracked_)
        if (t.finger->Set) Raise(set_, t.finger);
    for (const FingerRef& f : ups) {
        const auto it = std::find_if(tracked_.begin(), tracked_.end(), [&f](const Tracked& t) { return t.finger == f; });
        const bool quick = it != tracked_.end() && now - it->startTime <= TapSeconds;
        // Distance is from start to end, not along the path: a move of (12, 16) pixels measures 20
        // and still counts as a tap. The tap goes out before the up, an order TouchControl depends
        // on.
        if (quick && Length(f->ScreenPosition - f->StartScreenPosition) <= TapMovement) Raise(tap_, f);
        Raise(up_, f);
    }
}

std::vector<FingerRef> FingerGestures::GetTwoFingers() const {
    std::vector<FingerRef> touching;
    for (const FingerRef& f : fingers_)
        if (f->Set) touching.push_back(f);
    return touching.size() == 2 ? touching : std::vector<FingerRef>{};
}

float FingerGestures::GetPinchRatio(const std::vector<FingerRef>& fingers, float wheelSensitivity) const {
    if (fingers.size() < 2) {
        const float scroll = input_.GetAxis("Mouse ScrollWheel");
        // The floor of 0.01 keeps the ratio positive however far the wheel turns.
        return scroll == 0 ? 1.0f : std::max(0.01f, 1.0f + scroll * wheelSensitivity);
    }
    Engine::Vector2 centre, last;
    for (const FingerRef& f : fingers) {
        centre = centre + f->ScreenPosition;
        last = last + f->PreviousScreenPosition;
    }
    const float n = static_cast<float>(fingers.size());
    centre = centre * (1.0f / n);
    last = last * (1.0f / n);
    float spread = 0, lastSpread = 0;
    for (const FingerRef& f : fingers) {
        spread += Length(f->ScreenPosition - centre);
        lastSpread += Length(f->PreviousScreenPosition - last);
    }
    // Two fingers going from 100 to 125 pixels off their centre give 200 / 250 = 0.8, so spreading
    // yields less than 1. Fingers on one spot give 1, avoiding a division by zero.
    return spread > 0 ? lastSpread / spread : 1.0f;
}

}  // namespace Halvrek::Client::Battle
