/*
 * Builds the attack record of each attack kind. Every GetAttack starts from NewAttack, which
 * stores the asset reference and a speed-multiplier list; the two ranged kinds then add a cassette
 * from their own container, and the two sector kinds look their sector up through the reference.
 */
#include "sim/rules/settings/AttackSettings.h"

#include "sim/rules/settings/SettingsJson.h"

#include "sim/rules/settings/MeleeAttackSettings.h"
#include "sim/rules/settings/OffsetPerFormationRangeAttackSettings.h"
#include "sim/rules/settings/RangeAttackSettings.h"
#include "sim/rules/settings/SectorAttackSettings.h"
#include "sim/rules/settings/SectorDamageOverTimeAttackSettings.h"

namespace Halvrek::Systems {

namespace {
constexpr int32_t SpeedMultipliersCapacity = 8;

// The sector of the asset the reference names; 0 when it names no sector attack.
SimKit::FixedPoint SectorOf(const SimKit::Frame& frame, AssetRefAttackSettings ref) {
    // The sector follows the reference, not the object whose GetAttack is running, so callers pass
    // the reference of that same asset.
    const AttackSettings* asset = frame.FindAsset<AttackSettings>(ref.Id);
    if (asset == nullptr) return SimKit::FixedPoint::Zero;
    // The pointer form of dynamic_cast gives null for a container of another kind instead of
    // throwing, which leads to the 0 below.
    const auto* sector = dynamic_cast<const SectorAttackSettingsContainer*>(&asset->GetSettings());
    return sector != nullptr ? sector->DamageSector : SimKit::FixedPoint::Zero;
}
}  // namespace

Attack AttackSettings::NewAttack(SimKit::Frame& frame, AssetRefAttackSettings refAttackSettings) {
    Attack attack;
    attack.AttackSettings = refAttackSettings;
    // Each call allocates its own list, so two records made from one asset do not share their
    // speed multipliers.
    attack.SpeedMultipliers(frame.AllocateList<SimKit::FixedPoint>(SpeedMultipliersCapacity).Ptr());
    return attack;
}

Attack MeleeAttackSettings::GetAttack(SimKit::Frame& frame, AssetRefAttackSettings refAttackSettings) const {
    return NewAttack(frame, refAttackSettings);
}

Attack RangeAttackSettings::GetAttack(SimKit::Frame& frame, AssetRefAttackSettings refAttackSettings) const {
    Attack attack = NewAttack(frame, refAttackSettings);
    attack.Cassette = Container.cassetteSettings.GetCassette();
    return attack;
}

Attack OffsetPerFormationRangeAttackSettings::GetAttack(SimKit::Frame& frame, AssetRefAttackSettings refAttackSettings) const {
    Attack attack = NewAttack(frame, refAttackSettings);
    attack.Cassette = Container.cassetteSettings.GetCassette();
    return attack;
}

Attack SectorAttackSettings::GetAttack(SimKit::Frame& frame, AssetRefAttackSettings refAttackSettings) const {
    Attack attack = NewAttack(frame, refAttackSettings);
    attack.Sector = SectorOf(frame, refAttackSettings);
    return attack;
}

Attack SectorDamageOverTimeAttackSettings::GetAttack(SimKit::Frame& frame, AssetRefAttackSettings refAttackSettings) const {
    Attack attack = NewAttack(frame, refAttackSettings);
    attack.Sector = SectorOf(frame, refAttackSettings);
    return attack;
}

}  // namespace Halvrek::Systems

// The container header includes only SettingsJsonForward.h; the reader that its SetJSONData calls
// for this row type is instantiated here.
HALVREK_INSTANTIATE_ROW_READER(Halvrek::Systems::AttackSettingsAdapter)
