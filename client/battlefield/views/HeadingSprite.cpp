/*
 * Picks a numbered sprite from the direction in which its object moves across the screen. Each
 * late update projects the position through the main camera and compares it with the last accepted
 * screen point. Enabling clears that point and hides the sprite until a heading is found.
 */
#include "client/battlefield/views/HeadingSprite.h"

#include <cmath>
#include <numbers>

#include "platform/engine/Camera.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/World.h"

namespace Halvrek::Client::Battle {

std::optional<int> HeadingSprite::HeadingOf(float dx, float dy, int count) {
    // Under a pixel is no move: a body hanging at the top of its arc keeps the way it went.
    if (count <= 0 || dx * dx + dy * dy < 1) return std::nullopt;
    // A move straight right gives 0.25 turns, index 2 of 8; straight left gives -0.25, index -2,
    // which the wrap below turns into 6.
    const float turn = std::atan2(dx, dy) / (2 * std::numbers::pi_v<float>);  // clockwise from up, in turns
    const int index = static_cast<int>(std::lround(turn * static_cast<float>(count)));
    return ((index % count) + count) % count;
}

void HeadingSprite::OnEnable() {
    last_.reset();
    shown_ = -1;
    if (auto* sprite = gameObject().GetComponent<Engine::SpriteRenderer>()) sprite->SetEnabled(false);
}

void HeadingSprite::LateUpdate() {
    const Engine::Camera* camera = world().MainCamera();
    auto* sprite = gameObject().GetComponent<Engine::SpriteRenderer>();
    if (camera == nullptr || sprite == nullptr || prefix.empty()) return;
    const Engine::Vector3 at = camera->WorldToScreenPoint(transform().position());
    const Mathf::Vector2 now{at.x, at.y};
    if (!last_) {
        last_ = now;
        return;
    }
    const std::optional<int> heading = HeadingOf(now.x - last_->x, now.y - last_->y, count);
    // last_ stays unchanged here, so slow moves add up: at 0.4 pixels a frame the third frame
    // reaches 1.2 and gives a heading.
    if (!heading) return;
    last_ = now;
    if (*heading == shown_) return;
    shown_ = *heading;
    sprite->sprite = prefix + std::to_string(shown_);
    sprite->SetEnabled(true);
}

}  // namespace Halvrek::Client::Battle
