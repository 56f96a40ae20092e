// State-machine hosting: every squad, unit, commander and tower gets its own machine and blackboard
// from the AI settings when it is created, the machines step once per tick while their updaters run,
// and the death and new-target events reach them.
#include <gtest/gtest.h>

#include "platform/botai/StateMachineGraph.h"
#include "platform/botai/StateMachineRuntime.h"
#include "platform/simkit/EntityTemplate.h"
#include "sim/rules/squads/CommanderHFSMUpdaterSystem.h"
#include "sim/rules/squads/HFSMInitializerSystem.h"
#include "sim/rules/squads/SquadBlackboardSetterSystem.h"
#include "sim/rules/squads/SquadHFSMUpdaterSystem.h"
#include "sim/rules/squads/TowerHFSMUpdaterSystem.h"
#include "sim/rules/squads/UnitHFSMUpdaterSystem.h"
#include "sim/schema/frame/signals/ISignalOnApplyBerserk.h"
#include "sim/schema/frame/signals/ISignalSquadSetOrder.h"
#include "tests/sim/rules/squads/SquadFixture.h"

namespace Halvrek::Systems::Test {
namespace {

using BotAI::AgentBlackboard;
using BotAI::StateMachineAgent;
using SimKit::EntityHandle;
using SimKit::Frame;

// The lookup result is dereferenced directly, so the world's database must contain the test graph.
const BotAI::StateMachineGraph& Graph(const SquadWorld& w) { return *w.db->Find<BotAI::StateMachineGraph>(SimKit::SimAssetId{TestGraphId}); }

// Copies the handles out of the frame's list, keeping their order, so a test can hold on to them
// and index them across ticks.
std::vector<EntityHandle> UnitsOf(Frame& frame, EntityHandle squad) {
    std::vector<EntityHandle> units;
    for (const EntityHandle u : frame.ResolveList(frame.Get<Squad>(squad).Units())) units.push_back(u);
    return units;
}

// State numbers only have meaning within one graph, so an agent on another graph, or on none,
// yields -1 instead of its current state.
int32_t StateOf(Frame& frame, const SquadWorld& /*w*/, EntityHandle e) {
    const StateMachineAgent agent = frame.Get<StateMachineAgent>(e);
    return agent.Graph.Id == SimKit::SimAssetId{TestGraphId} ? agent.CurrentState : -1;
}

TEST(HFSMHosting, SquadAndEachUnitGetTheirOwnMachineAndTheirKindsBlackboard) {
    SquadWorld w;
    auto frame = w.Make();
    const EntityHandle squad = SquadWorld::Spawn(*frame, 0, KnightId, V(0, -20));
    const std::vector<EntityHandle> units = UnitsOf(*frame, squad);
    ASSERT_EQ(units.size(), 6u);
    const int32_t idle = Graph(w).FindState("Idle");
    EXPECT_EQ(StateOf(*frame, w, squad), idle);
    const AgentBlackboard squadBoard = Board(*frame, squad);
    // The presence and absence of keys tells the two initializers apart: IdOrder belongs to the
    // squad's board and is missing from the units', while HasTargetPosition is checked on the
    // units'.
    EXPECT_TRUE(squadBoard.Has(*frame, "IdOrder"));
    EXPECT_TRUE(squadBoard.Has(*frame, "SoftOrderTargetPosition"));
    EXPECT_FALSE(squadBoard.Has(*frame, "TargetPosition"));
    for (const EntityHandle unit : units) {
        EXPECT_EQ(StateOf(*frame, w, unit), idle);
        // The unit template carries its own (empty) blackboard; the filled one must survive it.
        const AgentBlackboard board = Board(*frame, unit);
        EXPECT_EQ(board.Count(*frame), 5) << "the unit initializer's keys";
        EXPECT_TRUE(board.Has(*frame, "HasTargetPosition"));
        EXPECT_FALSE(board.Has(*frame, "IdOrder"));
        EXPECT_NE(board.Entries, squadBoard.Entries) << "separate blackboards";
    }
}

TEST(HFSMHosting, MachinesStepEveryTickAndForwardTheSquadsTarget) {
    SquadWorld w;
    auto frame = w.Make();
    const EntityHandle squad = SquadWorld::Spawn(*frame, 0, KnightId, V(0, -20));
    const EntityHandle enemy = SquadWorld::Spawn(*frame, 1, KnightId, V(0, 20));
    // The order is raised before the first tick, so the squad's target is already set when the
    // machines begin to step.
    frame->Signals().Raise(&ISignalSquadSetOrder::SquadSetOrder, 0, squad, static_cast<int32_t>(OrderType::Attack), V(0, 20), enemy);
    SquadWorld::Tick(*frame, 3);
    // Three ticks must give exactly three steps; a machine stepped by two updaters would count
    // higher.
    EXPECT_EQ(Board(*frame, squad).GetInteger(*frame, "Steps"), 3);
    for (const EntityHandle unit : UnitsOf(*frame, squad)) {
        EXPECT_EQ(Board(*frame, unit).GetInteger(*frame, "Steps"), 3);
        // The order named only the squad, so finding the enemy on each unit's own board shows that
        // the target was passed down.
        EXPECT_EQ(Board(*frame, unit).GetEntity(*frame, "TargetAttack"), enemy);
    }
    // Control group: the enemy squad runs in the same ticks without an order, so a target
    // appearing here would have come from something other than the order.
    for (const EntityHandle unit : UnitsOf(*frame, enemy)) {
        EXPECT_TRUE(Board(*frame, unit).GetEntity(*frame, "TargetAttack").IsNone()) << "the enemy has no order";
    }
}

TEST(HFSMHosting, DeathAndNewTargetEventsReachTheMachines) {
    SquadWorld w;
    auto frame = w.Make();
    const EntityHandle squad = SquadWorld::Spawn(*frame, 0, KnightId, V(0, -20));
    const std::vector<EntityHandle> units = UnitsOf(*frame, squad);
    // One ordinary tick first brings each machine to Steps = 1, the baseline for the counts below.
    SquadWorld::Tick(*frame);
    BotAI::StateMachineRuntime::TriggerEvent(*frame, squad, HFSMInitializerSystem::NewTargetAttackEvent);
    // Only the first unit gets the death event. The second gets none and must stay in Idle, which
    // shows that an event reaches just the entity it was triggered on.
    BotAI::StateMachineRuntime::TriggerEvent(*frame, units[0], HFSMInitializerSystem::OnDeathEvent);
    SquadWorld::Tick(*frame, 2);
    EXPECT_EQ(StateOf(*frame, w, squad), Graph(w).FindState("Chasing"));
    EXPECT_EQ(StateOf(*frame, w, units[0]), Graph(w).FindState("Dead"));
    EXPECT_EQ(StateOf(*frame, w, units[1]), Graph(w).FindState("Idle"));
    // The dead unit keeps the count from before its death, while its living neighbour goes on to 1
    // + 2 = 3.
    EXPECT_EQ(Board(*frame, units[0]).GetInteger(*frame, "Steps"), 1) << "a dead unit's machine runs no more update actions";
    EXPECT_EQ(Board(*frame, units[1]).GetInteger(*frame, "Steps"), 3);
}

TEST(HFSMHosting, NoMachineStepsWhileTheUpdatersAreOffAndTheNextStepIsANormalOne) {
    SquadWorld w;
    auto frame = w.Make();
    const EntityHandle squad = SquadWorld::Spawn(*frame, 0, KnightId, V(0, -20));
    SquadWorld::Tick(*frame, 2);
    // Taken after two running ticks, so the checks below can tell a frozen timer from one that was
    // reset.
    const SimKit::FixedPoint before = frame->Get<StateMachineAgent>(squad).TimeInState;
    // What the battle pause does to the four updaters.
    frame->SystemDisable<TowerHFSMUpdaterSystem>();
    frame->SystemDisable<CommanderHFSMUpdaterSystem>();
    frame->SystemDisable<SquadHFSMUpdaterSystem>();
    frame->SystemDisable<UnitHFSMUpdaterSystem>();
    SquadWorld::Tick(*frame, 10);
    // Neither the step count nor the time in state may move during the ten ticks without updaters.
    EXPECT_EQ(Board(*frame, squad).GetInteger(*frame, "Steps"), 2);
    EXPECT_EQ(frame->Get<StateMachineAgent>(squad).TimeInState, before);
    // Only the squad updater is switched back on, which is enough because the checks that follow
    // read just the squad's machine.
    frame->SystemEnable<SquadHFSMUpdaterSystem>();
    SquadWorld::Tick(*frame);
    EXPECT_EQ(Board(*frame, squad).GetInteger(*frame, "Steps"), 3);
    // The timer grows by a single tick, not by the eleven that passed since the snapshot. Time in
    // state therefore adds up per step, and a pause cannot make a timed transition fire early.
    EXPECT_EQ(frame->Get<StateMachineAgent>(squad).TimeInState, before + frame->DeltaTime());
}

TEST(HFSMHosting, CommandersAndTowersAreHostedAndBerserkLeavesACommandersMachineAlone) {
    SquadWorld w;
    auto frame = w.Make();
    const EntityHandle commander = frame->Create();
    // Adding the bare component is all the setup there is: no template is used, and the machine
    // and blackboard must appear as a result of the add.
    frame->Add(commander, Commander{});
    const EntityHandle tower = frame->Create();
    frame->Add(tower, Tower{});
    SquadWorld::Tick(*frame);
    EXPECT_EQ(Board(*frame, commander).GetInteger(*frame, "Steps"), 1);
    EXPECT_EQ(Board(*frame, tower).GetInteger(*frame, "Steps"), 1);
    // Taken right before the signal with no tick in between, since a tick would step the machines
    // and change the frame by itself. Equal checksums then show that the signal left the
    // commander's state untouched.
    const uint64_t checksum = frame->CalculateChecksum();
    frame->Signals().Raise(&ISignalOnApplyBerserk::OnApplyBerserk, commander);
    EXPECT_EQ(frame->CalculateChecksum(), checksum);
}

TEST(HFSMHosting, AComponentFromTheTemplateIsKeptAndStillStartedAndFilled) {
    SquadWorld w;
    auto frame = w.Make();
    // A squad template that brings a blackboard of its own and an agent on no graph.
    SimKit::EntityTemplate entityTemplate;
    entityTemplate.Components.push_back(std::make_unique<SimKit::ValueComponentTemplate<Squad>>());
    // A default agent has no graph. If the initializer skipped entities that already own an agent,
    // this squad would be left without a running machine.
    entityTemplate.Components.push_back(std::make_unique<SimKit::ValueComponentTemplate<StateMachineAgent>>());
    entityTemplate.Components.push_back(std::make_unique<SimKit::ValueComponentTemplate<AgentBlackboard>>());
    const EntityHandle squad = frame->Create(entityTemplate);
    // Checked without a tick, so the machine must already be started and the board filled when
    // Create returns.
    EXPECT_EQ(StateOf(*frame, w, squad), Graph(w).FindState("Idle"));
    EXPECT_EQ(Board(*frame, squad).Count(*frame), 8) << "the squad initializer's keys";
}

TEST(HFSMHosting, WithoutAISettingsTroopsStillGetAnEmptyAgentAndABlackboardForTheirOrders) {
    // The false argument builds the world without the AI settings, so there is no graph to assign.
    SquadWorld w(false);
    auto frame = w.Make();
    const EntityHandle squad = SquadWorld::Spawn(*frame, 0, KnightId, V(0, -20));
    // The component must exist even with no machine to run, so code that reads the agent finds one
    // and can ask HasMachine.
    ASSERT_TRUE(frame->Has<StateMachineAgent>(squad));
    EXPECT_FALSE(frame->Get<StateMachineAgent>(squad).HasMachine());
    frame->Signals().Raise(&ISignalSquadSetOrder::SquadSetOrder, 0, squad, static_cast<int32_t>(OrderType::Movement), V(3, 3),
                           EntityHandle{});
    // The order is kept on the blackboard, so reading it back shows that the board exists without
    // AI settings.
    EXPECT_EQ(SquadBlackboardSetterSystem::GetOrderType(*frame, squad), OrderType::Movement);
    // Ticking with an empty agent must neither fail nor disturb the stored order.
    SquadWorld::Tick(*frame, 2);
    EXPECT_EQ(SquadBlackboardSetterSystem::GetOrderType(*frame, squad), OrderType::Movement);
}

}  // namespace
}  // namespace Halvrek::Systems::Test
