/*
 * Turns the animator's current parameters into the position, scale and colour of two child
 * objects, looked up by name on each pose. LateUpdate poses the shape every frame, and UnitView
 * poses it once more right after setting the side. Only the walk phase in walked_ builds up from
 * pose to pose; the shown fields just repeat what was last read. Without an animator the
 * parameters count as zero and false, and a missing child is skipped.
 */
#include "client/battlefield/units/UnitShape.h"

#include <algorithm>
#include <cmath>

#include "client/battlefield/units/UnitAnimatorController.h"
#include "platform/engine/Animation.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/World.h"

namespace Halvrek::Client::Battle {

namespace {

Engine::GameObject* Part(Engine::GameObject& root, std::string_view name) {
    Engine::Transform* t = root.transform().Find(name);
    return t == nullptr ? nullptr : &t->gameObject();
}

void Paint(Engine::GameObject& part, Mathf::Color c) {
    if (auto* sprite = part.GetComponent<Engine::SpriteRenderer>()) sprite->color = c;
}

}  // namespace

void UnitShape::Pose() {
    float forward = 0, motion = 0;
    bool attack = false, stunned = false;
    if (const auto* animator = gameObject().GetComponent<Engine::Animator>()) {
        forward = animator->GetFloat(Engine::Animator::StringToHash(UnitAnimatorController::ForwardAnimatorKey));
        motion = animator->GetFloat(Engine::Animator::StringToHash(UnitAnimatorController::AttackMotionTimeAnimatorKey));
        attack = animator->GetBool(Engine::Animator::StringToHash(UnitAnimatorController::IsAttackAnimatorKey));
        stunned = animator->GetBool(Engine::Animator::StringToHash(UnitAnimatorController::IsStunnedAnimatorKey));
    }
    shownAttack_ = attack;
    shownStunned_ = stunned;
    shownForward_ = forward;
    // At forward 1 and a frame of 0.02 s the phase grows by 0.24 radians. Standing still keeps it,
    // so the next walk resumes the bob there.
    if (forward > 0) walked_ += forward * world().loop().DeltaTime() * 12;
    // Wrapping at a full turn leaves the sine as it was and keeps the float small, so short frames
    // still add up precisely.
    walked_ = std::fmod(walked_, 6.2831853f);
    if (Engine::GameObject* alive = Part(gameObject(), "Alive")) {
        // An attack whose motion is zero or below gets the full lean: with lunge 0.3, motion 0
        // gives 0.3 and motion 0.5 gives 0.15.
        const float lean = attack ? lunge * std::clamp(motion > 0 ? motion : 1.0f, 0.0f, 1.0f) : 0.0f;
        const float bob = forward > 0 ? 0.08f * size * std::sin(walked_) : 0.0f;
        alive->transform().SetLocalPosition({0, lift + bob, lean});
        alive->transform().SetLocalScale({size, size, size});
        Mathf::Color c = Tint();
        // Blends towards mid grey: a channel of 1 becomes 0.725 and a channel of 0 becomes 0.275,
        // with alpha kept.
        if (stunned) c = {c.r * StunnedShade + 0.5f * (1 - StunnedShade), c.g * StunnedShade + 0.5f * (1 - StunnedShade),
                          c.b * StunnedShade + 0.5f * (1 - StunnedShade), c.a};
        Paint(*alive, c);
    }
    if (Engine::GameObject* dead = Part(gameObject(), "Dead")) {
        dead->transform().SetLocalPosition({0, 0.05f, 0});
        // The alive part is a whole figure; the body lying on the ground is a low slab under half as wide.
        dead->transform().SetLocalScale({size * 0.6f, size * 0.2f, size});
        Paint(*dead, deadColor);
    }
}

}  // namespace Halvrek::Client::Battle
