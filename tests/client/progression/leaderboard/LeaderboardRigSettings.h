#pragma once
// The leaderboard panel fixture's model and settings, compiled apart from the panel's tests.
#include "tests/client/services/MetaServicesRig.h"

namespace Halvrek::Testing::Leaderboard {

// Fills three levels (0, 100, 200 experience) and three arenas (0, 200, 400 trophies) and sets the
// model's edit: 250 trophies, 150 experience.
void PrepareModelAndSettings(MetaServicesRig& rig);

}  // namespace Halvrek::Testing::Leaderboard
