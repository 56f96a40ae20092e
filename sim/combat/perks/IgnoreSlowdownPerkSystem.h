#pragma once
// IgnoreSlowdownPerkSystem: position 109 of the battle's system list, a signal-only system. A squad
// with the perk may shrug off a slowdown source: one draw each time the source starts slowing it, the
// result held until that source's slowdown ends. It may also shrug off stuns.
#include <cstdint>

#include "platform/simkit/EntityHandle.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/Frame.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalApplyIgnoreSlowdownPerk.h"

namespace Halvrek::Systems {

struct IgnoreSlowdownPerk;

class IgnoreSlowdownPerkSystem : public SimKit::SignalOnlySystem,
                                 public ISignalApplyIgnoreSlowdownPerk {
public:
    static constexpr SystemId Id = SystemId::IgnoreSlowdownPerkSystem;
    enum class SlowdownType : int32_t { Empty = 0, MoveSpeed = 1, AttackSpeed = 2 };

    void ApplyIgnoreSlowdownPerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity, IgnoreSlowdownPerkContainer container) override;

    // MoveSpeed when IsForMoveSpeed, else AttackSpeed when IsForAttackSpeed, else Empty.
    [[nodiscard]] static SlowdownType GetPerkSlowdownType(const IgnoreSlowdownPerk& perk);
    // A slowdown (factor strictly below 1.0) from an existing owner, on a target with the perk of that type.
    [[nodiscard]] static bool IsSuitableForProceed(SimKit::Frame& frame, SimKit::EntityHandle target, SimKit::EntityHandle owner,
                                                   SimKit::FixedPoint factor, SlowdownType type);
    // Before a move factor is added: true when the squad ignores it (the factor must not be added).
    // One draw for every suitable call, also for an owner already ignored.
    static bool TryProceed(SimKit::Frame& frame, SimKit::EntityHandle target, SimKit::EntityHandle owner, SimKit::FixedPoint factor,
                           SlowdownType type);
    // Before a move factor is removed: true when it was ignored (so there is nothing to remove); the
    // owner is forgotten, and its next slowdown is drawn anew.
    static bool TryRemoveProceed(SimKit::Frame& frame, SimKit::EntityHandle target, SimKit::EntityHandle owner,
                                 SimKit::FixedPoint factor, SlowdownType type);
    // Before a stun reaches a unit of the troop: one draw when the troop has the perk, of any type.
    static bool IsIgnoreStun(SimKit::Frame& frame, SimKit::EntityHandle troop);
};

}  // namespace Halvrek::Systems
