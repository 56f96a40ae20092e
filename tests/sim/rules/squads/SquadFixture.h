#pragma once
// A frame with the built-in content, test AI settings (one small graph and a squad and a unit
// blackboard initializer) and the squad systems in list order, plus a recorder of the signals they
// raise. The graph forwards a squad's attack target to its units' blackboards and counts its steps;
// "OnDeathEvent" ends it, "NewTargetAttackEvent" moves it from Idle to Chasing. The content and the
// frame are put together once, in tests/sim/rules/support/SquadFixture.cpp.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/botai/AgentBlackboard.h"
#include "platform/botai/AiActionNode.h"
#include "platform/simkit/Frame.h"
#include "platform/simkit/SimulationSystem.h"
#include "sim/schema/frame/BattleComponents.h"
#include "sim/schema/frame/BattleFrame.h"
#include "sim/schema/frame/signals/ISignalCheckArmyDefeated.h"
#include "sim/schema/frame/signals/ISignalOnSetSquadOrder.h"
#include "sim/schema/frame/signals/ISignalOnSquadDead.h"
#include "sim/schema/frame/signals/ISignalRewardWinPoints.h"
#include "sim/schema/start/RuntimeConfig.h"

namespace Halvrek::BotAI {
class AiNodeRegistry;
}  // namespace Halvrek::BotAI

namespace Halvrek::Systems::Test {

inline constexpr int64_t KnightId = 1001;  // melee, 6 units, mana 3
inline constexpr int64_t ArcherId = 1003;  // ranged 3..16 and a dagger, 5 units
inline constexpr int64_t TestAiSettingsId = 9001;
inline constexpr int64_t TestGraphId = 9010;

// Squad: writes its "TargetAttack" into every unit's "TargetAttack".
class ForwardTargetAttackAction final : public BotAI::AiActionNode {
public:
    void Update(SimKit::Frame& frame, SimKit::EntityHandle e) const override {
        const Squad* squad = frame.TryGetPointer<Squad>(e);
        const auto* board = frame.TryGetPointer<BotAI::AgentBlackboard>(e);
        if (squad == nullptr || board == nullptr) return;
        const SimKit::EntityHandle target = board->GetEntity(frame, "TargetAttack");
        for (const SimKit::EntityHandle unit : frame.ResolveList(squad->Units())) {
            if (auto* unitBoard = frame.TryGetPointer<BotAI::AgentBlackboard>(unit)) unitBoard->SetEntity(frame, "TargetAttack", target);
        }
    }
};

// "Steps" += 1.
class CountStepAction final : public BotAI::AiActionNode {
public:
    void Update(SimKit::Frame& frame, SimKit::EntityHandle e) const override {
        if (auto* board = frame.TryGetPointer<BotAI::AgentBlackboard>(e)) board->SetInteger(frame, "Steps", board->GetInteger(frame, "Steps") + 1);
    }
};

// The built-in nodes plus the two test actions.
const BotAI::AiNodeRegistry& TestNodes();

// The test AI assets (settings 9001, graph 9010, blackboards 9011 and 9012) as a content file.
const char* TestAiContent();

// The built-in content plus the test AI assets.
std::shared_ptr<const SimKit::AssetDatabase> LoadContentWithTestAi();

struct SignalSeen {
    std::string name;
    SimKit::EntityHandle entity;
    int32_t value = 0;
    SimKit::FixedPoint amount;
};

class SquadSignalRecorder : public SimKit::SignalOnlySystem, public ISignalOnSetSquadOrder, public ISignalRewardWinPoints,
                            public ISignalOnSquadDead, public ISignalCheckArmyDefeated {
public:
    std::vector<SignalSeen>* seen = nullptr;
    void OnSetSquadOrder(SimKit::Frame&, SimKit::EntityHandle e, OrderType order, SimKit::EntityHandle) override {
        seen->push_back({"OnSetSquadOrder", e, static_cast<int32_t>(order), {}});
    }
    void RewardWinPoints(SimKit::Frame&, int32_t player, SimKit::FixedPoint value) override {
        seen->push_back({"RewardWinPoints", {}, player, value});
    }
    void OnSquadDead(SimKit::Frame& frame, SimKit::EntityHandle e) override {
        seen->push_back({"OnSquadDead", e, frame.Exists(e) ? 1 : 0, {}});
    }
    void CheckArmyDefeated(SimKit::Frame&, int32_t player, SimKit::FixedPoint delay) override {
        seen->push_back({"CheckArmyDefeated", {}, player, delay});
    }
};

struct SquadWorld {
    std::shared_ptr<const SimKit::AssetDatabase> db;
    RuntimeConfig config;
    std::vector<SignalSeen> seen;

    explicit SquadWorld(bool withAi = true);

    std::unique_ptr<SimKit::Frame> Make();

    static SimKit::EntityHandle Spawn(SimKit::Frame& frame, int32_t player, int64_t card, SimKit::FixedVector3 position,
                                      int32_t grade = 8);
    static void Tick(SimKit::Frame& frame, int32_t n = 1);
};

inline SimKit::FixedVector3 V(int64_t x, int64_t z) {
    return SimKit::FixedVector3{SimKit::FixedPoint::FromInt(x), SimKit::FixedPoint::Zero, SimKit::FixedPoint::FromInt(z)};
}

inline BotAI::AgentBlackboard Board(SimKit::Frame& frame, SimKit::EntityHandle e) { return frame.Get<BotAI::AgentBlackboard>(e); }

}  // namespace Halvrek::Systems::Test
