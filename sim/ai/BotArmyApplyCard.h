#pragma once
// The computer plays its chosen card once it can pay for it: a squad through the squad placement, a
// spell through the spell targeting, raising ApplyCard as a player's command does. A card that
// cannot be placed or aimed counts as a cancellation; enough of them force the next spell.
#include <cstdint>

#include "platform/simkit/EntityHandle.h"
#include "platform/simkit/FixedVector3.h"
#include "platform/simkit/Frame.h"
#include "sim/schema/components/Army.h"
#include "sim/schema/components/BotArmy.h"

namespace Halvrek::Systems {

class CardSettings;

class BotArmyApplyCard {
public:
    static void Update(SimKit::Frame& frame, SimKit::EntityHandle entity, const Army& army, BotArmy& botArmy);
    // NumberOfApplyCardCancellation >= the level's MaxNumberOfApplyCardCancellation clamped to 0..2.
    [[nodiscard]] static bool IsForceApply(SimKit::Frame& frame, const BotArmy& botArmy, int32_t level);
    static bool TryApplyCard(SimKit::Frame& frame, int32_t allyTeamId, const CardSettings* card, int32_t level, bool isForceApply);
    static void UpdateNumberOfApplyCardCancellation(SimKit::Frame& frame, BotArmy& botArmy, bool applied);
    static void ResetNextApplyCardSlotId(SimKit::Frame& frame, BotArmy& botArmy);
    static void ApplyCard(SimKit::Frame& frame, int32_t teamId, int32_t slotId, bool hasTargetPosition,
                          SimKit::FixedVector3 targetPosition, SimKit::EntityHandle targetEntity);

    static constexpr int32_t MaxCancellations = 2;
};

}  // namespace Halvrek::Systems
