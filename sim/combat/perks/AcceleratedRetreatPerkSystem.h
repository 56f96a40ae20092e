#pragma once
// AcceleratedRetreatPerkSystem: position 102 of the battle's system list, a filtered system. A squad
// with the perk moves faster while its movement order points back toward its own side.
#include "platform/simkit/EntityHandle.h"
#include "platform/simkit/Filter.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/FixedVector3.h"
#include "platform/simkit/Frame.h"
#include "sim/schema/components/AcceleratedRetreatPerk.h"
#include "sim/schema/components/SquadMotor.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalApplyAcceleratedRetreatPerk.h"

namespace Halvrek::Systems {

using AcceleratedRetreatPerkFilter = SimKit::Filter<AcceleratedRetreatPerk, SquadMotor>;

class AcceleratedRetreatPerkSystem : public SimKit::FilteredSystem<AcceleratedRetreatPerkFilter>,
                                     public ISignalApplyAcceleratedRetreatPerk {
public:
    static constexpr SystemId Id = SystemId::AcceleratedRetreatPerkSystem;
    // Degrees off the home direction that still count as a retreat (45.0).
    static constexpr SimKit::FixedPoint RetreatAngle = SimKit::FixedPoint::FromRaw(2949120);

    void ApplyAcceleratedRetreatPerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity, AcceleratedRetreatPerkContainer container) override;
    void Update(SimKit::Frame& frame, AcceleratedRetreatPerkFilter& filter) override;

    // The way from the squad's position to target lies within RetreatAngle of its home direction
    // (-Z for team 0, +Z for any other team).
    [[nodiscard]] static bool IsOrderRetreat(SimKit::Frame& frame, SimKit::EntityHandle squad, SimKit::FixedVector3 target);

private:
    // Adds or removes the move factor only when the wanted state differs from IsApplied.
    static void StartStop(SimKit::Frame& frame, SimKit::EntityHandle squad, AcceleratedRetreatPerk& perk, bool start);
};

}  // namespace Halvrek::Systems
