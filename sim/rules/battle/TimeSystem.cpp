/*
 * Adds the tick length to the battle clock in the frame's globals.
 */
#include "sim/rules/battle/TimeSystem.h"

#include "sim/schema/frame/BattleFrame.h"

namespace Halvrek::Systems {

void TimeSystem::Update(SimKit::Frame& frame) { Globals(frame).BattleController.Time += frame.DeltaTime(); }

}  // namespace Halvrek::Systems
