#pragma once
// BotSystem: position 15 of the battle's system list, a filtered system. It holds its place, kind and
// start state; its rules are not written yet, so it does nothing.
#include "platform/simkit/Frame.h"
#include "sim/schema/frame/PendingFilter.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalApplyCard.h"
#include "sim/schema/frame/signals/ISignalInitializeBotAgentAdjustPlayerLevel.h"
#include "sim/schema/frame/signals/ISignalInitializeBotAgentWithMaxLevel.h"
#include "sim/schema/frame/signals/ISignalRemoveBotAgent.h"

namespace Halvrek::Systems {

class BotSystem : public SimKit::FilteredSystem<PendingFilter>,
                  public ISignalApplyCard,
                  public ISignalInitializeBotAgentWithMaxLevel,
                  public ISignalInitializeBotAgentAdjustPlayerLevel,
                  public ISignalRemoveBotAgent {
public:
    static constexpr SystemId Id = SystemId::BotSystem;
    void Update(SimKit::Frame& /*frame*/, PendingFilter& /*filter*/) override {}
    // Its reactions to these signals join with its rules; until then they do nothing.
    void ApplyCard(SimKit::Frame& /*frame*/, int32_t /*playerIndex*/, int32_t /*slotID*/, SimKit::FrameBool /*hasTargetPosition*/, SimKit::FixedVector3 /*targetPosition*/, SimKit::EntityHandle /*targetSquadEntity*/) override {}
    void InitializeBotAgentWithMaxLevel(SimKit::Frame& /*frame*/, int32_t /*playerIndex*/) override {}
    void InitializeBotAgentAdjustPlayerLevel(SimKit::Frame& /*frame*/, int32_t /*playerIndex*/) override {}
    void RemoveBotAgent(SimKit::Frame& /*frame*/, int32_t /*playerIndex*/) override {}
};

}  // namespace Halvrek::Systems
