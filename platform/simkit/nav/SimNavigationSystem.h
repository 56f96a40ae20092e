#pragma once
// The kit's navigation step (fourth in the battle's system list). Every tick:
//  1. for every entity with EntityTransform, SimPathAgent and SimSteering whose agent is active, in
//     ascending entity index: plan a requested path, move past waypoints already reached, and work out
//     the wanted ground velocity toward the current waypoint (at most MaxSpeed, no farther than the
//     waypoint in one tick, changed by at most Acceleration x dt when the agent has one);
//  2. resolve avoidance among the entities with EntityTransform and SimAvoidance (NavAvoidance.h);
//     active agents move, everything else stands as an obstacle;
//  3. move each agent by its velocity x dt, keep it on its mesh (clamped to the nearest mesh point,
//     height from the mesh), store the velocity in SimSteering, turn the entity toward its motion by
//     at most the agent's AngularSpeed x dt degrees, and end the walk on arrival (within
//     StoppingDistance, at least ArrivalTolerance, of the path's end), zeroing the velocity.
// Every step reads only frame data and runs in entity-index order, so it is the same on every peer.
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/SimulationSystem.h"

namespace Halvrek::SimKit {

class SimNavigationSystem : public FrameSystem {
public:
    // Waypoints nearer than this (on the ground plane) count as passed.
    static constexpr FixedPoint CornerTolerance = FixedPoint::FromRaw(656);  // ~0.01
    static constexpr FixedPoint ArrivalTolerance = FixedPoint::FromRaw(656);

    void Update(Frame& frame) override;
};

}  // namespace Halvrek::SimKit
