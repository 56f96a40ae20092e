/*
 * Slows a squad while an ally with priority is about to cross its way. Each tick a squad is tested
 * against a cached list of squads: same team, not stopped, near enough, and with a straight line
 * to its target that meets the squad's own. HasPriority then compares arrival times at the
 * crossing, and the squad's speed factor is added or removed only when the answer changes.
 * Positions and velocities come from what SquadMotorSystem recorded on the motors.
 */
#include "sim/rules/squads/SquadMovementIntersectionSystem.h"

#include <array>
#include <vector>

#include "sim/rules/common/MathExtensions.h"
#include "sim/rules/squads/SquadMotorSystem.h"
#include "sim/schema/components/Team.h"

namespace Halvrek::Systems {

using SimKit::EntityHandle;
using SimKit::FixedPoint;
using SimKit::FixedVector3;
using SimKit::Frame;

namespace {
// The squads the intersection test walks (Squad, Team, SquadMotor and EntityTransform), in ascending
// entity index, kept while none of those types' components come, go or are replaced: every squad
// walks them all each tick. Components stay where they are while they exist, so the pointers hold.
struct IntersectionMembers : SimKit::FrameScratch {
    // The pointers lead to live components, so positions and targets are current even when the
    // list itself was built many ticks ago.
    struct Member {
        EntityHandle entity;
        const Team* team;
        const SquadMotor* motor;
        const SimKit::EntityTransform* transform;
    };
    // Tells a list that was never built from one whose recorded versions happen to equal the
    // initial zeros.
    bool known = false;
    std::array<uint64_t, 4> versions{};
    std::vector<Member> members;
};

const std::vector<IntersectionMembers::Member>& MembersOf(Frame& frame) {
    auto& scratch = frame.Scratch<IntersectionMembers>();
    const std::array<uint64_t, 4> versions{frame.StructureVersionOf<Squad>(), frame.StructureVersionOf<Team>(),
                                           frame.StructureVersionOf<SquadMotor>(),
                                           frame.StructureVersionOf<SimKit::EntityTransform>()};
    // One changed version out of the four is enough to rebuild, since a removed or replaced
    // component would leave a stale pointer in the list.
    if (!scratch.known || scratch.versions != versions) {
        scratch.members.clear();
        for (auto& f : frame.Filter<Squad, Team, SquadMotor, SimKit::EntityTransform>())
            scratch.members.push_back({f.Entity, f.Get<Team>(), f.Get<SquadMotor>(), f.Get<SimKit::EntityTransform>()});
        scratch.known = true;
        scratch.versions = versions;
    }
    return scratch.members;
}
}  // namespace

void SquadMovementIntersectionSystem::Update(Frame& frame, SquadMovementIntersectionFilter& filter) {
    GiveWayToIntersectingSquad(frame, filter.Entity);
}

void SquadMovementIntersectionSystem::GiveWayToIntersectingSquad(Frame& frame, EntityHandle squad) {
    if (!frame.Has<Team>(squad) || !frame.Has<SquadMotor>(squad)) return;
    const bool g = ShouldGiveWay(frame, squad);
    SquadMotor* motor = frame.GetPointer<SquadMotor>(squad);
    // Acting on changes alone keeps the list at one factor; without this return, ten ticks of
    // giving way would add ten.
    if (g == static_cast<bool>(motor->GivesWayToIntersectingSquad)) return;
    motor->GivesWayToIntersectingSquad = g;
    if (g) {
        motor->AddSpeedMultiplier(frame, SpeedReduce);
    } else {
        motor->RemoveSpeedMultiplier(frame, SpeedReduce);
    }
}

bool SquadMovementIntersectionSystem::ShouldGiveWay(Frame& frame, EntityHandle squad) {
    const Team* team = frame.TryGetPointer<Team>(squad);
    const SquadMotor* own = frame.TryGetPointer<SquadMotor>(squad);
    const Troop* troop = frame.TryGetPointer<Troop>(squad);
    if (team == nullptr || own == nullptr || troop == nullptr) return false;
    const FixedVector3 p = own->LastFramePosition;
    const FixedPoint r = troop->Radius * 3;
    // Bounded again because a target can be set on the motor directly, as the formation restore in
    // SquadMotorSystem does.
    const FixedVector3 ownEnd = SquadMotorSystem::BoundTarget(own->TargetPosition);
    // Allies in ascending entity index: the same team, another entity, the head within r of p.
    for (const IntersectionMembers::Member& f : MembersOf(frame)) {
        if (f.entity.Index == squad.Index || f.team->ID != team->ID) continue;
        const SquadMotor& ally = *f.motor;
        // IsStop marks a squad held by request. One that merely waits for its units to gather
        // still counts as crossing.
        if (ally.IsStop) continue;
        // The same test as the floored distance against r, without the square root.
        if (!FixedVector3::GroundDistanceAtMost(f.transform->Position, p, r)) continue;
        FixedVector3 crossing;
        if (!Common::MathExtensions::TryGetIntersectionPoint(p, ownEnd, ally.LastFramePosition,
                                                             SquadMotorSystem::BoundTarget(ally.TargetPosition), crossing)) {
            continue;
        }
        // One ally with priority settles the answer, so the rest of the list is not walked.
        if (!HasPriority(squad, f.entity, *own, ally, crossing)) return true;
    }
    return false;
}

bool SquadMovementIntersectionSystem::HasPriority(EntityHandle e0, EntityHandle e1, const SquadMotor& squad0,
                                                  const SquadMotor& squad1, FixedVector3 intersectPoint) {
    // A standing squad has no speed, and NonZero keeps the divisions below defined.
    const FixedPoint vOwn = Common::MathExtensions::NonZero(squad0.Velocity.Magnitude());
    const FixedPoint vOther = Common::MathExtensions::NonZero(squad1.Velocity.Magnitude());
    const FixedPoint tOwn = FixedVector3::Distance(squad0.LastFramePosition, intersectPoint) / vOwn;
    const FixedPoint tOther = FixedVector3::Distance(squad1.LastFramePosition, intersectPoint) / vOther;
    // At 6 units and speed 3 a squad needs 2 seconds and beats one that needs 4. On a tie,
    // swapping the squads flips the result, so they don't both yield at the same point.
    if (tOwn == tOther) return e0.Index > e1.Index;
    return tOwn < tOther;
}

}  // namespace Halvrek::Systems
