/*
 * Combines a cursor over spawn points with the lane and the placement zones of its owner. Points
 * and zones are two separate frame-heap lists, so a holder has two handles to clear on removal and
 * two lists to release. The cursor is part of the component, so the turn order continues from the
 * stored state.
 */
#pragma once
// The places where an army (or a spawning building) puts its squads: spawn points, taken in turn,
// and the zones where its player may place cards.
#include <cstdint>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/simkit/EntityHandle.h"
#include "platform/simkit/FieldTable.h"
#include "platform/simkit/Frame.h"
#include "platform/simkit/FrameHeapRef.h"
#include "sim/schema/components/BuildingZone.h"
#include "sim/schema/components/ComponentPrototype.h"
#include "sim/schema/components/LaneType.h"
#include "sim/schema/components/ListHandles.h"
#include "sim/schema/components/PointWithRotation.h"
#include "sim/schema/components/RecordHash.h"

namespace Halvrek::Systems {

struct SpawnHolder {
    // Has to lie within Points when it is used: with three points the valid values are 0, 1 and 2,
    // and an empty list has none.
    int32_t IdNextSpawnPoint = 0;  // index into Points of the next spawn point
    // The braces value-initialise the lane, so a new record does not start with an indeterminate
    // value.
    Systems::LaneType Lane{};      // None for an army
    SimKit::FrameListPtr<PointWithRotation> PointsPtr;
    SimKit::FrameListPtr<BuildingZone> ZonesPtr;

    static constexpr std::string_view TypeName = "SpawnHolder";

    [[nodiscard]] SimKit::FrameListPtr<PointWithRotation> Points() const { return PointsPtr; }
    // Changes only the handle and leaves IdNextSpawnPoint as it was, so a caller that sets a
    // shorter list must also bring the index into range.
    void Points(SimKit::FrameListPtr<PointWithRotation> list) { PointsPtr = list; }
    [[nodiscard]] SimKit::FrameListPtr<BuildingZone> Zones() const { return ZonesPtr; }
    void Zones(SimKit::FrameListPtr<BuildingZone> list) { ZonesPtr = list; }

    void ClearPointers(SimKit::Frame& /*frame*/, SimKit::EntityHandle /*entity*/) { ClearListHandles(*this); }
    static void OnRemoved(SimKit::Frame& frame, SimKit::EntityHandle entity, SpawnHolder* holder) {
        holder->ClearPointers(frame, entity);
    }

    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 1543); }

    // Both handles are listed, Points before Zones, and CollectListHandles returns them in that
    // order, leaving out a handle that is none.
    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"IdNextSpawnPoint", &SpawnHolder::IdNextSpawnPoint},
        SimKit::Field{"Lane", &SpawnHolder::Lane},
        SimKit::Field{"Points", &SpawnHolder::PointsPtr},
        SimKit::Field{"Zones", &SpawnHolder::ZonesPtr},
    };
};

class SpawnHolder_Prototype : public ComponentPrototype<SpawnHolder_Prototype, SpawnHolder> {
public:
    int32_t IdNextSpawnPoint = 0;
    LaneType_Prototype Lane;
    std::vector<PointWithRotation_Prototype> Points;
    std::vector<BuildingZone_Prototype> Zones;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"IdNextSpawnPoint", &SpawnHolder_Prototype::IdNextSpawnPoint},
        SimKit::Field{"Lane", &SpawnHolder_Prototype::Lane},
        SimKit::Field{"Points", &SpawnHolder_Prototype::Points},
        SimKit::Field{"Zones", &SpawnHolder_Prototype::Zones},
    };
};

extern template class ComponentPrototype<SpawnHolder_Prototype, SpawnHolder>;

}  // namespace Halvrek::Systems
