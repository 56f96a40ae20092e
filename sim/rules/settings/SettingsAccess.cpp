/*
 * Looks up the settings named by the runtime configuration afresh on each call; absent battle
 * settings become defaults, absent map settings null.
 */
#include "sim/rules/settings/SettingsAccess.h"

#include "sim/schema/frame/BattleFrame.h"

namespace Halvrek::Systems {

const BattleSettings& GetBattleSettings(const SimKit::Frame& frame) {
    // Static, so the returned reference stays valid after the call.
    static const BattleSettings defaults{};
    const BattleSettings* settings = frame.FindAsset<BattleSettings>(GetRuntimeConfig(frame).BattleSettings);
    return settings != nullptr ? *settings : defaults;
}

const MapSettings* FindMapSettings(const SimKit::Frame& frame) {
    return frame.FindAsset<MapSettings>(GetRuntimeConfig(frame).MapSettings);
}

}  // namespace Halvrek::Systems
