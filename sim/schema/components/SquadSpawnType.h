#pragma once
#include <cstdint>

namespace Halvrek::Systems {

// How played squads enter the field. Stored, serialised and compared as its 32-bit value.
enum class SquadSpawnType : int32_t {
    SinglePoint = 0,
    NearBuilding = 1,
    AtPointBuildingZone = 2,
};

}  // namespace Halvrek::Systems
