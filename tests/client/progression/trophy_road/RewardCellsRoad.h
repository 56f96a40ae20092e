#pragma once
// The trophy road reward cells fixture's road and model, compiled apart from the cells' tests: the
// settings' and the reward command's headers are the cost here.
#include "tests/client/services/MetaServicesRig.h"

namespace Halvrek::Testing::RewardCells {

// One arena with gold 40 at 10 trophies, a knight card of 3 at 20 and a wood chest at 30, the endless
// road from 3000 every 30; the road's signals recorded, its reward command routed, and each new
// model at 25 trophies.
void PrepareRoad(MetaServicesRig& rig);

}  // namespace Halvrek::Testing::RewardCells
