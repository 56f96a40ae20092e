/*
 * Keeps positions inside the battlefield rectangle and checks that the scene name fits its
 * fixed-size text.
 */
#include "sim/rules/settings/MapSettings.h"

#include "platform/simkit/FixedMath.h"
#include "sim/schema/components/FixedString64.h"

namespace Halvrek::Systems {

SimKit::FixedVector3 MapSettings::ClampPositionOnBattleField(SimKit::FixedVector3 position) const {
    // Both sizes are ranges, so .X is the minimum and .Y the maximum even for Z. With _xSize (-10,
    // 10) an X of 12 becomes 10.
    return {SimKit::FixedMath::Clamp(position.X, _xSize.X, _xSize.Y), position.Y,
            SimKit::FixedMath::Clamp(position.Z, _zSize.X, _zSize.Y)};
}

bool MapSettings::Validate(std::string& error) const {
    // TryCreate alone decides; MaxSceneNameUnits only fills in the message, so the two limits must
    // be kept equal.
    if (!FixedString64::TryCreate(SceneName).has_value()) {
        error = "SceneName: \"" + SceneName + "\" is longer than " + std::to_string(MaxSceneNameUnits) +
                " UTF-16 units";
        return false;
    }
    return true;
}

}  // namespace Halvrek::Systems
