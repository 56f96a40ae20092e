/*
 * Holds the state of a walk without planning or moving anything. SetTarget and Stop set flags for
 * the navigation step to act on, Configure copies tuning values out of an asset, and the waypoint
 * readers go through the frame's list. Neither a new target nor a stop clears the old waypoints;
 * OnRemoved frees that list with the component.
 */
#include "platform/simkit/nav/SimPathAgent.h"

#include "platform/simkit/Frame.h"
#include "platform/simkit/nav/SimAvoidance.h"
#include "platform/simkit/nav/SimNavAgentConfig.h"
#include "platform/simkit/nav/SimSteering.h"

namespace Halvrek::SimKit {

void SimPathAgent::SetTarget(const FixedVector3& position, SimNavMeshRef mesh) {
    Target = position;
    NavMesh = mesh;
    Active = true;
    PathPending = true;
    WaypointIndex = 0;  // no waypoint of the new path yet
}

void SimPathAgent::Stop(SimSteering* steering) {
    Active = false;
    PathPending = false;
    PathCut = false;
    if (steering != nullptr) steering->Velocity = FixedVector2::Zero;
}

void SimPathAgent::Stop(Frame& frame, EntityHandle self) { Stop(frame.TryGetPointer<SimSteering>(self)); }

// Resolves the asset before writing anything, so a failed call keeps the previous values whole.
// The radius goes to SimAvoidance because the agent has no such field.
bool SimPathAgent::Configure(Frame& frame, EntityHandle self, SimNavAgentConfigRef config) {
    const SimNavAgentConfig* c = frame.Assets().Resolve(config);
    if (c == nullptr) return false;
    Config = config;
    Acceleration = c->Acceleration;
    StoppingDistance = c->StoppingDistance;
    AngularSpeed = c->AngularSpeed;
    RegionMask = static_cast<int32_t>(c->RegionMask);
    if (SimAvoidance* avoidance = frame.TryGetPointer<SimAvoidance>(self)) avoidance->Radius = c->Radius;
    return true;
}

FrameList<FixedVector3> SimPathAgent::GetWaypoints(Frame& frame) const { return frame.ResolveList(Waypoints); }

int32_t SimPathAgent::WaypointCount(Frame& frame) const { return GetWaypoints(frame).Count(); }

bool SimPathAgent::TryGetWaypoint(Frame& frame, int32_t index, FixedVector3& out) const { return GetWaypoints(frame).TryGet(index, out); }

void SimPathAgent::OnRemoved(Frame& frame, EntityHandle, SimPathAgent* agent) {
    if (!agent->Waypoints.IsNone()) frame.FreeList(agent->Waypoints.Ref);
    // Drops the reference so it no longer names the freed list.
    agent->Waypoints = {};
}

}  // namespace Halvrek::SimKit
