// The damage records of spells, traps and auras.
#include "sim/combat/damage/DamageHelper.h"
#include "sim/rules/settings/CardSettings.h"
#include "sim/schema/components/AreaDamage.h"
#include "sim/schema/components/Troop.h"

namespace Halvrek::Systems {

using SimKit::EntityHandle;
using SimKit::FixedPoint;
using SimKit::Frame;

namespace {

// Fills the fields that the four builders below share; a field set neither here nor by the builder
// keeps the record's default. The modifier must be one and not zero, because the damage pipeline
// multiplies Value by it. Both lists live in the frame and the record holds just pointers to them.
template <class TDamage>
TDamage Blank(Frame& frame, DamageImpulseType impulse, DamageType type, FixedPoint value) {
    TDamage damage;
    damage.ImpulseType = impulse;
    damage.DamageType = type;
    damage.Value = value;
    damage.ValueModifier = FixedPoint::One;
    damage.KillTypesPtr = frame.AllocateList<CardType>(8).Ptr();
    damage.RoshamboModifiersPtr = frame.AllocateList<RoshamboModifier>(8).Ptr();
    return damage;
}

}  // namespace

// Magic type, so the hit is subject to the target's magic immunity and to its chance to ignore
// magic.
Damage DamageHelper::GetSpellDamage(Frame& frame, int32_t playerIndex, const CardSettings& settings, FixedPoint value) {
    Damage damage = Blank<Damage>(frame, DamageImpulseType::Explosion, DamageType::Magic, value);
    damage.IdTeamOwner = playerIndex;
    damage.SourceCard = AssetRefCardSettings{settings.Id};
    return damage;
}

// Typed Explosion although a spell causes it, so the magic checks do not apply to it.
AreaDamage DamageHelper::GetSpellAreaDamage(Frame& frame, int32_t playerIndex, const CardSettings& settings, FixedPoint value,
                                            FixedPoint radius) {
    AreaDamage damage = Blank<AreaDamage>(frame, DamageImpulseType::Explosion, DamageType::Explosion, value);
    damage.IdTeamOwner = playerIndex;
    damage.SourceCard = AssetRefCardSettings{settings.Id};
    damage.Radius = radius;
    return damage;
}

// Owner is the trap itself, which makes the area walk pass over it: a trap is not hurt by its own
// blast. The result of the team lookup is ignored, so a trap without a Team still gets a record.
AreaDamage DamageHelper::GetTrapAreaDamage(Frame& frame, EntityHandle trapEntity, FixedPoint value, FixedPoint radius) {
    AreaDamage damage = Blank<AreaDamage>(frame, DamageImpulseType::Explosion, DamageType::Explosion, value);
    Team team;
    (void)frame.TryGet(trapEntity, team);
    damage.IdTeamOwner = team.ID;
    damage.IsBerserk = team.IsBerserk;
    damage.Owner = trapEntity;
    if (const Troop* troop = frame.TryGetPointer<Troop>(trapEntity); troop != nullptr) damage.SourceCard = troop->Settings;
    damage.Radius = radius;
    return damage;
}

// The empty impulse and IsOverTime mark a tick and not a blow; the flag travels on into the damage
// view that the events carry.
Damage DamageHelper::GetAuraDamage(Frame& frame, EntityHandle entity, AssetRefCardSettings settings, FixedPoint value) {
    Damage damage = Blank<Damage>(frame, DamageImpulseType::Empty, DamageType::Magic, value);
    Team team;
    (void)frame.TryGet(entity, team);
    damage.IdTeamOwner = team.ID;
    damage.IsBerserk = team.IsBerserk;
    damage.IsOverTime = true;
    damage.SourceCard = settings;
    return damage;
}

}  // namespace Halvrek::Systems
