#pragma once
// BotSystem: position 15 of the battle's system list, a filtered system over the computer-played
// armies. It adds the computer player to an army (BotArmy) and takes it away on the battle rules'
// signals, and once per second of battle clock runs the card choice and the card play of every
// computer army; the first card step comes 2 s after the battle starts running.
#include <cstdint>

#include "platform/simkit/Filter.h"
#include "platform/simkit/Frame.h"
#include "sim/schema/components/Army.h"
#include "sim/schema/components/BotArmy.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalApplyCard.h"
#include "sim/schema/frame/signals/ISignalInitializeBotAgentAdjustPlayerLevel.h"
#include "sim/schema/frame/signals/ISignalInitializeBotAgentWithMaxLevel.h"
#include "sim/schema/frame/signals/ISignalRemoveBotAgent.h"

namespace Halvrek::Systems {

using BotFilter = SimKit::Filter<Army, BotArmy>;

class BotSystem : public SimKit::FilteredSystem<BotFilter>,
                  public ISignalApplyCard,
                  public ISignalInitializeBotAgentWithMaxLevel,
                  public ISignalInitializeBotAgentAdjustPlayerLevel,
                  public ISignalRemoveBotAgent {
public:
    static constexpr SystemId Id = SystemId::BotSystem;
    // Auto-battle levels are drawn in [0, 8).
    static constexpr int32_t MaxAutoBattleLevel = 7;

    void Update(SimKit::Frame& frame, BotFilter& filter) override;
    // Any card played for a computer army ends its pending choice.
    void ApplyCard(SimKit::Frame& frame, int32_t playerIndex, int32_t slotID, SimKit::FrameBool hasTargetPosition,
                   SimKit::FixedVector3 targetPosition, SimKit::EntityHandle targetSquadEntity) override;
    // The auto-battle level of the army: drawn once, remembered across switching off and on.
    void InitializeBotAgentWithMaxLevel(SimKit::Frame& frame, int32_t playerIndex) override;
    // The level player 0 asked for, clamped to the bot levels, whatever player the signal names.
    void InitializeBotAgentAdjustPlayerLevel(SimKit::Frame& frame, int32_t playerIndex) override;
    void RemoveBotAgent(SimKit::Frame& frame, int32_t playerIndex) override;

    static void InitializeBotAgent(SimKit::Frame& frame, int32_t playerIndex, int32_t level, bool useEmoji);
    static int32_t GetRandomLevelForPlayerAutoBattle(SimKit::Frame& frame, Army& army);
};

}  // namespace Halvrek::Systems
