#pragma once
// Local avoidance between navigation agents as a pure function over arrays, so the navigation system's
// result depends only on the agents' values and their order.
//
// For an agent i (moving, mask != 0) and every other agent j whose layer bit is in i's mask:
//  - weight: a j that stands still (not moving) is avoided fully by everyone; otherwise i takes the whole
//    correction when its priority is lower than j's, half of it when equal, none when higher;
//  - overlapping discs: i is pushed straight away from j (to i's right of the closing direction when
//    the centres coincide) by the overlap per tick, at most its maximum speed;
//    coincident agents at rest separate along X, the earlier one in the array toward -X;
//  - closing in: when, at the current velocities, the two would come nearer than the sum of the radii
//    within Horizon seconds, i steers sideways away from j's closest-approach position by the missing
//    clearance spread over the time to that approach; a head-on pair steers to its right.
// Corrections are computed from the desired velocities of everyone (not from corrected ones), summed
// exactly in integers (so the order of the neighbours does not matter), added to the desired velocity,
// and the result is capped at the agent's maximum speed. Only the order of the array decides the one
// tie named above.
#include <cstdint>
#include <span>

#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/FixedVector2.h"

namespace Halvrek::SimKit {

struct NavAvoidanceAgent {
    FixedVector2 Position;         // ground plane: Y is the world Z
    FixedVector2 DesiredVelocity;  // per second
    FixedPoint Radius;
    FixedPoint MaxSpeed;
    int32_t Priority = 0;  // 0..99, higher wins
    int32_t Layer = 0;     // 0..31
    uint32_t Mask = 0;     // layers this agent avoids; 0: none
    bool Moving = false;   // false: an obstacle that does not move this tick
};

struct NavAvoidance {
    static constexpr FixedPoint Horizon = FixedPoint::FromInt(2);
    static void Resolve(std::span<const NavAvoidanceAgent> agents, FixedPoint deltaTime, std::span<FixedVector2> velocities);
};

}  // namespace Halvrek::SimKit
