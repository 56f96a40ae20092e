#pragma once
// The navigation and physics components of the kit, in their registration order (part of the
// frame's serialised form): register this list right after the kit's own frame components.
#include "platform/simkit/ComponentRegistry.h"
#include "platform/simkit/nav/EntityTransform.h"
#include "platform/simkit/nav/SimAvoidance.h"
#include "platform/simkit/nav/SimPathAgent.h"
#include "platform/simkit/nav/SimPhysicsScene.h"
#include "platform/simkit/nav/SimSphereCollider.h"
#include "platform/simkit/nav/SimSteering.h"

namespace Halvrek::SimKit {

using SimNavComponents = ComponentTypeList<EntityTransform, SimPathAgent, SimSteering, SimAvoidance, SimSphereCollider, SimPhysicsScene>;

}  // namespace Halvrek::SimKit
