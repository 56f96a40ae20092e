#pragma once
// The settings assets that the runtime configuration names, resolved through the frame's asset
// database. A battle without battle settings plays by the defaults (no countdown, no length).
#include "platform/simkit/Frame.h"
#include "sim/rules/settings/BattleSettings.h"
#include "sim/rules/settings/MapSettings.h"

namespace Halvrek::Systems {

[[nodiscard]] const BattleSettings& GetBattleSettings(const SimKit::Frame& frame);
// nullptr when the configuration names no map settings (or a wrong asset: logged by the lookup).
[[nodiscard]] const MapSettings* FindMapSettings(const SimKit::Frame& frame);

}  // namespace Halvrek::Systems
