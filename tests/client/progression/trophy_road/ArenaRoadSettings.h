#pragma once
// The arena widgets fixture's road and model, compiled apart from the widgets' set-up: the model's
// and the settings' headers are the cost here.
#include <cstdint>
#include <string_view>

#include "tests/client/services/MetaServicesRig.h"

namespace Halvrek::Testing::ArenaWidgets {

// The arena-unlock command applies a chest, whose contents are not these widgets' concern: the rig
// marks the reward obtained instead.
class Rig final : public MetaServicesRig {
public:
    void FireMetaSignal(std::string_view name, SharedLogic::MetaModels::CommandArgs args) override;
};

// Two arenas (a chest and gold for their unlocks) and the endless road from 3000 trophies.
void PrepareRoad(MetaServicesRig& rig);
// Each new model has reached that many trophies.
void SetReached(MetaServicesRig& rig, int32_t maximum);

}  // namespace Halvrek::Testing::ArenaWidgets
