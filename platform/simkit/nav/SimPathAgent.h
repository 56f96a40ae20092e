#pragma once
// A navigation agent that follows a path over a SimNavMesh. SetTarget only records the request; the
// next SimNavigationSystem step plans the path (A* and string pulling), and the agent then walks it
// through its entity's SimSteering.
//
// Waypoints: point 0 is where the agent stood when the path was planned, the last one the end of the
// path (the target clamped to the mesh, or the reachable point nearest to it). WaypointIndex is the
// point being walked to: 0 before the first path is planned, then 1, 2, ...
// The agent is active from SetTarget until it arrives (within StoppingDistance of the end), is
// stopped, or planning fails (Status Failed: no mesh asset, or a mesh without polygons).
#include <cstdint>
#include <string_view>
#include <tuple>

#include "platform/simkit/EntityHandle.h"
#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/FixedVector3.h"
#include "platform/simkit/FrameHeapRef.h"
#include "platform/simkit/FrameList.h"
#include "platform/simkit/nav/SimNavAgentConfigRef.h"
#include "platform/simkit/nav/SimNavMesh.h"
#include "platform/simkit/nav/SimNavMeshRef.h"

namespace Halvrek::SimKit {

class Frame;
struct SimSteering;

struct SimPathAgent {
    static constexpr std::string_view TypeName = "SimPathAgent";
    // Longest path kept at once; a longer one is walked in pieces, planned again at each piece's end.
    static constexpr int32_t MaxWaypoints = 32;

    SimNavPathStatus Status = SimNavPathStatus::None;
    FrameBool Active;
    FrameBool PathPending;
    FrameBool PathCut;
    int32_t WaypointIndex = 0;
    int32_t RegionMask = -1;
    FrameListPtr<FixedVector3> Waypoints;
    SimNavMeshRef NavMesh;
    SimNavAgentConfigRef Config;
    FixedPoint Acceleration;       // units/s^2, 0: immediate
    FixedPoint StoppingDistance;
    FixedPoint AngularSpeed;       // degrees/s the entity turns toward its motion; 0: never turned
    FixedVector3 Target;       // as given to SetTarget
    FixedVector3 Destination;  // end of the planned path

    [[nodiscard]] bool IsActive() const { return Active; }
    [[nodiscard]] FixedVector3 CurrentTarget() const { return Target; }
    // Asks for a path to position on the mesh; the agent is active from now on and its waypoint index
    // is 0 until the path is planned.
    void SetTarget(const FixedVector3& position, SimNavMeshRef mesh);
    // Ends the walk and zeroes the steering velocity (the steering may be null).
    void Stop(SimSteering* steering);
    // The same for the entity's own steering.
    void Stop(Frame& frame, EntityHandle self);
    // Copies the configuration's values into the agent (and its radius into the entity's SimAvoidance,
    // when it has one). False, and nothing changed, when the reference names no configuration.
    bool Configure(Frame& frame, EntityHandle self, SimNavAgentConfigRef config);

    [[nodiscard]] int32_t WaypointCount(Frame& frame) const;
    [[nodiscard]] bool TryGetWaypoint(Frame& frame, int32_t index, FixedVector3& out) const;
    [[nodiscard]] FrameList<FixedVector3> GetWaypoints(Frame& frame) const;

    // Frees the waypoint list with the component.
    static void OnRemoved(Frame& frame, EntityHandle entity, SimPathAgent* agent);

    static constexpr auto Fields = FieldTable{
        Field{"Status", &SimPathAgent::Status},
        Field{"Active", &SimPathAgent::Active},
        Field{"PathPending", &SimPathAgent::PathPending},
        Field{"PathCut", &SimPathAgent::PathCut},
        Field{"WaypointIndex", &SimPathAgent::WaypointIndex},
        Field{"RegionMask", &SimPathAgent::RegionMask},
        Field{"Waypoints", &SimPathAgent::Waypoints},
        Field{"NavMesh", &SimPathAgent::NavMesh},
        Field{"Config", &SimPathAgent::Config},
        Field{"Acceleration", &SimPathAgent::Acceleration},
        Field{"StoppingDistance", &SimPathAgent::StoppingDistance},
        Field{"AngularSpeed", &SimPathAgent::AngularSpeed},
        Field{"Target", &SimPathAgent::Target},
        Field{"Destination", &SimPathAgent::Destination},
    };
};

}  // namespace Halvrek::SimKit
