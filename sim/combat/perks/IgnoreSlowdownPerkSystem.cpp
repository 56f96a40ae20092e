/*
 * Lets the holder of a perk shrug off slowdowns and stuns by random draws. TryProceed stores an
 * ignored owner in the perk's list and TryRemoveProceed consumes that entry, so both ends of a
 * slowdown must pass the same target, owner and type. Stuns are drawn on their own and leave no
 * entry.
 */
#include "sim/combat/perks/IgnoreSlowdownPerkSystem.h"

#include "sim/schema/components/IgnoreSlowdownPerk.h"
#include "sim/schema/frame/BattleFrame.h"

namespace Halvrek::Systems {

using SimKit::EntityHandle;
using SimKit::FixedPoint;
using SimKit::Frame;

namespace {

// The bound is inclusive: with a probability of 0.3, a draw of 0.3 succeeds and one of 0.31 fails.
bool Succeeds(Frame& frame, FixedPoint probability) { return probability >= Globals(frame).RngSession.NextFixed(); }

}  // namespace

IgnoreSlowdownPerkSystem::SlowdownType IgnoreSlowdownPerkSystem::GetPerkSlowdownType(const IgnoreSlowdownPerk& perk) {
    if (perk.IsForMoveSpeed) return SlowdownType::MoveSpeed;
    if (perk.IsForAttackSpeed) return SlowdownType::AttackSpeed;
    return SlowdownType::Empty;
}

bool IgnoreSlowdownPerkSystem::IsSuitableForProceed(Frame& frame, EntityHandle target, EntityHandle owner, FixedPoint factor,
                                                    SlowdownType type) {
    if (factor >= FixedPoint::One || !frame.Exists(owner) || !frame.Exists(target)) return false;
    const IgnoreSlowdownPerk* perk = frame.TryGetPointer<IgnoreSlowdownPerk>(target);
    return perk != nullptr && GetPerkSlowdownType(*perk) == type;
}

bool IgnoreSlowdownPerkSystem::TryProceed(Frame& frame, EntityHandle target, EntityHandle owner, FixedPoint factor, SlowdownType type) {
    if (!IsSuitableForProceed(frame, target, owner, factor, type)) return false;
    IgnoreSlowdownPerk* perk = frame.TryGetPointer<IgnoreSlowdownPerk>(target);
    const bool success = Succeeds(frame, perk->Probability);
    SimKit::FrameList<EntityHandle> ignored = frame.ResolveList(perk->IgnoredOwnersPtr);
    // The list is created on the first suitable call, even after a failed draw, so the lookups
    // below have a list to work on.
    if (!ignored.IsValid()) {
        ignored = frame.AllocateList<EntityHandle>(8);
        perk->IgnoredOwnersPtr = ignored.Ptr();
    }
    if (success && !ignored.Contains(owner)) ignored.Add(owner);
    // The list decides, not the latest draw: an owner already in it stays ignored even when this
    // draw failed.
    return ignored.Contains(owner);
}

bool IgnoreSlowdownPerkSystem::TryRemoveProceed(Frame& frame, EntityHandle target, EntityHandle owner, FixedPoint factor,
                                                SlowdownType type) {
    // The factor must be the slowdown itself, below One, here too: passing an inverse such as 1.25
    // for 0.8 would return false and leave the owner in the list.
    if (!IsSuitableForProceed(frame, target, owner, factor, type)) return false;
    IgnoreSlowdownPerk* perk = frame.TryGetPointer<IgnoreSlowdownPerk>(target);
    SimKit::FrameList<EntityHandle> ignored = frame.ResolveList(perk->IgnoredOwnersPtr);
    if (!ignored.IsValid() || !ignored.Contains(owner)) return false;
    ignored.Remove(owner);
    return true;
}

bool IgnoreSlowdownPerkSystem::IsIgnoreStun(Frame& frame, EntityHandle troop) {
    if (!frame.Exists(troop)) return false;
    const IgnoreSlowdownPerk* perk = frame.TryGetPointer<IgnoreSlowdownPerk>(troop);
    return perk != nullptr && Succeeds(frame, perk->Probability);
}

}  // namespace Halvrek::Systems
