/*
 * Describes each perk kind as a plain record of numbers, flags and codes, plus a settings class
 * that ties the record to the shared effect settings templates. A record's Fields table names its
 * members for reading, and a Views table, where there is one, lists the values shown for a grade.
 * Most kinds come from one macro and hand the grade row on as the record. Armor piercing, aura
 * spawn and limited shells keep grade and record apart and join them in CopyToRecord. Graded
 * templates are declared extern here, so each needs one explicit instantiation in a source file.
 */
#pragma once
// The perk settings kinds. Each is described by its grade record (the JSON members and the shown
// numbers); the record the simulation receives is the grade itself unless the kind says otherwise.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "sim/rules/settings/EffectSettings.h"
#include "sim/schema/assets/AssetRefs.h"
#include "sim/schema/components/CardType.h"

// Declares the settings class for a kind whose grade row is also its record, then suppresses
// implicit instantiation of its base. With Name Stun it yields class StunPerkSettings, and #Name
// joined to the literal beside it gives the ClassName "StunPerkSettings". The expansion already
// ends in a semicolon, so uses carry none. Record must be declared above the use. A kind that
// needs extra members, an override or a separate record type can't be made this way and is written
// out by hand.
#define HALVREK_PERK_KIND(Name, Record)                                                           \
    class Name##PerkSettings : public GradedEffectSettings<Name##PerkSettings, Record> {          \
    public:                                                                                       \
        static constexpr std::string_view ClassName = #Name "PerkSettings";                      \
    };                                                                                            \
    extern template class GradedEffectSettings<Name##PerkSettings, Record>;

namespace Halvrek::Systems {

// A rock-paper-scissors damage factor against troops of the listed types.
struct RoshamboDamageModifier {
    SimKit::FixedPoint Value;
    // One factor is shared by all types in the list, so troops that need different factors need
    // separate modifiers. An empty list names no type.
    std::vector<CardType> Types;

    // The table must come after the members: a static member's initializer sees only names
    // declared above it in the class. This struct is nested inside
    // RoshamboPerkContainer::Modifiers, so it needs Fields to be readable but is never a grade row
    // itself.
    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Value", &RoshamboDamageModifier::Value},
        SimKit::Field{"Types", &RoshamboDamageModifier::Types},
    };
};

// Kinds without grade tables: the dispatcher applies nothing for Blank; ImmunityToMagic is a flag.
class BlankPerkSettings : public UngradedEffectSettings<BlankPerkSettings> {
public:
    // Written out by hand because the macro would derive the class from the graded base, which
    // asks for a record type that this kind doesn't have. The string repeats the class name
    // exactly, as the macro does for the others.
    static constexpr std::string_view ClassName = "BlankPerkSettings";
};
class ImmunityToMagicPerkSettings : public UngradedEffectSettings<ImmunityToMagicPerkSettings> {
public:
    static constexpr std::string_view ClassName = "ImmunityToMagicPerkSettings";
};

// The simplest shape in use: the macro passes this struct as the only record type, so despite the
// Container in its name it is both the row read for a grade and the record handed on.
struct AcceleratedRetreatPerkContainer {
    SimKit::FixedPoint MoveSpeedMultiplier;

    // Each entry pairs a JSON key with a pointer to member. The two are independent: renaming the
    // C++ member leaves the data format alone, while editing the string changes which key the
    // assets must use.
    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"MoveSpeedMultiplier", &AcceleratedRetreatPerkContainer::MoveSpeedMultiplier},
    };
    // View entries carry no name, so a shown value is told from the next only by its position.
    // Reordering, adding or dropping an entry shifts the meaning of those after it, and any text
    // that refers to the values by position has to follow.
    static constexpr auto Views = SimKit::FieldTable{
        EffectView::AddedPercent(&AcceleratedRetreatPerkContainer::MoveSpeedMultiplier),
    };
};
// Beyond this line a graded kind needs two more things in a source file: a Register call and a
// matching explicit instantiation. Without the instantiation, the extern declaration leaves the
// base's non-inline members undefined at link time.
HALVREK_PERK_KIND(AcceleratedRetreat, AcceleratedRetreatPerkContainer)

struct AccelerationAfterTakeDamagePerkContainer {
    SimKit::FixedPoint MoveSpeedMultiplier;
    SimKit::FixedPoint Duration;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"MoveSpeedMultiplier", &AccelerationAfterTakeDamagePerkContainer::MoveSpeedMultiplier},
        SimKit::Field{"Duration", &AccelerationAfterTakeDamagePerkContainer::Duration},
    };
    // The factor takes the first slot and the duration the second, in the order of Fields. Only
    // the factor is converted for display; the duration is passed through the Plain view.
    static constexpr auto Views = SimKit::FieldTable{
        EffectView::AddedPercent(&AccelerationAfterTakeDamagePerkContainer::MoveSpeedMultiplier),
        EffectView::Plain(&AccelerationAfterTakeDamagePerkContainer::Duration),
    };
};
HALVREK_PERK_KIND(AccelerationAfterTakeDamage, AccelerationAfterTakeDamagePerkContainer)

struct AccelerationAtStartPerkContainer {
    // The members match those of the take-damage kind above, but the struct can't simply be shared
    // by alias without care: the table entries are pointers into this exact type, and the
    // instantiation in the source file names it too.
    SimKit::FixedPoint MoveSpeedMultiplier;
    SimKit::FixedPoint Duration;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"MoveSpeedMultiplier", &AccelerationAtStartPerkContainer::MoveSpeedMultiplier},
        SimKit::Field{"Duration", &AccelerationAtStartPerkContainer::Duration},
    };
    static constexpr auto Views = SimKit::FieldTable{
        EffectView::AddedPercent(&AccelerationAtStartPerkContainer::MoveSpeedMultiplier),
        EffectView::Plain(&AccelerationAtStartPerkContainer::Duration),
    };
};
HALVREK_PERK_KIND(AccelerationAtStart, AccelerationAtStartPerkContainer)

struct ArmorBoostWhenAuraActivePerkContainer {
    SimKit::FixedPoint Percent;
    // A text code rather than a number, which is why it has a key in Fields but no numeric view of
    // its own.
    std::string AuraCode;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Percent", &ArmorBoostWhenAuraActivePerkContainer::Percent},
        SimKit::Field{"AuraCode", &ArmorBoostWhenAuraActivePerkContainer::AuraCode},
    };
    // Zero takes no member, so all it can do is hold a place. Here it stands in the slot of
    // AuraCode and keeps the number of views equal to the number of fields: Percent first, the
    // placeholder second.
    static constexpr auto Views = SimKit::FieldTable{
        EffectView::Percent(&ArmorBoostWhenAuraActivePerkContainer::Percent),
        EffectView::Zero(),
    };
};
HALVREK_PERK_KIND(ArmorBoostWhenAuraActive, ArmorBoostWhenAuraActivePerkContainer)

struct ArmorPiercingPerkGrade {
    // Only the part that changes from grade to grade lives in the row. The ranged flag is the same
    // for all grades and so sits on the settings class.
    SimKit::FixedPoint IgnorePercent;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"IgnorePercent", &ArmorPiercingPerkGrade::IgnorePercent},
    };
    static constexpr auto Views = SimKit::FieldTable{
        EffectView::Percent(&ArmorPiercingPerkGrade::IgnorePercent),
    };
};
// What the simulation gets: the flag from the settings object merged with the percent from the
// chosen grade. It has no Views because the shown value is declared on ArmorPiercingPerkGrade, so
// a new shown number belongs there.
struct ArmorPiercingPerkContainer {
    bool ForRandedAttack = false;  // from the asset
    SimKit::FixedPoint IgnorePercent;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"ForRandedAttack", &ArmorPiercingPerkContainer::ForRandedAttack},
        SimKit::Field{"IgnorePercent", &ArmorPiercingPerkContainer::IgnorePercent},
    };
};
// Spelled out rather than made by the macro for two reasons: the third template argument names a
// record type different from the grade, and the class adds a member of its own.
class ArmorPiercingPerkSettings : public GradedEffectSettings<ArmorPiercingPerkSettings, ArmorPiercingPerkGrade, ArmorPiercingPerkContainer> {
public:
    static constexpr std::string_view ClassName = "ArmorPiercingPerkSettings";
    // Held once per settings object and shared by its whole grade table. The initializer matters,
    // since a bool has no default value of its own; the flag stays false until something sets it.
    // Its spelling is repeated in the JSON key and in the record, so a rename has to cover all of
    // them.
    bool ForRandedAttack = false;

    // Static, so it has no object to read from: the flag can come only from settings and the
    // percent only from grade. A member added to ArmorPiercingPerkContainer has to be filled here
    // as well, because grade and record are unrelated types and nothing converts one to the other.
    static void CopyToRecord(const ArmorPiercingPerkGrade& grade, int32_t idGrade, const ArmorPiercingPerkSettings& settings,
                             ArmorPiercingPerkContainer& record);
    // Lists only the member that this class adds. The members of a grade row are described
    // separately by ArmorPiercingPerkGrade::Fields.
    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"ForRandedAttack", &ArmorPiercingPerkSettings::ForRandedAttack},
    };
};
// All three arguments must be spelled as in the base clause and in the source file's
// instantiation. Leaving out the last one would name a different specialization, and the one the
// class derives from would no longer be covered.
extern template class GradedEffectSettings<ArmorPiercingPerkSettings, ArmorPiercingPerkGrade, ArmorPiercingPerkContainer>;

// Has the same single member as ArrowProofPerkContainer below but remains its own type, so either
// kind can gain a member without altering the JSON or the record of the other.
struct ArrowProofDefenseModePerkContainer {
    SimKit::FixedPoint Percent;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Percent", &ArrowProofDefenseModePerkContainer::Percent},
    };
    static constexpr auto Views = SimKit::FieldTable{
        EffectView::Percent(&ArrowProofDefenseModePerkContainer::Percent),
    };
};
HALVREK_PERK_KIND(ArrowProofDefenseMode, ArrowProofDefenseModePerkContainer)

struct ArrowProofPerkContainer {
    SimKit::FixedPoint Percent;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Percent", &ArrowProofPerkContainer::Percent},
    };
    static constexpr auto Views = SimKit::FieldTable{
        EffectView::Percent(&ArrowProofPerkContainer::Percent),
    };
};
HALVREK_PERK_KIND(ArrowProof, ArrowProofPerkContainer)

struct AttackSpeedAfterDeathAllyPerkContainer {
    SimKit::FixedPoint AttackSpeedMultiplier;
    SimKit::FixedPoint Duration;
    // Adding a member such as this takes three edits that the compiler doesn't check against each
    // other: the declaration, an entry in Fields under its JSON key, and a slot in Views.
    SimKit::FixedPoint Radius;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"AttackSpeedMultiplier", &AttackSpeedAfterDeathAllyPerkContainer::AttackSpeedMultiplier},
        SimKit::Field{"Duration", &AttackSpeedAfterDeathAllyPerkContainer::Duration},
        SimKit::Field{"Radius", &AttackSpeedAfterDeathAllyPerkContainer::Radius},
    };
    static constexpr auto Views = SimKit::FieldTable{
        EffectView::AddedPercent(&AttackSpeedAfterDeathAllyPerkContainer::AttackSpeedMultiplier),
        EffectView::Plain(&AttackSpeedAfterDeathAllyPerkContainer::Duration),
        EffectView::Plain(&AttackSpeedAfterDeathAllyPerkContainer::Radius),
    };
};
HALVREK_PERK_KIND(AttackSpeedAfterDeathAlly, AttackSpeedAfterDeathAllyPerkContainer)

struct AuraSpawnPerkGrade {
    std::string AuraCode;
    SimKit::FixedPoint Duration;
    // Both speed multipliers are part of the row and of its views, yet AuraSpawnPerkContainer has
    // no member for them. The record therefore can't carry them, and changing them here alters
    // what is shown for the grade, not what the perk record holds.
    SimKit::FixedPoint AttackSpeedMultiplier;
    SimKit::FixedPoint MoveSpeedMultiplier;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"AuraCode", &AuraSpawnPerkGrade::AuraCode},
        SimKit::Field{"Duration", &AuraSpawnPerkGrade::Duration},
        SimKit::Field{"AttackSpeedMultiplier", &AuraSpawnPerkGrade::AttackSpeedMultiplier},
        SimKit::Field{"MoveSpeedMultiplier", &AuraSpawnPerkGrade::MoveSpeedMultiplier},
    };
    // AuraCode comes first in the row, so the placeholder comes first here and the duration is the
    // second shown value. The multipliers use the Percent view, unlike the AddedPercent chosen for
    // the speed factors of the acceleration kinds.
    static constexpr auto Views = SimKit::FieldTable{
        EffectView::Zero(),
        EffectView::Plain(&AuraSpawnPerkGrade::Duration),
        EffectView::Percent(&AuraSpawnPerkGrade::AttackSpeedMultiplier),
        EffectView::Percent(&AuraSpawnPerkGrade::MoveSpeedMultiplier),
    };
};
// Takes the code and the duration from the grade and adds the grade number, which is not a member
// of the row.
struct AuraSpawnPerkContainer {
    int32_t IdGrade = 0;  // the grade asked for, not clamped
    SimKit::FixedPoint Duration;
    std::string AuraCode;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"IdGrade", &AuraSpawnPerkContainer::IdGrade},
        SimKit::Field{"Duration", &AuraSpawnPerkContainer::Duration},
        SimKit::Field{"AuraCode", &AuraSpawnPerkContainer::AuraCode},
    };
};
// Needs the three-argument base because its record differs from its row. Unlike
// ArmorPiercingPerkSettings it adds no data member, so everything specific to the kind is in the
// grade table.
class AuraSpawnPerkSettings : public GradedEffectSettings<AuraSpawnPerkSettings, AuraSpawnPerkGrade, AuraSpawnPerkContainer> {
public:
    static constexpr std::string_view ClassName = "AuraSpawnPerkSettings";
    // The idGrade parameter is the only source for the record's IdGrade, as a row doesn't know its
    // own position. Passing on the requested number means a request for grade 5 is recorded as 5,
    // whichever row supplied the other values.
    static void CopyToRecord(const AuraSpawnPerkGrade& grade, int32_t idGrade, const AuraSpawnPerkSettings& settings,
                             AuraSpawnPerkContainer& record);
};
extern template class GradedEffectSettings<AuraSpawnPerkSettings, AuraSpawnPerkGrade, AuraSpawnPerkContainer>;

struct ChargeFirstStrikePerkContainer {
    SimKit::FixedPoint MoveSpeedMultiplier;
    SimKit::FixedPoint SpeedUpDistance;
    SimKit::FixedPoint DamageMultiplier;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"MoveSpeedMultiplier", &ChargeFirstStrikePerkContainer::MoveSpeedMultiplier},
        SimKit::Field{"SpeedUpDistance", &ChargeFirstStrikePerkContainer::SpeedUpDistance},
        SimKit::Field{"DamageMultiplier", &ChargeFirstStrikePerkContainer::DamageMultiplier},
    };
    // The distance sits between the two factors, so the converted values are the first and third
    // slots and the plain one is the second.
    static constexpr auto Views = SimKit::FieldTable{
        EffectView::AddedPercent(&ChargeFirstStrikePerkContainer::MoveSpeedMultiplier),
        EffectView::Plain(&ChargeFirstStrikePerkContainer::SpeedUpDistance),
        EffectView::AddedPercent(&ChargeFirstStrikePerkContainer::DamageMultiplier),
    };
};
HALVREK_PERK_KIND(ChargeFirstStrike, ChargeFirstStrikePerkContainer)

struct ChargePerkContainer {
    SimKit::FixedPoint MoveSpeedMultiplier;
    SimKit::FixedPoint SpeedUpDistance;
    // A flag set per grade, unlike ForRandedAttack above, so one grade of a variant can work once
    // while another does not.
    bool WorksOnce = false;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"MoveSpeedMultiplier", &ChargePerkContainer::MoveSpeedMultiplier},
        SimKit::Field{"SpeedUpDistance", &ChargePerkContainer::SpeedUpDistance},
        SimKit::Field{"WorksOnce", &ChargePerkContainer::WorksOnce},
    };
    // The flag can't be shown as a number, so a placeholder fills the third slot and keeps the
    // three views in line with the three fields.
    static constexpr auto Views = SimKit::FieldTable{
        EffectView::AddedPercent(&ChargePerkContainer::MoveSpeedMultiplier),
        EffectView::Plain(&ChargePerkContainer::SpeedUpDistance),
        EffectView::Zero(),
    };
};
HALVREK_PERK_KIND(Charge, ChargePerkContainer)

struct CollisionPerkContainer {
    SimKit::FixedPoint Damage;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Damage", &CollisionPerkContainer::Damage},
    };
    static constexpr auto Views = SimKit::FieldTable{
        EffectView::Plain(&CollisionPerkContainer::Damage),
    };
};
HALVREK_PERK_KIND(Collision, CollisionPerkContainer)

struct DamageGrowthPerkContainer {
    SimKit::FixedPoint MaxDamageMultiplier;
    SimKit::FixedPoint DamageUpTime;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"MaxDamageMultiplier", &DamageGrowthPerkContainer::MaxDamageMultiplier},
        SimKit::Field{"DamageUpTime", &DamageGrowthPerkContainer::DamageUpTime},
    };
    // The maximum is shown as the bare factor here. DamageIncreaseAfterDestructionEnemy has a
    // member of the same name that goes through AddedPercent, so the view has to be looked up per
    // kind and not inferred from the member name.
    static constexpr auto Views = SimKit::FieldTable{
        EffectView::Plain(&DamageGrowthPerkContainer::MaxDamageMultiplier),
        EffectView::Plain(&DamageGrowthPerkContainer::DamageUpTime),
    };
};
HALVREK_PERK_KIND(DamageGrowth, DamageGrowthPerkContainer)

struct DamageIncreaseAfterDeathUnitPerkContainer {
    SimKit::FixedPoint DamageMultiplier;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"DamageMultiplier", &DamageIncreaseAfterDeathUnitPerkContainer::DamageMultiplier},
    };
    static constexpr auto Views = SimKit::FieldTable{
        EffectView::AddedPercent(&DamageIncreaseAfterDeathUnitPerkContainer::DamageMultiplier),
    };
};
HALVREK_PERK_KIND(DamageIncreaseAfterDeathUnit, DamageIncreaseAfterDeathUnitPerkContainer)

struct DamageIncreaseAfterDestructionEnemyPerkContainer {
    SimKit::FixedPoint DamageMultiplier;
    SimKit::FixedPoint MaxDamageMultiplier;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"DamageMultiplier", &DamageIncreaseAfterDestructionEnemyPerkContainer::DamageMultiplier},
        SimKit::Field{"MaxDamageMultiplier", &DamageIncreaseAfterDestructionEnemyPerkContainer::MaxDamageMultiplier},
    };
    // Both the single factor and its maximum use the same view, which keeps the two shown values
    // comparable. Changing one entry alone would put them on different scales.
    static constexpr auto Views = SimKit::FieldTable{
        EffectView::AddedPercent(&DamageIncreaseAfterDestructionEnemyPerkContainer::DamageMultiplier),
        EffectView::AddedPercent(&DamageIncreaseAfterDestructionEnemyPerkContainer::MaxDamageMultiplier),
    };
};
HALVREK_PERK_KIND(DamageIncreaseAfterDestructionEnemy, DamageIncreaseAfterDestructionEnemyPerkContainer)

struct DodgingArrowsPerkContainer {
    SimKit::FixedPoint Probability;
    SimKit::FixedPoint MaxArrowSpeed;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Probability", &DodgingArrowsPerkContainer::Probability},
        SimKit::Field{"MaxArrowSpeed", &DodgingArrowsPerkContainer::MaxArrowSpeed},
    };
    // The probability is converted for display, while the speed limit is passed through as stored.
    static constexpr auto Views = SimKit::FieldTable{
        EffectView::Percent(&DodgingArrowsPerkContainer::Probability),
        EffectView::Plain(&DodgingArrowsPerkContainer::MaxArrowSpeed),
    };
};
HALVREK_PERK_KIND(DodgingArrows, DodgingArrowsPerkContainer)

struct DoubleShotPerkContainer {
    // A whole number, so it is an int32_t and not a FixedPoint. The explicit 0 is needed because a
    // plain integer member would otherwise start out indeterminate in a default-initialized
    // record.
    int32_t Amount = 0;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Amount", &DoubleShotPerkContainer::Amount},
    };
    // Count is the view used for the int32_t members in these records; the other member views are
    // given FixedPoint members or a list of them.
    static constexpr auto Views = SimKit::FieldTable{
        EffectView::Count(&DoubleShotPerkContainer::Amount),
    };
};
HALVREK_PERK_KIND(DoubleShot, DoubleShotPerkContainer)

struct FirstHitKillAfterChargePerkContainer {
    SimKit::FixedPoint Probability;
    SimKit::FixedPoint MinDistance;
    // The card types the kind is limited to, carried in the record with the numbers. An empty list
    // names no type at all.
    std::vector<CardType> Types;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Probability", &FirstHitKillAfterChargePerkContainer::Probability},
        SimKit::Field{"MinDistance", &FirstHitKillAfterChargePerkContainer::MinDistance},
        SimKit::Field{"Types", &FirstHitKillAfterChargePerkContainer::Types},
    };
    // A list of types has no single number to show, so the third slot is a placeholder.
    static constexpr auto Views = SimKit::FieldTable{
        EffectView::Percent(&FirstHitKillAfterChargePerkContainer::Probability),
        EffectView::Plain(&FirstHitKillAfterChargePerkContainer::MinDistance),
        EffectView::Zero(),
    };
};
HALVREK_PERK_KIND(FirstHitKillAfterCharge, FirstHitKillAfterChargePerkContainer)

struct FirstStrikeAfterChargePerkContainer {
    SimKit::FixedPoint DamageMultiplier;
    SimKit::FixedPoint DamageUpDistance;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"DamageMultiplier", &FirstStrikeAfterChargePerkContainer::DamageMultiplier},
        SimKit::Field{"DamageUpDistance", &FirstStrikeAfterChargePerkContainer::DamageUpDistance},
    };
    static constexpr auto Views = SimKit::FieldTable{
        EffectView::AddedPercent(&FirstStrikeAfterChargePerkContainer::DamageMultiplier),
        EffectView::Plain(&FirstStrikeAfterChargePerkContainer::DamageUpDistance),
        EffectView::Zero(),
    };
};
HALVREK_PERK_KIND(FirstStrikeAfterCharge, FirstStrikeAfterChargePerkContainer)

struct FirstStrikePerkContainer {
    SimKit::FixedPoint DamageMultiplier;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"DamageMultiplier", &FirstStrikePerkContainer::DamageMultiplier},
    };
    // Shows the stored factor itself. LastStrike does the same, whereas most other members called
    // DamageMultiplier go through AddedPercent, so text written for one form reads wrongly with
    // the other.
    static constexpr auto Views = SimKit::FieldTable{
        EffectView::Plain(&FirstStrikePerkContainer::DamageMultiplier),
    };
};
HALVREK_PERK_KIND(FirstStrike, FirstStrikePerkContainer)

struct FlagSpeedPerkContainer {
    SimKit::FixedPoint CaptureVelocityMultiplier;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"CaptureVelocityMultiplier", &FlagSpeedPerkContainer::CaptureVelocityMultiplier},
    };
    // The capture factor, too, is shown as stored and not as a percentage.
    static constexpr auto Views = SimKit::FieldTable{
        EffectView::Plain(&FlagSpeedPerkContainer::CaptureVelocityMultiplier),
    };
};
HALVREK_PERK_KIND(FlagSpeed, FlagSpeedPerkContainer)

struct HitSpeedAfterBreakingShieldPerkContainer {
    SimKit::FixedPoint Percent;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Percent", &HitSpeedAfterBreakingShieldPerkContainer::Percent},
    };
    // The member is called Percent, but it is shown through AddedPercent like a multiplier, not
    // through the Percent view that ArmorBoostWhenAuraActive uses for its member of that name.
    // HitSpeed below follows the same pattern, so values can't be carried over between these kinds
    // by name alone.
    static constexpr auto Views = SimKit::FieldTable{
        EffectView::AddedPercent(&HitSpeedAfterBreakingShieldPerkContainer::Percent),
    };
};
HALVREK_PERK_KIND(HitSpeedAfterBreakingShield, HitSpeedAfterBreakingShieldPerkContainer)

struct HitSpeedPerkContainer {
    SimKit::FixedPoint Percent;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Percent", &HitSpeedPerkContainer::Percent},
    };
    static constexpr auto Views = SimKit::FieldTable{
        EffectView::AddedPercent(&HitSpeedPerkContainer::Percent),
    };
};
HALVREK_PERK_KIND(HitSpeed, HitSpeedPerkContainer)

struct IgnoreMagicDamagePerkContainer {
    SimKit::FixedPoint Probability;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Probability", &IgnoreMagicDamagePerkContainer::Probability},
    };
    static constexpr auto Views = SimKit::FieldTable{
        EffectView::Percent(&IgnoreMagicDamagePerkContainer::Probability),
    };
};
HALVREK_PERK_KIND(IgnoreMagicDamage, IgnoreMagicDamagePerkContainer)

struct IgnoreSlowdownPerkContainer {
    SimKit::FixedPoint Probability;
    // The two flags are independent, so a grade can name move speed, attack speed, both or
    // neither. They share the one Probability; there is no separate chance for each. Both start as
    // false, so a row that sets neither names no kind of slowdown.
    bool IsForMoveSpeed = false;
    bool IsForAttackSpeed = false;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Probability", &IgnoreSlowdownPerkContainer::Probability},
        SimKit::Field{"IsForMoveSpeed", &IgnoreSlowdownPerkContainer::IsForMoveSpeed},
        SimKit::Field{"IsForAttackSpeed", &IgnoreSlowdownPerkContainer::IsForAttackSpeed},
    };
    // Each flag gets its own placeholder. Merging the two would leave two slots for three fields.
    static constexpr auto Views = SimKit::FieldTable{
        EffectView::Percent(&IgnoreSlowdownPerkContainer::Probability),
        EffectView::Zero(),
        EffectView::Zero(),
    };
};
HALVREK_PERK_KIND(IgnoreSlowdown, IgnoreSlowdownPerkContainer)

struct IncreasedDamageEachNextAttackPerkContainer {
    SimKit::FixedPoint DamageMultiplier;
    int32_t AttackNumber = 0;
    bool IsRanged = false;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"DamageMultiplier", &IncreasedDamageEachNextAttackPerkContainer::DamageMultiplier},
        SimKit::Field{"AttackNumber", &IncreasedDamageEachNextAttackPerkContainer::AttackNumber},
        SimKit::Field{"IsRanged", &IncreasedDamageEachNextAttackPerkContainer::IsRanged},
    };
    // Three member types meet here, and each takes a different entry: the fixed-point factor is
    // converted, the whole attack number uses Count, and the flag gets a placeholder.
    static constexpr auto Views = SimKit::FieldTable{
        EffectView::AddedPercent(&IncreasedDamageEachNextAttackPerkContainer::DamageMultiplier),
        EffectView::Count(&IncreasedDamageEachNextAttackPerkContainer::AttackNumber),
        EffectView::Zero(),
    };
};
HALVREK_PERK_KIND(IncreasedDamageEachNextAttack, IncreasedDamageEachNextAttackPerkContainer)

struct InstantRechargePerkContainer {
    SimKit::FixedPoint Probability;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Probability", &InstantRechargePerkContainer::Probability},
    };
    static constexpr auto Views = SimKit::FieldTable{
        EffectView::Percent(&InstantRechargePerkContainer::Probability),
    };
};
HALVREK_PERK_KIND(InstantRecharge, InstantRechargePerkContainer)

struct InvisibilityPerkContainer {
    SimKit::FixedPoint Delay;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Delay", &InvisibilityPerkContainer::Delay},
    };
    // The delay is shown as stored, in whatever unit the asset uses; no conversion is applied
    // here.
    static constexpr auto Views = SimKit::FieldTable{
        EffectView::Plain(&InvisibilityPerkContainer::Delay),
    };
};
HALVREK_PERK_KIND(Invisibility, InvisibilityPerkContainer)

struct LastStrikePerkContainer {
    SimKit::FixedPoint DamageMultiplier;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"DamageMultiplier", &LastStrikePerkContainer::DamageMultiplier},
    };
    static constexpr auto Views = SimKit::FieldTable{
        EffectView::Plain(&LastStrikePerkContainer::DamageMultiplier),
    };
};
HALVREK_PERK_KIND(LastStrike, LastStrikePerkContainer)

struct LimitedShellsPerkGrade {
    // The only value that varies by grade. The attack it goes with is set once on the settings
    // class, so a grade can change the number of shells but not the attack.
    int32_t Count = 0;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Count", &LimitedShellsPerkGrade::Count},
    };
    static constexpr auto Views = SimKit::FieldTable{
        EffectView::Count(&LimitedShellsPerkGrade::Count),
    };
};
// Joins the asset-level attack reference with the grade's count, so whoever receives the record
// needs neither the settings object nor the grade table. Note that the type name has no Perk in
// it, unlike the other records.
struct LimitedShellsContainer {
    AssetRefAttackSettings Attack;  // from the asset
    int32_t Count = 0;

    // The key is "Attack" with a capital here but "attack" on the settings class. They belong to
    // two different tables, and making them match would change the asset's format or the record's.
    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Attack", &LimitedShellsContainer::Attack},
        SimKit::Field{"Count", &LimitedShellsContainer::Count},
    };
};
// Handwritten for the same reasons as ArmorPiercingPerkSettings: a distinct record type and an
// asset-level member.
class LimitedShellsPerkSettings : public GradedEffectSettings<LimitedShellsPerkSettings, LimitedShellsPerkGrade, LimitedShellsContainer> {
public:
    static constexpr std::string_view ClassName = "LimitedShellsPerkSettings";
    AssetRefAttackSettings attack;  // the attack whose shells are counted

    // The attack has to come from settings and the count from grade. The signature is the same for
    // each kind with a separate record, so idGrade is passed here too although
    // LimitedShellsContainer has no member for it.
    static void CopyToRecord(const LimitedShellsPerkGrade& grade, int32_t idGrade, const LimitedShellsPerkSettings& settings,
                             LimitedShellsContainer& record);
    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"attack", &LimitedShellsPerkSettings::attack},
    };
};
extern template class GradedEffectSettings<LimitedShellsPerkSettings, LimitedShellsPerkGrade, LimitedShellsContainer>;

struct MatryoshkaPerkContainer {
    std::string SquadCode;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"SquadCode", &MatryoshkaPerkContainer::SquadCode},
    };
    // The row holds only a text code, so its single view is a placeholder. The table still has one
    // slot, which is not the same as having no Views, as with Roshambo.
    static constexpr auto Views = SimKit::FieldTable{
        EffectView::Zero(),
    };
};
// The grade row serves as the record, as in the macro kinds; the class is spelled out only because
// it overrides a virtual function, which the macro has no room for.
class MatryoshkaPerkSettings : public GradedEffectSettings<MatryoshkaPerkSettings, MatryoshkaPerkContainer> {
public:
    static constexpr std::string_view ClassName = "MatryoshkaPerkSettings";
    // The squad of grade 0 of the key's variant, whatever grade the card has.
    void GetPerkDependentSquads(std::string_view code, std::vector<std::string>& unitList) const override;
};
// Written by hand to match what the macro would emit, since this class bypasses it.
extern template class GradedEffectSettings<MatryoshkaPerkSettings, MatryoshkaPerkContainer>;

struct ReinforcedArmorPerkContainer {
    SimKit::FixedPoint Percent;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Percent", &ReinforcedArmorPerkContainer::Percent},
    };
    static constexpr auto Views = SimKit::FieldTable{
        EffectView::Percent(&ReinforcedArmorPerkContainer::Percent),
    };
};
HALVREK_PERK_KIND(ReinforcedArmor, ReinforcedArmorPerkContainer)

struct RoshamboPerkContainer {
    // A grade can hold several modifiers, each with its own factor and type list. Nothing in these
    // types keeps a card type from appearing in more than one of them.
    std::vector<RoshamboDamageModifier> Modifiers;

    // The elements are structs, described in turn by RoshamboDamageModifier::Fields. This is the
    // only grade row without a Views table, so it declares no values to show, and the graded base
    // has to accept a row that lacks one.
    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Modifiers", &RoshamboPerkContainer::Modifiers},
    };
};
HALVREK_PERK_KIND(Roshambo, RoshamboPerkContainer)

struct SectorMeleeAttackPerkContainer {
    SimKit::FixedPoint Sector;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Sector", &SectorMeleeAttackPerkContainer::Sector},
    };
    // The sector is shown exactly as the asset states it, with no conversion of its unit.
    static constexpr auto Views = SimKit::FieldTable{
        EffectView::Plain(&SectorMeleeAttackPerkContainer::Sector),
    };
};
HALVREK_PERK_KIND(SectorMeleeAttack, SectorMeleeAttackPerkContainer)

struct ShieldBreakerPerkContainer {
    SimKit::FixedPoint Probability;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Probability", &ShieldBreakerPerkContainer::Probability},
    };
    static constexpr auto Views = SimKit::FieldTable{
        EffectView::Percent(&ShieldBreakerPerkContainer::Probability),
    };
};
HALVREK_PERK_KIND(ShieldBreaker, ShieldBreakerPerkContainer)

struct ShieldPerkContainer {
    SimKit::FixedPoint HP;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"HP", &ShieldPerkContainer::HP},
    };
    static constexpr auto Views = SimKit::FieldTable{
        EffectView::Plain(&ShieldPerkContainer::HP),
    };
};
HALVREK_PERK_KIND(Shield, ShieldPerkContainer)

struct ShootingAtDistanceDiscomfortPerkContainer {
    SimKit::FixedPoint DamageMultiplier;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"DamageMultiplier", &ShootingAtDistanceDiscomfortPerkContainer::DamageMultiplier},
    };
    static constexpr auto Views = SimKit::FieldTable{
        EffectView::AddedPercent(&ShootingAtDistanceDiscomfortPerkContainer::DamageMultiplier),
    };
};
HALVREK_PERK_KIND(ShootingAtDistanceDiscomfort, ShootingAtDistanceDiscomfortPerkContainer)

struct ShotThroughPerkContainer {
    // A list instead of a single factor, so its length can differ from grade to grade and no fixed
    // number of hits is built into the type.
    std::vector<SimKit::FixedPoint> DamageMultipliers;
    bool IsArmorPiercing = false;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"DamageMultipliers", &ShotThroughPerkContainer::DamageMultipliers},
        SimKit::Field{"IsArmorPiercing", &ShotThroughPerkContainer::IsArmorPiercing},
    };
    // RunningProduct is given the whole list, not one number, and is used by this kind alone.
    // IsArmorPiercing has no slot here, so unlike most records above, the views don't line up one
    // to one with the fields.
    static constexpr auto Views = SimKit::FieldTable{
        EffectView::RunningProduct(&ShotThroughPerkContainer::DamageMultipliers),
    };
};
HALVREK_PERK_KIND(ShotThrough, ShotThroughPerkContainer)

struct SlowdownProjectilePerkContainer {
    SimKit::FixedPoint MoveSpeedMultiplier;
    SimKit::FixedPoint AttackSpeedMultiplier;
    SimKit::FixedPoint Duration;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"MoveSpeedMultiplier", &SlowdownProjectilePerkContainer::MoveSpeedMultiplier},
        SimKit::Field{"AttackSpeedMultiplier", &SlowdownProjectilePerkContainer::AttackSpeedMultiplier},
        SimKit::Field{"Duration", &SlowdownProjectilePerkContainer::Duration},
    };
    // TakenPercent appears only in this kind, for both speed factors, where the acceleration kinds
    // use AddedPercent. Swapping the two views would change the shown figure while the stored
    // factor stayed the same.
    static constexpr auto Views = SimKit::FieldTable{
        EffectView::TakenPercent(&SlowdownProjectilePerkContainer::MoveSpeedMultiplier),
        EffectView::TakenPercent(&SlowdownProjectilePerkContainer::AttackSpeedMultiplier),
        EffectView::Plain(&SlowdownProjectilePerkContainer::Duration),
    };
};
HALVREK_PERK_KIND(SlowdownProjectile, SlowdownProjectilePerkContainer)

struct StunFirstStrikePerkContainer {
    SimKit::FixedPoint DamageMultiplier;
    SimKit::FixedPoint StunDuration;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"DamageMultiplier", &StunFirstStrikePerkContainer::DamageMultiplier},
        SimKit::Field{"StunDuration", &StunFirstStrikePerkContainer::StunDuration},
    };
    // The bonus factor is converted and the stun length is shown as stored, in that order.
    static constexpr auto Views = SimKit::FieldTable{
        EffectView::AddedPercent(&StunFirstStrikePerkContainer::DamageMultiplier),
        EffectView::Plain(&StunFirstStrikePerkContainer::StunDuration),
    };
};
HALVREK_PERK_KIND(StunFirstStrike, StunFirstStrikePerkContainer)

struct StunPerkContainer {
    SimKit::FixedPoint Duration;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Duration", &StunPerkContainer::Duration},
    };
    static constexpr auto Views = SimKit::FieldTable{
        EffectView::Plain(&StunPerkContainer::Duration),
    };
};
HALVREK_PERK_KIND(Stun, StunPerkContainer)

struct TagForCollisionPerkContainer {
    SimKit::FixedPoint DamageMultiplier;
    SimKit::FixedPoint Duration;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"DamageMultiplier", &TagForCollisionPerkContainer::DamageMultiplier},
        SimKit::Field{"Duration", &TagForCollisionPerkContainer::Duration},
    };
    // Follows the same layout as the timed acceleration kinds: converted factor first, plain
    // duration second.
    static constexpr auto Views = SimKit::FieldTable{
        EffectView::AddedPercent(&TagForCollisionPerkContainer::DamageMultiplier),
        EffectView::Plain(&TagForCollisionPerkContainer::Duration),
    };
};
// New kinds must be added above the #undef that closes the header. The macro is local to this
// header, so a file that includes it can't declare further kinds with it.
HALVREK_PERK_KIND(TagForCollision, TagForCollisionPerkContainer)

}  // namespace Halvrek::Systems

#undef HALVREK_PERK_KIND
