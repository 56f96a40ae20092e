/*
 * Answers attack questions from the settings and the live Attack state without changing either.
 * RangeContainer decides whether a magazine can exist, IsAttackReady joins the shell limit with
 * CheckCassette, and GetDistanceWithRadius works separately from entity components.
 */
#include "sim/rules/squads/AttackHelper.h"

#include "platform/simkit/nav/EntityTransform.h"
#include "sim/rules/settings/AttackSettings.h"
#include "sim/rules/settings/RangeAttackSettingsContainer.h"
#include "sim/schema/components/Body.h"

namespace Halvrek::Systems {

namespace {

const RangeAttackSettingsContainer* RangeContainer(const AttackSettings& settings) {
    // A null result means no ranged data, which the callers take as no magazine.
    if (!settings.IsRanged()) return nullptr;
    return dynamic_cast<const RangeAttackSettingsContainer*>(&settings.GetSettings());
}

}  // namespace

bool AttackHelper::IsAttackReady(const AttackSettings& attackSettings, const Attack& attack) {
    if (attack.isLimitedShell && attack.ShellCount < 1) return false;
    return CheckCassette(attackSettings, attack);
}

bool AttackHelper::CheckCassette(const AttackSettings& attackSettings, const Attack& attack) {
    const RangeAttackSettingsContainer* range = RangeContainer(attackSettings);
    // AwaitReload passes before the load is looked at, so an empty magazine that awaits its reload
    // still counts as ready here.
    if (range == nullptr || !range->HasCassette() || attack.Cassette.AwaitReload) return true;
    // Both must hold: Amount 3 with ReloadTime 0.5 is not ready, Amount 1 with ReloadTime 0 is.
    return attack.Cassette.Amount >= 1 && attack.Cassette.ReloadTime <= SimKit::FixedPoint::Zero;
}

bool AttackHelper::CheckLimitedShells(const Attack& attack) { return !attack.isLimitedShell || attack.ShellCount > 0; }

bool AttackHelper::IsLimitedShellsOrCassette(const AttackSettings& attackSettings, const Attack& attack) {
    if (attack.isLimitedShell) return true;
    const RangeAttackSettingsContainer* range = RangeContainer(attackSettings);
    return range != nullptr && range->HasCassette();
}

SimKit::FixedPoint AttackHelper::GetDistanceWithRadius(SimKit::Frame& frame, SimKit::EntityHandle bodyAttacker,
                                                       SimKit::EntityHandle bodyTarget) {
    const auto* t0 = frame.TryGetPointer<SimKit::EntityTransform>(bodyAttacker);
    const auto* t1 = frame.TryGetPointer<SimKit::EntityTransform>(bodyTarget);
    const Body* b0 = frame.TryGetPointer<Body>(bodyAttacker);
    const Body* b1 = frame.TryGetPointer<Body>(bodyTarget);
    // The largest value makes an incomplete pair read as far apart rather than as touching.
    if (t0 == nullptr || t1 == nullptr || b0 == nullptr || b1 == nullptr) return SimKit::FixedPoint::MaxValue;
    // Centres 5 apart with radii 1 and 2 give 2; centres 2 apart give -1, which the next line
    // raises to 0.
    const SimKit::FixedPoint d = SimKit::FixedVector3::GroundDistance(t0->Position, t1->Position) - b0->Radius - b1->Radius;
    return d < SimKit::FixedPoint::Zero ? SimKit::FixedPoint::Zero : d;
}

}  // namespace Halvrek::Systems
