#pragma once
// Read-only attack tests that the battle rules' queries share with combat: whether an attack can be
// used now (shells and magazine), whether its readiness may differ between units, and the distance
// between two bodies net of their radii.
#include "platform/simkit/EntityHandle.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/Frame.h"
#include "sim/schema/components/Attack.h"

namespace Halvrek::Systems {

class AttackSettings;

class AttackHelper {
public:
    // False when a limited-shell attack has no shell left, otherwise the magazine check.
    [[nodiscard]] static bool IsAttackReady(const AttackSettings& attackSettings, const Attack& attack);
    // True when the attack is not ranged, has no magazine, awaits its reload, or is loaded and reloaded.
    [[nodiscard]] static bool CheckCassette(const AttackSettings& attackSettings, const Attack& attack);
    [[nodiscard]] static bool CheckLimitedShells(const Attack& attack);
    // Limited shells, or a ranged attack with a magazine.
    [[nodiscard]] static bool IsLimitedShellsOrCassette(const AttackSettings& attackSettings, const Attack& attack);
    // Ground-plane distance of the two transforms minus both body radii, at least 0; the largest value
    // when either entity lacks a transform or a Body.
    [[nodiscard]] static SimKit::FixedPoint GetDistanceWithRadius(SimKit::Frame& frame, SimKit::EntityHandle bodyAttacker,
                                                                  SimKit::EntityHandle bodyTarget);
};

}  // namespace Halvrek::Systems
