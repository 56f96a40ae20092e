/*
 * Draws an entity as simple child parts: a body, a share bar, a ring and a trail. Every late
 * update reads the verified frame again, gathers side, share and radius from whichever components
 * the entity has, and then lays out and colours the parts from those values. Each part is looked
 * up by name and skipped when the template lacks it. Only the trail carries places over from one
 * showing to the next.
 */
#include "client/battlefield/views/FrameShapeView.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "client/battlefield/views/FrameValues.h"
#include "client/battlefield/views/TroopData.h"
#include "platform/engine/LineRenderer.h"
#include "platform/engine/Renderer.h"
#include "platform/simkit/Frame.h"
#include "platform/simkit/nav/EntityTransform.h"
#include "sim/schema/components/AuraHolder.h"
#include "sim/schema/components/Flag.h"
#include "sim/schema/components/Projectile.h"
#include "sim/schema/components/Team.h"
#include "sim/schema/components/Troop.h"

namespace Halvrek::Client::Battle {

namespace {

Engine::GameObject* Child(Engine::GameObject& root, std::string_view name) {
    Engine::Transform* t = root.transform().Find(name);
    return t == nullptr ? nullptr : &t->gameObject();
}

void Paint(Engine::GameObject* object, Mathf::Color color) {
    if (object == nullptr) return;
    if (auto* sprite = object->GetComponent<Engine::SpriteRenderer>()) sprite->color = color;
}

}  // namespace

void FrameShapeView::Awake() {
    for (const char* part : {"Body", "Mark", "Ring", "Trail"})
        if (Engine::GameObject* o = Child(gameObject(), part)) o->SetActive(false);
}

void FrameShapeView::LateUpdate() {
    if (IBattleSession* session = Session())
        if (SimKit::SimulationSession* running = session->RunningSession()) Show(running->VerifiedFrame());
}

void FrameShapeView::ResolveDependency(DI::DiContainer& container) { registry_ = container.TryResolve<Troops::ITroopRegistry>(); }

// Sides other than 0 and 1 are settled before the registry is asked. With a local team of 1, team
// 1 gets localColor and team 0 opponentColor; with a local team of -1, team 0 is taken as local.
Mathf::Color FrameShapeView::ColorOf(int32_t team) const {
    if (team != 0 && team != 1) return neutralColor;
    int32_t local = registry_ ? registry_->GetLocalPlayerIdTeam() : 0;
    if (local != 0 && local != 1) local = 0;  // no player of the battle is local (a replay): team 0's view
    return team == local ? localColor : opponentColor;
}

void FrameShapeView::Show(const SimKit::Frame& frame) {
    const SimKit::EntityHandle entity = Entity();
    // The parts keep their last look when the entity is gone, until the view itself is destroyed
    // or bound again.
    if (entity.IsNone() || !frame.Exists(entity)) return;
    // -1 stands for no side and ends up as the neutral colour, for instance on an entity with none
    // of the components tested below.
    int32_t team = -1;
    int32_t markTeam = -1;
    int32_t ringTeam = -1;
    float share = 0;
    float radius = 0;
    bool hasMark = false;
    if (const auto* flag = frame.TryGetPointer<Systems::Flag>(entity)) {
        team = flag->IdOwner;
        markTeam = flag->IdOwnerProgress;
        share = std::clamp(ToFloat(flag->Progress), 0.0f, 1.0f);
        hasMark = markTeam >= 0 && share > 0;
        // A contested flag has no single side inside it, so its ring turns neutral.
        ringTeam = flag->IsStruggle ? -1 : flag->IdInvader;
        radius = ToFloat(flag->Radius);
    } else if (const auto* projectile = frame.TryGetPointer<Systems::Projectile>(entity)) {
        team = projectile->Damage.IdTeamOwner;
    } else if (const auto* side = frame.TryGetPointer<Systems::Team>(entity)) {
        team = side->ID;
    }
    // This test stands apart from the chain above because an aura holder may also have a side,
    // which the ring then takes. Troops are left out, as their aura is not drawn by this shape.
    if (const auto* aura = frame.TryGetPointer<Systems::AuraHolder>(entity); aura && !frame.Has<Systems::Troop>(entity)) {
        radius = ToFloat(aura->Radius);
        ringTeam = team;
    }
    shown_ = true;
    shownTeam_ = team;
    shownShare_ = hasMark ? share : 0;
    shownRadius_ = radius;

    Engine::GameObject& root = gameObject();
    if (Engine::GameObject* body = Child(root, "Body")) {
        body->SetActive(true);
        body->transform().SetLocalPosition({0, lift, 0});
        body->transform().SetLocalScale({size, size, size});
        Paint(body, ColorOf(team));
    }
    if (Engine::GameObject* mark = Child(root, "Mark")) {
        mark->SetActive(hasMark);
        // A bar above the body, growing from its left edge with the share.
        const float width = size * shownShare_;
        // The bar is centred on its position, so it shifts left by half of the missing width. With
        // size 1 and share 0.25 the width is 0.25 and x is -0.375, so a unit-wide sprite spans
        // -0.5 to -0.25 and its left edge stays put.
        mark->transform().SetLocalPosition({(width - size) / 2, lift + size * markLift, 0});
        // The minimum width keeps the scale above zero when there is no share.
        mark->transform().SetLocalScale({std::max(width, 0.01f), size * 0.25f, 1});
        Paint(mark, ColorOf(markTeam));
    }
    if (Engine::GameObject* ring = Child(root, "Ring")) {
        auto* line = ring->GetComponent<Engine::LineRenderer>();
        ring->SetActive(radius > 0 && line != nullptr);
        if (line != nullptr && radius > 0) {
            const Mathf::Vector3 centre = root.transform().position();
            std::vector<Mathf::Vector3> points;
            points.reserve(RingSegments + 1);
            // The inclusive bound gives 33 points for 32 segments: the last falls on the first and
            // closes the circle.
            for (int i = 0; i <= RingSegments; ++i) {
                const float a = static_cast<float>(i) * 2 * std::numbers::pi_v<float> / RingSegments;
                points.push_back({centre.x + radius * std::cos(a), centre.y + 0.05f, centre.z + radius * std::sin(a)});
            }
            // The points are built around the root's world position, so they must not be
            // transformed again by the ring object; they are rebuilt at each showing to follow the
            // root.
            line->useWorldSpace = true;
            line->SetPositions(std::move(points));
            const Mathf::Color c = ColorOf(ringTeam);
            line->colorGradient.colorKeys = {{c, 0}, {c, 1}};
        }
    }
    ShowTrail(root, entity, ColorOf(team));
}

// Must run after the root has been moved for this frame, since it records the root's current
// position as the newest place.
void FrameShapeView::ShowTrail(Engine::GameObject& root, SimKit::EntityHandle entity, Mathf::Color side) {
    Engine::GameObject* trail = Child(root, "Trail");
    auto* line = trail ? trail->GetComponent<Engine::LineRenderer>() : nullptr;
    if (line == nullptr) return;
    // A pooled view may come back for another entity: its trail starts again.
    if (entity != trailEntity_) {
        trailEntity_ = entity;
        trail_.clear();
    }
    const Mathf::Vector3 at = root.transform().position() + Mathf::Vector3{0, lift, 0};
    // A body at rest adds no place, so its trail keeps its length instead of shrinking into one
    // point.
    if (trail_.empty() || trail_.back() != at) trail_.push_back(at);
    const size_t kept = static_cast<size_t>(std::max(trailLength, 2));
    // The oldest places are dropped from the front. With trailLength 6, six are kept and the line
    // is drawn through the first five.
    if (trail_.size() > kept) trail_.erase(trail_.begin(), trail_.end() - static_cast<std::ptrdiff_t>(kept));
    // The line runs up to the body, not over it, so the body keeps its side's colour at its centre; it
    // stands at the body's height, so it is drawn in the body's turn, above what the body flies over.
    trail->SetActive(trail_.size() > 2);
    trail->transform().SetLocalPosition({0, lift, 0});
    line->useWorldSpace = true;
    // Taking end() - 1 is valid because the current place has just been stored, so the list is not
    // empty.
    line->SetPositions({trail_.begin(), trail_.end() - 1});
    line->colorGradient.colorKeys = {{trailColor, 0}, {side, 1}};
}

}  // namespace Halvrek::Client::Battle
