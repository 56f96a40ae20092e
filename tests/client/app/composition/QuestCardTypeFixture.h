#pragma once
// A signed-in player's model with one unstarted play-card quest of the swordsmen, loaded from the hub:
// built in its own file so that the tests need not compile the settings or the model.
#include <cstdint>
#include <string>

#include "tests/client/app/composition/CompositionRig.h"

namespace Halvrek::Client::Testing {

// The quest's code in the settings and the model.
inline constexpr const char* SwordsmenQuest = "daily-swordsmen";
// Gives the settings and the hub's model, then loads the model; false when it did not load.
bool LoadSwordsmenQuestModel(CompositionRig& rig, int32_t count);
// The quest's play count in the client's current model.
int32_t SwordsmenPlayed(DI::DiContainer& application);

} // namespace Halvrek::Client::Testing
