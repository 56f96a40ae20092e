#pragma once
// 64-byte inline text: at most 31 UTF-16 units. No serialised frame record holds one, so it has no
// snapshot form.
#include "sim/schema/components/FixedString.h"

namespace Halvrek::Systems {

using FixedString64 = FixedString<64, 1087>;
static_assert(sizeof(FixedString64) == 64);
static_assert(FixedString64::CapacityUnits == 31);

}  // namespace Halvrek::Systems
