#pragma once
// The hand: the playable front of an army's card list, picking a card up (paying its mana), playing
// it, and the start shuffle.
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/simkit/EntityHandle.h"
#include "platform/simkit/FixedVector3.h"
#include "platform/simkit/FrameBool.h"
#include "platform/simkit/Frame.h"
#include "sim/schema/components/Army.h"
#include "sim/schema/components/ArmySlot.h"
#include "sim/schema/components/HandCard.h"
#include "sim/schema/components/HandSystemType.h"

namespace Halvrek::Systems {

// The playable slots by slot id, in the order they were added. Built on every query, never stored.
class VisibleArmySlots {
public:
    [[nodiscard]] bool ContainsKey(int32_t slotId) const {
        for (const auto& e : entries_) {
            if (e.first == slotId) return true;
        }
        return false;
    }
    [[nodiscard]] bool ContainsCard(AssetRefCardSettings card) const {
        for (const auto& e : entries_) {
            if (e.second.Card == card) return true;
        }
        return false;
    }
    // A slot id already present keeps its first entry.
    void Add(int32_t slotId, const ArmySlot& slot) {
        if (!ContainsKey(slotId)) entries_.emplace_back(slotId, slot);
    }
    [[nodiscard]] int32_t Count() const { return static_cast<int32_t>(entries_.size()); }
    [[nodiscard]] const std::vector<std::pair<int32_t, ArmySlot>>& Entries() const { return entries_; }

private:
    std::vector<std::pair<int32_t, ArmySlot>> entries_;
};

class HandHelper {
public:
    // Slot id -> slot of the playable slots, in list order: the first NumberDisplayedSlots slots of
    // distinct cards and, with GroupCards, every further copy of a card among them.
    [[nodiscard]] static VisibleArmySlots GetVisibleArmySlots(SimKit::Frame& frame, const Army& army);
    // Takes a visible, affordable slot from the player's army and pays for it: a Limited hand drops
    // it, an Endless hand moves it to the back. False and an empty card otherwise (nothing changed).
    static bool TryPickUpCard(SimKit::Frame& frame, int32_t playerIndex, int32_t slotId, HandSystemType type,
                              HandCard& handCard);
    // Plays a picked-up card: a squad or a spell, then the applied signals and event.
    static void ApplyCard(SimKit::Frame& frame, int32_t playerIndex, HandCard handCard, SimKit::FrameBool hasTargetPosition,
                          SimKit::FixedVector3 targetPosition, SimKit::EntityHandle targetSquadEntity);
    // Army.Slots replaced by a shuffled list: one integer draw per slot.
    static void ShuffleSlots(SimKit::Frame& frame, Army& army);
};

}  // namespace Halvrek::Systems
