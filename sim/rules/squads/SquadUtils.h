#pragma once
// What the state machines of squads keep asking: can this squad hit that troop now, should it close
// in, is the troop too close for its ranged attack, which attack should a unit use. Stateless; reads
// the squads' units, their attacks and the attack settings, never changes the frame.
#include <cstdint>

#include "platform/simkit/EntityHandle.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/Frame.h"
#include "sim/schema/components/Troop.h"

namespace Halvrek::Systems {

class AttackSettings;

class SquadUtils {
public:
    enum class AttackType : int32_t { Melee = 0, Ranged = 1, Any = 2 };
    enum class AttackRingStatus : int32_t { Outside = 0, Hit = 1, Inside = 2 };

    // The first ready attack of the wanted kind whose ring status against the target is the wanted one;
    // units after the first are searched only when the first has limited shells or a magazine.
    static bool TryGetIdAttack(SimKit::Frame& frame, SimKit::EntityHandle entity, SimKit::EntityHandle target,
                               SimKit::FixedPoint distanceMultiplier, AttackType attackType, AttackRingStatus attackRingStatus,
                               int32_t& attackId);
    // Melee measures edge to edge, ranged centre to centre.
    [[nodiscard]] static AttackRingStatus GetAttackRingStatus(const Troop& troop, const Troop& targetTroop,
                                                              const AttackSettings& attackSettings,
                                                              SimKit::FixedPoint maxDistanceMultiplier);
    [[nodiscard]] static SimKit::FixedPoint GetDistance(const Troop& troop0, const Troop& troop1, bool useAgentRadius);

    [[nodiscard]] static int32_t GetIdAttack(SimKit::Frame& frame, SimKit::EntityHandle entity, SimKit::EntityHandle target);
    [[nodiscard]] static bool CanApproach(SimKit::Frame& frame, SimKit::EntityHandle entity, SimKit::EntityHandle target);
    [[nodiscard]] static bool CanAttack(SimKit::Frame& frame, SimKit::EntityHandle entity, SimKit::EntityHandle target,
                                        SimKit::FixedPoint approachDistance);
    [[nodiscard]] static bool CanMeleeAttack(SimKit::Frame& frame, SimKit::EntityHandle entity, SimKit::EntityHandle target,
                                             SimKit::FixedPoint approachDistance);
    [[nodiscard]] static bool CanRangeAttack(SimKit::Frame& frame, SimKit::EntityHandle entity, SimKit::EntityHandle target,
                                             SimKit::FixedPoint distanceMultiplier);
    // No ready attack reaches the target, but one has it inside its minimum distance.
    [[nodiscard]] static bool CanStartRetreat(SimKit::Frame& frame, SimKit::EntityHandle entity, SimKit::EntityHandle target);
    [[nodiscard]] static bool CanStopRetreat(SimKit::Frame& frame, SimKit::EntityHandle entity, SimKit::EntityHandle target,
                                             SimKit::FixedPoint approachDistance);
    // A defending melee squad attacks only what it can already reach, or what can already reach it.
    [[nodiscard]] static bool CanAttackFromDefense(SimKit::Frame& frame, SimKit::EntityHandle entity, SimKit::EntityHandle target);
    // About the squad's first unit; false for a squad without units.
    [[nodiscard]] static bool HasAttacks(SimKit::Frame& frame, SimKit::EntityHandle entity);
    [[nodiscard]] static bool HasAttackUpClose(SimKit::Frame& frame, SimKit::EntityHandle entity);
    [[nodiscard]] static bool HasRangeAttackWithoutMinDistance(SimKit::Frame& frame, SimKit::EntityHandle entity);
    // Some body of entity has some body of targetEntity within its first melee attack's reach.
    [[nodiscard]] static bool IsAnyUnitOfTroopCanAttackMelee(SimKit::Frame& frame, SimKit::EntityHandle entity,
                                                             SimKit::EntityHandle targetEntity);
};

class CommanderUtils {
public:
    // The first ready attack with MinDistance <= distance <= reach (ranged reach scaled by the range factor).
    static bool TryGetIdAttack(SimKit::Frame& frame, SimKit::EntityHandle entity, SimKit::EntityHandle target, int32_t& attackId);
    [[nodiscard]] static bool CanAttack(SimKit::Frame& frame, SimKit::EntityHandle entity, SimKit::EntityHandle target);
};

}  // namespace Halvrek::Systems
