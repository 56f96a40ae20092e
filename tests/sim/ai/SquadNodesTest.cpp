/*
 * Runs the squad nodes of the state machine one at a time, without letting the whole simulation
 * tick. A test builds a NodeWorld, places squads, writes the blackboard keys a node reads, sets
 * the clock, then calls an action through Act or a decision through Ask. Results are read back
 * from the blackboard and from components such as SquadMotor, UnitAttack and Squad. The JSON
 * settings carry the key names, so a key there must match the one used in the Board call. Several
 * nodes are rate limited by a time kept on the board, so the clock has to be moved on before a
 * repeated call takes effect.
 */
#include <string>
#include <vector>

#include "platform/botai/StateMachineAgent.h"
#include "platform/botai/StateMachineGraph.h"
#include "platform/botai/StateMachineRuntime.h"
#include "sim/schema/components/OrderType.h"
#include "tests/sim/ai/NodeFixture.h"

namespace Halvrek::Systems::Test {
namespace {

// The rate of 0.5 is 32768 raw, as one second is 65536 raw. The tests step whole seconds to get
// past it, or 32767 raw to stay just inside.
constexpr const char* FindSettings =
    R"({"TargetAttackKey": "TargetAttack", "TimeLastFindTargetAttackKey": "TimeLastFindTargetAttack", "IdOrderKey": "IdOrder", "RateFindTargetAttack": 0.5})";

// Target choice of a knight squad (view 10, discomfort 3) at the origin; enemies north of it.
TEST(SquadNodes, FindTargetAttackKeepsSwitchesAndObeysAttackOrders) {
    // One row is one scene. Enemy squads are spawned in the order of the vector, so held and
    // expected are indexes into the same list.
    struct Case {
        const char* name;
        std::vector<double> enemies;  // Z of each enemy squad
        int held;                     // index into enemies, -1: none
        int32_t order;
        int expected;  // -1: none
    };
    // With view 10 and discomfort 3, the second row has both enemies (8 and 5) outside discomfort,
    // so the held one stays. In the third row 2 is inside and 8 is not, so index 1 wins. In the
    // fifth, 12 is beyond the view and 9 is not. The last row has an enemy at 2 that would be
    // picked without the attack order.
    const Case cases[] = {
        {"held inside discomfort stays over a nearer one", {2.5, 1.5}, 0, 0, 0},
        {"held in view stays over a nearer one outside discomfort", {8, 5}, 0, 0, 0},
        {"an enemy inside discomfort replaces a held one outside it", {8, 2}, 0, 0, 1},
        {"without a held target the nearest in view", {9, 6}, -1, 0, 1},
        {"a held target out of view gives way", {12, 9}, 0, 0, 1},
        {"an attack order is never re-picked", {2}, -1, static_cast<int32_t>(OrderType::Attack), -1},
    };
    for (const Case& c : cases) {
        // A new world for each row keeps a target or a search time of the previous row from
        // leaking into the next one.
        NodeWorld w;
        const EntityHandle own = w.Squad1(0, Knight, At(0, 0));
        std::vector<EntityHandle> enemies;
        for (const double z : c.enemies) enemies.push_back(w.Squad1(1, Knight, At(0, z), 1));
        // Counted from zero, ten seconds are far beyond the 0.5 rate, so the search is due on this
        // single call.
        w.SetTime(F(10));
        // The order id is written straight to the board, so no order position or order target
        // comes with it and the id alone is what the node reacts to.
        w.Board(own).SetInteger(w.f(), "IdOrder", c.order);
        // Rows with held at -1 leave the key unwritten, which the node has to treat like having no
        // target.
        if (c.held >= 0) w.Board(own).SetEntity(w.f(), "TargetAttack", enemies[static_cast<size_t>(c.held)]);
        Act("SquadFindTargetAttackAction", FindSettings, w.f(), own);
        const EntityHandle expected = c.expected < 0 ? EntityHandle{} : enemies[static_cast<size_t>(c.expected)];
        EXPECT_EQ(w.Board(own).GetEntity(w.f(), "TargetAttack"), expected) << c.name;
    }
}

// The enemy stands 30 away, and the attacker list is what ties it to the squad. The same scene is
// run with two cards, one for each side of the limit, so a change of the comparison in the node
// shows up in one of them.
TEST(SquadNodes, FindTargetFallsBackOnMemoryOnlyWithAViewAboveThree) {
    for (const auto& [card, expectMemory] : std::vector<std::pair<int64_t, bool>>{{ProbeView3, false}, {ProbeView3Plus, true}}) {
        NodeWorld w;
        const EntityHandle own = w.Squad1(0, card, At(0, 0));
        const EntityHandle far = w.Squad1(1, Knight, At(0, 30), 1);
        // The memory entry is added by hand, so the test does not depend on combat. The list lives
        // in frame storage and must be resolved through its pointer before it can be changed.
        w.f().ResolveList(w.f().GetPointer<TroopMemory>(own)->AttackersPtr).Add(Attacker{far, F(1)});
        w.SetTime(F(5));
        Act("SquadFindTargetAttackAction", FindSettings, w.f(), own);
        EXPECT_EQ(w.Board(own).GetEntity(w.f(), "TargetAttack"), expectMemory ? far : EntityHandle{}) << "card " << card;
    }
}

// The steps build on each other: none to enemy fires, enemy to enemy does not, and enemy to none
// fires again. The clock has to pass the search rate between them, or the node would leave the
// board as it is.
TEST(SquadNodes, FindTargetFiresTheNewTargetEventOnlyOnASwitch) {
    NodeWorld w;
    const EntityHandle own = w.Squad1(0, Knight, At(0, 0));
    const EntityHandle enemy = w.Squad1(1, Knight, At(0, 4), 1);
    (void)w.f().Add(own, BotAI::StateMachineAgent{});
    // The event is looked for in the agent's PendingEvents, so the agent must be added and started
    // first. ASSERT ends the test here, as the later checks would mean nothing without a running
    // machine.
    ASSERT_TRUE(BotAI::StateMachineRuntime::Start(w.f(), own, *w.f().FindAsset<BotAI::StateMachineGraph>(SimKit::SimAssetId{8711})));
    // The component is looked up on each call, so no pointer is kept across an Act that may change
    // the frame.
    auto pending = [&] { return w.f().GetPointer<BotAI::StateMachineAgent>(own)->PendingEvents; };
    w.SetTime(F(1));
    Act("SquadFindTargetAttackAction", FindSettings, w.f(), own);
    EXPECT_EQ(w.Board(own).GetEntity(w.f(), "TargetAttack"), enemy);
    EXPECT_NE(pending(), 0u) << "a new target fires the event";
    // Nothing in this test steps the machine to take the event up, so it is cleared by hand.
    // Otherwise the next check would still see the first one.
    w.f().GetPointer<BotAI::StateMachineAgent>(own)->PendingEvents = 0;
    w.SetTime(F(2));
    Act("SquadFindTargetAttackAction", FindSettings, w.f(), own);
    EXPECT_EQ(pending(), 0u) << "the same target fires nothing";
    // Only the unit list is emptied. The squad entity stays, so the handle on the board still
    // names an existing entity, and the node has to look at the units to see that the squad is
    // gone.
    w.f().ResolveList(w.f().GetPointer<Squad>(enemy)->UnitsPtr).Clear();  // the enemy squad is dead
    // The last search ran at 2, and 32767 raw is one short of the 32768 of the rate. The dead
    // squad therefore stays on the board for now.
    w.SetTime(FixedPoint::FromRaw(F(2).RawValue + 32767));  // within the rate: nothing yet
    Act("SquadFindTargetAttackAction", FindSettings, w.f(), own);
    EXPECT_EQ(w.Board(own).GetEntity(w.f(), "TargetAttack"), enemy);
    // One second after the last search the next one is due. The pending events were last seen at
    // zero, so what shows up below comes from the switch to none.
    w.SetTime(F(3));
    Act("SquadFindTargetAttackAction", FindSettings, w.f(), own);
    EXPECT_EQ(w.Board(own).GetEntity(w.f(), "TargetAttack"), EntityHandle{});
    EXPECT_NE(pending(), 0u) << "a switch to none fires it too";
}

// Start and stop share the time key T. That lets the stop variant rewrite the time against which
// the start variant measures its rate.
constexpr const char* AttackStart =
    R"({"TargetAttackKey": "TargetAttack", "TimeLastUpdateUnitTargetAttackKey": "T", "RateUpdateUnitTargetAttack": 0.5, "IsStartAttack": true})";
constexpr const char* AttackStop =
    R"({"TargetAttackKey": "TargetAttack", "TimeLastUpdateUnitTargetAttackKey": "T", "RateUpdateUnitTargetAttack": 0.5, "IsStartAttack": false})";

// The clock runs through one distribution at 10, one call too early, one exactly on the rate, and
// then the stop. The board of the squad holds a troop under TargetAttack, while the board of a
// unit holds the body given to that unit under the same key.
TEST(SquadNodes, AttackHandsEachUnitTheNearestLivingUnitOrTheSingleTroop) {
    NodeWorld w;
    const EntityHandle own = w.Squad1(0, Knight, At(0, 0), 3);    // units at x 0, 1, 2
    const EntityHandle enemy = w.Squad1(1, Knight, At(0, 1), 3);  // units at x 0, 1, 2, one ahead
    const auto mine = w.Units(own);
    const auto theirs = w.Units(enemy);
    // Without the enemy at x 1, unit 0 has theirs[0] straight ahead at 1 and unit 2 has theirs[2]
    // at 1. Unit 1 is one across and one ahead of both, at the square root of 2, which makes the
    // tie.
    w.Kill(theirs[1]);
    w.SetTime(F(10));
    w.Board(own).SetEntity(w.f(), "TargetAttack", enemy);
    Act("SquadAttackAction", AttackStart, w.f(), own);
    // The middle unit is as near to both living ones: the first in the target's order wins.
    const EntityHandle expected[] = {theirs[0], theirs[0], theirs[2]};
    for (size_t i = 0; i < mine.size(); ++i) {
        EXPECT_EQ(w.Board(mine[i]).GetEntity(w.f(), "TargetAttack"), expected[i]) << "unit " << i;
        EXPECT_EQ(w.f().GetPointer<UnitAttack>(mine[i])->AttackId, 0) << "the sword reaches the squad";
    }
    // The action stores its run time, and the two calls below are measured from this 10.
    EXPECT_EQ(w.Board(own).GetFixedPoint(w.f(), "T"), F(10));

    // Within the rate a new target changes nothing; after it a tower goes to every unit.
    const EntityHandle tower = w.Single(1, TowerCard, At(0, 6));
    w.Board(own).SetEntity(w.f(), "TargetAttack", tower);
    // 30000 raw is about 0.46 seconds, still short of the rate, so the units keep the bodies from
    // the first distribution although the squad's target is already the tower.
    w.SetTime(FixedPoint::FromRaw(F(10).RawValue + 30000));
    Act("SquadAttackAction", AttackStart, w.f(), own);
    EXPECT_EQ(w.Board(mine[2]).GetEntity(w.f(), "TargetAttack"), theirs[2]);
    // 32768 raw is exactly 0.5, so the limit is inclusive: a distribution is due as soon as the
    // elapsed time equals the rate.
    w.SetTime(FixedPoint::FromRaw(F(10).RawValue + 32768));
    Act("SquadAttackAction", AttackStart, w.f(), own);
    for (const EntityHandle u : mine) {
        EXPECT_EQ(w.Board(u).GetEntity(w.f(), "TargetAttack"), tower);
        EXPECT_EQ(w.f().GetPointer<UnitAttack>(u)->AttackId, -1) << "no attack of a knight reaches 6 away";
    }

    // Leaving the attack clears every unit and makes the next distribution due at once.
    Act("SquadAttackAction", AttackStop, w.f(), own);
    for (const EntityHandle u : mine) {
        EXPECT_EQ(w.Board(u).GetEntity(w.f(), "TargetAttack"), EntityHandle{});
        EXPECT_EQ(w.f().GetPointer<UnitAttack>(u)->AttackId, -1);
    }
    // With -10 stored, even a start at time 0 finds ten seconds elapsed, well over the 0.5 rate.
    EXPECT_EQ(w.Board(own).GetFixedPoint(w.f(), "T"), F(-10));
}

// The point lies 10 behind the squad, straight away from the enemy: 0 - 10 = -10 at first, then -1
// - 10 = -11. Each new point depends on the time stored when the last one was set.
TEST(SquadNodes, RetreatPointIsSetAgainOnlyAfterMoreThanASecond) {
    NodeWorld w;
    const EntityHandle own = w.Squad1(0, Archer, At(0, 0));
    const EntityHandle enemy = w.Squad1(1, Knight, At(0, 2), 1);
    w.Board(own).SetEntity(w.f(), "TargetAttack", enemy);
    auto target = [&] { return w.f().GetPointer<SquadMotor>(own)->TargetPosition; };
    const char* settings = R"({"TargetAttackKey": "TargetAttack"})";
    w.SetTime(F(5));
    Act("SquadRetreatFromTargetAttackAction", settings, w.f(), own);
    EXPECT_EQ(target(), At(0, -10));
    EXPECT_EQ(w.f().GetPointer<SquadMotor>(own)->StartRetreatTime, F(5));
    // Moving the squad makes a recalculation visible: a new point would be -11, so reading -10
    // proves the old one was kept. The node measures from Troop::Position, which is why that field
    // is changed.
    w.f().GetPointer<Troop>(own)->Position = At(0, -1);
    // These are 0.5 and exactly 1 second after the start at 5, so a full second is not yet enough.
    for (const FixedPoint t : {Fr(5.5), F(6)}) {
        w.SetTime(t);
        Act("SquadRetreatFromTargetAttackAction", settings, w.f(), own);
        EXPECT_EQ(target(), At(0, -10)) << "at " << t;
    }
    // One raw unit over the second is the smallest step that allows a new point.
    w.SetTime(FixedPoint::FromRaw(F(6).RawValue + 1));
    Act("SquadRetreatFromTargetAttackAction", settings, w.f(), own);
    EXPECT_EQ(target(), At(0, -11));
    // Far back the point is clamped onto the field (Z down to -40).
    w.f().GetPointer<Troop>(own)->Position = At(0, -35);
    // Three seconds later a new point is due again. From -35 it would be -45, beyond the field.
    w.SetTime(F(9));
    Act("SquadRetreatFromTargetAttackAction", settings, w.f(), own);
    EXPECT_EQ(target(), At(0, -40));
}

// The decision changes state: each call with a target adds one tick to RetreatTime on the board,
// although the clock is not moved here. Asking it more than once per tick would shorten the wait.
TEST(SquadNodes, StopRetreatWaitsForItsAccumulatedTime) {
    NodeWorld w;
    const EntityHandle own = w.Squad1(0, Archer, At(0, 0));
    const EntityHandle enemy = w.Squad1(1, Knight, At(0, 10), 1);
    w.Board(own).SetEntity(w.f(), "TargetAttack", enemy);
    const char* settings = R"({"TargetAttackKey": "TargetAttack", "ApproachDistance": 0.5, "RetreatTime": "RetreatTime", "TimeCheckStopRetreat": 0.2})";
    // One tick is 4369 raw, 0.2 is 13107 = three ticks.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Ask("SquadCanStopRetreatDecision", settings, w.f(), own)) << "evaluation " << i;
    // The third call brings the sum to 3 x 4369 = 13107, equal to the limit, and still answers no.
    // The fourth is the first to answer yes.
    EXPECT_EQ(w.Board(own).GetFixedPoint(w.f(), "RetreatTime").RawValue, 13107);
    EXPECT_TRUE(Ask("SquadCanStopRetreatDecision", settings, w.f(), own)) << "10 away is beyond half the bow's reach";
    w.Board(own).SetEntity(w.f(), "TargetAttack", EntityHandle{});
    EXPECT_TRUE(Ask("SquadCanStopRetreatDecision", settings, w.f(), own)) << "nothing to retreat from";
}

// A finished order shows as IdOrder going back to Empty. The rows separate the two ways to get
// there, arriving and standing still, and the setting that turns the second one off.
TEST(SquadNodes, OrderMovementEndsTheOrderWhenReachedOrStuck) {
    struct Case {
        const char* name;
        bool reached;
        double divider;
        bool cancelled;
    };
    const Case cases[] = {
        {"target reached", true, 4, true},
        {"standing still past the delay", false, 4, true},
        {"a divider of 0 disables the stuck test", false, 0, false},
    };
    for (const Case& c : cases) {
        NodeWorld w;
        const EntityHandle own = w.Squad1(0, Knight, At(0, 0));
        // SetOrder has to run before the start action, as it puts the order point on the board
        // under the key that the action reads.
        SquadBlackboardSetterSystem::SetOrder(w.f(), own, static_cast<int32_t>(OrderType::Movement), At(0, 20), EntityHandle{});
        w.SetTime(F(10));
        Act("SquadOnStartMovementAction", R"({"OrderTargetPositionKey": "OrderTargetPosition"})", w.f(), own);
        // Both motor fields are written after the start action, so the order action sees these
        // values whatever the start has set.
        w.f().GetPointer<SquadMotor>(own)->IsTargetPositionReached = c.reached;
        // Started at 1 and checked at 10 makes nine seconds, beyond the delay of 1.5, and the test
        // gives the motor no velocity. A row that has not arrived thus depends on the divider
        // alone.
        w.f().GetPointer<SquadMotor>(own)->StartMovementTime = F(1);
        // std::to_string writes 4 as 4.000000, which JSON reads as a number. The closing brace is
        // added after it.
        const std::string settings =
            std::string(R"({"OrderTargetPositionKey": "OrderTargetPosition", "TimeLastCheckTargetAttackKey": "C", "RateCheckTargetAttack": 0.25,
                "DistanceCancelOrderIfHasTarget": 3.0, "CheckMovementSpeedDelay": 1.5, "SpeedToStopDevider": )") +
            std::to_string(c.divider) + "}";
        Act("SquadOrderMovementAction", settings, w.f(), own);
        EXPECT_EQ(w.Board(own).GetInteger(w.f(), "IdOrder"),
                  static_cast<int32_t>(c.cancelled ? OrderType::Empty : OrderType::Movement))
            << c.name;
    }
}

// The order point at 2 is 0.5 from the ally at 2.5, nearer than the spacing of 1.5, so the squad
// is sent to 2.5 - 1.5 = 1 instead.
TEST(SquadNodes, OrderMovementStopsBesideAnAllyHoldingTheOrderPoint) {
    NodeWorld w;
    const EntityHandle own = w.Squad1(0, Knight, At(0, 0));
    (void)w.Squad1(0, Knight, At(0, 2.5), 1);  // an ally half a unit beyond the order point
    SquadBlackboardSetterSystem::SetOrder(w.f(), own, static_cast<int32_t>(OrderType::Movement), At(0, 2), EntityHandle{});
    w.SetTime(F(1));
    // The squad is moving, and the delay of 100 is far beyond the clock at 1, so the stuck test
    // cannot end the order before the ally is considered.
    w.f().GetPointer<SquadMotor>(own)->Velocity = At(0, 2);
    Act("SquadOrderMovementAction",
        R"({"OrderTargetPositionKey": "OrderTargetPosition", "TimeLastCheckTargetAttackKey": "C", "RateCheckTargetAttack": 0.25,
            "DistanceCancelOrderIfHasTarget": 0.5, "CheckMovementSpeedDelay": 100, "SpeedToStopDevider": 4})",
        w.f(), own);
    // 0.75 x (1 + 1) from the ally, on its side facing the order point.
    EXPECT_EQ(w.f().GetPointer<SquadMotor>(own)->TargetPosition, At(0, 1));
    // Stopping beside the ally changes the motor's target but leaves the order running.
    EXPECT_EQ(w.Board(own).GetInteger(w.f(), "IdOrder"), static_cast<int32_t>(OrderType::Movement));
}

// One archer squad serves all rows and just its target is exchanged, so the answers must follow
// from the target and the positions, not from the row before.
TEST(SquadNodes, DecisionsOnTheTarget) {
    NodeWorld w;
    const EntityHandle archers = w.Squad1(0, Archer, At(0, 0));
    const EntityHandle nearEnemy = w.Squad1(1, Knight, At(0, 2), 1);  // inside the bow's minimum, within the dagger's reach
    const EntityHandle farEnemy = w.Squad1(1, Knight, At(0, 10), 1);
    const EntityHandle outOfRange = w.Squad1(1, Knight, At(0, 30), 1);
    const char* key = R"({"TargetAttackKey": "TargetAttack"})";
    auto with = [&](EntityHandle target) { w.Board(archers).SetEntity(w.f(), "TargetAttack", target); };
    struct Case {
        EntityHandle target;
        const char* node;
        const char* settings;
        bool expected;
    };
    // At 30 the enemy is beyond the bow's maximum of 16, so attacking is refused and approaching
    // is allowed. At 10 it lies between the bow's 3 and 16.
    const Case cases[] = {
        {farEnemy, "SquadCanAttackDecision", R"({"TargetAttackKey": "TargetAttack", "ApproachDistance": 1.0})", true},
        {outOfRange, "SquadCanAttackDecision", R"({"TargetAttackKey": "TargetAttack", "ApproachDistance": 1.0})", false},
        {outOfRange, "SquadCanApproachDecision", key, true},
        {farEnemy, "SquadHasTargetAttackDecision", key, true},
        {EntityHandle{}, "SquadHasTargetAttackDecision", key, false},
        {EntityHandle{}, "SquadCanRetreatDecision", key, false},
        {nearEnemy, "SquadCanRetreatDecision", key, false},  // the dagger can hit it
        {farEnemy, "SquadCanAttackFromDefenseDecision", key, true},  // a ranged attack that can hit
        {outOfRange, "SquadCanAttackFromDefenseDecision", key, false},
    };
    for (const Case& c : cases) {
        with(c.target);
        EXPECT_EQ(Ask(c.node, c.settings, w.f(), archers), c.expected) << c.node << " target " << c.target;
    }
    EXPECT_TRUE(Ask("SquadEntityReadyDecision", "{}", w.f(), archers));
    // Taking away TroopMemory alone turns the answer around. This comes last because the squad is
    // incomplete from here on.
    w.f().Remove<TroopMemory>(archers);
    EXPECT_FALSE(Ask("SquadEntityReadyDecision", "{}", w.f(), archers));
}

// The steps share one squad and run in sequence: a soft order is created, followed, reached and
// cancelled, and then the motor requests are checked. Moving a step changes what the later ones
// start from.
TEST(SquadNodes, SoftOrdersAndMotorFlags) {
    NodeWorld w;
    const EntityHandle own = w.Squad1(0, Knight, At(0, 0));
    const char* follow = R"({"HasSoftOrderKey": "HasSoftOrder", "SoftOrderTargetPositionKey": "SoftOrderTargetPosition", "StoppingDistance": 1.0})";
    EXPECT_FALSE(Ask("SquadCanFollowSoftOrderDecision", follow, w.f(), own)) << "no soft order";
    Act("SquadReplaceOrderAttackToSoftOrderMovementAction", R"({"LastPositionOrderTargetAttackKey": "Last"})", w.f(), own);
    EXPECT_TRUE(w.Board(own).GetBoolean(w.f(), "HasSoftOrder")) << "a squad without a bow goes to the last point itself";
    // The point is replaced by a known one, 5 away from the squad and so beyond the stopping
    // distance of 1.
    w.Board(own).SetVector3(w.f(), "SoftOrderTargetPosition", At(0, 5));
    EXPECT_TRUE(Ask("SquadCanFollowSoftOrderDecision", follow, w.f(), own));
    Act("SquadSoftOrderMovementAction", R"({"SoftOrderTargetPositionKey": "SoftOrderTargetPosition"})", w.f(), own);
    EXPECT_EQ(w.f().GetPointer<SquadMotor>(own)->TargetPosition, At(0, 5));
    // The squad now stands 0.5 from the point. This node measures from the transform, so changing
    // Troop::Position would not do here.
    w.f().GetPointer<SimKit::EntityTransform>(own)->Position = At(0, 4.5);
    EXPECT_FALSE(Ask("SquadCanFollowSoftOrderDecision", follow, w.f(), own)) << "within the stopping distance";
    Act("SquadSoftOrderCancelAction", "{}", w.f(), own);
    EXPECT_FALSE(w.Board(own).GetBoolean(w.f(), "HasSoftOrder"));

    Act("SquadStopMovementAction", "{}", w.f(), own);
    EXPECT_TRUE(w.f().GetPointer<SquadMotor>(own)->IsStop);
    Act("SquadResetMotorAction", "{}", w.f(), own);
    EXPECT_TRUE(w.f().GetPointer<SquadMotor>(own)->IsNeedReset);
    const char* look = R"({"LookAtPointRestoreFormationKey": "Look"})";
    (void)w.Squad1(1, Knight, At(3, 7), 1);
    Act("SquadUpdateLookAtPointRestoreFormationAction", look, w.f(), own);
    EXPECT_EQ(w.Board(own).GetVector3(w.f(), "Look"), At(3, 7));
    // The look point is already on the board, yet the answer is no. After the restore action the
    // same question gets a yes, so it is the action that makes the difference.
    EXPECT_FALSE(Ask("SquadRestoreFormationCompletedDecision", look, w.f(), own));
    Act("SquadRestoreFormationAction", look, w.f(), own);
    EXPECT_TRUE(w.f().GetPointer<SquadMotor>(own)->IsRestoreFormation);
    EXPECT_EQ(w.f().GetPointer<SquadMotor>(own)->lookAtPointRestoreFormation, At(3, 7));
    EXPECT_TRUE(Ask("SquadRestoreFormationCompletedDecision", look, w.f(), own));
    // The action is called on the squad, but the flag it sets is on the UnitAttack of its units.
    Act("SquadSetUnitIsAttackAction", R"({"IsAttack": true})", w.f(), own);
    for (const EntityHandle u : w.Units(own)) EXPECT_TRUE(w.f().GetPointer<UnitAttack>(u)->IsAttack);
}

// Opponents already in melee when the order is given are saved and ignored later, so a squad can
// be ordered out of a fight. The order of calls matters: set the switch, give the order, save, and
// then check.
TEST(SquadNodes, AMeleeOpponentArrivingAfterTheOrderCancelsIt) {
    NodeWorld w;
    const EntityHandle own = w.Squad1(0, Knight, At(0, 0));
    const EntityHandle early = w.Squad1(1, Knight, At(0, 1), 1);
    w.Board(own).SetBoolean(w.f(), "CancelOrderIsHasMeleeTarget", true);
    SquadBlackboardSetterSystem::SetOrder(w.f(), own, static_cast<int32_t>(OrderType::Movement), At(0, 20), EntityHandle{});
    Act("SquadSaveMeleeTargetsAtStartOrderAction", R"({"NeedCheckKey": "CancelOrderIsHasMeleeTarget"})", w.f(), own);
    const auto saved = w.f().ResolveList(w.f().GetPointer<Squad>(own)->OpponentMeleeTargetsOnStartOrderPtr);
    // ASSERT, because reading entry 0 below needs a list that is not empty.
    ASSERT_EQ(saved.Count(), 1);
    EXPECT_EQ(saved.Get(0), early);
    const char* check = R"({"NeedCheckKey": "CancelOrderIsHasMeleeTarget", "TimeSetLastOrder": 0, "DelayCheckAfterStartOrder": 0.5,
                            "TimeLastCheckKey": "M", "RateCheck": 0.25, "TargetAttackKey": "TargetAttack"})";
    // Two seconds are past both the delay of 0.5 and the rate of 0.25, so the check really runs
    // and the order survives because of the saved list.
    w.SetTime(F(2));
    Act("SquadCheckCancelOrderIfHasMeleeTargetAction", check, w.f(), own);
    EXPECT_EQ(w.Board(own).GetInteger(w.f(), "IdOrder"), static_cast<int32_t>(OrderType::Movement)) << "the saved opponent is ignored";
    (void)w.Squad1(1, Knight, At(1, 0.5), 1);
    // The clock moves on again, or the rate would hold this check back and the new opponent would
    // go unnoticed.
    w.SetTime(F(3));
    Act("SquadCheckCancelOrderIfHasMeleeTargetAction", check, w.f(), own);
    EXPECT_EQ(w.Board(own).GetInteger(w.f(), "IdOrder"), static_cast<int32_t>(OrderType::Empty)) << "a new one ends the order";
    Act("SquadClearMeleeTargetsAtCancelOrderAction", R"({"NeedCheckKey": "CancelOrderIsHasMeleeTarget"})", w.f(), own);
    // The list is resolved again from the component, as the earlier view was taken before it
    // changed.
    EXPECT_EQ(w.f().ResolveList(w.f().GetPointer<Squad>(own)->OpponentMeleeTargetsOnStartOrderPtr).Count(), 0);
}

}  // namespace
}  // namespace Halvrek::Systems::Test
