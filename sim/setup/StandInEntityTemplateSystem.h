#pragma once
// Stands in at position 5 for the kit's entity-template system (signal-only), which our kit does not
// have: the frame creates entities from templates itself, and no battle system reacts to it.
#include "platform/simkit/SignalOnlySystem.h"
#include "sim/schema/frame/SystemId.h"

namespace Halvrek::Systems {

class StandInEntityTemplateSystem : public SimKit::SignalOnlySystem {
public:
    static constexpr SystemId Id = SystemId::EntityTemplateSystem;
};

}  // namespace Halvrek::Systems
