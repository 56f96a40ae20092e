#pragma once
// A zone where a player may place cards (element of SpawnHolder.Zones). A border holds the
// (minimum, maximum) pair in its X and Y parts.
#include <cstdint>
#include <tuple>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/FixedVector2.h"
#include "platform/simkit/FixedVector3.h"
#include "sim/schema/components/ComponentPrototype.h"
#include "sim/schema/components/LaneType.h"
#include "sim/schema/components/RecordHash.h"

namespace Halvrek::Systems {

struct BuildingZone {
    Systems::LaneType Lane{};
    SimKit::FixedVector2 XBorder;  // minimum X, maximum X
    SimKit::FixedVector2 ZBorder;  // minimum Z, maximum Z

    // Inside the zone widened by maxDistance on all four sides, bounds included; Y is ignored.
    [[nodiscard]] bool IsInside(SimKit::FixedVector3 position, SimKit::FixedPoint maxDistance) const {
        return XBorder.X - maxDistance <= position.X && position.X <= XBorder.Y + maxDistance &&
               ZBorder.X - maxDistance <= position.Z && position.Z <= ZBorder.Y + maxDistance;
    }
    // X and Z clamped into the zone, Y unchanged.
    [[nodiscard]] SimKit::FixedVector3 Clamp(SimKit::FixedVector3 position) const {
        return {ClampTo(position.X, XBorder), position.Y, ClampTo(position.Z, ZBorder)};
    }

    bool operator==(const BuildingZone&) const = default;
    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 1531); }

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Lane", &BuildingZone::Lane},
        SimKit::Field{"XBorder", &BuildingZone::XBorder},
        SimKit::Field{"ZBorder", &BuildingZone::ZBorder},
    };

private:
    static SimKit::FixedPoint ClampTo(SimKit::FixedPoint v, SimKit::FixedVector2 border) {
        if (v < border.X) return border.X;
        if (v > border.Y) return border.Y;
        return v;
    }
};

struct BuildingZone_Prototype : StructPrototype<BuildingZone_Prototype, BuildingZone> {
    LaneType_Prototype Lane;
    SimKit::FixedVector2 XBorder;
    SimKit::FixedVector2 ZBorder;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Lane", &BuildingZone_Prototype::Lane},
        SimKit::Field{"XBorder", &BuildingZone_Prototype::XBorder},
        SimKit::Field{"ZBorder", &BuildingZone_Prototype::ZBorder},
    };
};

}  // namespace Halvrek::Systems
