/*
 * Keeps one scene object for each entity of the verified frame that has a template, in a map from
 * entity handle to object reference. Each refresh drops the views of vanished entities, creates
 * the missing ones and then moves them all, in that order. The same map answers lookups by entity
 * between refreshes.
 */
#include "client/battlefield/views/EntityViewUpdater.h"

#include "client/battlefield/views/EntityViewKinds.h"
#include "client/battlefield/views/FrameValues.h"
#include "platform/simkit/nav/EntityTransform.h"

namespace Halvrek::Client::Battle {

EntityViewUpdater::EntityViewUpdater(Engine::World& world, IBattleSession& session, IEntityViewTemplates& templates)
    : world_(world), session_(session), templates_(templates),
      create_([&world](const Engine::GameObject& t) -> Engine::GameObject& { return world.Instantiate(t); }) {}

// Without a running session nothing is touched: existing views stay where they are until a later
// refresh has a frame to compare them with.
void EntityViewUpdater::Refresh() {
    SimKit::SimulationSession* session = session_.RunningSession();
    if (session == nullptr) return;
    const SimKit::Frame& frame = session->VerifiedFrame();
    for (auto it = views_.begin(); it != views_.end();) {
        if (!frame.Exists(it->first)) {
            // The object may already be gone by other means; its entry is erased either way.
            if (Engine::GameObject* o = it->second.Get()) world_.Destroy(*o);
            it = views_.erase(it);
        } else {
            ++it;
        }
    }
    // New views are placed at once, so that none shows a frame at the origin.
    for (int32_t i = 0; i < frame.EntitySlotCount(); ++i) {
        const SimKit::EntityHandle entity = frame.HandleAt(i);
        if (entity.IsNone() || !frame.Exists(entity) || views_.count(entity) != 0) continue;
        const Engine::GameObject* viewTemplate = templates_.TemplateFor(frame, entity);
        // Nothing is remembered for an entity without a template, so it is asked about again on
        // the next refresh.
        if (viewTemplate == nullptr) continue;
        Engine::GameObject& view = create_(*viewTemplate);
        // The binding is made after create_ returns, so a script that runs during creation finds
        // no entity yet.
        view.GetOrAddComponent<SimEntityView>().EntityRef = entity;
        views_.emplace(entity, Engine::Ref<Engine::GameObject>(&view));
    }
    for (const auto& [entity, ref] : views_)
        if (Engine::GameObject* view = ref.Get()) Follow(frame, entity, *view);
}

void EntityViewUpdater::Follow(const SimKit::Frame& frame, SimKit::EntityHandle entity, Engine::GameObject& view) {
    // A squad's view places itself at the squad's own position (its banner and rings ease after it).
    const EntityViewKind kind = ViewKindOf(frame, entity);
    // Portals and towers are troops too but have kinds of their own, so they pass this test and
    // are moved here.
    if (kind == EntityViewKind::Troop || kind == EntityViewKind::Army) return;
    const auto* transform = frame.TryGetPointer<SimKit::EntityTransform>(entity);
    if (transform == nullptr) return;
    view.transform().SetPosition(ToVector(transform->Position));
    view.transform().SetLocalRotation(ToMatrix(transform->Rotation));
}

Engine::GameObject* EntityViewUpdater::ViewOf(SimKit::EntityHandle entity) const {
    auto it = views_.find(entity);
    return it == views_.end() ? nullptr : it->second.Get();
}

}  // namespace Halvrek::Client::Battle
