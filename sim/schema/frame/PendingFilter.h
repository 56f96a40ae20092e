#pragma once
// The filter of a filtered system whose components do not exist yet. PendingComponent is never
// registered, so the filter matches no entity and the system's per-entity update never runs.
#include "platform/simkit/Filter.h"

namespace Halvrek::Systems {

struct PendingComponent {};
using PendingFilter = SimKit::Filter<PendingComponent>;

}  // namespace Halvrek::Systems
