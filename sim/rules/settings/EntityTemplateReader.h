#pragma once
// Reads the content form of an entity template (class "EntityTemplate"):
//
//     "data": { "Components": { "Army": { "MaxMana": 10 }, "Team": {}, "EntityTransform": {} } }
//
// Each member names a component; its object holds the fields of the component's template by name
// (missing ones zero, lists as arrays). The kit's components (EntityTransform, SimPathAgent,
// SimSteering, SimAvoidance, AgentBlackboard) take their default values: their object must be empty;
// SimSphereCollider reads its Layer, IsTrigger and Radius.
// Components are added in member order. An unknown component name refuses the template.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/simkit/SimAsset.h"

namespace Halvrek::Systems {

class EntityTemplateReader {
public:
    [[nodiscard]] static std::unique_ptr<SimKit::SimAsset> Read(const nlohmann::json& data, std::string& error);
};

}  // namespace Halvrek::Systems
