#pragma once
// The army's slots in draw order, as the army-spawn signal passes them. Never stored, never serialised.
#include "platform/simkit/FrameHeapRef.h"
#include "sim/schema/components/ArmySlot.h"

namespace Halvrek::Systems {

struct ArmySlotContainer {
    SimKit::FrameListPtr<ArmySlot> slotsPtr;

    [[nodiscard]] SimKit::FrameListPtr<ArmySlot> slots() const { return slotsPtr; }
    void slots(SimKit::FrameListPtr<ArmySlot> list) { slotsPtr = list; }
};

}  // namespace Halvrek::Systems
