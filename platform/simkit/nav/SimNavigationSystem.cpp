#include "platform/simkit/nav/SimNavigationSystem.h"

#include <algorithm>
#include <vector>

#include "platform/simkit/Frame.h"
#include "platform/simkit/nav/EntityTransform.h"
#include "platform/simkit/nav/NavAvoidance.h"
#include "platform/simkit/nav/NavMath.h"
#include "platform/simkit/nav/SimAvoidance.h"
#include "platform/simkit/nav/SimNavMesh.h"
#include "platform/simkit/nav/SimPathAgent.h"
#include "platform/simkit/nav/SimSteering.h"

namespace Halvrek::SimKit {

namespace {

struct Mover {
    EntityHandle entity;
    EntityTransform* transform = nullptr;
    SimPathAgent* agent = nullptr;
    SimSteering* steering = nullptr;
    const SimNavMesh* mesh = nullptr;
    FixedVector2 velocity;
};

// Plans the requested path; false when the agent cannot walk (it is stopped then).
bool Plan(Frame& frame, SimPathAgent& agent, SimSteering& steering, const EntityTransform& transform, const SimNavMesh* mesh) {
    agent.PathPending = false;
    agent.PathCut = false;
    SimNavPath path;
    if (mesh != nullptr) path = mesh->FindPath(transform.Position, agent.Target, static_cast<uint32_t>(agent.RegionMask), SimPathAgent::MaxWaypoints);
    if (mesh == nullptr || path.Status == SimNavPathStatus::Failed || path.Points.size() < 2) {
        agent.Status = SimNavPathStatus::Failed;
        agent.Stop(&steering);
        return false;
    }
    FrameList<FixedVector3> list = frame.ResolveList(agent.Waypoints);
    if (!list.IsValid()) {
        list = frame.AllocateList<FixedVector3>(SimPathAgent::MaxWaypoints);
        agent.Waypoints = list.Ptr();
    }
    list.Clear();
    for (const auto& p : path.Points) list.Add(p);
    agent.Status = path.Status;
    agent.PathCut = path.IsCut;
    agent.WaypointIndex = 1;
    agent.Destination = path.Points.back();
    return true;
}

// The last turn of each walking agent (by entity index), as its inputs and results: an agent that
// keeps its velocity faces the same way tick after tick, and once turned to it asks the same turn
// again; both are pure functions of these inputs.
struct LastFacings : FrameScratch {
    struct Facing {
        bool known = false;
        FixedVector2 velocity;
        FixedQuaternion facing;
        FixedQuaternion from;
        FixedPoint step;
        FixedQuaternion result;
    };
    std::vector<Facing> byEntity;
};

// The agent's rotation after turning toward its velocity by at most step degrees.
FixedQuaternion TurnToward(std::vector<LastFacings::Facing>& facings, EntityHandle entity, FixedQuaternion from, FixedVector2 velocity,
                           FixedPoint step) {
    const auto index = static_cast<size_t>(entity.Index);
    if (index >= facings.size()) facings.resize(index + 1);
    LastFacings::Facing& last = facings[index];
    if (!last.known || last.velocity != velocity) {
        last.facing = FixedQuaternion::LookRotation({velocity.X, FixedPoint::Zero, velocity.Y});
        last.velocity = velocity;
        last.known = false;  // the turn below is of another facing
    }
    if (!last.known || last.from != from || last.step != step) {
        last.result = FixedQuaternion::RotateTowards(from, last.facing, step);
        last.from = from;
        last.step = step;
        last.known = true;
    }
    return last.result;
}

FixedPoint ArrivalReach(const SimPathAgent& agent) { return std::max(agent.StoppingDistance, SimNavigationSystem::ArrivalTolerance); }

// The wanted velocity toward the current waypoint; false when the agent has arrived (and stopped).
bool Steer(Frame& frame, Mover& m, FixedPoint dt) {
    SimPathAgent& a = *m.agent;
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (a.PathPending && !Plan(frame, a, *m.steering, *m.transform, m.mesh)) return false;
        const FrameList<FixedVector3> wp = a.GetWaypoints(frame);
        const int32_t count = wp.Count();
        if (count < 2) {
            a.Stop(m.steering);
            return false;
        }
        const FixedVector3 pos = m.transform->Position;
        int32_t idx = std::clamp(a.WaypointIndex, 1, count - 1);
        while (idx < count - 1 && FixedVector3::GroundDistanceAtMost(pos, wp.Get(idx), SimNavigationSystem::CornerTolerance)) ++idx;
        a.WaypointIndex = idx;
        const FixedVector3 target = wp.Get(idx);
        const NavMath::Ground dir{target.X.RawValue - NavMath::Bound(pos.X.RawValue, NavMath::QueryLimitRaw),
                                  target.Z.RawValue - NavMath::Bound(pos.Z.RawValue, NavMath::QueryLimitRaw)};
        // Within the query bounds (where the system keeps every walker and the mesh its waypoints) the
        // distance is dir's length: one root serves the arrival test and the velocity.
        auto within = [](FixedPoint v) { return NavMath::Bound(v.RawValue, NavMath::QueryLimitRaw) == v.RawValue; };
        const bool bounded = within(pos.X) && within(pos.Z) && within(target.X) && within(target.Z);
        const int64_t length = NavMath::Length(dir);
        const FixedPoint remaining = bounded ? FixedPoint::FromRaw(length) : FixedVector3::GroundDistance(pos, target);
        if (idx == count - 1 && remaining <= ArrivalReach(a)) {
            if (a.PathCut && attempt == 0) {  // the end of a piece: plan the rest from here
                a.PathPending = true;
                continue;
            }
            a.Stop(m.steering);
            return false;
        }
        // Speeds beyond 2^15 units/s are data errors: kept within it so nothing can overflow.
        FixedPoint speed = FixedPoint::FromRaw(std::clamp<int64_t>(m.steering->MaxSpeed.RawValue, 0, int64_t{1} << 31));
        if (dt.RawValue > 0) speed = std::min(speed, remaining / dt);
        const NavMath::Ground v = NavMath::WithLength(dir, speed.RawValue, length);
        FixedVector2 wanted{FixedPoint::FromRaw(v.x), FixedPoint::FromRaw(v.z)};
        if (a.Acceleration.RawValue > 0) wanted = FixedVector2::MoveTowards(m.steering->Velocity, wanted, a.Acceleration * dt);
        m.velocity = wanted;
        return true;
    }
    a.Stop(m.steering);
    return false;
}

}  // namespace

void SimNavigationSystem::Update(Frame& frame) {
    const FixedPoint dt = frame.DeltaTime();
    std::vector<Mover> movers;
    movers.reserve(static_cast<size_t>(frame.ComponentCount<SimPathAgent>()));
    for (auto& f : frame.Filter<EntityTransform, SimPathAgent, SimSteering>()) {
        SimPathAgent* agent = f.Get<SimPathAgent>();
        if (!agent->Active) continue;
        Mover m{f.Entity, f.Get<EntityTransform>(), agent, f.Get<SimSteering>(), frame.Assets().Resolve(agent->NavMesh), {}};
        if (Steer(frame, m, dt)) movers.push_back(m);
    }

    // Nobody walks this tick: avoidance would change no one's velocity.
    if (movers.empty()) return;

    // Avoidance over everyone with a disc; movers and the avoidance filter are both in index order.
    std::vector<NavAvoidanceAgent> discs;
    std::vector<int32_t> moverOfDisc;
    discs.reserve(static_cast<size_t>(frame.ComponentCount<SimAvoidance>()));
    moverOfDisc.reserve(discs.capacity());
    size_t mi = 0;
    for (auto& f : frame.Filter<EntityTransform, SimAvoidance>()) {
        while (mi < movers.size() && movers[mi].entity.Index < f.Entity.Index) ++mi;
        const bool moving = mi < movers.size() && movers[mi].entity == f.Entity;
        const SimAvoidance* av = f.Get<SimAvoidance>();
        const FixedVector3 p = f.Get<EntityTransform>()->Position;
        NavAvoidanceAgent d;
        d.Position = p.XZ();
        d.Radius = av->Radius;
        d.Priority = av->Priority;
        d.Layer = av->Layer;
        d.Mask = static_cast<uint32_t>(av->Mask);
        d.Moving = moving;
        if (moving) {
            d.DesiredVelocity = movers[mi].velocity;
            d.MaxSpeed = std::max(movers[mi].steering->MaxSpeed, FixedPoint::Zero);
        }
        discs.push_back(d);
        moverOfDisc.push_back(moving ? static_cast<int32_t>(mi) : -1);
    }
    if (!discs.empty()) {
        std::vector<FixedVector2> resolved(discs.size());
        NavAvoidance::Resolve(discs, dt, resolved);
        for (size_t i = 0; i < discs.size(); ++i) {
            if (moverOfDisc[i] >= 0) movers[static_cast<size_t>(moverOfDisc[i])].velocity = resolved[i];
        }
    }

    // The turn cache sized once for the highest walker (movers are in index order).
    auto& facings = frame.Scratch<LastFacings>().byEntity;
    if (facings.size() <= static_cast<size_t>(movers.back().entity.Index)) facings.resize(static_cast<size_t>(movers.back().entity.Index) + 1);
    for (Mover& m : movers) {
        FixedVector3 next = m.transform->Position;
        next.X = FixedPoint::FromRaw(NavMath::Bound(next.X.RawValue, NavMath::QueryLimitRaw));
        next.Z = FixedPoint::FromRaw(NavMath::Bound(next.Z.RawValue, NavMath::QueryLimitRaw));
        next.X += m.velocity.X * dt;
        next.Z += m.velocity.Y * dt;
        if (m.mesh != nullptr) {
            const SimNavMeshPoint on = m.mesh->Clamp(next, static_cast<uint32_t>(m.agent->RegionMask));
            if (on.IsValid()) next = on.Position;
        }
        m.transform->Position = next;
        m.steering->Velocity = m.velocity;
        if (m.agent->AngularSpeed.RawValue > 0 && m.velocity != FixedVector2::Zero) {
            m.transform->Rotation = TurnToward(facings, m.entity, m.transform->Rotation, m.velocity, m.agent->AngularSpeed * dt);
        }
        // Arrival in this very tick.
        SimPathAgent& a = *m.agent;
        const FrameList<FixedVector3> wp = a.GetWaypoints(frame);
        if (a.WaypointIndex == wp.Count() - 1 && FixedVector3::GroundDistanceAtMost(next, wp.Get(a.WaypointIndex), ArrivalReach(a))) {
            if (a.PathCut) {
                a.PathPending = true;
            } else {
                a.Stop(m.steering);
            }
        }
    }
}

}  // namespace Halvrek::SimKit
