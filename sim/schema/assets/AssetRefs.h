/*
 * Gives every battle asset class its own reference type, with the type's seed worked out by the
 * compiler from a sorted table of names. Control runs once, at compile time: the table is checked
 * for order, a single walk up the primes fills a parallel seed array, and a binary search over the
 * table turns a name into its slot in that array. Each alias at the end passes a forward-declared
 * class and the seed found for its name to the AssetRef template. Position in the table is
 * therefore the only source of a seed, so adding, removing or renaming an entry can shift the
 * seeds of the entries after it. The static asserts pin chosen points of the sequence and stop the
 * build when they move.
 */
#pragma once
// The battle schema's typed asset references, one per asset class that it declares. Each family
// member's hash seed follows from its name: the names in ordinal order get the primes from 97
// upwards, skipping the eleven primes that the bot-AI runtime's own reference types use.
#include <array>
#include <cstdint>
#include <string_view>

#include "sim/schema/assets/AssetRef.h"

namespace Halvrek::Systems {

namespace AssetRefSeeds {

// Every reference type name of the schema, in ordinal order.
inline constexpr std::array<std::string_view, 148> Names{
    "AssetRefAISettings",
    "AssetRefAcceleratedRetreatPerkSettings",
    "AssetRefAccelerationAfterTakeDamagePerkSettings",
    "AssetRefAccelerationAtStartPerkSettings",
    "AssetRefApplyCardTutorialStep",
    "AssetRefArmorBoostWhenAuraActivePerkSettings",
    "AssetRefArrowProofDefenseModePerkSettings",
    "AssetRefArrowProofPerkSettings",
    "AssetRefAttackSettings",
    "AssetRefAttackSpeedAfterDeathAllyPerkSettings",
    "AssetRefAuraGroupAsset",
    "AssetRefAuraSpawnPerkSettings",
    "AssetRefBaseBotActionSettings",
    "AssetRefBaseTutorialStep",
    "AssetRefBattleSettings",
    "AssetRefBerserkSpellCardSettings",
    "AssetRefBotActionsPreset",
    "AssetRefBotBattleSettings",
    "AssetRefBotCardsSettings",
    "AssetRefBotEmojiReactionSettings",
    "AssetRefBotEmojisSettings",
    "AssetRefBotMapSettings",
    "AssetRefBotStaticDecksSettings",
    "AssetRefCardSettings",
    "AssetRefCardsGroupAsset",
    "AssetRefChainLightningSpellCardSettings",
    "AssetRefChargeFirstStrikePerkSettings",
    "AssetRefCollisionPerkSettings",
    "AssetRefCommanderAimToTargetAttackAction",
    "AssetRefCommanderCanAttackDecision",
    "AssetRefCommanderCardSettings",
    "AssetRefCommanderFindTargetAttackAction",
    "AssetRefCommanderTargetAttackInAimAngleDecision",
    "AssetRefCommanderUpdateIdAttackAction",
    "AssetRefCommonDestroyEntityAction",
    "AssetRefCommonFPVector2EqualsDecision",
    "AssetRefCommonHasEntityAndBodyIsAliveDecision",
    "AssetRefCommonHasEntityDecision",
    "AssetRefCommonIntegerEqualsDecision",
    "AssetRefCommonIsTrueDecision",
    "AssetRefCommonMoveTransformAction",
    "AssetRefCommonSetBoolAction",
    "AssetRefCommonSetCurrentTimeAction",
    "AssetRefCommonSetFPAction",
    "AssetRefControlPointBotActionSettings",
    "AssetRefCriticalHitAuraSettings",
    "AssetRefDamageGrowthPerkSettings",
    "AssetRefDamageIncreaseAfterDeathUnitPerkSettings",
    "AssetRefDamageIncreaseAfterDestructionEnemyPerkSettings",
    "AssetRefDescriptionTutorialStep",
    "AssetRefDodgingArrowsPerkSettings",
    "AssetRefDoubleShotPerkSettings",
    "AssetRefEffectSettings",
    "AssetRefFearSpellCardSettings",
    "AssetRefFireballSpellCardSettings",
    "AssetRefFirstHitKillAfterChargePerkSettings",
    "AssetRefFirstStrikeAfterChargePerkSettings",
    "AssetRefFlagSpeedPerkSettings",
    "AssetRefFreeApplyCardTutorialStep",
    "AssetRefHawkEyeAuraSettings",
    "AssetRefHealAuraSettings",
    "AssetRefHidingAuraSettings",
    "AssetRefHitSpeedAfterBreakingShieldPerkSettings",
    "AssetRefHitSpeedPerkSettings",
    "AssetRefIgnoreMagicDamagePerkSettings",
    "AssetRefIgnoreSlowdownPerkSettings",
    "AssetRefIncreasedDamageEachNextAttackPerkSettings",
    "AssetRefInstantRechargePerkSettings",
    "AssetRefInvisibilityPerkSettings",
    "AssetRefLastStrikePerkSettings",
    "AssetRefLightningSpellCardSettings",
    "AssetRefLimitedShellsPerkSettings",
    "AssetRefMapSettings",
    "AssetRefMatryoshkaPerkSettings",
    "AssetRefMeleeAttackSettings",
    "AssetRefMetaSettings",
    "AssetRefMeteorShowerSpellCardSettings",
    "AssetRefMoveAndAttackSpeedChangeAuraSettings",
    "AssetRefOffsetPerFormationRangeAttackSettings",
    "AssetRefPerkGroupAsset",
    "AssetRefPointInfoTutorialStep",
    "AssetRefPoisonAuraSettings",
    "AssetRefPoisonSpellCardSettings",
    "AssetRefPortalCardSettings",
    "AssetRefPrototypeAssetRefs",
    "AssetRefRangeAttackSettings",
    "AssetRefReinforcedArmorPerkSettings",
    "AssetRefRoshamboPerkSettings",
    "AssetRefSectorAttackSettings",
    "AssetRefSectorDamageOverTimeAttackSettings",
    "AssetRefSectorMeleeAttackPerkSettings",
    "AssetRefSetPlayerArmyBotControlTutorialStep",
    "AssetRefShieldBreakerPerkSettings",
    "AssetRefShootingAtDistanceDiscomfortPerkSettings",
    "AssetRefSlowAndDoTAuraSettings",
    "AssetRefSlowdownProjectilePerkSettings",
    "AssetRefSquadAttackAction",
    "AssetRefSquadCanApproachDecision",
    "AssetRefSquadCanAttackDecision",
    "AssetRefSquadCanAttackFromDefenseDecision",
    "AssetRefSquadCanFollowSoftOrderDecision",
    "AssetRefSquadCanRetreatDecision",
    "AssetRefSquadCanStopRetreatDecision",
    "AssetRefSquadCancelOrderTutorialStep",
    "AssetRefSquadCardSettings",
    "AssetRefSquadCheckCancelOrderIfHasMeleeTargetAction",
    "AssetRefSquadClearMeleeTargetsAtCancelOrderAction",
    "AssetRefSquadDestructionBotActionSettings",
    "AssetRefSquadFearMovementAction",
    "AssetRefSquadFindTargetAttackAction",
    "AssetRefSquadHasTargetAttackDecision",
    "AssetRefSquadInfoTutorialStep",
    "AssetRefSquadMoveToTargetAttackAction",
    "AssetRefSquadOnStartMovementAction",
    "AssetRefSquadOrderAttackTutorialStep",
    "AssetRefSquadOrderCancelAction",
    "AssetRefSquadOrderDefenseTutorialStep",
    "AssetRefSquadOrderMovementAction",
    "AssetRefSquadOrderMovementTutorialStep",
    "AssetRefSquadReplaceOrderAttackToSoftOrderMovementAction",
    "AssetRefSquadResetMotorAction",
    "AssetRefSquadRetreatFromTargetAttackAction",
    "AssetRefSquadSaveMeleeTargetsAtStartOrderAction",
    "AssetRefSquadSetUnitIsAttackAction",
    "AssetRefSquadSoftOrderCancelAction",
    "AssetRefSquadSoftOrderMovementAction",
    "AssetRefSquadStopMovementAction",
    "AssetRefSquadUpdateLastOrderAttackPosition",
    "AssetRefStunFirstStrikePerkSettings",
    "AssetRefTagForCollisionPerkSettings",
    "AssetRefTowerAttackAction",
    "AssetRefTowerCardSettings",
    "AssetRefTowerFindTargetAttackAction",
    "AssetRefTrapDamageSpellCardSettings",
    "AssetRefTutorialSettings",
    "AssetRefUnitAimToTargetAttackAction",
    "AssetRefUnitAttackAction",
    "AssetRefUnitHitProceedDecision",
    "AssetRefUnitIdleRotateToEnemyAction",
    "AssetRefUnitIsAttackDecision",
    "AssetRefUnitMoveToTargetAttackAction",
    "AssetRefUnitMoveToTargetPositionAction",
    "AssetRefUnitOnStartStopAttackAction",
    "AssetRefUnitStopMovementAction",
    "AssetRefUnitTargetAttackInAimAngleDecision",
    "AssetRefUnitTargetAttackInMaxDistanceDecision",
    "AssetRefUnitTargetPointReachedDecision",
    "AssetRefUnitUpdateLookAtEnemyPositionAction",
};

// Primes that the bot-AI runtime's reference types take among ours.
inline constexpr std::array<int32_t, 11> BotAiSeeds{157, 163, 167, 173, 179, 461, 463, 467, 479, 487, 491};

// Trial division, run by the compiler while the seed array is built. It tries each divisor from 2
// up to the square root of n and needs no table of primes. For 97 it tries 2 to 9 and stops at 10,
// because 100 is greater than 97, so 97 counts as prime.
constexpr bool IsPrime(int32_t n) {
    // Zero, one and negative numbers would skip the loop below and fall through to true, so they
    // are turned away first.
    if (n < 2) return false;
    // A composite n has a divisor no larger than its square root, so larger ones need no test. For
    // 2 and 3 the body never runs, since 4 is already greater, and both are reported prime. The
    // largest seed is 1093, where d gets as far as 33 (1089) and stops at 34 (1156), so d * d
    // stays far inside int32_t.
    for (int32_t d = 2; d * d <= n; ++d) {
        // The first divisor settles the matter: 153, for instance, passes 2 and is rejected at 3.
        if (n % d == 0) return false;
    }
    // Reached only when no divisor was found, which for n of 2 or more means n is prime.
    return true;
}
// Tells the seed walk which primes to pass over. A plain scan is enough for such a short list, and
// it does not depend on the order of BotAiSeeds. Adding a prime from the range in use to that list
// moves the seed of the name that held it and of every name after it.
constexpr bool IsBotAiSeed(int32_t n) {
    // The list matters only for candidates the walk really reaches, which run from 97 to 1093; a
    // value outside that range would change no seed.
    for (int32_t s : BotAiSeeds) {
        if (s == n) return true;
    }
    // For example 181 is prime and not in the list, so it gets here and remains free for a schema
    // name, while 179 has already returned true.
    return false;
}
// Checks that each name is strictly less than the next one. Both the seed walk and the binary
// search rely on this: the walk hands out primes by position, and the search discards half of the
// table on each comparison. The comparison is by character code, so capitals come before small
// letters: "AssetRefAISettings" precedes "AssetRefAcceleratedRetreatPerkSettings" because 'I' is
// 73 and 'c' is 99. A list sorted without regard to case would fail.
constexpr bool NamesSorted() {
    // Starts at 1 because each step looks back at i - 1; starting at 0 would wrap the unsigned
    // index. Comparing neighbours is enough, since the order carries over from pair to pair.
    for (size_t i = 1; i < Names.size(); ++i) {
        // Written as "not less" so that equal neighbours fail as well as reversed ones; a
        // duplicate would otherwise take two primes for one name. It also catches a list shorter
        // than the declared array size: the slots left over hold empty views, and an empty view is
        // not greater than the name before it.
        if (!(Names[i - 1] < Names[i])) return false;
    }
    return true;
}
// Stops the build before a misplaced name can give wrong seeds. When a name is added, the array
// size of Names has to grow with it: too many initialisers for the size do not compile, and too
// few fail here.
static_assert(NamesSorted(), "reference names must be in ordinal order, each once");

// Every name's seed, found in one walk up the primes: each header that names a reference
// evaluates this once, not once per name.
constexpr std::array<int32_t, Names.size()> MakeSeeds() {
    // Value-initialised, so all slots start at 0; the loop below then overwrites each of them. No
    // slot keeps the 0, which the alias for the kit's EntityTemplate passes directly as its seed.
    std::array<int32_t, Names.size()> seeds{};
    // One below the first seed, because the loop increments before it tests: the first candidate
    // is 97, which is prime and not reserved, so the first name gets it.
    int32_t p = 96;
    // Taken by reference so that the assignment lands in the array. The variable p lives outside
    // the loop and is never reset, so each slot continues from the prime before it. That makes the
    // seeds strictly increasing and therefore distinct, in the same order as Names.
    for (auto& seed : seeds) {
        // Moves at least one step for each slot before testing; a test made first would accept the
        // previous name's prime again. After 97 it rejects 98, 99 and 100 and stops at 101, the
        // second seed.
        do {
            ++p;
        } while (!IsPrime(p) || IsBotAiSeed(p));
        // At this point p is the next prime that is not reserved. After 151, the twelfth seed, the
        // walk passes 157, 163, 167, 173 and 179 as reserved and the composites between them, and
        // stores 181 as the thirteenth.
        seed = p;
    }
    // Slot i belongs to Names[i]. As a check on the whole walk, there are 159 primes from 97 to
    // 1093 inclusive; less the eleven reserved ones, that leaves 148, one for each name.
    return seeds;
}
// Being constexpr, the array is filled by the compiler and costs nothing at start-up; being
// inline, it is one object shared by all the source files that include this header. The lookup by
// name and the lookup by position both read from it, so they cannot disagree.
inline constexpr std::array<int32_t, Names.size()> Seeds = MakeSeeds();

// The seed of the name at this position of Names.
constexpr int32_t SeedAt(size_t index) { return Seeds[index]; }

// The seed of a reference type by its name; a name outside the list does not compile.
consteval int32_t Of(std::string_view name) {
    // A lower-bound search over the half-open range from low to high. Throughout the loop, names
    // before low are less than the wanted one and names from high onwards are not less, so low
    // ends on the first name that is not less than it.
    size_t low = 0;
    size_t high = Names.size();
    // The range shrinks on every pass, so the loop ends with low equal to high. For
    // "AssetRefCardSettings" the middles are 74, 37, 18, 28, 23, 21 and 22; low ends at 23, and
    // Seeds[23] is 241.
    while (low < high) {
        // Rounds down, so mid is always below high and is a valid index into Names, even when the
        // range has a single entry left.
        const size_t mid = (low + high) / 2;
        if (Names[mid] < name) {
            // The name at mid is too small to be the answer, so it is left out as well. Without
            // the + 1, a range of one entry would never shrink.
            low = mid + 1;
        } else {
            // The name at mid may itself be the match, so it stays reachable: high is exclusive,
            // but low can still climb to it. In the example, mid 23 is the match; high becomes 23
            // and low later arrives there.
            high = mid;
        }
    }
    // The size test must come first: a name greater than all the others leaves low at 148, one
    // past the last entry. Otherwise low points to the nearest name not less than the wanted one,
    // which still has to be compared. "AssetRefEntityTemplate" ends at 53, on
    // "AssetRefFearSpellCardSettings", and is refused. Because the function is consteval, reaching
    // the throw makes the call a compile error; nothing is thrown at run time.
    if (low == Names.size() || Names[low] != name) throw "not a reference type of the battle schema";
    // Names and Seeds have the same length and order, so the position found in one is used
    // directly in the other.
    return Seeds[low];
}

// Fixes the start of the walk: position 0 has the first prime allowed, 97. It fails if a name is
// put in front of this one or if the starting value of p changes.
static_assert(Of("AssetRefAISettings") == 97);
// The second name takes the next prime after 97. This also pins the case-sensitive order at the
// top of the list, where "AI" stands before "Ac".
static_assert(Of("AssetRefAcceleratedRetreatPerkSettings") == 101);
// The last seed below the first block of reserved primes: position 11, the twelfth prime counted
// from 97.
static_assert(Of("AssetRefAuraSpawnPerkSettings") == 151);
// The first seed after that block. Together with the line above it shows that 157, 163, 167, 173
// and 179 are passed over: neighbouring names have 151 and 181.
static_assert(Of("AssetRefBaseBotActionSettings") == 181);
// A point in the middle, at position 23. A new name sorted just after this one leaves this check
// intact, but it takes 251 from AssetRefCardsGroupAsset and pushes all the later seeds on, so the
// checks below fail.
static_assert(Of("AssetRefCardSettings") == 241);
// The last seed below the second block of reserved primes, at position 58.
static_assert(Of("AssetRefFreeApplyCardTutorialStep") == 457);
// The next name in the list, on the far side of the block: 461, 463, 467, 479, 487 and 491 are
// passed over and 499 is the first free prime.
static_assert(Of("AssetRefHawkEyeAuraSettings") == 499);
// The last entry, position 147. Adding or removing one name anywhere before it shifts its seed, so
// this check notices a changed count even where the earlier ones still hold.
static_assert(Of("AssetRefUnitUpdateLookAtEnemyPositionAction") == 1093);

}  // namespace AssetRefSeeds

// The asset classes (declared where they are defined; references need only their names).

class AISettings;
// A declaration is enough for the aliases below, because naming a template specialisation in an
// alias does not instantiate it, and so this header need not include the asset definitions. Code
// that creates or reads an asset does need the full class. The definitions have to be in this same
// namespace, or they would be different classes from the ones referred to here. The order of these
// declarations has no effect on the seeds; only Names decides them.
class AcceleratedRetreatPerkSettings;
class AccelerationAfterTakeDamagePerkSettings;
class AccelerationAtStartPerkSettings;
class ApplyCardTutorialStep;
class ArmorBoostWhenAuraActivePerkSettings;
class ArrowProofDefenseModePerkSettings;
class ArrowProofPerkSettings;
class AttackSettings;
class AttackSpeedAfterDeathAllyPerkSettings;
class AuraGroupAsset;
class AuraSpawnPerkSettings;
class BaseBotActionSettings;
// A forward declaration says nothing about base classes, so this header makes no link between this
// class and the other tutorial steps. Their references are separate types with separate seeds, 191
// for this one and 109 for ApplyCardTutorialStep.
class BaseTutorialStep;
class BattleSettings;
class BerserkSpellCardSettings;
class BotActionsPreset;
class BotBattleSettings;
class BotCardsSettings;
// Sorts before BotEmojisSettings because capital 'R' precedes small 's'; the two have the seeds
// 227 and 229.
class BotEmojiReactionSettings;
class BotEmojisSettings;
class BotMapSettings;
class BotStaticDecksSettings;
class CardSettings;
// Comes after CardSettings although a sort that ignores case would put it first: at the fifth
// letter, capital 'S' precedes small 's'. CardSettings has 241 and this class 251.
class CardsGroupAsset;
class ChainLightningSpellCardSettings;
class ChargeFirstStrikePerkSettings;
class CollisionPerkSettings;
class CommanderAimToTargetAttackAction;
class CommanderCanAttackDecision;
class CommanderCardSettings;
class CommanderFindTargetAttackAction;
class CommanderTargetAttackInAimAngleDecision;
class CommanderUpdateIdAttackAction;
class CommonDestroyEntityAction;
class CommonFPVector2EqualsDecision;
// Differs from the next class only after the shared "CommonHasEntity", where 'A' precedes 'D'. The
// lookup compares whole names, so neither is taken for the other: the seeds are 317 and 331.
class CommonHasEntityAndBodyIsAliveDecision;
class CommonHasEntityDecision;
class CommonIntegerEqualsDecision;
class CommonIsTrueDecision;
class CommonMoveTransformAction;
class CommonSetBoolAction;
class CommonSetCurrentTimeAction;
class CommonSetFPAction;
class ControlPointBotActionSettings;
class CriticalHitAuraSettings;
class DamageGrowthPerkSettings;
class DamageIncreaseAfterDeathUnitPerkSettings;
class DamageIncreaseAfterDestructionEnemyPerkSettings;
class DescriptionTutorialStep;
class DodgingArrowsPerkSettings;
class DoubleShotPerkSettings;
class EffectSettings;
class FearSpellCardSettings;
class FireballSpellCardSettings;
class FirstHitKillAfterChargePerkSettings;
class FirstStrikeAfterChargePerkSettings;
class FlagSpeedPerkSettings;
class FreeApplyCardTutorialStep;
// The first class whose seed lies beyond the reserved primes; FreeApplyCardTutorialStep just above
// has 457 and this one 499.
class HawkEyeAuraSettings;
class HealAuraSettings;
class HidingAuraSettings;
class HitSpeedAfterBreakingShieldPerkSettings;
class HitSpeedPerkSettings;
class IgnoreMagicDamagePerkSettings;
class IgnoreSlowdownPerkSettings;
class IncreasedDamageEachNextAttackPerkSettings;
class InstantRechargePerkSettings;
class InvisibilityPerkSettings;
class LastStrikePerkSettings;
class LightningSpellCardSettings;
class LimitedShellsPerkSettings;
class MapSettings;
class MatryoshkaPerkSettings;
class MeleeAttackSettings;
class MetaSettings;
class MeteorShowerSpellCardSettings;
class MoveAndAttackSpeedChangeAuraSettings;
class OffsetPerFormationRangeAttackSettings;
class PerkGroupAsset;
class PointInfoTutorialStep;
class PoisonAuraSettings;
class PoisonSpellCardSettings;
class PortalCardSettings;
// An asset class like its neighbours, in spite of the ending of its name. Its own reference type
// is AssetRefPrototypeAssetRefs, with seed 659.
class PrototypeAssetRefs;
class RangeAttackSettings;
class ReinforcedArmorPerkSettings;
class RoshamboPerkSettings;
class SectorAttackSettings;
class SectorDamageOverTimeAttackSettings;
class SectorMeleeAttackPerkSettings;
class SetPlayerArmyBotControlTutorialStep;
class ShieldBreakerPerkSettings;
class ShootingAtDistanceDiscomfortPerkSettings;
// Another place where case decides: "SlowA" precedes "Slowd", so this class has 733 and
// SlowdownProjectilePerkSettings 739.
class SlowAndDoTAuraSettings;
class SlowdownProjectilePerkSettings;
class SquadAttackAction;
class SquadCanApproachDecision;
class SquadCanAttackDecision;
class SquadCanAttackFromDefenseDecision;
class SquadCanFollowSoftOrderDecision;
class SquadCanRetreatDecision;
class SquadCanStopRetreatDecision;
// Follows the whole "SquadCan" group, because the capital after "Can" in those names sorts before
// the small 'c' of "Cancel". SquadCanStopRetreatDecision has 787 and this class 797.
class SquadCancelOrderTutorialStep;
class SquadCardSettings;
class SquadCheckCancelOrderIfHasMeleeTargetAction;
class SquadClearMeleeTargetsAtCancelOrderAction;
class SquadDestructionBotActionSettings;
class SquadFearMovementAction;
class SquadFindTargetAttackAction;
class SquadHasTargetAttackDecision;
class SquadInfoTutorialStep;
class SquadMoveToTargetAttackAction;
class SquadOnStartMovementAction;
class SquadOrderAttackTutorialStep;
class SquadOrderCancelAction;
class SquadOrderDefenseTutorialStep;
class SquadOrderMovementAction;
// Shares "SquadOrderMovement" with the class above and is separated from it by 'T' against 'A'.
// The seeds are 883 for the action and 887 for this step, so exchanging the two strings in the
// aliases would compile and exchange the seeds.
class SquadOrderMovementTutorialStep;
class SquadReplaceOrderAttackToSoftOrderMovementAction;
class SquadResetMotorAction;
class SquadRetreatFromTargetAttackAction;
class SquadSaveMeleeTargetsAtStartOrderAction;
class SquadSetUnitIsAttackAction;
class SquadSoftOrderCancelAction;
class SquadSoftOrderMovementAction;
class SquadStopMovementAction;
// Its name has no "Action" or "Decision" ending, unlike the squad classes around it. The string in
// Names and in the alias must match this exact spelling, because a name with a suffix added would
// not be found.
class SquadUpdateLastOrderAttackPosition;
class StunFirstStrikePerkSettings;
class TagForCollisionPerkSettings;
class TowerAttackAction;
class TowerCardSettings;
class TowerFindTargetAttackAction;
class TrapDamageSpellCardSettings;
class TutorialSettings;
class UnitAimToTargetAttackAction;
class UnitAttackAction;
class UnitHitProceedDecision;
class UnitIdleRotateToEnemyAction;
class UnitIsAttackDecision;
class UnitMoveToTargetAttackAction;
// The neighbouring pair differs only in "Attack" against "Position"; the seeds are 1049 and 1051.
class UnitMoveToTargetPositionAction;
class UnitOnStartStopAttackAction;
class UnitStopMovementAction;
class UnitTargetAttackInAimAngleDecision;
class UnitTargetAttackInMaxDistanceDecision;
class UnitTargetPointReachedDecision;
// A new asset class needs an entry in Names at its sorted place, a larger array size there, a
// declaration in this list and an alias below. In each alias the class and the name string are
// separate arguments: the lookup confirms that the string is listed, not that it belongs to the
// class beside it, so the two have to be kept in step by hand.
class UnitUpdateLookAtEnemyPositionAction;

using AssetRefAISettings = AssetRef<AISettings, AssetRefSeeds::Of("AssetRefAISettings")>;
using AssetRefAcceleratedRetreatPerkSettings = AssetRef<AcceleratedRetreatPerkSettings, AssetRefSeeds::Of("AssetRefAcceleratedRetreatPerkSettings")>;
using AssetRefAccelerationAfterTakeDamagePerkSettings = AssetRef<AccelerationAfterTakeDamagePerkSettings, AssetRefSeeds::Of("AssetRefAccelerationAfterTakeDamagePerkSettings")>;
using AssetRefAccelerationAtStartPerkSettings = AssetRef<AccelerationAtStartPerkSettings, AssetRefSeeds::Of("AssetRefAccelerationAtStartPerkSettings")>;
using AssetRefApplyCardTutorialStep = AssetRef<ApplyCardTutorialStep, AssetRefSeeds::Of("AssetRefApplyCardTutorialStep")>;
using AssetRefArmorBoostWhenAuraActivePerkSettings = AssetRef<ArmorBoostWhenAuraActivePerkSettings, AssetRefSeeds::Of("AssetRefArmorBoostWhenAuraActivePerkSettings")>;
using AssetRefArrowProofDefenseModePerkSettings = AssetRef<ArrowProofDefenseModePerkSettings, AssetRefSeeds::Of("AssetRefArrowProofDefenseModePerkSettings")>;
using AssetRefArrowProofPerkSettings = AssetRef<ArrowProofPerkSettings, AssetRefSeeds::Of("AssetRefArrowProofPerkSettings")>;
using AssetRefAttackSettings = AssetRef<AttackSettings, AssetRefSeeds::Of("AssetRefAttackSettings")>;
using AssetRefAttackSpeedAfterDeathAllyPerkSettings = AssetRef<AttackSpeedAfterDeathAllyPerkSettings, AssetRefSeeds::Of("AssetRefAttackSpeedAfterDeathAllyPerkSettings")>;
using AssetRefAuraGroupAsset = AssetRef<AuraGroupAsset, AssetRefSeeds::Of("AssetRefAuraGroupAsset")>;
using AssetRefAuraSpawnPerkSettings = AssetRef<AuraSpawnPerkSettings, AssetRefSeeds::Of("AssetRefAuraSpawnPerkSettings")>;
using AssetRefBaseBotActionSettings = AssetRef<BaseBotActionSettings, AssetRefSeeds::Of("AssetRefBaseBotActionSettings")>;
using AssetRefBaseTutorialStep = AssetRef<BaseTutorialStep, AssetRefSeeds::Of("AssetRefBaseTutorialStep")>;
using AssetRefBattleSettings = AssetRef<BattleSettings, AssetRefSeeds::Of("AssetRefBattleSettings")>;
using AssetRefBerserkSpellCardSettings = AssetRef<BerserkSpellCardSettings, AssetRefSeeds::Of("AssetRefBerserkSpellCardSettings")>;
using AssetRefBotActionsPreset = AssetRef<BotActionsPreset, AssetRefSeeds::Of("AssetRefBotActionsPreset")>;
using AssetRefBotBattleSettings = AssetRef<BotBattleSettings, AssetRefSeeds::Of("AssetRefBotBattleSettings")>;
using AssetRefBotCardsSettings = AssetRef<BotCardsSettings, AssetRefSeeds::Of("AssetRefBotCardsSettings")>;
using AssetRefBotEmojiReactionSettings = AssetRef<BotEmojiReactionSettings, AssetRefSeeds::Of("AssetRefBotEmojiReactionSettings")>;
using AssetRefBotEmojisSettings = AssetRef<BotEmojisSettings, AssetRefSeeds::Of("AssetRefBotEmojisSettings")>;
using AssetRefBotMapSettings = AssetRef<BotMapSettings, AssetRefSeeds::Of("AssetRefBotMapSettings")>;
using AssetRefBotStaticDecksSettings = AssetRef<BotStaticDecksSettings, AssetRefSeeds::Of("AssetRefBotStaticDecksSettings")>;
using AssetRefCardSettings = AssetRef<CardSettings, AssetRefSeeds::Of("AssetRefCardSettings")>;
using AssetRefCardsGroupAsset = AssetRef<CardsGroupAsset, AssetRefSeeds::Of("AssetRefCardsGroupAsset")>;
using AssetRefChainLightningSpellCardSettings = AssetRef<ChainLightningSpellCardSettings, AssetRefSeeds::Of("AssetRefChainLightningSpellCardSettings")>;
using AssetRefChargeFirstStrikePerkSettings = AssetRef<ChargeFirstStrikePerkSettings, AssetRefSeeds::Of("AssetRefChargeFirstStrikePerkSettings")>;
using AssetRefCollisionPerkSettings = AssetRef<CollisionPerkSettings, AssetRefSeeds::Of("AssetRefCollisionPerkSettings")>;
using AssetRefCommanderAimToTargetAttackAction = AssetRef<CommanderAimToTargetAttackAction, AssetRefSeeds::Of("AssetRefCommanderAimToTargetAttackAction")>;
using AssetRefCommanderCanAttackDecision = AssetRef<CommanderCanAttackDecision, AssetRefSeeds::Of("AssetRefCommanderCanAttackDecision")>;
using AssetRefCommanderCardSettings = AssetRef<CommanderCardSettings, AssetRefSeeds::Of("AssetRefCommanderCardSettings")>;
using AssetRefCommanderFindTargetAttackAction = AssetRef<CommanderFindTargetAttackAction, AssetRefSeeds::Of("AssetRefCommanderFindTargetAttackAction")>;
using AssetRefCommanderTargetAttackInAimAngleDecision = AssetRef<CommanderTargetAttackInAimAngleDecision, AssetRefSeeds::Of("AssetRefCommanderTargetAttackInAimAngleDecision")>;
using AssetRefCommanderUpdateIdAttackAction = AssetRef<CommanderUpdateIdAttackAction, AssetRefSeeds::Of("AssetRefCommanderUpdateIdAttackAction")>;
using AssetRefCommonDestroyEntityAction = AssetRef<CommonDestroyEntityAction, AssetRefSeeds::Of("AssetRefCommonDestroyEntityAction")>;
using AssetRefCommonFPVector2EqualsDecision = AssetRef<CommonFPVector2EqualsDecision, AssetRefSeeds::Of("AssetRefCommonFPVector2EqualsDecision")>;
using AssetRefCommonHasEntityAndBodyIsAliveDecision = AssetRef<CommonHasEntityAndBodyIsAliveDecision, AssetRefSeeds::Of("AssetRefCommonHasEntityAndBodyIsAliveDecision")>;
using AssetRefCommonHasEntityDecision = AssetRef<CommonHasEntityDecision, AssetRefSeeds::Of("AssetRefCommonHasEntityDecision")>;
using AssetRefCommonIntegerEqualsDecision = AssetRef<CommonIntegerEqualsDecision, AssetRefSeeds::Of("AssetRefCommonIntegerEqualsDecision")>;
using AssetRefCommonIsTrueDecision = AssetRef<CommonIsTrueDecision, AssetRefSeeds::Of("AssetRefCommonIsTrueDecision")>;
using AssetRefCommonMoveTransformAction = AssetRef<CommonMoveTransformAction, AssetRefSeeds::Of("AssetRefCommonMoveTransformAction")>;
using AssetRefCommonSetBoolAction = AssetRef<CommonSetBoolAction, AssetRefSeeds::Of("AssetRefCommonSetBoolAction")>;
using AssetRefCommonSetCurrentTimeAction = AssetRef<CommonSetCurrentTimeAction, AssetRefSeeds::Of("AssetRefCommonSetCurrentTimeAction")>;
using AssetRefCommonSetFPAction = AssetRef<CommonSetFPAction, AssetRefSeeds::Of("AssetRefCommonSetFPAction")>;
using AssetRefControlPointBotActionSettings = AssetRef<ControlPointBotActionSettings, AssetRefSeeds::Of("AssetRefControlPointBotActionSettings")>;
using AssetRefCriticalHitAuraSettings = AssetRef<CriticalHitAuraSettings, AssetRefSeeds::Of("AssetRefCriticalHitAuraSettings")>;
using AssetRefDamageGrowthPerkSettings = AssetRef<DamageGrowthPerkSettings, AssetRefSeeds::Of("AssetRefDamageGrowthPerkSettings")>;
using AssetRefDamageIncreaseAfterDeathUnitPerkSettings = AssetRef<DamageIncreaseAfterDeathUnitPerkSettings, AssetRefSeeds::Of("AssetRefDamageIncreaseAfterDeathUnitPerkSettings")>;
using AssetRefDamageIncreaseAfterDestructionEnemyPerkSettings = AssetRef<DamageIncreaseAfterDestructionEnemyPerkSettings, AssetRefSeeds::Of("AssetRefDamageIncreaseAfterDestructionEnemyPerkSettings")>;
using AssetRefDescriptionTutorialStep = AssetRef<DescriptionTutorialStep, AssetRefSeeds::Of("AssetRefDescriptionTutorialStep")>;
using AssetRefDodgingArrowsPerkSettings = AssetRef<DodgingArrowsPerkSettings, AssetRefSeeds::Of("AssetRefDodgingArrowsPerkSettings")>;
using AssetRefDoubleShotPerkSettings = AssetRef<DoubleShotPerkSettings, AssetRefSeeds::Of("AssetRefDoubleShotPerkSettings")>;
using AssetRefEffectSettings = AssetRef<EffectSettings, AssetRefSeeds::Of("AssetRefEffectSettings")>;
using AssetRefFearSpellCardSettings = AssetRef<FearSpellCardSettings, AssetRefSeeds::Of("AssetRefFearSpellCardSettings")>;
using AssetRefFireballSpellCardSettings = AssetRef<FireballSpellCardSettings, AssetRefSeeds::Of("AssetRefFireballSpellCardSettings")>;
using AssetRefFirstHitKillAfterChargePerkSettings = AssetRef<FirstHitKillAfterChargePerkSettings, AssetRefSeeds::Of("AssetRefFirstHitKillAfterChargePerkSettings")>;
using AssetRefFirstStrikeAfterChargePerkSettings = AssetRef<FirstStrikeAfterChargePerkSettings, AssetRefSeeds::Of("AssetRefFirstStrikeAfterChargePerkSettings")>;
using AssetRefFlagSpeedPerkSettings = AssetRef<FlagSpeedPerkSettings, AssetRefSeeds::Of("AssetRefFlagSpeedPerkSettings")>;
using AssetRefFreeApplyCardTutorialStep = AssetRef<FreeApplyCardTutorialStep, AssetRefSeeds::Of("AssetRefFreeApplyCardTutorialStep")>;
using AssetRefHawkEyeAuraSettings = AssetRef<HawkEyeAuraSettings, AssetRefSeeds::Of("AssetRefHawkEyeAuraSettings")>;
using AssetRefHealAuraSettings = AssetRef<HealAuraSettings, AssetRefSeeds::Of("AssetRefHealAuraSettings")>;
using AssetRefHidingAuraSettings = AssetRef<HidingAuraSettings, AssetRefSeeds::Of("AssetRefHidingAuraSettings")>;
using AssetRefHitSpeedAfterBreakingShieldPerkSettings = AssetRef<HitSpeedAfterBreakingShieldPerkSettings, AssetRefSeeds::Of("AssetRefHitSpeedAfterBreakingShieldPerkSettings")>;
using AssetRefHitSpeedPerkSettings = AssetRef<HitSpeedPerkSettings, AssetRefSeeds::Of("AssetRefHitSpeedPerkSettings")>;
using AssetRefIgnoreMagicDamagePerkSettings = AssetRef<IgnoreMagicDamagePerkSettings, AssetRefSeeds::Of("AssetRefIgnoreMagicDamagePerkSettings")>;
using AssetRefIgnoreSlowdownPerkSettings = AssetRef<IgnoreSlowdownPerkSettings, AssetRefSeeds::Of("AssetRefIgnoreSlowdownPerkSettings")>;
using AssetRefIncreasedDamageEachNextAttackPerkSettings = AssetRef<IncreasedDamageEachNextAttackPerkSettings, AssetRefSeeds::Of("AssetRefIncreasedDamageEachNextAttackPerkSettings")>;
using AssetRefInstantRechargePerkSettings = AssetRef<InstantRechargePerkSettings, AssetRefSeeds::Of("AssetRefInstantRechargePerkSettings")>;
using AssetRefInvisibilityPerkSettings = AssetRef<InvisibilityPerkSettings, AssetRefSeeds::Of("AssetRefInvisibilityPerkSettings")>;
using AssetRefLastStrikePerkSettings = AssetRef<LastStrikePerkSettings, AssetRefSeeds::Of("AssetRefLastStrikePerkSettings")>;
using AssetRefLightningSpellCardSettings = AssetRef<LightningSpellCardSettings, AssetRefSeeds::Of("AssetRefLightningSpellCardSettings")>;
using AssetRefLimitedShellsPerkSettings = AssetRef<LimitedShellsPerkSettings, AssetRefSeeds::Of("AssetRefLimitedShellsPerkSettings")>;
using AssetRefMapSettings = AssetRef<MapSettings, AssetRefSeeds::Of("AssetRefMapSettings")>;
using AssetRefMatryoshkaPerkSettings = AssetRef<MatryoshkaPerkSettings, AssetRefSeeds::Of("AssetRefMatryoshkaPerkSettings")>;
using AssetRefMeleeAttackSettings = AssetRef<MeleeAttackSettings, AssetRefSeeds::Of("AssetRefMeleeAttackSettings")>;
using AssetRefMetaSettings = AssetRef<MetaSettings, AssetRefSeeds::Of("AssetRefMetaSettings")>;
using AssetRefMeteorShowerSpellCardSettings = AssetRef<MeteorShowerSpellCardSettings, AssetRefSeeds::Of("AssetRefMeteorShowerSpellCardSettings")>;
using AssetRefMoveAndAttackSpeedChangeAuraSettings = AssetRef<MoveAndAttackSpeedChangeAuraSettings, AssetRefSeeds::Of("AssetRefMoveAndAttackSpeedChangeAuraSettings")>;
using AssetRefOffsetPerFormationRangeAttackSettings = AssetRef<OffsetPerFormationRangeAttackSettings, AssetRefSeeds::Of("AssetRefOffsetPerFormationRangeAttackSettings")>;
using AssetRefPerkGroupAsset = AssetRef<PerkGroupAsset, AssetRefSeeds::Of("AssetRefPerkGroupAsset")>;
using AssetRefPointInfoTutorialStep = AssetRef<PointInfoTutorialStep, AssetRefSeeds::Of("AssetRefPointInfoTutorialStep")>;
using AssetRefPoisonAuraSettings = AssetRef<PoisonAuraSettings, AssetRefSeeds::Of("AssetRefPoisonAuraSettings")>;
using AssetRefPoisonSpellCardSettings = AssetRef<PoisonSpellCardSettings, AssetRefSeeds::Of("AssetRefPoisonSpellCardSettings")>;
using AssetRefPortalCardSettings = AssetRef<PortalCardSettings, AssetRefSeeds::Of("AssetRefPortalCardSettings")>;
using AssetRefPrototypeAssetRefs = AssetRef<PrototypeAssetRefs, AssetRefSeeds::Of("AssetRefPrototypeAssetRefs")>;
using AssetRefRangeAttackSettings = AssetRef<RangeAttackSettings, AssetRefSeeds::Of("AssetRefRangeAttackSettings")>;
using AssetRefReinforcedArmorPerkSettings = AssetRef<ReinforcedArmorPerkSettings, AssetRefSeeds::Of("AssetRefReinforcedArmorPerkSettings")>;
using AssetRefRoshamboPerkSettings = AssetRef<RoshamboPerkSettings, AssetRefSeeds::Of("AssetRefRoshamboPerkSettings")>;
using AssetRefSectorAttackSettings = AssetRef<SectorAttackSettings, AssetRefSeeds::Of("AssetRefSectorAttackSettings")>;
using AssetRefSectorDamageOverTimeAttackSettings = AssetRef<SectorDamageOverTimeAttackSettings, AssetRefSeeds::Of("AssetRefSectorDamageOverTimeAttackSettings")>;
using AssetRefSectorMeleeAttackPerkSettings = AssetRef<SectorMeleeAttackPerkSettings, AssetRefSeeds::Of("AssetRefSectorMeleeAttackPerkSettings")>;
using AssetRefSetPlayerArmyBotControlTutorialStep = AssetRef<SetPlayerArmyBotControlTutorialStep, AssetRefSeeds::Of("AssetRefSetPlayerArmyBotControlTutorialStep")>;
using AssetRefShieldBreakerPerkSettings = AssetRef<ShieldBreakerPerkSettings, AssetRefSeeds::Of("AssetRefShieldBreakerPerkSettings")>;
using AssetRefShootingAtDistanceDiscomfortPerkSettings = AssetRef<ShootingAtDistanceDiscomfortPerkSettings, AssetRefSeeds::Of("AssetRefShootingAtDistanceDiscomfortPerkSettings")>;
using AssetRefSlowAndDoTAuraSettings = AssetRef<SlowAndDoTAuraSettings, AssetRefSeeds::Of("AssetRefSlowAndDoTAuraSettings")>;
using AssetRefSlowdownProjectilePerkSettings = AssetRef<SlowdownProjectilePerkSettings, AssetRefSeeds::Of("AssetRefSlowdownProjectilePerkSettings")>;
using AssetRefSquadAttackAction = AssetRef<SquadAttackAction, AssetRefSeeds::Of("AssetRefSquadAttackAction")>;
using AssetRefSquadCanApproachDecision = AssetRef<SquadCanApproachDecision, AssetRefSeeds::Of("AssetRefSquadCanApproachDecision")>;
using AssetRefSquadCanAttackDecision = AssetRef<SquadCanAttackDecision, AssetRefSeeds::Of("AssetRefSquadCanAttackDecision")>;
using AssetRefSquadCanAttackFromDefenseDecision = AssetRef<SquadCanAttackFromDefenseDecision, AssetRefSeeds::Of("AssetRefSquadCanAttackFromDefenseDecision")>;
using AssetRefSquadCanFollowSoftOrderDecision = AssetRef<SquadCanFollowSoftOrderDecision, AssetRefSeeds::Of("AssetRefSquadCanFollowSoftOrderDecision")>;
using AssetRefSquadCanRetreatDecision = AssetRef<SquadCanRetreatDecision, AssetRefSeeds::Of("AssetRefSquadCanRetreatDecision")>;
using AssetRefSquadCanStopRetreatDecision = AssetRef<SquadCanStopRetreatDecision, AssetRefSeeds::Of("AssetRefSquadCanStopRetreatDecision")>;
using AssetRefSquadCancelOrderTutorialStep = AssetRef<SquadCancelOrderTutorialStep, AssetRefSeeds::Of("AssetRefSquadCancelOrderTutorialStep")>;
using AssetRefSquadCardSettings = AssetRef<SquadCardSettings, AssetRefSeeds::Of("AssetRefSquadCardSettings")>;
using AssetRefSquadCheckCancelOrderIfHasMeleeTargetAction = AssetRef<SquadCheckCancelOrderIfHasMeleeTargetAction, AssetRefSeeds::Of("AssetRefSquadCheckCancelOrderIfHasMeleeTargetAction")>;
using AssetRefSquadClearMeleeTargetsAtCancelOrderAction = AssetRef<SquadClearMeleeTargetsAtCancelOrderAction, AssetRefSeeds::Of("AssetRefSquadClearMeleeTargetsAtCancelOrderAction")>;
using AssetRefSquadDestructionBotActionSettings = AssetRef<SquadDestructionBotActionSettings, AssetRefSeeds::Of("AssetRefSquadDestructionBotActionSettings")>;
using AssetRefSquadFearMovementAction = AssetRef<SquadFearMovementAction, AssetRefSeeds::Of("AssetRefSquadFearMovementAction")>;
using AssetRefSquadFindTargetAttackAction = AssetRef<SquadFindTargetAttackAction, AssetRefSeeds::Of("AssetRefSquadFindTargetAttackAction")>;
using AssetRefSquadHasTargetAttackDecision = AssetRef<SquadHasTargetAttackDecision, AssetRefSeeds::Of("AssetRefSquadHasTargetAttackDecision")>;
using AssetRefSquadInfoTutorialStep = AssetRef<SquadInfoTutorialStep, AssetRefSeeds::Of("AssetRefSquadInfoTutorialStep")>;
using AssetRefSquadMoveToTargetAttackAction = AssetRef<SquadMoveToTargetAttackAction, AssetRefSeeds::Of("AssetRefSquadMoveToTargetAttackAction")>;
using AssetRefSquadOnStartMovementAction = AssetRef<SquadOnStartMovementAction, AssetRefSeeds::Of("AssetRefSquadOnStartMovementAction")>;
using AssetRefSquadOrderAttackTutorialStep = AssetRef<SquadOrderAttackTutorialStep, AssetRefSeeds::Of("AssetRefSquadOrderAttackTutorialStep")>;
using AssetRefSquadOrderCancelAction = AssetRef<SquadOrderCancelAction, AssetRefSeeds::Of("AssetRefSquadOrderCancelAction")>;
using AssetRefSquadOrderDefenseTutorialStep = AssetRef<SquadOrderDefenseTutorialStep, AssetRefSeeds::Of("AssetRefSquadOrderDefenseTutorialStep")>;
using AssetRefSquadOrderMovementAction = AssetRef<SquadOrderMovementAction, AssetRefSeeds::Of("AssetRefSquadOrderMovementAction")>;
using AssetRefSquadOrderMovementTutorialStep = AssetRef<SquadOrderMovementTutorialStep, AssetRefSeeds::Of("AssetRefSquadOrderMovementTutorialStep")>;
using AssetRefSquadReplaceOrderAttackToSoftOrderMovementAction = AssetRef<SquadReplaceOrderAttackToSoftOrderMovementAction, AssetRefSeeds::Of("AssetRefSquadReplaceOrderAttackToSoftOrderMovementAction")>;
using AssetRefSquadResetMotorAction = AssetRef<SquadResetMotorAction, AssetRefSeeds::Of("AssetRefSquadResetMotorAction")>;
using AssetRefSquadRetreatFromTargetAttackAction = AssetRef<SquadRetreatFromTargetAttackAction, AssetRefSeeds::Of("AssetRefSquadRetreatFromTargetAttackAction")>;
using AssetRefSquadSaveMeleeTargetsAtStartOrderAction = AssetRef<SquadSaveMeleeTargetsAtStartOrderAction, AssetRefSeeds::Of("AssetRefSquadSaveMeleeTargetsAtStartOrderAction")>;
using AssetRefSquadSetUnitIsAttackAction = AssetRef<SquadSetUnitIsAttackAction, AssetRefSeeds::Of("AssetRefSquadSetUnitIsAttackAction")>;
using AssetRefSquadSoftOrderCancelAction = AssetRef<SquadSoftOrderCancelAction, AssetRefSeeds::Of("AssetRefSquadSoftOrderCancelAction")>;
using AssetRefSquadSoftOrderMovementAction = AssetRef<SquadSoftOrderMovementAction, AssetRefSeeds::Of("AssetRefSquadSoftOrderMovementAction")>;
using AssetRefSquadStopMovementAction = AssetRef<SquadStopMovementAction, AssetRefSeeds::Of("AssetRefSquadStopMovementAction")>;
using AssetRefSquadUpdateLastOrderAttackPosition = AssetRef<SquadUpdateLastOrderAttackPosition, AssetRefSeeds::Of("AssetRefSquadUpdateLastOrderAttackPosition")>;
using AssetRefStunFirstStrikePerkSettings = AssetRef<StunFirstStrikePerkSettings, AssetRefSeeds::Of("AssetRefStunFirstStrikePerkSettings")>;
using AssetRefTagForCollisionPerkSettings = AssetRef<TagForCollisionPerkSettings, AssetRefSeeds::Of("AssetRefTagForCollisionPerkSettings")>;
using AssetRefTowerAttackAction = AssetRef<TowerAttackAction, AssetRefSeeds::Of("AssetRefTowerAttackAction")>;
using AssetRefTowerCardSettings = AssetRef<TowerCardSettings, AssetRefSeeds::Of("AssetRefTowerCardSettings")>;
using AssetRefTowerFindTargetAttackAction = AssetRef<TowerFindTargetAttackAction, AssetRefSeeds::Of("AssetRefTowerFindTargetAttackAction")>;
using AssetRefTrapDamageSpellCardSettings = AssetRef<TrapDamageSpellCardSettings, AssetRefSeeds::Of("AssetRefTrapDamageSpellCardSettings")>;
using AssetRefTutorialSettings = AssetRef<TutorialSettings, AssetRefSeeds::Of("AssetRefTutorialSettings")>;
using AssetRefUnitAimToTargetAttackAction = AssetRef<UnitAimToTargetAttackAction, AssetRefSeeds::Of("AssetRefUnitAimToTargetAttackAction")>;
using AssetRefUnitAttackAction = AssetRef<UnitAttackAction, AssetRefSeeds::Of("AssetRefUnitAttackAction")>;
using AssetRefUnitHitProceedDecision = AssetRef<UnitHitProceedDecision, AssetRefSeeds::Of("AssetRefUnitHitProceedDecision")>;
using AssetRefUnitIdleRotateToEnemyAction = AssetRef<UnitIdleRotateToEnemyAction, AssetRefSeeds::Of("AssetRefUnitIdleRotateToEnemyAction")>;
using AssetRefUnitIsAttackDecision = AssetRef<UnitIsAttackDecision, AssetRefSeeds::Of("AssetRefUnitIsAttackDecision")>;
using AssetRefUnitMoveToTargetAttackAction = AssetRef<UnitMoveToTargetAttackAction, AssetRefSeeds::Of("AssetRefUnitMoveToTargetAttackAction")>;
using AssetRefUnitMoveToTargetPositionAction = AssetRef<UnitMoveToTargetPositionAction, AssetRefSeeds::Of("AssetRefUnitMoveToTargetPositionAction")>;
using AssetRefUnitOnStartStopAttackAction = AssetRef<UnitOnStartStopAttackAction, AssetRefSeeds::Of("AssetRefUnitOnStartStopAttackAction")>;
using AssetRefUnitStopMovementAction = AssetRef<UnitStopMovementAction, AssetRefSeeds::Of("AssetRefUnitStopMovementAction")>;
using AssetRefUnitTargetAttackInAimAngleDecision = AssetRef<UnitTargetAttackInAimAngleDecision, AssetRefSeeds::Of("AssetRefUnitTargetAttackInAimAngleDecision")>;
using AssetRefUnitTargetAttackInMaxDistanceDecision = AssetRef<UnitTargetAttackInMaxDistanceDecision, AssetRefSeeds::Of("AssetRefUnitTargetAttackInMaxDistanceDecision")>;
using AssetRefUnitTargetPointReachedDecision = AssetRef<UnitTargetPointReachedDecision, AssetRefSeeds::Of("AssetRefUnitTargetPointReachedDecision")>;
using AssetRefUnitUpdateLookAtEnemyPositionAction = AssetRef<UnitUpdateLookAtEnemyPositionAction, AssetRefSeeds::Of("AssetRefUnitUpdateLookAtEnemyPositionAction")>;

}  // namespace Halvrek::Systems
