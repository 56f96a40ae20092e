#pragma once
// SquadMovementIntersectionSystem: of two allied squads whose paths cross, the one that would reach
// the crossing later gives way: while it does, its speed list holds one SpeedReduce factor and
// GivesWayToIntersectingSquad is set (the two always change together). Squads of different teams
// never give way to each other.
#include "platform/simkit/EntityHandle.h"
#include "platform/simkit/Filter.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/FixedVector3.h"
#include "platform/simkit/Frame.h"
#include "platform/simkit/nav/EntityTransform.h"
#include "sim/schema/components/Squad.h"
#include "sim/schema/components/SquadMotor.h"
#include "sim/schema/components/Troop.h"
#include "sim/schema/frame/SystemId.h"

namespace Halvrek::Systems {

struct SquadMovementIntersectionFilter : SimKit::Filter<Troop, Squad, SquadMotor, SimKit::EntityTransform> {};

class SquadMovementIntersectionSystem : public SimKit::FilteredSystem<SquadMovementIntersectionFilter> {
public:
    static constexpr SystemId Id = SystemId::SquadMovementIntersectionSystem;
    static constexpr SimKit::FixedPoint SpeedReduce = SimKit::FixedPoint::FromRaw(32768);  // 0.5

    void Update(SimKit::Frame& frame, SquadMovementIntersectionFilter& filter) override;

    static void GiveWayToIntersectingSquad(SimKit::Frame& frame, SimKit::EntityHandle squad);
    // Whether a moving ally within three squad radii crosses this squad's path with priority.
    [[nodiscard]] static bool ShouldGiveWay(SimKit::Frame& frame, SimKit::EntityHandle squad);
    // Whether e0 reaches intersectPoint first (on equal times: the higher entity index).
    [[nodiscard]] static bool HasPriority(SimKit::EntityHandle e0, SimKit::EntityHandle e1, const SquadMotor& squad0,
                                          const SquadMotor& squad1, SimKit::FixedVector3 intersectPoint);
};

}  // namespace Halvrek::Systems
