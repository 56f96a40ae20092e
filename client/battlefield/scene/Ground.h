#pragma once
// A ground zone laid over part of a map: a body that enters it walks on the zone's ground, and one that
// leaves it walks on the map's default ground again. The engine has no trigger events, so the zone
// finds the bodies inside its box itself once per frame.
#include <set>

#include "client/battlefield/scene/GroundDirector.h"
#include "client/shell/assets/TemplatesFactory.h"
#include "platform/engine/GameObject.h"

namespace Halvrek::Client::Battle {

class BodyView;

class Ground final : public Engine::Behaviour<Ground>, public IInjectable {
public:
    GroundType _type = GroundType::Dirt;
    bool _drawGizmos = false;

    Ground() = default;
    Ground(const Ground& other) : Engine::Behaviour<Ground>(other), _type(other._type), _drawGizmos(other._drawGizmos) {}

    void Construct(std::shared_ptr<GroundDirector> groundDirector) { groundDirector_ = std::move(groundDirector); }
    void InjectDependencies(DI::DiContainer& container) override { Construct(container.TryResolve<GroundDirector>()); }

    // A body's object entering or leaving the zone.
    void OnTriggerEnter(Engine::GameObject& other);
    void OnTriggerExit(Engine::GameObject& other);
    // The zone's box (its BoxCollider in its object's space) holds the world point.
    [[nodiscard]] bool Contains(Engine::Vector3 world) const;

    void Update() override;

private:
    std::shared_ptr<GroundDirector> groundDirector_;
    std::set<const BodyView*> inside_;
};

}  // namespace Halvrek::Client::Battle
