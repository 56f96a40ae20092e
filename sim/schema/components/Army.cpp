/*
 * Adds win points within limits and writes the army back to the frame.
 */
#include "sim/schema/components/Army.h"

namespace Halvrek::Systems {

void Army::AddWinPoints(SimKit::Frame& frame, SimKit::EntityHandle entity, SimKit::FixedPoint value) {
    // With a target of 100, 90 + 25 is stored as 100, and 10 - 25 as 0.
    SimKit::FixedPoint points = WinPoints + value;
    if (points > TargetWinPoints) points = TargetWinPoints;
    if (points < SimKit::FixedPoint::Zero) points = SimKit::FixedPoint::Zero;
    WinPoints = points;
    frame.Set(entity, *this);
}

}  // namespace Halvrek::Systems
