/*
 * Pairs the per-grade numbers of each aura kind with a settings class built on
 * GradedEffectSettings. A grade struct describes itself through two tables: Fields ties its
 * members to their content keys, and Views lists the same members with the form in which they are
 * shown. The settings classes add only a ClassName, and the extern template lines keep including
 * files from instantiating the base's members again.
 */
#pragma once
// The aura settings kinds. Every aura grade starts with its Radius (the reach of the aura), shown
// first; the health and damage values are unscaled (the grade factor applies when an aura is placed).
#include <string_view>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "sim/rules/settings/EffectSettings.h"

namespace Halvrek::Systems {

// The simplest pattern for a new aura kind: a grade struct with both tables, a settings class
// naming itself and the grade, and an extern template line with the same two types.
struct CriticalHitAuraGrade {
    SimKit::FixedPoint Radius;
    SimKit::FixedPoint Chance;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Radius", &CriticalHitAuraGrade::Radius},
        SimKit::Field{"Chance", &CriticalHitAuraGrade::Chance},
    };
    // Views is kept by hand next to Fields and has no names to check against it: a member added
    // only to Fields has no view entry.
    static constexpr auto Views = SimKit::FieldTable{
        EffectView::Plain(&CriticalHitAuraGrade::Radius),
        EffectView::Percent(&CriticalHitAuraGrade::Chance),
    };
};
// The class passes itself to its base as a template argument, which lets the base use the
// ClassName declared here without a virtual call.
class CriticalHitAuraSettings : public GradedEffectSettings<CriticalHitAuraSettings, CriticalHitAuraGrade> {
public:
    // The string is separate from the C++ name, so renaming the class does not change it.
    static constexpr std::string_view ClassName = "CriticalHitAuraSettings";
};
// Inheriting above already instantiates the base class itself; this line holds back its non-inline
// member functions. The program then needs one explicit instantiation of them in a source file, or
// linking fails.
extern template class GradedEffectSettings<CriticalHitAuraSettings, CriticalHitAuraGrade>;

struct HawkEyeAuraGrade {
    SimKit::FixedPoint Radius;
    SimKit::FixedPoint MaxDistanceMultiplier;
    SimKit::FixedPoint DamageMultiplier;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Radius", &HawkEyeAuraGrade::Radius},
        SimKit::Field{"MaxDistanceMultiplier", &HawkEyeAuraGrade::MaxDistanceMultiplier},
        SimKit::Field{"DamageMultiplier", &HawkEyeAuraGrade::DamageMultiplier},
    };
    // Both multipliers use the AddedPercent view, while the speed multipliers of the other auras
    // below use Plain, so the view must be chosen for each member and not by its kind.
    static constexpr auto Views = SimKit::FieldTable{
        EffectView::Plain(&HawkEyeAuraGrade::Radius),
        EffectView::AddedPercent(&HawkEyeAuraGrade::MaxDistanceMultiplier),
        EffectView::AddedPercent(&HawkEyeAuraGrade::DamageMultiplier),
    };
};
class HawkEyeAuraSettings : public GradedEffectSettings<HawkEyeAuraSettings, HawkEyeAuraGrade> {
public:
    static constexpr std::string_view ClassName = "HawkEyeAuraSettings";
};
// The two types must repeat those of the base clause exactly; another pair would name a different
// specialization and leave this one to implicit instantiation.
extern template class GradedEffectSettings<HawkEyeAuraSettings, HawkEyeAuraGrade>;

// The same shape as PoisonAuraGrade, but with the key "HP" where that one has "Damage", so the
// content of one does not fit the other.
struct HealAuraGrade {
    SimKit::FixedPoint Radius;
    SimKit::FixedPoint HP;
    SimKit::FixedPoint HitSpeed;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Radius", &HealAuraGrade::Radius},
        SimKit::Field{"HP", &HealAuraGrade::HP},
        SimKit::Field{"HitSpeed", &HealAuraGrade::HitSpeed},
    };
    static constexpr auto Views = SimKit::FieldTable{
        EffectView::Plain(&HealAuraGrade::Radius),
        EffectView::Plain(&HealAuraGrade::HP),
        EffectView::Plain(&HealAuraGrade::HitSpeed),
    };
};
class HealAuraSettings : public GradedEffectSettings<HealAuraSettings, HealAuraGrade> {
public:
    static constexpr std::string_view ClassName = "HealAuraSettings";
};
extern template class GradedEffectSettings<HealAuraSettings, HealAuraGrade>;

// Holds neither health nor damage, so the grade factor applied to such values at placement has
// nothing to scale here.
struct HidingAuraGrade {
    SimKit::FixedPoint Radius;
    SimKit::FixedPoint DelayHide;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Radius", &HidingAuraGrade::Radius},
        SimKit::Field{"DelayHide", &HidingAuraGrade::DelayHide},
    };
    static constexpr auto Views = SimKit::FieldTable{
        EffectView::Plain(&HidingAuraGrade::Radius),
        EffectView::Plain(&HidingAuraGrade::DelayHide),
    };
};
class HidingAuraSettings : public GradedEffectSettings<HidingAuraSettings, HidingAuraGrade> {
public:
    static constexpr std::string_view ClassName = "HidingAuraSettings";
};
extern template class GradedEffectSettings<HidingAuraSettings, HidingAuraGrade>;

// Attack speed comes before move speed in the members and in both tables, the reverse of the order
// in the type's name.
struct MoveAndAttackSpeedChangeAuraGrade {
    SimKit::FixedPoint Radius;
    SimKit::FixedPoint AttackSpeedMultiplier;
    SimKit::FixedPoint MoveSpeedMultiplier;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Radius", &MoveAndAttackSpeedChangeAuraGrade::Radius},
        SimKit::Field{"AttackSpeedMultiplier", &MoveAndAttackSpeedChangeAuraGrade::AttackSpeedMultiplier},
        SimKit::Field{"MoveSpeedMultiplier", &MoveAndAttackSpeedChangeAuraGrade::MoveSpeedMultiplier},
    };
    // The multipliers are shown with the same Plain view as the radius, not as percentages.
    static constexpr auto Views = SimKit::FieldTable{
        EffectView::Plain(&MoveAndAttackSpeedChangeAuraGrade::Radius),
        EffectView::Plain(&MoveAndAttackSpeedChangeAuraGrade::AttackSpeedMultiplier),
        EffectView::Plain(&MoveAndAttackSpeedChangeAuraGrade::MoveSpeedMultiplier),
    };
};
class MoveAndAttackSpeedChangeAuraSettings : public GradedEffectSettings<MoveAndAttackSpeedChangeAuraSettings, MoveAndAttackSpeedChangeAuraGrade> {
public:
    static constexpr std::string_view ClassName = "MoveAndAttackSpeedChangeAuraSettings";
};
extern template class GradedEffectSettings<MoveAndAttackSpeedChangeAuraSettings, MoveAndAttackSpeedChangeAuraGrade>;

// A spell card that places an aura has its own Damage and HitSpeed in
// AuraSpellCardSettings::ParametersData. The two are read separately, so a balance change here
// does not reach the numbers on the card.
struct PoisonAuraGrade {
    SimKit::FixedPoint Radius;
    SimKit::FixedPoint Damage;
    SimKit::FixedPoint HitSpeed;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Radius", &PoisonAuraGrade::Radius},
        SimKit::Field{"Damage", &PoisonAuraGrade::Damage},
        SimKit::Field{"HitSpeed", &PoisonAuraGrade::HitSpeed},
    };
    static constexpr auto Views = SimKit::FieldTable{
        EffectView::Plain(&PoisonAuraGrade::Radius),
        EffectView::Plain(&PoisonAuraGrade::Damage),
        EffectView::Plain(&PoisonAuraGrade::HitSpeed),
    };
};
class PoisonAuraSettings : public GradedEffectSettings<PoisonAuraSettings, PoisonAuraGrade> {
public:
    static constexpr std::string_view ClassName = "PoisonAuraSettings";
};
extern template class GradedEffectSettings<PoisonAuraSettings, PoisonAuraGrade>;

// Joins a move speed multiplier with the Damage and HitSpeed pair of PoisonAuraGrade. The members
// are repeated, not inherited, so a change to the poison struct or its tables has to be made here
// as well if both should stay alike.
struct SlowAndDoTAuraGrade {
    SimKit::FixedPoint Radius;
    SimKit::FixedPoint MoveSpeedMultiplier;
    SimKit::FixedPoint Damage;
    SimKit::FixedPoint HitSpeed;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Radius", &SlowAndDoTAuraGrade::Radius},
        SimKit::Field{"MoveSpeedMultiplier", &SlowAndDoTAuraGrade::MoveSpeedMultiplier},
        SimKit::Field{"Damage", &SlowAndDoTAuraGrade::Damage},
        SimKit::Field{"HitSpeed", &SlowAndDoTAuraGrade::HitSpeed},
    };
    // The multiplier is listed between the radius and the damage pair, matching the order of
    // Fields.
    static constexpr auto Views = SimKit::FieldTable{
        EffectView::Plain(&SlowAndDoTAuraGrade::Radius),
        EffectView::Plain(&SlowAndDoTAuraGrade::MoveSpeedMultiplier),
        EffectView::Plain(&SlowAndDoTAuraGrade::Damage),
        EffectView::Plain(&SlowAndDoTAuraGrade::HitSpeed),
    };
};
class SlowAndDoTAuraSettings : public GradedEffectSettings<SlowAndDoTAuraSettings, SlowAndDoTAuraGrade> {
public:
    static constexpr std::string_view ClassName = "SlowAndDoTAuraSettings";
};
extern template class GradedEffectSettings<SlowAndDoTAuraSettings, SlowAndDoTAuraGrade>;

}  // namespace Halvrek::Systems
