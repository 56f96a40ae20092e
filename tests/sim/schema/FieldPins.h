/*
 * Compares the field table of each checked type with a hand-written list of member names and with
 * the type's real memory layout. A pin stores the names as one text; PinnedNames splits it,
 * TableNames reads the names out of the table, and CheckNames compares the two in order. LayoutOf
 * measures where the table's members lie, and CheckLayout walks those offsets looking for gaps or
 * leftovers. CheckRecord chains the steps for one type, adding a compile-time member count for
 * aggregates, and CheckComponents repeats it over a type list.
 */
#pragma once
// Pinned member lists of the schema's records and the checks that compare the field tables with them
// (FieldPins*Test.cpp).
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/simkit/ComponentRegistry.h"
#include "platform/simkit/FieldTable.h"

namespace Halvrek::Systems::SchemaTest {

// The members of every component, of the records inside them and of the records and events that
// travel to the battle client, in serialisation order, written out by hand as the snapshot and
// checksum form is agreed (the bot-AI runtime's four components in the runtime's own declared form). Deliberately not
// derived from the field tables: these tests are what catches a table that lost, gained or
// reordered an entry.
using Names = std::vector<std::string_view>;

// A type's members as one space-separated text (plain data keeps this file quick to compile).
struct Pin {
    // Lookup key, compared as a whole and case-sensitively with the name the caller passes. For
    // components that is the type's TypeName, for records a literal in the test, for events the
    // registered event name.
    std::string_view Type;
    // Exactly one space goes between names, since a doubled space would produce an empty name that
    // no table entry matches. An empty text pins a type without members, which is different from
    // having no pin at all.
    std::string_view Members;
};

// clang-format off
inline constexpr Pin ComponentPins[] = {
    {"AgentBlackboard", "Entries"},
    {"AcceleratedRetreatPerk", "IsApplied MoveSpeedMultiplier OrderTargetPosition"},
    {"AccelerationAfterTakeDamagePerk", "IsApplied Duration MoveSpeedMultiplier TimeDisable"},
    {"AccelerationAtStartPerk", "IsApplied MultiplierUsed Duration MoveSpeedMultiplier TimeLastApply"},
    {"ArmorBoostWhenAuraActivePerk", "IsApplied AuraSettings Percent"},
    {"Army", "AutoBattleBotLevel MaxMana StartAmountCards AutoBattleBotLevelSeted IsDefeated IsDefeatedConfirm IsLastAppliedCardSpell IsManaBoost CardEfficiencies Slots StartSlots AutoBattleBotActionsPreset CardWinPointsCoefficient DelayDefeatedConfirm Mana MultiplierAccumulationMana TargetWinPoints TimeCombatUseSpell WinPoints"},
    {"ArrowProof", "Percent"},
    {"ArrowProofDefenseMode", "Percent"},
    {"AttackSpeedAfterDeathAllyPerk", "IsApplied AttackSpeedMultiplier Duration Radius TimeDisable"},
    {"AuraHolder", "Targets SettingsVariantID HasPotentialTargets HasTimer Settings Radius TimeLeft"},
    {"AuraSpawnPerk", "IdGrade Duration AuraCode"},
    {"BehaviourTreeAgent", "Tree Current ActiveServices DataValues DynamicComposites NodesStatus ServicesEndTimes"},
    {"Body", "LastDamageImpulseType IsDeath LastDamager Armor CurrentHealth MaxHealth Radius"},
    {"BotArmy", "IdPreset Level NextApplyCardSlotNumber NumberOfApplyCardCancellation IsAccumulateMana IsAccumulationRandomized Actions ProbabilityAccumulateMana TargetAccumulationMana TimeLastUpdateCardApply TimeLastUpdateUtility"},
    {"BotArmyEmoji", "SendIndex IsNeedSend ByTimeTrySendStatuses Emojis ReactionSettings TimeLastSquadDeadTeam0 TimeLastSquadDeadTeam1 TimeSend"},
    {"ChainLightningSpellHolder", "OwnerTeam ResidueAmountHits ExcludedEntities Settings NextDamage TimeNextHit Position PrePositionTarget"},
    {"ChargeFirstStrikePerk", "IsApplied DamageMultiplier MoveSpeedMultiplier SpeedUpDistance"},
    {"ChargeFirstStrikePerkDamageMultiplier", "Value"},
    {"ChargePerk", "IsApplied IsStopByOtherOrder WorksOnce MoveSpeedMultiplier SpeedUpDistance"},
    {"CollisionPerk", "Targets CheckDelay CheckTimer Damage"},
    {"Commander", ""},
    {"CriticalHitAura", "AffectedEntities Settings Chance"},
    {"DamageGrowthPerk", "isEnable isNeedDisable CurrentMultiplier DamageUpTime DisableDelay DisableTimer MaxDamageMultiplier Timer"},
    {"DamageIncreaseAfterDeathUnitPerk", "DamageMultiplier"},
    {"DamageIncreaseAfterDestructionEnemyPerk", "CurrentDamageMultiplier DamageMultiplier MaxDamageMultiplier"},
    {"DodgingArrowsPerk", "MaxArrowSpeed Probability"},
    {"DoubleShotPerk", "Amount"},
    {"FirstHitKillAfterChargePerk", "IsApplied IsCharged Types TargetAttack MinDistance Probability"},
    {"FirstHitKillUnit", "Types Probability"},
    {"FirstStrike", "DamageMultiplier"},
    {"FirstStrikeAfterChargeMultiplier", "Value"},
    {"FirstStrikeAfterChargePerk", "IsApplied IsCharged TargetAttack DamageMultiplier DamageUpDistance"},
    {"Flag", "Type IdInvader IdOwner IdOwnerProgress TimeLeft IsStruggle AccumulatedWinPoints CaptureVelocity CaptureVelocityMultiplier CoolingVelocity Progress Radius"},
    {"FlagSpeed", "CaptureVelocityMultiplier"},
    {"GoalPlannerAgent", "Planner CurrentGoal CurrentTask CurrentPlanIndex WorldState GoalState LastReplanTime"},
    {"StateMachineAgent", "Graph CurrentState Entered PendingEvents TimeInState"},
    {"HawkEyeAura", "AffectedEntities Settings DamageMultiplier MaxDistanceMultiplier"},
    {"HealAura", "AffectedEntities Settings HP HitSpeed TimeLastApply"},
    {"HeightControl", "queryHitIndex isOnce"},
    {"HidingAura", "AffectedEntities Settings DelayHide"},
    {"HitSpeedAfterBreakingShieldPerk", "Percent"},
    {"IgnoreMagicDamagePerk", "Probability"},
    {"IgnoreSlowdownPerk", "IsForAttackSpeed IsForMoveSpeed IgnoredOwners Probability"},
    {"ImmunityToMagic", ""},
    {"IncreasedDamageEachNextAttackPerk", "AttackNumber CurrentAttackNumber IsRanged DamageMultiplier"},
    {"InstantRechargePerk", "Probability"},
    {"InvisibilityPerk", "Delay TimeLastCheckInvisibility TimerInvisibility"},
    {"LastStrike", "DamageMultiplier"},
    {"Matryoshka", "SquadCode"},
    {"MoveAndAttackSpeedChangeAura", "AffectedEntities Settings AttackSpeedMultiplier MoveSpeedMultiplier TimeLastCheck"},
    {"PoisonAura", "Settings Damage HitSpeed TimeLastApply"},
    {"Portal", ""},
    {"Projectile", "projectileType IsRollingAfterTouchdown CardSettings UnitOwner DamageRadius RollingDamage Damage"},
    {"ProjectileMotor", "FullTime Speed StartTime LastFramePosition StartPosition TargetPosition"},
    {"RollingProjectile", "FullTime Speed StartTime TargetPosition Damage"},
    {"Roshambo", "Modifiers"},
    {"Shield", "CurrentHealth"},
    {"ShieldBreakerPerk", "Probability"},
    {"ShieldBreakerProjectile", "Probability"},
    {"ShootingAtDistanceDiscomfortPerk", "IsApplied DamageMultiplier TimeLastCheck"},
    {"ShotThroughPerk", "IsArmorPiercing DamageMultipliers"},
    {"ShotTroughProjectile", "Count DamageMultipliers"},
    {"SlowAndDoTAura", "AffectedEntities Settings Damage HitSpeed MoveSpeedMultiplier TimeLastApplyDamage TimeLastCheckSpeedMultiplier"},
    {"SlowdownAttackSpeedProjectileMultiplier", "Multiplier TimeStop"},
    {"SlowdownMoveSpeedProjectileMultiplier", "Multiplier TimeStop"},
    {"SlowdownProjectile", "AttackSpeedMultiplier Duration MoveSpeedMultiplier"},
    {"SlowdownProjectilePerk", "AttackSpeedMultiplier Duration MoveSpeedMultiplier"},
    {"SpawnHolder", "IdNextSpawnPoint Lane Points Zones"},
    {"Squad", "LastIdOrder Formations OpponentMeleeTargetsOnStartOrder PerkGrades Units LastOrderTargetAttack CurrentHealth MaxHealth UnitRadius WinPointsReward LastOrderTargetPosition"},
    {"SquadAttack", "ViewDistanceMultipliers"},
    {"SquadFearEffect", "Duration Direction"},
    {"SquadMotor", "GivesWayToIntersectingSquad HasTargetPosition IsNeedReset IsNeedUpdateFormation IsRestoreFormation IsStop IsTargetPositionReached SquadMotorInRotateState SpeedMultipliers NavMesh NavMeshAgentConfig DefaultMaxSpeed LastMovementRotationRadius ResetRotationAngle RotationSpeed StartMovementTime StartRetreatTime ClampedTargetPosition LastAgentTargetPosition LastFramePosition LastMovementRotatePivot TargetPosition Velocity lookAtPointRestoreFormation LastFrameRotation"},
    {"StraightProjectile", "IsGrounded CardSettings DelayDestroy DelayStart Damage"},
    {"StraightProjectileMotor", "Velocity TargetPosition"},
    {"StunEffect", "Duration"},
    {"StunFirstStrikePerk", "DamageMultiplier StunDuration"},
    {"StunPerk", "Duration"},
    {"TagForCollisionEffect", "DamageMultiplier TimeDisable"},
    {"TagForCollisionPerk", "DamageMultiplier Duration"},
    {"TagForCollisionProjectile", "DamageMultiplier Duration"},
    {"Team", "ID TroopIndex IsBerserk"},
    {"Tower", ""},
    {"Trap", "Status Cooldown CurrentReloadTime HealthOverTime Lifetime Radius"},
    {"TrapDamage", "Damage"},
    {"Troop", "IdGrade Priority IsCombat IsVisible Type Settings Radius Direction Position"},
    {"TroopBerserk", "IdGrade DamageMultiplier Duration"},
    {"TroopHiding", "CanHide DelayHide TimerInvisibility"},
    {"TroopMemory", "Attackers"},
    {"Tutorial", "StepId StepIsActive TimeLastStep DeadAllySquadLastPosition DeadOpponentSquadLastPosition"},
    {"Unit", "AuraEffectType Settings SquadOwner"},
    {"UnitAttack", "AttackAnimationId AttackId IsAttack IsAwaitReload IsHit IsHitProceed IsInAttackState Attacks DamageMultipliers RangeMaxDistanceMultipliers AttackProgress CriticalHitChance DotTimer TimeStartAttack"},
    {"UnitMotor", "FormationIndex HasTargetPosition HasTargetRotation IsStop IsTargetPositionReached NavMesh DefaultMaxSpeed FormationSpeedMultiplier Radius RotationSpeed SpeedMultiplier ClampedTargetPosition LastAgentTargetPosition LastFramePosition LookAtPointEnemyPosition TargetPosition Velocity"},
};

// Entries are found by name, so their order is free here, unlike ComponentPins, which is also
// compared position by position with ComponentOrder. A record that extends another still has one
// flat list: AreaDamage repeats all of Damage's names and then adds Radius.
inline constexpr Pin RecordPins[] = {
    {"ArmySlot", "CardGrade ID PerkGrades Card"},
    {"Attack", "ShellCount isLimitedShell SpeedMultipliers AttackSettings ArmorPiercingPercent Sector Cassette"},
    {"Cassette", "Amount AwaitReload ReloadTime"},
    {"CardEfficiency", "AmountApplied Card Value"},
    {"CardExperience", "AmountApplied Card Value"},
    {"HandCard", "CardGrade PerkGrades Card"},
    {"Attacker", "Entity Time"},
    {"Damage", "ImpulseType DamageType IdTeamOwner SourceTroopEntityIndex DestroyArmor IsBerserk IsCritical IsFirstStrike IsOverTime KillTypes RoshamboModifiers SourceCard Owner ArmorPiercingPercent ProjectileSpeed StunDuration Value ValueModifier"},
    {"AreaDamage", "ImpulseType DamageType IdTeamOwner SourceTroopEntityIndex DestroyArmor IsBerserk IsCritical IsFirstStrike IsOverTime KillTypes RoshamboModifiers SourceCard Owner ArmorPiercingPercent ProjectileSpeed StunDuration Value ValueModifier Radius"},
    {"PointWithRotation", "Position Rotation"},
    {"BuildingZone", "Lane XBorder ZBorder"},
    {"BotAction", "Type OrderType ScoreOverTimeType MaxAssigners TargetAssigners DefenseModeAtEndPoint Assigners Settings TargetEntity Score ScoreOverTimeTargetValue ScoreOverTimeValue ScoreOverTimeVelocity Position"},
    {"EmojiWithType", "Type Index"},
    {"RoshamboModifier", "Types Value"},
    {"DamageView", "IsCritical IsFirstStrike IsOverTime IsShield EntityId Value"},
    {"StatisticsProgress", "Current Total"},
    {"BattleResultInfo", "FinishType IdWinner BattleNotStartedCorrectly"},
    {"BattleStatisticsInfo", "BattleMode Duration PortalsDestroyedTeam0 PortalsDestroyedTeam1 CardsLeftTeam0 CardsLeftTeam1 FlagsCapturedTeam0 FlagsCapturedTeam1 PointsEarnedTeam0 PointsEarnedTeam1 TowersDestroyedTeam0 TowersDestroyedTeam1 MapCode"},
    {"BattleController", "Speed State TotalBattleTime players AllClientsReady IsDeterminingWinnerForExtermination ReadyClientStatuses SquadSpawnType BaseSpeed BattleTimer MaxWaitingTimerAllArmies Time WaitingTimer BattleResultInfo"},
};

// Only an event's own fields are listed, not those of its pooled base, because the event check
// measures the layout from the end of the base. The number of entries must equal BattleEventCount,
// so a new event needs a row here even when it has no fields.
inline constexpr Pin EventPins[] = {
    {"EventOnBattleEnded", "result statistics"},
    {"EventOnBattleStarted", ""},
    {"EventOnAllClientsReady", ""},
    {"EventTroopBannerNeedUpdate", "EntityRef"},
    {"EventTroopTakeDamage", "EntityRef View"},
    {"EventTroopChangeIdGrade", "EntityRef IdGrade"},
    {"EventBodyDead", "EntityRef LastDamageImpulseType"},
    {"EventUpdatePlayerHand", "playerIndex"},
    {"EventApplySpell", "CardSettings Position"},
    {"EventShowChainLightingEffectSpell", "CardSettings StartPosition EndPosition"},
    {"EventOnSetOrder", "EntityRef PlayerIndex IdOrder"},
    {"EventBodyMeleeHit", "Source Target"},
    {"EventBodyRangedHit", "Source Target Position"},
    {"EventProjectileHit", "Projectile Position"},
    {"EventBodyHealed", "Target HealAmount"},
    {"EventShieldDestroyed", "EntityRef"},
    {"EventOnGrounded", "EntityRef ReleaseBody"},
    {"EventBotInitialized", "Log"},
    {"EventLogDecksSetup", "Log"},
    {"EventTrapTriggered", "EntityRef"},
    {"EventChangeIsInvisible", "EntityRef"},
    {"EventSetMostEffectiveCards", "MostEffectiveCardTeam0 MostEffectiveCardTeam1"},
    {"EventSetCardsExperience", "PlayerIndex Cards"},
    {"EventOnSquadDead", "SquadCode teamID"},
    {"EventOnApplyCard", "Code PlayerIndex"},
    {"EventFlagBroughtWinPoint", "EntityRef"},
    {"EventOnSendEmoji", "PlayerIndex Code"},
    {"EventOnActivateArmyBotControl", "PlayerIndex"},
    {"EventOnSpawnHolderZonesChanged", "EntityRef Zones"},
    {"EventApplyCardTutorial", "Code SlotID TargetPosition IsFreeCard"},
    {"EventShowDescriptionTutorial", "Code DescriptionType"},
    {"EventSetSquadOrderMovementTutorial", "Code CardEntity TargetPosition"},
    {"EventShowSquadInfoTutorial", "Code CardEntity TeamId InfoType"},
    {"EventSetSquadOrderDefenseTutorial", "Code CardEntity"},
    {"EventSetSquadOrderAttackTutorial", "Code CardEntity TargetCardEntity"},
    {"EventShowPointInfoTutorial", "Code InfoType Position"},
    {"EventSetSquadCancelOrderTutorial", "Code CardEntity"},
    {"EventCompleteStepTutorial", "Code"},
    {"EventLockPlayerActionsTutorial", "Status"},
    {"EventSetPlayerArmyBotControlTutorial", "Code"},
};
// clang-format on

template <size_t N>
std::optional<Names> PinnedNames(const Pin (&pins)[N], std::string_view type) {
    // Linear search in which the first match wins; a second pin with the same Type would never be
    // consulted.
    for (const Pin& pin : pins) {
        if (pin.Type != type) continue;
        Names names;
        // The pieces cut from this view point into the pin's string literal, which lives for the
        // whole program, so the returned names stay valid without copying any text.
        std::string_view rest = pin.Members;
        // With "Amount AwaitReload ReloadTime" the first pass finds the space at 6 and stores
        // "Amount", the second finds one at 11 and stores "AwaitReload", and the third finds none
        // and stores the remainder. An empty Members text skips the loop and gives an empty list.
        while (!rest.empty()) {
            const size_t space = rest.find(' ');
            // When no space is left, space is npos and substr clamps the length, so the last name
            // is taken up to the end of the text.
            names.push_back(rest.substr(0, space));
            // The npos case needs its own branch: npos + 1 wraps to 0, so substr would return the
            // same remainder again and the loop would never end.
            rest = space == std::string_view::npos ? std::string_view{} : rest.substr(space + 1);
        }
        return names;
    }
    // Kept apart from an engaged but empty list, so that CheckNames can tell an unpinned type from
    // one pinned with no members.
    return std::nullopt;
}

// Collects the names in the order ForEachField visits the entries; CheckNames relies on that order
// being the table's own.
template <class T>
Names TableNames() {
    Names names;
    // A type without a field table yields an empty list rather than a compile error, and that
    // matches only a pin whose Members text is empty.
    if constexpr (SimKit::HasFieldTable<T>) {
        // The second argument is the pointer to member. It is taken as auto because its type
        // differs from field to field, and it is left unnamed because only the name matters here.
        SimKit::ForEachField<T>([&](std::string_view name, auto) { names.push_back(name); });
    }
    return names;
}

// Converts to any member type: T{AnyMember{}...} is well-formed exactly up to T's member count.
struct AnyMember {
    // M is deduced from the member being initialised, so one placeholder fits members of different
    // types. There is no body, so any use outside an unevaluated context such as a requires
    // expression would fail to link.
    template <class M>
    operator M() const;  // NOLINT: only named in unevaluated contexts
};
// Asks whether T can be brace-initialised with as many placeholders as there are indices. The
// index values are irrelevant: each is cast to void and serves only to repeat AnyMember once per
// I. The requires expression turns an ill-formed initialisation into false instead of a compile
// error.
template <class T, size_t... I>
constexpr bool InitializableWith(std::index_sequence<I...>) {
    return requires { T{(static_cast<void>(I), AnyMember{})...}; };
}
// An aggregate whose field table lists exactly as many entries as it has data members.
template <class T>
constexpr bool TableCountsEveryMember() {
    // Both tests are needed, because an aggregate also accepts fewer initialisers than it has
    // members. For a struct of three ints, a table of two entries passes the first test but fails
    // the second, since three initialisers still fit; a table of four fails the first; only three
    // passes both.
    constexpr size_t n = SimKit::FieldCount<T>;
    return std::is_aggregate_v<T> && InitializableWith<T>(std::make_index_sequence<n>{}) &&
           !InitializableWith<T>(std::make_index_sequence<n + 1>{});
}

// Rounds offset up to the next multiple of alignment through integer division; alignment must not
// be zero. AlignUp(5, 4) is 8 / 4 * 4 = 8, and AlignUp(8, 4) is 11 / 4 * 4 = 8, so an offset
// already aligned stays where it is.
constexpr size_t AlignUp(size_t offset, size_t alignment) {
    return (offset + alignment - 1) / alignment * alignment;
}

// Measured position of one listed member, in bytes from the start of the object. It carries no
// type information, which lets a single non-template CheckLayout handle the members of every type.
struct MemberLayout {
    std::string_view Name;
    size_t Offset = 0;
    size_t Size = 0;
    size_t Align = 0;
};

// The table's members lie in declaration order, each right after the one before (only the padding
// its alignment needs in between), and the last one ends the record: no member lies between or
// after them unlisted (beyond what padding could hide) and no entry points at another's member.
inline void CheckLayout(std::string_view name, size_t start, size_t size, size_t align,
                 const std::vector<MemberLayout>& members) {
    // Adds the type name to each failure reported below, as the expectations themselves mention
    // only the member.
    SCOPED_TRACE(std::string(name));
    // First byte after what precedes the listed members: 0 for components and records, the end of
    // the base's data for events.
    size_t end = start;
    // For an int32_t, an int8_t and another int32_t at offsets 0, 4 and 8, end runs 4, 5, 12. The
    // third member is expected at AlignUp(5, 4) = 8, and the final AlignUp(12, 4) = 12 equals the
    // size.
    for (size_t i = 0; i < members.size(); ++i) {
        EXPECT_EQ(members[i].Offset, AlignUp(end, members[i].Align)) << "member " << i << " (" << members[i].Name << ")";
        // Continues from the measured offset, not the expected one, so a single misplaced member
        // does not make each later one fail as well.
        end = members[i].Offset + members[i].Size;
    }
    // The type's own alignment accounts for its tail padding. With no members the start itself is
    // rounded up and must equal the size, which holds for an event that adds nothing to its base
    // but not for an empty class, whose size is at least 1.
    EXPECT_EQ(AlignUp(end, align), size) << "something after the last listed member";
}

// Where the table's members lie in a T (kept apart from the checks so each type adds little code).
template <class T>
std::vector<MemberLayout> LayoutOf() {
    // Stays empty for a type without a field table, so CheckLayout then fails if the type holds
    // data beyond the start offset.
    std::vector<MemberLayout> members;
    if constexpr (SimKit::HasFieldTable<T>) {
        // offsetof needs a member's name, while the table supplies pointers to members, so a real
        // object is needed to measure addresses. T must be default-constructible for this; being
        // static, the object is built once per type.
        static const T object{};
        const auto* base = reinterpret_cast<const unsigned char*>(&object);
        SimKit::ForEachField<T>([&](std::string_view field, auto member) {
            using M = std::remove_cvref_t<decltype(object.*member)>;
            // Both addresses are viewed as unsigned char so that their difference counts bytes,
            // not elements.
            const auto* at = reinterpret_cast<const unsigned char*>(&(object.*member));
            members.push_back({field, static_cast<size_t>(at - base), sizeof(M), alignof(M)});
        });
    }
    return members;
}

// T cannot be deduced from the arguments, so callers name it explicitly, and that also selects
// this overload. Size and alignment come from T itself; the assertions run in the non-template
// overload.
template <class T>
void CheckLayout(std::string_view name, size_t start) {
    CheckLayout(name, start, sizeof(T), alignof(T), LayoutOf<T>());
}

// Pinned names against the table's (one function for every type).
inline void CheckNames(std::string_view name, const std::optional<Names>& pinned, const Names& table) {
    // Must be fatal, because the next line dereferences the optional. It returns only from this
    // function, so the caller still goes on to its layout check.
    ASSERT_TRUE(pinned.has_value()) << name << " has no pinned member list";
    // Vector equality covers both length and order, so two swapped names fail just as a missing
    // one does.
    EXPECT_EQ(table, *pinned) << name;
}

// Checks one type in three steps: member count at compile time, names against the pin, then
// layout. The count alone would accept a table listing one member twice and omitting another; the
// names and offsets expose that.
template <class T, size_t N>
void CheckRecord(std::string_view name, const Pin (&pins)[N]) {
    // Records with constructors are not aggregates; the layout check below covers them.
    if constexpr (std::is_aggregate_v<T>) {
        // Fails the build instead of a test, so adding a member to an aggregate without a table
        // entry stops this code from compiling.
        static_assert(TableCountsEveryMember<T>(), "the field table must list every data member once");
    }
    CheckNames(name, PinnedNames(pins, name), TableNames<T>());
    // An empty class still has a size of at least 1, while zero members starting at 0 end at
    // AlignUp(0, 1) = 0, so the layout check would reject it.
    if constexpr (!std::is_empty_v<T>) CheckLayout<T>(name, 0);
}

// The list object is passed only so that Ts can be deduced; its value is not used. The comma fold
// checks the types from left to right, each looked up by its TypeName, so partial lists can share
// the one ComponentPins array.
template <class... Ts>
void CheckComponents(SimKit::ComponentTypeList<Ts...>) {
    (CheckRecord<Ts>(Ts::TypeName, ComponentPins), ...);
}

}  // namespace Halvrek::Systems::SchemaTest
