/*
 * Keeps the strip as fractional slot positions, 0 being the centre, and turns them into places and
 * sizes. The Scroll routine only shifts the positions; UpdateItems, run from Update while active
 * is set, wraps them and lays the images out. Scroll ends its spin on a slot that UpdateItems has
 * wrapped, so both have to run for the strip to come to rest. StartActions starts the pair, and
 * SetTargetIdAvatar may come while it spins.
 */
#include "client/lobby/matchmaking/NetworkOpponentCarouselUI.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/World.h"
#include "platform/mathf/EngineRandom.h"

namespace Halvrek::Client::Lobby {

void NetworkOpponentCarouselUI::RandomAvatar(Item& item) {
    if (uiDataProvider && item.image) item.image->sprite = uiDataProvider->GetAvatarIcon(uiDataProvider->GetRandomAvatarId());
}

void NetworkOpponentCarouselUI::Awake() {
    if (!_view._avatars.empty()) return;
    for (Engine::Transform* child : transform().children())
        if (auto* image = child->gameObject().GetComponent<Halvrek::UI::Image>()) _view._avatars.push_back(image);
}

void NetworkOpponentCarouselUI::Initialize() {
    items.clear();
    const int n = static_cast<int>(_view._avatars.size());
    for (int i = 0; i < n; ++i) {
        Item item;
        // With five images the positions run -2, -1, 0, 1, 2, and maxItemId is 2.
        item.idPosition = static_cast<float>(-n / 2 + i);
        item.image = _view._avatars[i];
        item.transform = item.image ? &item.image->transform() : nullptr;
        RandomAvatar(item);
        items.push_back(item);
    }
    maxItemId = static_cast<int32_t>(items.size()) / 2;
}

void NetworkOpponentCarouselUI::UpdateItems() {
    const float count = static_cast<float>(items.size());
    for (Item& item : items) {
        // With five slots 2.1 becomes -2.9: subtracting the whole count keeps the spacing, and the
        // slot re-enters on the left with a new avatar.
        if (item.idPosition > static_cast<float>(maxItemId)) {
            item.idPosition -= count;
            RandomAvatar(item);
        }
        const float p = item.idPosition;
        // With the default settings position 1 gives size 80 at x 80, and position 2 gives size 64
        // at x 128.
        const float a = std::pow(_view._stepScale, std::abs(p));
        const float k = a * p * std::pow(_view._offsetMultiplier, std::abs(p));
        if (!item.transform) continue;
        item.transform->SetLocalPosition({_view._baseOffset.x * k, _view._baseOffset.y * k, _view._baseOffset.z * k});
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(item.transform))
            rect->sizeDelta = {_view._baseSize.x * a, _view._baseSize.y * a};
    }
}

void NetworkOpponentCarouselUI::Reset() {
    const int n = static_cast<int>(items.size());
    for (int i = 0; i < n; ++i) items[i].idPosition = static_cast<float>(-n / 2 + i);
    targetIdAvatar = -1;
    UpdateItems();
}

void NetworkOpponentCarouselUI::StartActions() {
    StartScroll(true);
    active = true;
}

void NetworkOpponentCarouselUI::StopActions() {
    // Reset lays the slots out itself, as Update stops doing so once active is false, and it
    // clears the target so that the next spin does not stop on the old one.
    Reset();
    StartScroll(false);
    active = false;
}

bool NetworkOpponentCarouselUI::Scrolling() const { return routines_ && scroll_ != 0 && routines_->IsRunning(scroll_); }

void NetworkOpponentCarouselUI::StartScroll(bool status) {
    // Two routines running at once would both move the same slots.
    if (routines_ && scroll_ != 0) routines_->Stop(scroll_);
    scroll_ = 0;
    if (!status || !gameObject().activeInHierarchy()) return;
    if (!routines_) routines_ = std::make_unique<Tasks::StepRoutines>(world().loop());
    scroll_ = routines_->Start(Scroll());
}

void NetworkOpponentCarouselUI::Move(float delta) {
    for (Item& item : items) item.idPosition += delta;
}

Tasks::Task<void> NetworkOpponentCarouselUI::Scroll() {
    Tasks::FrameLoop& loop = world().loop();
    Item* target = nullptr;
    while (!target) {
        Move(_scroll._velocity * loop.DeltaTime());
        if (targetIdAvatar != -1)
            for (Item& item : items)
                if (item.idPosition < -static_cast<float>(maxItemId)) {
                    target = &item;
                    break;
                }
        if (!target) co_await loop.NextFrame();
    }
    // Set after the wrap, because wrapping gives the slot a random avatar.
    if (target->image && uiDataProvider) target->image->sprite = uiDataProvider->GetAvatarIcon(targetIdAvatar);
    const float low = std::min(_scroll._randomExcessPositionToTarget.x, _scroll._randomExcessPositionToTarget.y);
    const float high = std::max(_scroll._randomExcessPositionToTarget.x, _scroll._randomExcessPositionToTarget.y);
    const float excess = randomRange ? randomRange(low, high) : Mathf::EngineRandom::Range(low, high);
    // Distance to the centre plus the overshoot: from -2.9 with an excess of 0.4 it is 3.3, and at
    // velocity 4 the smooth time is 0.825 s.
    float remaining = std::abs(target->idPosition) + excess;
    float smoothTime = std::abs(remaining / _scroll._velocity);
    scrollCurrentVelocity = 0;
    while (std::abs(remaining) > 0.01f) {
        co_await loop.NextFrame();
        const float next = SmoothDamp(remaining, 0, scrollCurrentVelocity, smoothTime, loop.DeltaTime());
        Move(remaining - next);
        remaining = next;
    }
    // With that excess about -0.4 is left, so the same kind of loop now moves the strip back until
    // the target is within 0.01 of the centre.
    remaining -= excess;
    smoothTime = _scroll._timeRevertExcess;
    scrollCurrentVelocity = 0;
    while (std::abs(remaining) > 0.01f) {
        co_await loop.NextFrame();
        const float next = SmoothDamp(remaining, 0, scrollCurrentVelocity, smoothTime, loop.DeltaTime());
        Move(remaining - next);
        remaining = next;
    }
    // Scrolling stays true for these two seconds after the strip has come to rest.
    co_await loop.Delay(std::chrono::seconds(2));
}

}  // namespace Halvrek::Client::Lobby
