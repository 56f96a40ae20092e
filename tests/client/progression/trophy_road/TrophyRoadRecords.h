#pragma once
// The trophy road signals the road fixtures record. The migration signal is only recorded: its command
// needs more settings than these roads give.
#include "tests/client/services/MetaServicesRig.h"

namespace Halvrek::Testing {

inline void RecordTrophyRoadSignals(MetaServicesRig& rig) {
    rig.Record<Client::TrophyRoadLevelUpSignal>();
    rig.Record<Client::TrophyRoadRewardUnlockSignal>();
    rig.Record<Client::TrophyRoadStepReachedSignal>();
    rig.recordOnly = {"MigrateTrophyRoadMetaSignal"};
}

}  // namespace Halvrek::Testing
