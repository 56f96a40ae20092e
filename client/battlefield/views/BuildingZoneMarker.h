#pragma once
// A pooled marker that shows one building zone of a spawn holder on the ground (the building-zone
// placement's zone view implements it).
#include "sim/schema/components/BuildingZone.h"

namespace Halvrek::Client::Battle {

class IBuildingZoneMarker {
public:
    virtual ~IBuildingZoneMarker() = default;
    virtual void Setup(const Systems::BuildingZone& zone, float averageZHeight) = 0;
};

}  // namespace Halvrek::Client::Battle
