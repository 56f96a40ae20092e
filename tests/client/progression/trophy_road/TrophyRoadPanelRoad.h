#pragma once
// The trophy road panel rig's road and model edits, written in TrophyRoadPanelRoad.cpp: the one file of
// the rig that reads the whole settings and model.
#include <cstdint>
#include <functional>
#include <vector>

#include "meta/model/MetaModelForward.h"
#include "meta/rules/settings/GameSettingsForward.h"

namespace Halvrek::Testing::TrophyRoadPanelRig {

// Three arenas (0, 200 and 400 trophies) and an endless part from 1000.
void UseThreeArenaRoad(SharedLogic::GameSettingsModels::GameSettings& settings);
// Sets the road's trophies and its maximum and marks the listed arenas viewed.
std::function<void(SharedLogic::MetaModels::MetaModel&)> ReachedEdit(int32_t trophies, int32_t maximum, std::vector<int32_t> viewed);

}  // namespace Halvrek::Testing::TrophyRoadPanelRig
