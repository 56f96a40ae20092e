#pragma once
// EndlessHandSystem: position 26 of the battle's system list, a signal-only system. Plays the cards
// of a hand whose played cards go to the back of the list. Starts switched off; the battle start
// switches it on when the battle settings ask for an endless hand.
#include "platform/simkit/Frame.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalApplyCard.h"

namespace Halvrek::Systems {

class EndlessHandSystem : public SimKit::SignalOnlySystem,
                          public ISignalApplyCard {
public:
    static constexpr SystemId Id = SystemId::EndlessHandSystem;
    void OnInit(SimKit::Frame& frame) override { frame.SystemDisable(RuntimeIndex()); }
    // Picks the card up and plays it; the hand event goes out whether or not that succeeded.
    void ApplyCard(SimKit::Frame& frame, int32_t playerIndex, int32_t slotID, SimKit::FrameBool hasTargetPosition,
                   SimKit::FixedVector3 targetPosition, SimKit::EntityHandle targetSquadEntity) override;
};

}  // namespace Halvrek::Systems
