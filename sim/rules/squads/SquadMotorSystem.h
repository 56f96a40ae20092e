#pragma once
// SquadMotorSystem: moves a squad as one navigation agent. The squad entity's own path agent (the
// head) follows the path; every tick each unit is handed the position of its formation slot around
// the head. The system starts and stops the head's path, decides arrival, holds the head back until
// its units have gathered, snaps the formation round at sharp bends, keeps the slot assignment, and
// sets the squad's speed.
//
// Targets come from outside: orders and state-machine actions call SetTargetPosition / Stop /
// RestoreFormation below (or the SquadMotor operations they wrap).
#include <cstdint>

#include "platform/simkit/EntityHandle.h"
#include "platform/simkit/Filter.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/FixedVector3.h"
#include "platform/simkit/Frame.h"
#include "platform/simkit/nav/EntityTransform.h"
#include "platform/simkit/nav/SimPathAgent.h"
#include "platform/simkit/nav/SimSteering.h"
#include "sim/schema/components/Squad.h"
#include "sim/schema/components/SquadMotor.h"
#include "sim/schema/components/Troop.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalSquadUpdateMoveSpeed.h"
#include "sim/schema/frame/signals/ISignalUnitDead.h"

namespace Halvrek::Systems {

struct SquadMotorFilter
    : SimKit::Filter<Troop, Squad, SquadMotor, SimKit::SimPathAgent, SimKit::EntityTransform, SimKit::SimSteering> {};

class SquadMotorSystem : public SimKit::FilteredSystem<SquadMotorFilter>,
                         public ISignalSquadUpdateMoveSpeed,
                         public ISignalUnitDead {
public:
    static constexpr SystemId Id = SystemId::SquadMotorSystem;
    // Arrival: the head within this share of the squad radius of the agent's target (0.2).
    static constexpr SimKit::FixedPoint ArrivalRadiusFactor = SimKit::FixedPoint::FromRaw(13107);
    // Targets from orders are kept within +-16384 units on every axis (maps are a few hundred wide)
    // before anything measures them, so the crossing tests of give-way, which multiply coordinates
    // three deep, stay within 64 bits.
    static constexpr int64_t TargetLimitRaw = int64_t{1} << 30;

    void Update(SimKit::Frame& frame, SquadMotorFilter& filter) override;
    void SquadUpdateMoveSpeed(SimKit::Frame& frame, SimKit::EntityHandle entityRef) override;
    void UnitDead(SimKit::Frame& frame, SimKit::EntityHandle unitEntityRef, SimKit::EntityHandle squadOwnerEntityRef) override;

    // The entry point of orders and state-machine actions: the squad walks to target (bounded, then
    // clamped onto its mesh) from the next tick on; one call is enough (a head that halts to wait for
    // its units resumes by itself), repeating the same target changes nothing. False, and nothing
    // changed, for an entity that is not a squad with a motor.
    static bool SetTargetPosition(SimKit::Frame& frame, SimKit::EntityHandle squad, SimKit::FixedVector3 target);
    // Holds the squad (true) or lets it walk again (false); a held squad's head halts at once.
    static bool SetStop(SimKit::Frame& frame, SimKit::EntityHandle squad, bool stop);
    // Turns the formation to face lookAtPoint and re-forms it in place.
    static bool RestoreFormation(SimKit::Frame& frame, SimKit::EntityHandle squad, SimKit::FixedVector3 lookAtPoint);

    [[nodiscard]] static SimKit::FixedVector3 BoundTarget(SimKit::FixedVector3 target);
    // Greedy nearest match of units (by their last position) to slots around Troop.Position; on
    // equal distances the later unit in the list takes the slot.
    static void UpdateFormation(SimKit::Frame& frame, const Troop& troop, const Squad& squad,
                                const SimKit::EntityTransform& head);
    // False while IsStop is set, without units, or while a unit stands farther than the card's
    // UnitNavAgentRadius + Troop.Radius from Troop.Position.
    [[nodiscard]] static bool MayMove(SimKit::Frame& frame, const Troop& troop, const Squad& squad, const SquadMotor& motor);
    // Snaps the head to face its current waypoint when that takes more than ResetRotationAngle.
    static bool TryForceRotation(SimKit::Frame& frame, const SquadMotor& motor, const SimKit::SimPathAgent& agent,
                                 SimKit::EntityTransform& head);
    [[nodiscard]] static bool ArrivalTest(const Troop& troop, const SimKit::SimPathAgent& agent,
                                          const SimKit::EntityTransform& head);

private:
    static void ForceStep(SimKit::Frame& frame, const Troop& troop, const SimKit::SimSteering& steering,
                          SimKit::EntityTransform& head, SimKit::FixedVector3 direction);
    static void UpdateUnitTargets(SimKit::Frame& frame, const Squad& squad, const SimKit::EntityTransform& head);
};

}  // namespace Halvrek::Systems
