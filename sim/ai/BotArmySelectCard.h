#pragma once
// The computer's card choice, once per second: draw whether this cycle saves mana, then choose a
// visible card that counters an opponent squad on the field, else a random visible card.
#include <cstdint>

#include "platform/simkit/EntityHandle.h"
#include "platform/simkit/Frame.h"
#include "sim/rules/armies/HandHelper.h"
#include "sim/schema/components/Army.h"
#include "sim/schema/components/BotArmy.h"

namespace Halvrek::Systems {

class BotArmySelectCard {
public:
    static void Update(SimKit::Frame& frame, SimKit::EntityHandle entity, const Army& army, BotArmy& botArmy);
    // One draw per choice cycle: whether it saves mana first.
    static void TryRandomizeAccumulation(SimKit::Frame& frame, BotArmy& botArmy);
    [[nodiscard]] static bool IsAccumulateMana(const Army& army, const BotArmy& botArmy);
    // A position of the visible sequence whose card counters an opponent squad; -1 for none.
    [[nodiscard]] static int32_t GetCounterSlotNumber(SimKit::Frame& frame, SimKit::EntityHandle entity, const VisibleArmySlots& visibleSlots);
    // A random position of the visible sequence; -1 (and no draw) when it is empty.
    [[nodiscard]] static int32_t GetRandomSlotNumber(SimKit::Frame& frame, const VisibleArmySlots& visibleSlots);
};

}  // namespace Halvrek::Systems
