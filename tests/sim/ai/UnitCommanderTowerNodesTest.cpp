/*
 * Runs the nodes of units, commanders and towers and the shared blackboard nodes, again one call
 * at a time through Act and Ask. Control mostly follows one path: a target is put on the board, by
 * the test or a find action, and further nodes turn it into an attack id, a started attack, a
 * motor target or a rotation. Some values reach a unit's board through frame signals instead of a
 * node. Find actions are limited by a stored time, and attacks by their own length, so the clock
 * must move on between calls that should have an effect.
 */
#include <string>
#include <vector>

#include "platform/simkit/FixedQuaternion.h"
#include "sim/schema/frame/signals/ISignalBodySetStunned.h"
#include "sim/schema/frame/signals/ISignalUnitSetTargetPosition.h"
#include "tests/sim/ai/NodeFixture.h"

namespace Halvrek::Systems::Test {
namespace {

// An archer unit (bow 3..16, dagger 0..1.0, body radius 0.5) against a tower body (radius 1).
TEST(UnitNodes, TargetInMaxDistanceFollowsTheAttackRingAndTheRangeFactor) {
    // A row gives the distance between the edges of the two bodies, and the test turns it into a
    // position. That keeps the numbers comparable with the rings of the attacks.
    struct Case {
        int32_t attackId;
        double approach;
        double gap;  // body to body, radii taken off
        bool rangeFactor;
        bool expected;
    };
    // The approach value moves the limit from the ring's minimum to its maximum: for the bow 0
    // gives 3, 1 gives 16 and 0.5 gives 3 + 0.5 x 13 = 9.5. The factor of 1.5 takes 16 to 24 but
    // leaves the dagger at 1.0, so 1.1 still fails. The ids -1 and 2 name no attack of the archer
    // and fail even with the tower 1 away.
    const Case cases[] = {
        {0, 0.0, 3.0, false, true},   {0, 0.0, 3.1, false, false},  {0, 1.0, 16.0, false, true},
        {0, 1.0, 16.1, false, false}, {0, 0.5, 9.5, false, true},   {0, 1.0, 24.0, true, true},
        {0, 1.0, 24.1, true, false},  {1, 1.0, 1.0, true, true},    {1, 1.0, 1.1, true, false},
        {-1, 1.0, 1.0, false, false}, {2, 1.0, 1.0, false, false},
    };
    for (const Case& c : cases) {
        NodeWorld w;
        const EntityHandle squad = w.Squad1(0, Archer, At(0, 0), 1);
        const EntityHandle unit = w.Units(squad)[0];
        // The 1.5 adds both radii, 0.5 and 1, so a gap of 3 puts the tower's centre at 4.5.
        const EntityHandle tower = w.Single(1, TowerCard, At(0, c.gap + 1.5));
        // No squad action runs here to choose an attack, so the id is set by hand.
        w.f().GetPointer<UnitAttack>(unit)->AttackId = c.attackId;
        if (c.rangeFactor) w.f().GetPointer<UnitAttack>(unit)->AddRangeMaxDistanceMultiplier(w.f(), Fr(1.5));
        w.Board(unit).SetEntity(w.f(), "TargetAttack", tower);
        const std::string settings = R"({"TargetAttackKey": "TargetAttack", "ApproachDistance": )" + std::to_string(c.approach) + "}";
        EXPECT_EQ(Ask("UnitTargetAttackInMaxDistanceDecision", settings, w.f(), unit), c.expected)
            << "attack " << c.attackId << " approach " << c.approach << " gap " << c.gap << " factor " << c.rangeFactor;
    }
}

// A stun's start and end reach the unit graph's "IsStunned"; a squad's own board is left alone.
TEST(UnitNodes, TheStunSignalWritesTheUnitsBoard) {
    NodeWorld w;
    const EntityHandle squad = w.Squad1(0, Archer, At(0, 0), 1);
    const EntityHandle unit = w.Units(squad)[0];
    // The signal is raised directly, so what is tested is the handler that writes the board, not
    // the way a body comes to be stunned.
    w.f().Signals().Raise(&ISignalBodySetStunned::BodySetStunned, unit, SimKit::FrameBool{true});
    EXPECT_TRUE(w.Board(unit).GetBoolean(w.f(), "IsStunned"));
    w.f().Signals().Raise(&ISignalBodySetStunned::BodySetStunned, unit, SimKit::FrameBool{false});
    EXPECT_FALSE(w.Board(unit).GetBoolean(w.f(), "IsStunned"));
    // Whether the key exists on the squad's board is noted first, so the test holds in either case
    // and asks just that the signal does not change it.
    const bool squadHadIt = w.Board(squad).Has(w.f(), "IsStunned");
    w.f().Signals().Raise(&ISignalBodySetStunned::BodySetStunned, squad, SimKit::FrameBool{true});
    EXPECT_EQ(w.Board(squad).Has(w.f(), "IsStunned"), squadHadIt);
    // The value can be compared only when the key is there. It must still be false although the
    // signal carried true.
    if (squadHadIt) {
        EXPECT_FALSE(w.Board(squad).GetBoolean(w.f(), "IsStunned"));
    }
}

// The action needs both a chosen attack and a living unit. Each condition is missing once before
// both are met, and IsHitProceed tells whether an attack was started.
TEST(UnitNodes, AttackRunsTheChosenAttackOnly) {
    NodeWorld w;
    const EntityHandle squad = w.Squad1(0, Knight, At(0, 0), 1);
    const EntityHandle unit = w.Units(squad)[0];
    const EntityHandle enemy = w.Squad1(1, Knight, At(0, 1), 1);
    const EntityHandle target = w.Units(enemy)[0];
    const char* settings = R"({"TargetAttackKey": "TargetAttack"})";
    w.SetTime(F(3));
    w.Board(unit).SetEntity(w.f(), "TargetAttack", target);
    w.f().GetPointer<UnitAttack>(unit)->AttackId = -1;
    Act("UnitAttackAction", settings, w.f(), unit);
    EXPECT_FALSE(w.f().GetPointer<UnitAttack>(unit)->IsHitProceed) << "no attack chosen: nothing starts";
    // The attack is now chosen, so the unit's death on the next line is the remaining reason for
    // nothing to happen.
    w.f().GetPointer<UnitAttack>(unit)->AttackId = 0;
    w.Kill(unit);
    Act("UnitAttackAction", settings, w.f(), unit);
    EXPECT_FALSE(w.f().GetPointer<UnitAttack>(unit)->IsHitProceed) << "a dead unit does not attack";
    // Giving health back makes the unit count as living again, with no other state to restore.
    w.f().GetPointer<Body>(unit)->CurrentHealth = F(10);
    Act("UnitAttackAction", settings, w.f(), unit);
    EXPECT_TRUE(w.f().GetPointer<UnitAttack>(unit)->IsHitProceed);
    EXPECT_EQ(w.f().GetPointer<UnitAttack>(unit)->TimeStartAttack, F(3));
}

// Leaving and entering the attack state must not let a unit strike again before its attack is
// over. The time since TimeStartAttack decides whether the old attack goes on or is dropped.
TEST(UnitNodes, ReenteringTheAttackStateGoesOnWithALandedHitUntilItsLengthIsOver) {
    NodeWorld w;
    const EntityHandle squad = w.Squad1(0, Knight, At(0, 0), 1);
    const EntityHandle unit = w.Units(squad)[0];
    auto* attack = w.f().GetPointer<UnitAttack>(unit);
    attack->AttackId = 0;
    // This is the state of an attack begun at 10 whose hit has already landed.
    attack->IsHit = true;
    attack->TimeStartAttack = F(10);
    // 100 raw is about 0.0015 seconds, so the attack has hardly begun.
    w.SetTime(FixedPoint::FromRaw(F(10).RawValue + 100));  // the knight's attack lasts longer
    Act("UnitOnStartStopAttackAction", R"({"IsStart": true})", w.f(), unit);
    // The pointer is fetched again after each Act, so it does not matter whether the action moved
    // the component.
    attack = w.f().GetPointer<UnitAttack>(unit);
    EXPECT_TRUE(attack->IsInAttackState);
    EXPECT_TRUE(attack->IsHit);
    EXPECT_TRUE(attack->IsHitProceed);
    // Ten seconds after the start the attack is over. No stop action runs in between, so the flags
    // from the first entry are still set and this entry has to clear them.
    w.SetTime(F(20));
    Act("UnitOnStartStopAttackAction", R"({"IsStart": true})", w.f(), unit);
    attack = w.f().GetPointer<UnitAttack>(unit);
    EXPECT_FALSE(attack->IsHit) << "past its length the next step starts a new attack";
    EXPECT_FALSE(attack->IsHitProceed);
    Act("UnitOnStartStopAttackAction", R"({"IsStart": false})", w.f(), unit);
    EXPECT_FALSE(w.f().GetPointer<UnitAttack>(unit)->IsInAttackState);
}

TEST(UnitNodes, AimTurnsOnlyTheYawAtTheTurningSpeed) {
    NodeWorld w;
    const EntityHandle squad = w.Squad1(0, Knight, At(0, 0), 1);
    const EntityHandle unit = w.Units(squad)[0];
    const EntityHandle tower = w.Single(1, TowerCard, At(10, 0, 6));  // to the right, well above
    w.Board(unit).SetEntity(w.f(), "TargetAttack", tower);
    const char* aim = R"({"TargetAttackRef": "TargetAttack", "MaxAngle": 10})";
    // The tower is 90 degrees to the right and the limit is 10, so the answer is no before any
    // turn.
    EXPECT_FALSE(Ask("UnitTargetAttackInAimAngleDecision", aim, w.f(), unit));
    Act("UnitAimToTargetAttackAction", R"({"TargetAttackRef": "TargetAttack"})", w.f(), unit);
    const SimKit::FixedVector3 euler = w.f().GetPointer<SimKit::EntityTransform>(unit)->Rotation.ToEuler();
    EXPECT_EQ(euler.X, FixedPoint::Zero);
    EXPECT_EQ(euler.Z, FixedPoint::Zero);
    // 90 degrees a second for one tick of 1/15 s: a 6-degree turn towards the raised target, part of
    // it pitch, which is dropped: less than 6 degrees of yaw remain.
    EXPECT_GT(euler.Y, F(4));
    // The full 6-degree step points partly upwards. With a target 10 across and 6 up, about 5.1
    // degrees of it are yaw, which lies between the two bounds.
    EXPECT_LT(euler.Y, F(6));
    {
        // A second world with a tower at the same height shows that the smaller yaw above comes
        // from the height and not from a slower turn.
        NodeWorld level;
        const EntityHandle u = level.Units(level.Squad1(0, Knight, At(0, 0), 1))[0];
        level.Board(u).SetEntity(level.f(), "TargetAttack", level.Single(1, TowerCard, At(10, 0)));
        Act("UnitAimToTargetAttackAction", R"({"TargetAttackRef": "TargetAttack"})", level.f(), u);
        // The tolerance of 700 raw is about 0.01 degrees and covers the rounding of the
        // fixed-point rotation.
        EXPECT_NEAR(level.f().GetPointer<SimKit::EntityTransform>(u)->Rotation.ToEuler().Y.RawValue, F(6).RawValue, 700)
            << "a level target: the whole turn is yaw";
    }
    // Twenty more ticks allow up to 120 degrees, enough for the 90 needed even though part of each
    // step is lost to pitch.
    for (int i = 0; i < 20; ++i) Act("UnitAimToTargetAttackAction", R"({"TargetAttackRef": "TargetAttack"})", w.f(), unit);
    // Seen from the unit, the tower is about 31 degrees up, more than the limit of 10, and the
    // unit never pitches. The yes therefore means that height is left out of the angle.
    EXPECT_TRUE(Ask("UnitTargetAttackInAimAngleDecision", aim, w.f(), unit));
    EXPECT_EQ(w.f().GetPointer<SimKit::EntityTransform>(unit)->Rotation.ToEuler().X, FixedPoint::Zero);
}

// The signal leaves a position and a flag on the board, and the move action copies the position to
// the motor and clears the flag. The flag is what keeps an old place from being applied again.
TEST(UnitNodes, AFormationPlaceWrittenTwiceIsTakenOverOnceWithTheLaterValue) {
    NodeWorld w;
    const EntityHandle squad = w.Squad1(0, Knight, At(0, 0), 1);
    const EntityHandle unit = w.Units(squad)[0];
    w.f().Signals().Raise(&ISignalUnitSetTargetPosition::UnitSetTargetPosition, unit, At(1, 1));
    // The second signal comes before the action has run, so it replaces (1, 1), and no queue of
    // places is built up.
    w.f().Signals().Raise(&ISignalUnitSetTargetPosition::UnitSetTargetPosition, unit, At(2, 3));
    const char* move = R"({"HasTargetPositionKey": "HasTargetPosition", "TargetPositionKey": "TargetPosition"})";
    Act("UnitMoveToTargetPositionAction", move, w.f(), unit);
    EXPECT_EQ(w.f().GetPointer<UnitMotor>(unit)->TargetPosition, At(2, 3));
    EXPECT_FALSE(w.Board(unit).GetBoolean(w.f(), "HasTargetPosition"));
    // A different value is put on the motor so that a second copy of (2, 3) would be noticed.
    w.f().GetPointer<UnitMotor>(unit)->TargetPosition = At(5, 5);
    Act("UnitMoveToTargetPositionAction", move, w.f(), unit);
    EXPECT_EQ(w.f().GetPointer<UnitMotor>(unit)->TargetPosition, At(5, 5)) << "taken over once";

    const EntityHandle enemy = w.Squad1(1, Knight, At(4, 9), 1);
    // A unit's target is a body, so the enemy's unit is stored here and not its squad.
    w.Board(unit).SetEntity(w.f(), "TargetAttack", w.Units(enemy)[0]);
    Act("UnitMoveToTargetAttackAction", R"({"TargetAttackRef": "TargetAttack"})", w.f(), unit);
    EXPECT_EQ(w.f().GetPointer<UnitMotor>(unit)->TargetPosition, At(4, 9));
    Act("UnitUpdateLookAtEnemyPositionAction", "{}", w.f(), unit);
    EXPECT_EQ(w.f().GetPointer<UnitMotor>(unit)->LookAtPointEnemyPosition, At(4, 9));
    Act("UnitIdleRotateToEnemyAction", "{}", w.f(), unit);
    EXPECT_TRUE(w.f().GetPointer<UnitMotor>(unit)->HasTargetRotation);
    Act("UnitStopMovementAction", "{}", w.f(), unit);
    EXPECT_TRUE(w.f().GetPointer<UnitMotor>(unit)->IsStop);
    // No motor or attack has run in this test and the unit has not moved from the origin, so all
    // three decisions answer no.
    EXPECT_FALSE(Ask("UnitTargetPointReachedDecision", "{}", w.f(), unit));
    EXPECT_FALSE(Ask("UnitIsAttackDecision", "{}", w.f(), unit));
    EXPECT_FALSE(Ask("UnitHitProceedDecision", "{}", w.f(), unit));
}

// The search writes two keys, the troop and the body in it to aim at. The rate of 0.5 lets one
// search through for each second that the test steps.
constexpr const char* CommanderFind =
    R"({"TargetAttackKey": "TargetAttack", "TargetAttackBodyKey": "TargetAttackBody", "TimeLastFindTargetAttackKey": "T", "RateFindTargetAttack": 0.5})";

// Uses up one attack so that a search has to pass it over. Get fills a local copy, so the change
// takes effect only through Set. The flag is set together with the count, which marks the attack
// as one whose shells can run out. The index must exist in the attack list.
void SpendShells(Frame& frame, EntityHandle e, int32_t index) {
    auto attacks = frame.ResolveList(frame.GetPointer<UnitAttack>(e)->AttacksPtr);
    Attack a = attacks.Get(index);
    a.isLimitedShell = true;
    a.ShellCount = 0;
    attacks.Set(index, a);
}

// The commander's choices are taken away one after another: first the aimed unit, then the melee
// attack, then the ranged one. After a search the update action must run before the decision is
// asked, since it turns the body on the board into an attack id.
TEST(CommanderNodes, MeleeFirstThenRangedWithinDiscomfortThenNothing) {
    NodeWorld w;
    const EntityHandle commander = w.Single(0, Commander, At(0, 0));
    const EntityHandle squad = w.Squad1(1, Knight, At(0, 3), 2);   // units 1.5 apart from the commander's edge: melee ring
    const EntityHandle tower = w.Single(1, TowerCard, At(0, -5.5));  // 3.5 edge to edge: the bomb's ring, within discomfort
    // Moves the clock to the given second, searches, and returns the troop and the body. Callers
    // pass rising times, so the rate does not hold a search back.
    auto find = [&](int64_t t) {
        w.SetTime(F(t));
        Act("CommanderFindTargetAttackAction", CommanderFind, w.f(), commander);
        return std::pair{w.Board(commander).GetEntity(w.f(), "TargetAttack"), w.Board(commander).GetEntity(w.f(), "TargetAttackBody")};
    };
    auto [troop, body] = find(1);
    EXPECT_EQ(troop, squad);
    EXPECT_EQ(body, w.Units(squad)[0]);
    Act("CommanderUpdateIdAttackAction", R"({"TargetAttackBodyRef": "TargetAttackBody"})", w.f(), commander);
    EXPECT_EQ(w.f().GetPointer<UnitAttack>(commander)->AttackId, 0);
    EXPECT_TRUE(Ask("CommanderCanAttackDecision", R"({"TargetAttackBodyKey": "TargetAttackBody"})", w.f(), commander));

    // The aimed body walks out of the melee ring: the same squad's other unit, still in it, is taken.
    w.f().GetPointer<SimKit::EntityTransform>(w.Units(squad)[0])->Position = At(0, 30);
    // The troop stays the same while the body changes, so the node has to check the aimed body
    // itself and not just its squad.
    std::tie(troop, body) = find(2);
    EXPECT_EQ(troop, squad);
    EXPECT_EQ(body, w.Units(squad)[1]);

    SpendShells(w.f(), commander, 0);  // the melee attack can no longer be used
    // The second knight has not moved, but with the melee attack spent it is no longer taken. A
    // tower has no separate units, so it is both troop and body.
    std::tie(troop, body) = find(3);
    EXPECT_EQ(troop, tower);
    EXPECT_EQ(body, tower);
    Act("CommanderUpdateIdAttackAction", R"({"TargetAttackBodyRef": "TargetAttackBody"})", w.f(), commander);
    EXPECT_EQ(w.f().GetPointer<UnitAttack>(commander)->AttackId, 1);

    SpendShells(w.f(), commander, 1);
    // With both attacks spent the search clears both keys, so no old body is left for the update
    // action to use.
    std::tie(troop, body) = find(4);
    EXPECT_EQ(troop, EntityHandle{});
    EXPECT_EQ(body, EntityHandle{});
    Act("CommanderUpdateIdAttackAction", R"({"TargetAttackBodyRef": "TargetAttackBody"})", w.f(), commander);
    // An empty body gives the id -1, the value that stands for no attack, and the decision follows
    // it.
    EXPECT_EQ(w.f().GetPointer<UnitAttack>(commander)->AttackId, -1);
    EXPECT_FALSE(Ask("CommanderCanAttackDecision", R"({"TargetAttackBodyKey": "TargetAttackBody"})", w.f(), commander));
}

// Troop and body are chosen on two levels. The troop is kept while it is in reach and visible, and
// the body is replaced within it when it dies. The times passed to step decide whether a search is
// due.
TEST(TowerNodes, HoldsItsTroopWhileInReachAndRetargetsBodiesOfTheSameTroop) {
    NodeWorld w;
    const EntityHandle tower = w.Single(0, TowerCard, At(0, 0));  // reach 14
    const EntityHandle first = w.Squad1(1, Knight, At(0, 6), 2);
    (void)w.Squad1(1, Knight, At(0, 10), 2);
    const char* find = R"({"TargetTroopAttackKey": "Troop", "TargetBodyAttackKey": "Body", "TimeLastFindTargetAttackKey": "T", "RateFindTargetAttack": 0.5})";
    // Passing the same second again leaves no time elapsed, so that call may change nothing.
    auto step = [&](int64_t t) {
        w.SetTime(F(t));
        Act("TowerFindTargetAttackAction", find, w.f(), tower);
        return std::pair{w.Board(tower).GetEntity(w.f(), "Troop"), w.Board(tower).GetEntity(w.f(), "Body")};
    };
    auto [troop, body] = step(1);
    EXPECT_EQ(troop, first);
    EXPECT_EQ(body, w.Units(first)[0]);
    // Placed after the first search, this squad at 3 is nearer than the held one at 6, which makes
    // it a real temptation for the next step.
    const EntityHandle closer = w.Squad1(1, Knight, At(0, 3), 2);
    std::tie(troop, body) = step(2);
    EXPECT_EQ(troop, first) << "a nearer troop does not take over while the held one is in reach";
    w.Kill(w.Units(first)[0]);
    std::tie(troop, body) = step(3);
    EXPECT_EQ(troop, first);
    EXPECT_EQ(body, w.Units(first)[1]) << "the aimed unit died: the nearest living one of the same squad";
    // Only the position of the troop is changed and its units stay where they were, so reach is
    // measured to the troop. 20 is beyond the reach of 14.
    w.f().GetPointer<Troop>(first)->Position = At(0, 20);
    std::tie(troop, body) = step(4);
    EXPECT_EQ(troop, closer) << "out of reach: the nearest troop in reach";
    EXPECT_EQ(body, w.Units(closer)[0]) << "the new troop's body is chosen in the same step";
    step(4);  // within the rate nothing changes, also not with the body gone
    w.f().GetPointer<Troop>(closer)->IsVisible = false;
    // Still at second 4, so the troop that has just become invisible is kept until the next search
    // is due.
    std::tie(troop, body) = step(4);
    EXPECT_EQ(troop, closer);
    std::tie(troop, body) = step(5);
    // Asks just that the troop is let go, not which one follows, as the squad at 10 is still in
    // reach.
    EXPECT_NE(troop, closer) << "an invisible troop is let go";

}

// The action is called on every tick, yet a running attack must not be started again. The start
// time changes only when a new shot begins, so counting its changes counts the shots.
TEST(TowerNodes, AttackRunsTheFirstAttackOncePerItsLength) {
    NodeWorld w;
    const EntityHandle tower = w.Single(0, TowerCard, At(0, 0));
    const EntityHandle squad = w.Squad1(1, Knight, At(0, 5), 1);
    w.f().GetPointer<UnitAttack>(tower)->AttackId = -1;  // as a tower starts: no attack chosen by anyone
    w.Board(tower).SetEntity(w.f(), "TargetBodyAttack", w.Units(squad)[0]);
    int32_t starts = 0;
    // -1 cannot be a real start time here, so a shot at tick 0, time 0, is counted too.
    FixedPoint lastStart = F(-1);
    for (int32_t tick = 0; tick < 30; ++tick) {  // 2 s of 1/15 s; the shot lasts 1 s
        // Fifteen ticks are 15 x 4369 = 65535 raw, one short of a second, so the second shot may
        // fall a tick later than expected. A third would need about 30 ticks, and the loop ends at
        // tick 29.
        w.SetTime(FixedPoint::FromRaw(4369 * tick));
        Act("TowerAttackAction", R"({"TargetBodyAttackKey": "TargetBodyAttack"})", w.f(), tower);
        const UnitAttack* a = w.f().GetPointer<UnitAttack>(tower);
        if (a->TimeStartAttack != lastStart) {
            ++starts;
            lastStart = a->TimeStartAttack;
        }
    }
    EXPECT_EQ(starts, 2);
    w.Kill(tower);
    // At 10 the last shot is long over, so death is the one thing that keeps a new one from
    // starting.
    w.SetTime(F(10));
    Act("TowerAttackAction", R"({"TargetBodyAttackKey": "TargetBodyAttack"})", w.f(), tower);
    EXPECT_EQ(w.f().GetPointer<UnitAttack>(tower)->TimeStartAttack, lastStart) << "a dead tower does not shoot";
}

// Values written by the set actions are used by the decisions further down, and the kill and the
// destruction come last, because the table needs the other tower alive.
TEST(CommonNodes, ActionsAndDecisionsOnTheBlackboard) {
    NodeWorld w;
    const EntityHandle e = w.Single(0, TowerCard, At(0, 0));
    const EntityHandle other = w.Single(1, TowerCard, At(5, 5));
    auto& f = w.f();
    w.SetTime(F(7));
    Act("CommonSetBoolAction", R"({"BoolValueKey": "B", "Value": true})", f, e);
    Act("CommonSetFPAction", R"({"FPValueKey": "P", "Value": 2.5})", f, e);
    Act("CommonSetCurrentTimeAction", R"({"TimeValueKey": "Now"})", f, e);
    EXPECT_TRUE(w.Board(e).GetBoolean(f, "B"));
    EXPECT_EQ(w.Board(e).GetFixedPoint(f, "P"), Fr(2.5));
    EXPECT_EQ(w.Board(e).GetFixedPoint(f, "Now"), F(7));
    w.Board(e).SetInteger(f, "I", 4);
    w.Board(e).SetVector2(f, "V0", SimKit::FixedVector2{F(1), F(2)});
    w.Board(e).SetVector2(f, "V1", SimKit::FixedVector2{F(1), F(2)});
    w.Board(e).SetEntity(f, "E", other);
    struct Case {
        const char* node;
        const char* settings;
        bool expected;
    };
    // A key that was never written makes a decision answer no instead of failing. For the two
    // vectors, a missing one does not equal (1, 2).
    const Case cases[] = {
        {"CommonIsTrueDecision", R"({"ValueKey": "B"})", true},
        {"CommonIsTrueDecision", R"({"ValueKey": "Missing"})", false},
        {"CommonIntegerEqualsDecision", R"({"IntegerKey": "I", "Value": 4})", true},
        {"CommonIntegerEqualsDecision", R"({"IntegerKey": "I", "Value": 3})", false},
        {"CommonFPVector2EqualsDecision", R"({"Value0Key": "V0", "Value1Key": "V1"})", true},
        {"CommonFPVector2EqualsDecision", R"({"Value0Key": "V0", "Value1Key": "Missing"})", false},
        {"CommonHasEntityDecision", R"({"EntityRefKey": "E"})", true},
        {"CommonHasEntityDecision", R"({"EntityRefKey": "Missing"})", false},
        {"CommonHasEntityAndBodyIsAliveDecision", R"({"EntityRefKey": "E"})", true},
    };
    for (const Case& c : cases) EXPECT_EQ(Ask(c.node, c.settings, f, e), c.expected) << c.node << " " << c.settings;
    // Death and removal are different steps: a killed tower is still an entity, so one decision
    // turns to no while the other keeps saying yes.
    w.Kill(other);
    EXPECT_FALSE(Ask("CommonHasEntityAndBodyIsAliveDecision", R"({"EntityRefKey": "E"})", f, e));
    EXPECT_TRUE(Ask("CommonHasEntityDecision", R"({"EntityRefKey": "E"})", f, e));
    Act("CommonMoveTransformAction", R"({"Velocity": [15, 0, -30]})", f, e);
    // One tick of 4369 raw: 15 x 4369 and -30 x 4369 raw, the product truncated.
    EXPECT_EQ(f.GetPointer<SimKit::EntityTransform>(e)->Position.X.RawValue, 65535);
    // The entity starts at the origin, so its position is the step itself. -30 x 4369 is -131070,
    // two raw short of two whole units.
    EXPECT_EQ(f.GetPointer<SimKit::EntityTransform>(e)->Position.Z.RawValue, -131070);
    Act("CommonDestroyEntityAction", "{}", f, other);
    EXPECT_FALSE(f.Exists(other));
    // The board still holds the old handle, so the decision has to check it against the frame and
    // not just see whether it is set.
    EXPECT_FALSE(Ask("CommonHasEntityDecision", R"({"EntityRefKey": "E"})", f, e)) << "a destroyed entity is no longer valid";
}

}  // namespace
}  // namespace Halvrek::Systems::Test
