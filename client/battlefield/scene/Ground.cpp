/*
 * Finds the bodies inside a zone by comparing each frame's set with the last one, and tells a body
 * its ground type only when it crosses the edge. Update drives the enter and exit handlers, and
 * Contains decides who is inside.
 */
#include "client/battlefield/scene/Ground.h"

#include <cmath>

#include "client/battlefield/units/BodyView.h"
#include "platform/engine/Physics.h"
#include "platform/engine/World.h"

namespace Halvrek::Client::Battle {

void Ground::OnTriggerEnter(Engine::GameObject& other) {
    if (auto* body = other.GetComponent<BodyView>()) body->OnChangeGroundType(_type);
}

void Ground::OnTriggerExit(Engine::GameObject& other) {
    auto* body = other.GetComponent<BodyView>();
    if (body != nullptr && groundDirector_) body->OnChangeGroundType(groundDirector_->GetCurrentMapDefaultGroundType());
}

bool Ground::Contains(Engine::Vector3 world) const {
    const auto* box = gameObject().GetComponent<Engine::BoxCollider>();
    if (box == nullptr || !box->enabled()) return false;
    // Testing in the zone's own space lets the box turn and scale with its object. Edges count as
    // inside: a size of 4 reaches 2 either way.
    const Engine::Vector3 local = transform().InverseTransformPoint(world) - box->center;
    return std::abs(local.x) <= box->size.x / 2 && std::abs(local.y) <= box->size.y / 2 && std::abs(local.z) <= box->size.z / 2;
}

void Ground::Update() {
    std::set<const BodyView*> now;
    std::vector<BodyView*> entered;
    for (Engine::GameObject* object : world().Objects()) {
        auto* body = object->GetComponent<BodyView>();
        // A body whose object is switched off counts as outside, so it leaves the zone and enters
        // again when switched on.
        if (body == nullptr || !object->activeInHierarchy() || !Contains(object->transform().position())) continue;
        now.insert(body);
        if (!inside_.contains(body)) entered.push_back(body);
    }
    // These pointers may outlive their bodies, so they are only compared by address and never
    // followed.
    std::vector<const BodyView*> left;
    for (const BodyView* body : inside_)
        if (!now.contains(body)) left.push_back(body);
    inside_ = std::move(now);
    // A body that went with its object is not told anything.
    for (const BodyView* body : left)
        for (Engine::GameObject* object : world().Objects())
            if (object->GetComponent<BodyView>() == body) OnTriggerExit(*object);
    for (BodyView* body : entered) OnTriggerEnter(body->gameObject());
}

}  // namespace Halvrek::Client::Battle
