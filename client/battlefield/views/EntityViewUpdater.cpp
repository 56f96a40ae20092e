#include "client/battlefield/views/EntityViewUpdater.h"

namespace Halvrek::Client::Battle {

EntityViewUpdater::EntityViewUpdater(Engine::World& world, IBattleSession& session, IEntityViewTemplates& templates)
    : world_(world), session_(session), templates_(templates),
      create_([&world](const Engine::GameObject& t) -> Engine::GameObject& { return world.Instantiate(t); }) {}

void EntityViewUpdater::Refresh() {
    SimKit::SimulationSession* session = session_.RunningSession();
    if (session == nullptr) return;
    const SimKit::Frame& frame = session->VerifiedFrame();
    for (auto it = views_.begin(); it != views_.end();) {
        if (!frame.Exists(it->first)) {
            if (Engine::GameObject* o = it->second.Get()) world_.Destroy(*o);
            it = views_.erase(it);
        } else {
            ++it;
        }
    }
    for (int32_t i = 0; i < frame.EntitySlotCount(); ++i) {
        const SimKit::EntityHandle entity = frame.HandleAt(i);
        if (entity.IsNone() || !frame.Exists(entity) || views_.count(entity) != 0) continue;
        const Engine::GameObject* viewTemplate = templates_.TemplateFor(frame, entity);
        if (viewTemplate == nullptr) continue;
        Engine::GameObject& view = create_(*viewTemplate);
        view.GetOrAddComponent<SimEntityView>().EntityRef = entity;
        views_.emplace(entity, Engine::Ref<Engine::GameObject>(&view));
    }
}

Engine::GameObject* EntityViewUpdater::ViewOf(SimKit::EntityHandle entity) const {
    auto it = views_.find(entity);
    return it == views_.end() ? nullptr : it->second.Get();
}

}  // namespace Halvrek::Client::Battle
