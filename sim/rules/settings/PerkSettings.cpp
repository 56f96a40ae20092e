/*
 * Fills the component records of those perks whose stored form differs from their grade data, and
 * instantiates the grade reader for the perk types. Each CopyToRecord joins what varies by grade
 * with what holds for the whole settings asset or with the grade index. Perks without such a
 * method here have their container type itself instantiated as the grade. One further method
 * reports the squads that a perk refers to.
 */
#include "sim/rules/settings/PerkSettings.h"

#include "sim/rules/settings/EffectGradeReader.h"

namespace Halvrek::Systems {

// ForRandedAttack belongs to the asset and is the same at every grade, while IgnorePercent comes
// from the grade. The grade index has no place in this record, so the parameter stays unnamed.
void ArmorPiercingPerkSettings::CopyToRecord(const ArmorPiercingPerkGrade& grade, int32_t /*idGrade*/,
                                             const ArmorPiercingPerkSettings& settings, ArmorPiercingPerkContainer& record) {
    record.ForRandedAttack = settings.ForRandedAttack;
    record.IgnorePercent = grade.IgnorePercent;
}

// Works like the armor piercing copy: the attack is fixed by the asset and only Count changes with
// the grade. Just these two fields are assigned; whatever else the record may hold stays as the
// caller left it.
void LimitedShellsPerkSettings::CopyToRecord(const LimitedShellsPerkGrade& grade, int32_t /*idGrade*/,
                                             const LimitedShellsPerkSettings& settings, LimitedShellsContainer& record) {
    record.Attack = settings.attack;
    record.Count = grade.Count;
}

// Unlike the two copies above, this one stores the grade index and takes nothing from the settings
// asset.
void AuraSpawnPerkSettings::CopyToRecord(const AuraSpawnPerkGrade& grade, int32_t idGrade,
                                         const AuraSpawnPerkSettings& /*settings*/, AuraSpawnPerkContainer& record) {
    // The multipliers are shown only; the spawned aura's own grade carries the effect.
    record.IdGrade = idGrade;
    record.Duration = grade.Duration;
    // The code comes from the grade and not from the asset, so different grades of the perk can
    // name different auras.
    record.AuraCode = grade.AuraCode;
}

// Appends to unitList without clearing it or looking for duplicates, so a caller can collect the
// squads of several perks in one list. When TryGetGrade finds no grade for the code, the list
// stays as it was.
void MatryoshkaPerkSettings::GetPerkDependentSquads(std::string_view code, std::vector<std::string>& unitList) const {
    if (const MatryoshkaPerkContainer* grade = TryGetGrade(code, 0)) unitList.push_back(grade->SquadCode);
}

}  // namespace Halvrek::Systems

// These lines stand outside the namespace, hence the full type names. The three perks with a
// CopyToRecord above appear with their Grade type, because that is the form their grades are read
// in; the others read straight into their container. When a perk gains a CopyToRecord of its own,
// its line must change from the container to the new grade type, and a new perk needs a line as
// well, or code that relies on this instantiation will not link.
HALVREK_INSTANTIATE_GRADE_READER(Halvrek::Systems::AcceleratedRetreatPerkContainer)
HALVREK_INSTANTIATE_GRADE_READER(Halvrek::Systems::AccelerationAfterTakeDamagePerkContainer)
HALVREK_INSTANTIATE_GRADE_READER(Halvrek::Systems::AccelerationAtStartPerkContainer)
HALVREK_INSTANTIATE_GRADE_READER(Halvrek::Systems::ArmorBoostWhenAuraActivePerkContainer)
HALVREK_INSTANTIATE_GRADE_READER(Halvrek::Systems::ArmorPiercingPerkGrade)
HALVREK_INSTANTIATE_GRADE_READER(Halvrek::Systems::ArrowProofDefenseModePerkContainer)
HALVREK_INSTANTIATE_GRADE_READER(Halvrek::Systems::ArrowProofPerkContainer)
HALVREK_INSTANTIATE_GRADE_READER(Halvrek::Systems::AttackSpeedAfterDeathAllyPerkContainer)
HALVREK_INSTANTIATE_GRADE_READER(Halvrek::Systems::AuraSpawnPerkGrade)
HALVREK_INSTANTIATE_GRADE_READER(Halvrek::Systems::ChargeFirstStrikePerkContainer)
HALVREK_INSTANTIATE_GRADE_READER(Halvrek::Systems::ChargePerkContainer)
HALVREK_INSTANTIATE_GRADE_READER(Halvrek::Systems::CollisionPerkContainer)
HALVREK_INSTANTIATE_GRADE_READER(Halvrek::Systems::DamageGrowthPerkContainer)
HALVREK_INSTANTIATE_GRADE_READER(Halvrek::Systems::DamageIncreaseAfterDeathUnitPerkContainer)
HALVREK_INSTANTIATE_GRADE_READER(Halvrek::Systems::DamageIncreaseAfterDestructionEnemyPerkContainer)
HALVREK_INSTANTIATE_GRADE_READER(Halvrek::Systems::DodgingArrowsPerkContainer)
HALVREK_INSTANTIATE_GRADE_READER(Halvrek::Systems::DoubleShotPerkContainer)
HALVREK_INSTANTIATE_GRADE_READER(Halvrek::Systems::FirstHitKillAfterChargePerkContainer)
HALVREK_INSTANTIATE_GRADE_READER(Halvrek::Systems::FirstStrikeAfterChargePerkContainer)
HALVREK_INSTANTIATE_GRADE_READER(Halvrek::Systems::FirstStrikePerkContainer)
HALVREK_INSTANTIATE_GRADE_READER(Halvrek::Systems::FlagSpeedPerkContainer)
HALVREK_INSTANTIATE_GRADE_READER(Halvrek::Systems::HitSpeedAfterBreakingShieldPerkContainer)
HALVREK_INSTANTIATE_GRADE_READER(Halvrek::Systems::HitSpeedPerkContainer)
HALVREK_INSTANTIATE_GRADE_READER(Halvrek::Systems::IgnoreMagicDamagePerkContainer)
HALVREK_INSTANTIATE_GRADE_READER(Halvrek::Systems::IgnoreSlowdownPerkContainer)
HALVREK_INSTANTIATE_GRADE_READER(Halvrek::Systems::IncreasedDamageEachNextAttackPerkContainer)
HALVREK_INSTANTIATE_GRADE_READER(Halvrek::Systems::InstantRechargePerkContainer)
HALVREK_INSTANTIATE_GRADE_READER(Halvrek::Systems::InvisibilityPerkContainer)
HALVREK_INSTANTIATE_GRADE_READER(Halvrek::Systems::LastStrikePerkContainer)
HALVREK_INSTANTIATE_GRADE_READER(Halvrek::Systems::LimitedShellsPerkGrade)
HALVREK_INSTANTIATE_GRADE_READER(Halvrek::Systems::MatryoshkaPerkContainer)
HALVREK_INSTANTIATE_GRADE_READER(Halvrek::Systems::ReinforcedArmorPerkContainer)
HALVREK_INSTANTIATE_GRADE_READER(Halvrek::Systems::RoshamboPerkContainer)
HALVREK_INSTANTIATE_GRADE_READER(Halvrek::Systems::SectorMeleeAttackPerkContainer)
HALVREK_INSTANTIATE_GRADE_READER(Halvrek::Systems::ShieldBreakerPerkContainer)
HALVREK_INSTANTIATE_GRADE_READER(Halvrek::Systems::ShieldPerkContainer)
HALVREK_INSTANTIATE_GRADE_READER(Halvrek::Systems::ShootingAtDistanceDiscomfortPerkContainer)
HALVREK_INSTANTIATE_GRADE_READER(Halvrek::Systems::ShotThroughPerkContainer)
HALVREK_INSTANTIATE_GRADE_READER(Halvrek::Systems::SlowdownProjectilePerkContainer)
HALVREK_INSTANTIATE_GRADE_READER(Halvrek::Systems::StunFirstStrikePerkContainer)
HALVREK_INSTANTIATE_GRADE_READER(Halvrek::Systems::StunPerkContainer)
HALVREK_INSTANTIATE_GRADE_READER(Halvrek::Systems::TagForCollisionPerkContainer)
