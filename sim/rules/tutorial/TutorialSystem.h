#pragma once
// TutorialSystem: position 11 of the battle's system list, a filtered system. It holds its place, kind and
// start state; its rules are not written yet, so it does nothing.
#include "platform/simkit/Frame.h"
#include "sim/schema/frame/PendingFilter.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalActivateArmyBotControl.h"
#include "sim/schema/frame/signals/ISignalOnCardApplied.h"
#include "sim/schema/frame/signals/ISignalOnSetSquadOrder.h"
#include "sim/schema/frame/signals/ISignalOnSquadDead.h"
#include "sim/schema/frame/signals/ISignalStartTutorial.h"
#include "sim/schema/frame/signals/ISignalTapTutorialStep.h"

namespace Halvrek::Systems {

class TutorialSystem : public SimKit::FilteredSystem<PendingFilter>,
                       public ISignalStartTutorial,
                       public ISignalTapTutorialStep,
                       public ISignalOnCardApplied,
                       public ISignalActivateArmyBotControl,
                       public ISignalOnSetSquadOrder,
                       public ISignalOnSquadDead {
public:
    static constexpr SystemId Id = SystemId::TutorialSystem;
    void Update(SimKit::Frame& /*frame*/, PendingFilter& /*filter*/) override {}
    // Its reactions to these signals join with its rules; until then they do nothing.
    void StartTutorial(SimKit::Frame& /*frame*/) override {}
    void TapTutorialStep(SimKit::Frame& /*frame*/) override {}
    void OnCardApplied(SimKit::Frame& /*frame*/, int32_t /*playerIndex*/, const std::string& /*code*/) override {}
    void ActivateArmyBotControl(SimKit::Frame& /*frame*/, int32_t /*playerIndex*/, SimKit::FrameBool /*status*/) override {}
    void OnSetSquadOrder(SimKit::Frame& /*frame*/, SimKit::EntityHandle /*entityRef*/, OrderType /*orderType*/, SimKit::EntityHandle /*targetEntityRef*/) override {}
    void OnSquadDead(SimKit::Frame& /*frame*/, SimKit::EntityHandle /*squadEntity*/) override {}
};

}  // namespace Halvrek::Systems
