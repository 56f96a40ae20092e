#pragma once
// Reference to one of the kit's entity templates (the prototypes the battle creates entities from).
#include "platform/simkit/EntityTemplate.h"
#include "sim/schema/assets/AssetRef.h"

namespace Halvrek::Systems {

// The kit's class is not one of the schema's own, so it takes no seed of the schema's family.
using AssetRefEntityTemplate = AssetRef<SimKit::EntityTemplate, 0>;

}  // namespace Halvrek::Systems
