#pragma once
#include <cstdint>

namespace Halvrek::Systems {

// Which attack processor performs an attack; the processor registry maps each to one processor.
enum class AttackProcessorType : int32_t {
    Melee = 0,
    Range = 1,
    OffsetPerFormationRange = 2,
    Sector = 3,
    SectorDamageOverTime = 4,
};

}  // namespace Halvrek::Systems
