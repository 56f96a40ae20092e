/*
 * Turns a ComponentPrototypeBase back into its concrete template type by double dispatch. Code
 * that holds the base calls Dispatch with a visitor; ComponentPrototype casts itself to its own
 * class and calls Visit. Overload resolution fixes the operation at compile time, and the virtual
 * call then reaches the visitor's override. The base visitor holds no state, so whatever a walk
 * collects has to live in the derived visitor. The templates are only named here, because
 * ComponentPrototype.h, which their definitions build on, includes this header.
 */
#pragma once
// One operation per component template, for code that walks the templates of an EntityTemplate
// (for example to find which components an entity will get). Operations default to doing nothing.
// Every game component of the registration order has its operation here (the bot-AI runtime's
// four components have no templates); the component tests check that each template dispatches to
// its own operation.
namespace Halvrek::Systems {

// Forward declarations are enough, since Visit takes its argument by reference and the default
// bodies never touch it. Including the component headers instead would be circular: Commander.h,
// for one, includes ComponentPrototype.h, which includes this header. The types are therefore
// incomplete here, and an override that reads a template's fields needs that component's own
// header.
class AcceleratedRetreatPerk_Prototype;
class AccelerationAfterTakeDamagePerk_Prototype;
class AccelerationAtStartPerk_Prototype;
class ArmorBoostWhenAuraActivePerk_Prototype;
class Army_Prototype;
class ArrowProof_Prototype;
class ArrowProofDefenseMode_Prototype;
class AttackSpeedAfterDeathAllyPerk_Prototype;
class AuraHolder_Prototype;
class AuraSpawnPerk_Prototype;
class Body_Prototype;
class BotArmy_Prototype;
class BotArmyEmoji_Prototype;
class ChainLightningSpellHolder_Prototype;
class ChargeFirstStrikePerk_Prototype;
class ChargeFirstStrikePerkDamageMultiplier_Prototype;
class ChargePerk_Prototype;
class CollisionPerk_Prototype;
// The class key matches the definition in Commander.h. Declaring it as a struct would name the
// same type, but some compilers warn about the mismatch.
class Commander_Prototype;
class CriticalHitAura_Prototype;
class DamageGrowthPerk_Prototype;
class DamageIncreaseAfterDeathUnitPerk_Prototype;
class DamageIncreaseAfterDestructionEnemyPerk_Prototype;
class DodgingArrowsPerk_Prototype;
class DoubleShotPerk_Prototype;
class FirstHitKillAfterChargePerk_Prototype;
class FirstHitKillUnit_Prototype;
class FirstStrike_Prototype;
class FirstStrikeAfterChargeMultiplier_Prototype;
class FirstStrikeAfterChargePerk_Prototype;
class Flag_Prototype;
class FlagSpeed_Prototype;
class HawkEyeAura_Prototype;
class HealAura_Prototype;
class HeightControl_Prototype;
class HidingAura_Prototype;
class HitSpeedAfterBreakingShieldPerk_Prototype;
class IgnoreMagicDamagePerk_Prototype;
class IgnoreSlowdownPerk_Prototype;
class ImmunityToMagic_Prototype;
class IncreasedDamageEachNextAttackPerk_Prototype;
class InstantRechargePerk_Prototype;
class InvisibilityPerk_Prototype;
class LastStrike_Prototype;
class Matryoshka_Prototype;
class MoveAndAttackSpeedChangeAura_Prototype;
class PoisonAura_Prototype;
class Portal_Prototype;
class Projectile_Prototype;
class ProjectileMotor_Prototype;
class RollingProjectile_Prototype;
class Roshambo_Prototype;
class Shield_Prototype;
class ShieldBreakerPerk_Prototype;
class ShieldBreakerProjectile_Prototype;
class ShootingAtDistanceDiscomfortPerk_Prototype;
class ShotThroughPerk_Prototype;
// Spelt ShotTrough, while the perk above is spelt ShotThrough. The name has to match the
// component's header letter for letter: any other spelling would declare a separate class, and
// Dispatch of the real template would find no Visit that accepts it.
class ShotTroughProjectile_Prototype;
class SlowAndDoTAura_Prototype;
class SlowdownAttackSpeedProjectileMultiplier_Prototype;
class SlowdownMoveSpeedProjectileMultiplier_Prototype;
class SlowdownProjectile_Prototype;
class SlowdownProjectilePerk_Prototype;
class SpawnHolder_Prototype;
class Squad_Prototype;
class SquadAttack_Prototype;
class SquadFearEffect_Prototype;
class SquadMotor_Prototype;
class StraightProjectile_Prototype;
class StraightProjectileMotor_Prototype;
class StunEffect_Prototype;
class StunFirstStrikePerk_Prototype;
class StunPerk_Prototype;
class TagForCollisionEffect_Prototype;
class TagForCollisionPerk_Prototype;
class TagForCollisionProjectile_Prototype;
class Team_Prototype;
class Tower_Prototype;
class Trap_Prototype;
class TrapDamage_Prototype;
class Troop_Prototype;
class TroopBerserk_Prototype;
class TroopHiding_Prototype;
class TroopMemory_Prototype;
class Tutorial_Prototype;
class Unit_Prototype;
class UnitAttack_Prototype;
// A new component template needs a declaration in this list, a Visit below and an explicit
// instantiation in one of the ComponentPrototypes*.cpp files. If the Visit is left out, that
// instantiation does not compile, because it compiles Dispatch too.
class UnitMotor_Prototype;

// An override in a derived visitor hides the other Visit overloads when Visit is called through
// the derived type. Dispatch is unaffected, as it calls through a ComponentPrototypeVisitor
// reference. A visitor that calls Visit on itself needs a using-declaration for the base
// overloads.
class ComponentPrototypeVisitor {
public:
    // Virtual so that a derived visitor, with whatever results it has collected, can be destroyed
    // through a pointer to this base.
    virtual ~ComponentPrototypeVisitor() = default;

    // The operations have empty bodies rather than being pure, so a visitor overrides just the
    // components it cares about and the rest pass silently. The other side of this is that a newly
    // added component raises no compile error in existing visitors; each has to be checked by
    // hand. The parameter names are commented out to avoid unused-parameter warnings.
    virtual void Visit(const AcceleratedRetreatPerk_Prototype& /*prototype*/) {}
    virtual void Visit(const AccelerationAfterTakeDamagePerk_Prototype& /*prototype*/) {}
    virtual void Visit(const AccelerationAtStartPerk_Prototype& /*prototype*/) {}
    virtual void Visit(const ArmorBoostWhenAuraActivePerk_Prototype& /*prototype*/) {}
    virtual void Visit(const Army_Prototype& /*prototype*/) {}
    virtual void Visit(const ArrowProof_Prototype& /*prototype*/) {}
    virtual void Visit(const ArrowProofDefenseMode_Prototype& /*prototype*/) {}
    virtual void Visit(const AttackSpeedAfterDeathAllyPerk_Prototype& /*prototype*/) {}
    virtual void Visit(const AuraHolder_Prototype& /*prototype*/) {}
    virtual void Visit(const AuraSpawnPerk_Prototype& /*prototype*/) {}
    virtual void Visit(const Body_Prototype& /*prototype*/) {}
    virtual void Visit(const BotArmy_Prototype& /*prototype*/) {}
    virtual void Visit(const BotArmyEmoji_Prototype& /*prototype*/) {}
    virtual void Visit(const ChainLightningSpellHolder_Prototype& /*prototype*/) {}
    virtual void Visit(const ChargeFirstStrikePerk_Prototype& /*prototype*/) {}
    virtual void Visit(const ChargeFirstStrikePerkDamageMultiplier_Prototype& /*prototype*/) {}
    virtual void Visit(const ChargePerk_Prototype& /*prototype*/) {}
    virtual void Visit(const CollisionPerk_Prototype& /*prototype*/) {}
    // Commander_Prototype has no fields, so the call itself is the whole message: an override
    // learns that the template is present and has nothing further to read from it.
    virtual void Visit(const Commander_Prototype& /*prototype*/) {}
    virtual void Visit(const CriticalHitAura_Prototype& /*prototype*/) {}
    virtual void Visit(const DamageGrowthPerk_Prototype& /*prototype*/) {}
    virtual void Visit(const DamageIncreaseAfterDeathUnitPerk_Prototype& /*prototype*/) {}
    virtual void Visit(const DamageIncreaseAfterDestructionEnemyPerk_Prototype& /*prototype*/) {}
    virtual void Visit(const DodgingArrowsPerk_Prototype& /*prototype*/) {}
    virtual void Visit(const DoubleShotPerk_Prototype& /*prototype*/) {}
    virtual void Visit(const FirstHitKillAfterChargePerk_Prototype& /*prototype*/) {}
    virtual void Visit(const FirstHitKillUnit_Prototype& /*prototype*/) {}
    virtual void Visit(const FirstStrike_Prototype& /*prototype*/) {}
    virtual void Visit(const FirstStrikeAfterChargeMultiplier_Prototype& /*prototype*/) {}
    virtual void Visit(const FirstStrikeAfterChargePerk_Prototype& /*prototype*/) {}
    virtual void Visit(const Flag_Prototype& /*prototype*/) {}
    virtual void Visit(const FlagSpeed_Prototype& /*prototype*/) {}
    virtual void Visit(const HawkEyeAura_Prototype& /*prototype*/) {}
    virtual void Visit(const HealAura_Prototype& /*prototype*/) {}
    virtual void Visit(const HeightControl_Prototype& /*prototype*/) {}
    virtual void Visit(const HidingAura_Prototype& /*prototype*/) {}
    virtual void Visit(const HitSpeedAfterBreakingShieldPerk_Prototype& /*prototype*/) {}
    virtual void Visit(const IgnoreMagicDamagePerk_Prototype& /*prototype*/) {}
    virtual void Visit(const IgnoreSlowdownPerk_Prototype& /*prototype*/) {}
    virtual void Visit(const ImmunityToMagic_Prototype& /*prototype*/) {}
    virtual void Visit(const IncreasedDamageEachNextAttackPerk_Prototype& /*prototype*/) {}
    virtual void Visit(const InstantRechargePerk_Prototype& /*prototype*/) {}
    virtual void Visit(const InvisibilityPerk_Prototype& /*prototype*/) {}
    virtual void Visit(const LastStrike_Prototype& /*prototype*/) {}
    virtual void Visit(const Matryoshka_Prototype& /*prototype*/) {}
    virtual void Visit(const MoveAndAttackSpeedChangeAura_Prototype& /*prototype*/) {}
    virtual void Visit(const PoisonAura_Prototype& /*prototype*/) {}
    virtual void Visit(const Portal_Prototype& /*prototype*/) {}
    // An override must repeat the parameter type exactly, including const and the reference. With
    // a different type it would be a new overload that Dispatch never calls, so mark it override
    // to have the compiler check the match.
    virtual void Visit(const Projectile_Prototype& /*prototype*/) {}
    virtual void Visit(const ProjectileMotor_Prototype& /*prototype*/) {}
    virtual void Visit(const RollingProjectile_Prototype& /*prototype*/) {}
    virtual void Visit(const Roshambo_Prototype& /*prototype*/) {}
    virtual void Visit(const Shield_Prototype& /*prototype*/) {}
    virtual void Visit(const ShieldBreakerPerk_Prototype& /*prototype*/) {}
    virtual void Visit(const ShieldBreakerProjectile_Prototype& /*prototype*/) {}
    virtual void Visit(const ShootingAtDistanceDiscomfortPerk_Prototype& /*prototype*/) {}
    virtual void Visit(const ShotThroughPerk_Prototype& /*prototype*/) {}
    // This overload and the ShotThroughPerk one above differ in spelling as well as in suffix;
    // copy the name from the forward declaration when overriding.
    virtual void Visit(const ShotTroughProjectile_Prototype& /*prototype*/) {}
    virtual void Visit(const SlowAndDoTAura_Prototype& /*prototype*/) {}
    virtual void Visit(const SlowdownAttackSpeedProjectileMultiplier_Prototype& /*prototype*/) {}
    virtual void Visit(const SlowdownMoveSpeedProjectileMultiplier_Prototype& /*prototype*/) {}
    virtual void Visit(const SlowdownProjectile_Prototype& /*prototype*/) {}
    virtual void Visit(const SlowdownProjectilePerk_Prototype& /*prototype*/) {}
    virtual void Visit(const SpawnHolder_Prototype& /*prototype*/) {}
    virtual void Visit(const Squad_Prototype& /*prototype*/) {}
    virtual void Visit(const SquadAttack_Prototype& /*prototype*/) {}
    virtual void Visit(const SquadFearEffect_Prototype& /*prototype*/) {}
    virtual void Visit(const SquadMotor_Prototype& /*prototype*/) {}
    virtual void Visit(const StraightProjectile_Prototype& /*prototype*/) {}
    virtual void Visit(const StraightProjectileMotor_Prototype& /*prototype*/) {}
    virtual void Visit(const StunEffect_Prototype& /*prototype*/) {}
    virtual void Visit(const StunFirstStrikePerk_Prototype& /*prototype*/) {}
    virtual void Visit(const StunPerk_Prototype& /*prototype*/) {}
    virtual void Visit(const TagForCollisionEffect_Prototype& /*prototype*/) {}
    virtual void Visit(const TagForCollisionPerk_Prototype& /*prototype*/) {}
    virtual void Visit(const TagForCollisionProjectile_Prototype& /*prototype*/) {}
    virtual void Visit(const Team_Prototype& /*prototype*/) {}
    virtual void Visit(const Tower_Prototype& /*prototype*/) {}
    virtual void Visit(const Trap_Prototype& /*prototype*/) {}
    virtual void Visit(const TrapDamage_Prototype& /*prototype*/) {}
    virtual void Visit(const Troop_Prototype& /*prototype*/) {}
    virtual void Visit(const TroopBerserk_Prototype& /*prototype*/) {}
    virtual void Visit(const TroopHiding_Prototype& /*prototype*/) {}
    virtual void Visit(const TroopMemory_Prototype& /*prototype*/) {}
    virtual void Visit(const Tutorial_Prototype& /*prototype*/) {}
    virtual void Visit(const Unit_Prototype& /*prototype*/) {}
    virtual void Visit(const UnitAttack_Prototype& /*prototype*/) {}
    // The order of the overloads does not affect which one is chosen, nor the order of a walk,
    // which is up to the code calling Dispatch. It can change the layout of the virtual table,
    // though, so after an insertion all code that uses this class must be recompiled.
    virtual void Visit(const UnitMotor_Prototype& /*prototype*/) {}
};

}  // namespace Halvrek::Systems
