// Troop state: positions following the living units, the attacker memory and its expiry, hiding,
// and the troop queries.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/simkit/nav/EntityTransform.h"
#include "sim/rules/squads/TroopHelper.h"
#include "sim/rules/squads/TroopMemorySystem.h"
#include "sim/schema/components/Body.h"
#include "sim/schema/components/Team.h"
#include "sim/schema/components/TroopHiding.h"
#include "sim/schema/components/TroopMemory.h"
#include "sim/schema/frame/signals/ISignalOnTakeDamage.h"
#include "tests/sim/rules/squads/SquadFixture.h"

namespace Halvrek::Systems::Test {
namespace {

using SimKit::EntityHandle;
using SimKit::EntityTransform;
using SimKit::FixedPoint;
using SimKit::FixedVector3;
using SimKit::Frame;

// A single troop (tower-like) of a team with a body, a transform and an empty memory.
EntityHandle AddSingle(Frame& frame, int32_t team, FixedVector3 position, bool berserk = false) {
    // The entity comes first because its index is stored in the Team component. Position is
    // written both to Troop and to the transform, so queries that read either one agree before the
    // first tick.
    const EntityHandle e = frame.Create();
    Troop troop;
    troop.Type = TroopType::Single;
    troop.Position = position;
    troop.IsVisible = true;
    frame.Add(e, troop);
    frame.Add(e, Team{team, e.Index, SimKit::FrameBool(berserk)});
    Body body;
    body.CurrentHealth = body.MaxHealth = FixedPoint::FromInt(10);
    frame.Add(e, body);
    frame.Add(e, EntityTransform{position, SimKit::FixedQuaternion::Identity});
    TroopMemory memory;
    // The component holds just a pointer to a list in the frame's own storage, so the list must be
    // allocated before the memory is used. The 4 is room and not length: the tests below read
    // sizes from 1 to 3.
    memory.Attackers(frame.AllocateList<Attacker>(4).Ptr());
    frame.Add(e, memory);
    return e;
}

// Returns copies in list order, oldest hit first, so a result read before a tick can still be
// examined after it.
std::vector<Attacker> MemoryOf(Frame& frame, EntityHandle e) {
    std::vector<Attacker> out;
    for (const Attacker& a : frame.ResolveList(frame.Get<TroopMemory>(e).Attackers())) out.push_back(a);
    return out;
}

// Writes the battle clock directly, which lets a test place a record exactly on the expiry limit
// instead of counting ticks up to it.
void SetTime(Frame& frame, FixedPoint t) { Globals(frame).BattleController.Time = t; }

TEST(TroopPosition, ASquadStandsAtTheMeanOfItsLivingUnits) {
    SquadWorld w;
    auto frame = w.Make();
    const EntityHandle squad = SquadWorld::Spawn(*frame, 0, KnightId, V(0, -20));
    // The handles are copied out of the squad's list so the test can keep addressing the same
    // units across ticks, whatever happens to that list.
    const std::vector<EntityHandle> units = [&] {
        std::vector<EntityHandle> u;
        for (const EntityHandle e : frame->ResolveList(frame->Get<Squad>(squad).Units())) u.push_back(e);
        return u;
    }();
    ASSERT_EQ(units.size(), 6u);
    frame->GetPointer<EntityTransform>(units[0])->Position = V(0, 0);
    frame->GetPointer<EntityTransform>(units[1])->Position = V(2, 0);
    // Spawn uses the identity rotation, so a quarter turn gives this unit a forward vector of its
    // own. Without it the Direction check below could not tell this unit's heading from that of
    // the others.
    frame->GetPointer<EntityTransform>(units[1])->Rotation = SimKit::FixedQuaternion::Euler(FixedVector3{FixedPoint::Zero, FixedPoint::FromInt(90), FixedPoint::Zero});
    // Units 2 to 5 die here and unit 0 on the next line. Averaging the listed units instead of the
    // living ones would pull the result away from (2, 0).
    for (size_t i = 2; i < units.size(); ++i) frame->GetPointer<Body>(units[i])->CurrentHealth = FixedPoint::Zero;
    frame->GetPointer<Body>(units[0])->CurrentHealth = FixedPoint::Zero;  // dead, still listed
    SquadWorld::Tick(*frame);
    const Troop troop = frame->Get<Troop>(squad);
    EXPECT_EQ(troop.Position, V(2, 0)) << "the only living unit";
    EXPECT_EQ(troop.Direction, frame->Get<EntityTransform>(units[1]).Forward());

    // Any health above zero makes the unit count again: the mean of (0, 0) and (2, 0) is (1, 0).
    frame->GetPointer<Body>(units[0])->CurrentHealth = FixedPoint::One;
    SquadWorld::Tick(*frame);
    EXPECT_EQ(frame->Get<Troop>(squad).Position, V(1, 0));
    // With nobody alive there is nothing to average and no count to divide by, so the troop has to
    // keep its last position.
    for (const EntityHandle u : units) frame->GetPointer<Body>(u)->CurrentHealth = FixedPoint::Zero;
    SquadWorld::Tick(*frame);
    EXPECT_EQ(frame->Get<Troop>(squad).Position, V(1, 0)) << "no living unit: unchanged";
}

TEST(TroopMemory, AHitMovesTheAttackerToTheEndAndRecordsLiveFiveSecondsOfBattleTime) {
    SquadWorld w;
    auto frame = w.Make();
    const EntityHandle tower = AddSingle(*frame, 0, V(0, 0));
    const EntityHandle a = AddSingle(*frame, 1, V(0, 5));
    const EntityHandle b = AddSingle(*frame, 1, V(0, 6));
    SetTime(*frame, FixedPoint::FromInt(10));
    // The first entity is the one hit and the second the one that hit it, so the record goes into
    // the tower's memory. The handler runs inside Raise, with no tick needed.
    frame->Signals().Raise(&ISignalOnTakeDamage::OnTakeDamage, tower, a);
    frame->Signals().Raise(&ISignalOnTakeDamage::OnTakeDamage, tower, b);
    SetTime(*frame, FixedPoint::FromInt(14));
    frame->Signals().Raise(&ISignalOnTakeDamage::OnTakeDamage, tower, a);  // again after 4 s
    // The second hit by a moves its record instead of adding another: the order a, b becomes b, a
    // and the size stays 2.
    std::vector<Attacker> m = MemoryOf(*frame, tower);
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0].Entity, b);
    EXPECT_EQ(m[1].Entity, a);
    EXPECT_EQ(m[1].Time, FixedPoint::FromInt(14));

    SetTime(*frame, FixedPoint::FromInt(15));  // b exactly 5 s old
    SquadWorld::Tick(*frame);
    EXPECT_EQ(MemoryOf(*frame, tower).size(), 2u);
    // The limit is inclusive. At 15 the record of b is 15 - 10 = 5 s old and stays; one tick's
    // time later it is over 5 s and goes, while a is only about 1 s old.
    SetTime(*frame, FixedPoint::FromInt(15) + frame->DeltaTime());
    SquadWorld::Tick(*frame);
    m = MemoryOf(*frame, tower);
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].Entity, a) << "five more seconds from its second hit";
    // 19 - 14 = 5 s, again exactly on the limit, so the record is still kept. Counted from the
    // first hit at 10 it would have been dropped.
    SetTime(*frame, FixedPoint::FromInt(19));
    SquadWorld::Tick(*frame);
    EXPECT_EQ(MemoryOf(*frame, tower).size(), 1u);
}

TEST(TroopMemory, GoneAndNoLongerAttackableAttackersAreForgottenAndAPauseShiftsTheRecords) {
    SquadWorld w;
    auto frame = w.Make();
    const EntityHandle tower = AddSingle(*frame, 0, V(0, 0));
    const EntityHandle gone = AddSingle(*frame, 1, V(0, 5));
    // It shares team 0 with the tower, so only the berserk flag makes it attackable and its record
    // valid.
    const EntityHandle ally = AddSingle(*frame, 0, V(0, 6), true);  // hit while berserk
    const EntityHandle enemy = AddSingle(*frame, 1, V(0, 7));
    SetTime(*frame, FixedPoint::FromInt(1));
    for (const EntityHandle e : {gone, ally, enemy}) frame->Signals().Raise(&ISignalOnTakeDamage::OnTakeDamage, tower, e);
    frame->Signals().Raise(&ISignalOnTakeDamage::OnTakeDamage, tower, EntityHandle{999, 1});  // no troop: not remembered
    ASSERT_EQ(MemoryOf(*frame, tower).size(), 3u);
    // Two reasons to forget, both well before the 5 s limit: one attacker no longer exists, the
    // other falls back to being an ordinary ally once its flag is cleared. The enemy record must
    // survive the same tick.
    frame->Destroy(gone);
    frame->GetPointer<Team>(ally)->IsBerserk = false;
    SquadWorld::Tick(*frame);
    std::vector<Attacker> m = MemoryOf(*frame, tower);
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].Entity, enemy);

    // PauseTime has to be set between disabling and enabling, since the shift is made by the time
    // the system is enabled again. The record is read before a tick: 1 + 3 = 4.
    frame->SystemDisable<TroopMemorySystem>();
    Globals(*frame).PauseTime = FixedPoint::FromInt(3);
    frame->SystemEnable<TroopMemorySystem>();
    EXPECT_EQ(MemoryOf(*frame, tower)[0].Time, FixedPoint::FromInt(4));
    // Without the shift the record would be 9 - 1 = 8 s old and dropped by this tick; with it, 9 -
    // 4 = 5 s is just within the limit.
    SetTime(*frame, FixedPoint::FromInt(9));  // 8 s after the hit, 5 s after the shifted time
    SquadWorld::Tick(*frame);
    EXPECT_EQ(MemoryOf(*frame, tower).size(), 1u);
}

TEST(TroopHiding, AHidingTroopTurnsInvisibleAfterItsDelayAndAHitRestartsIt) {
    SquadWorld w;
    auto frame = w.Make();
    const EntityHandle troop = AddSingle(*frame, 0, V(0, 0));
    const EntityHandle enemy = AddSingle(*frame, 1, V(0, 3));
    TroopHiding hiding;
    hiding.CanHide = true;
    hiding.DelayHide = FixedPoint::FromInt(2);
    // The timer starts at the full delay, so the troop stays visible for the whole 2 s before it
    // hides for the first time.
    hiding.TimerInvisibility = FixedPoint::FromInt(2);
    frame->Add(troop, hiding);
    SquadWorld::Tick(*frame, 63);
    EXPECT_TRUE(frame->Get<Troop>(troop).IsVisible);
    SquadWorld::Tick(*frame);  // 64 ticks of 1/32 s: 2 s
    EXPECT_FALSE(frame->Get<Troop>(troop).IsVisible);

    // The hiding troop is the attacker here. The signal alone makes it visible, before another
    // tick runs.
    frame->Signals().Raise(&ISignalOnTakeDamage::OnTakeDamage, enemy, troop);  // dealing damage reveals it
    EXPECT_TRUE(frame->Get<Troop>(troop).IsVisible);
    // Half of the 64-tick delay passes before the next hit. If that hit did not restart the delay,
    // the troop would hide 32 ticks later; it is still visible after 63 and hides on the 64th.
    SquadWorld::Tick(*frame, 32);
    frame->Signals().Raise(&ISignalOnTakeDamage::OnTakeDamage, troop, enemy);  // and so does taking it
    SquadWorld::Tick(*frame, 63);
    EXPECT_TRUE(frame->Get<Troop>(troop).IsVisible);
    SquadWorld::Tick(*frame);
    EXPECT_FALSE(frame->Get<Troop>(troop).IsVisible);

    frame->GetPointer<TroopHiding>(troop)->CanHide = false;
    SquadWorld::Tick(*frame);
    EXPECT_TRUE(frame->Get<Troop>(troop).IsVisible) << "no longer allowed to hide";
    // Allowing it again does not hide the troop at once; a full delay of 64 ticks is run through
    // here.
    frame->GetPointer<TroopHiding>(troop)->CanHide = true;
    SquadWorld::Tick(*frame, 64);
    EXPECT_FALSE(frame->Get<Troop>(troop).IsVisible);
    // Removing the component must reveal the troop by itself, because afterwards no hiding state
    // is left for a later tick to work on. The check therefore runs without a tick.
    frame->Remove<TroopHiding>(troop);
    EXPECT_TRUE(frame->Get<Troop>(troop).IsVisible);
}

TEST(TroopHelper, QueriesByCodeOrderTeamAndDistance) {
    SquadWorld w;
    auto frame = w.Make();
    // No troops of the other side: the first static spawn point of the opposing team.
    FixedVector3 point;
    EXPECT_TRUE(TroopHelper::GetNearOpponentTroopOrSpawnPoint(*frame, 0, V(0, 0), point));
    EXPECT_EQ(point, V(-8, 32));
    EXPECT_TRUE(TroopHelper::GetNearOpponentTroopOrSpawnPoint(*frame, 1, V(0, 0), point));
    EXPECT_EQ(point, V(-8, -32));

    const EntityHandle first = SquadWorld::Spawn(*frame, 0, KnightId, V(0, -20));
    const EntityHandle archers = SquadWorld::Spawn(*frame, 0, ArcherId, V(4, -20));
    const EntityHandle second = SquadWorld::Spawn(*frame, 0, KnightId, V(8, -20));
    EntityHandle found;
    // The number after the code counts from zero among the team's squads with that code, so the
    // archers in between are skipped. Index 2 would be a third knight squad; with two of them the
    // last one is returned.
    EXPECT_TRUE(TroopHelper::TryGetSquadEntity(*frame, 0, "knight", 0, found));
    EXPECT_EQ(found, first);
    EXPECT_TRUE(TroopHelper::TryGetSquadEntity(*frame, 0, "knight", 2, found));
    EXPECT_EQ(found, second) << "fewer than asked: the last";
    EXPECT_FALSE(TroopHelper::TryGetSquadEntity(*frame, 1, "knight", 0, found));

    // A unit is a separate entity from its squad, and GetTroopEntity leads from the unit back to
    // the squad that lists it.
    const EntityHandle unit = frame->ResolveList(frame->Get<Squad>(first).Units()).Get(0);
    EXPECT_EQ(TroopHelper::GetTroopEntity(*frame, unit), first);
    EXPECT_TRUE(TroopHelper::TroopIsAlive(*frame, first));
    EXPECT_EQ(TroopHelper::GetTroopEntities(*frame, first).size(), 6u);
    EXPECT_FALSE(TroopHelper::TroopHasRangedAttack(*frame, second));
    FixedPoint reach;
    EXPECT_TRUE(TroopHelper::TryGetRangedAttackMaxDistance(*frame, archers, reach));
    EXPECT_EQ(reach, FixedPoint::FromInt(16));

    // By team id, a berserk troop of the own team counts.
    EXPECT_FALSE(TroopHelper::HasOpponentTroopInRadius(*frame, 0, V(0, -20), FixedPoint::FromInt(2), false));
    // The squad stands at the centre of the search, and the archers, 4 away, are outside the
    // radius of 2. The flag is thus the only thing that changes the answer.
    frame->GetPointer<Team>(first)->IsBerserk = true;
    EXPECT_TRUE(TroopHelper::HasOpponentTroopInRadius(*frame, 0, V(0, -20), FixedPoint::FromInt(2), false));
    // From (9, 0) the squared distances to the three squads are 481, 425 and 401, so the one at
    // (8, -20) is nearest.
    EXPECT_TRUE(TroopHelper::GetNearOpponentTroopOrSpawnPoint(*frame, 1, V(9, 0), point));
    EXPECT_EQ(point, V(8, -20));
}

// The shared search answers what the plain search answers at that moment: an answer is reused only
// while no troop or team came, went or was replaced, so a troop added, destroyed, moved or turned by
// Set (and a frame assigned over) is seen by the next question.
TEST(TroopHelper, TheSharedNearOpponentSearchNeverAnswersFromAnOlderWorld) {
    SquadWorld w;
    auto frame = w.Make();
    const EntityHandle near = AddSingle(*frame, 1, V(2, 0));
    AddSingle(*frame, 1, V(10, 0));
    // A copy taken before the steps run, so later changes to either frame do not reach the other.
    // The last step assigns it back.
    Frame other = *frame;
    AddSingle(other, 1, V(0, 1));  // the nearest in the other world only
    const FixedVector3 asker = V(0, 0);
    auto plain = [&](Frame& f) {
        FixedVector3 p;
        TroopHelper::GetNearOpponentTroopOrSpawnPoint(f, 0, asker, p);
        return p;
    };
    auto shared = [&](Frame& f) {
        FixedVector3 p;
        TroopHelper::SharedNearOpponentTroopOrSpawnPoint(f, 0, asker, p);
        return p;
    };
    // Each step changes the world left by the step before it, so the expected positions hold only
    // in this order.
    struct Step {
        const char* what;
        std::function<void()> change;
        FixedVector3 expected;
    };
    // Filled when the third step runs. The lambdas capture it by reference because the table is
    // built before there is an entity.
    EntityHandle added;
    const std::vector<Step> steps = {
        {"first question", [] {}, V(2, 0)},
        {"asked again, nothing changed", [] {}, V(2, 0)},
        {"a nearer troop added", [&] { added = AddSingle(*frame, 1, V(1, 0)); }, V(1, 0)},
        {"it moved by Set", [&] {
             // The change goes through Set because an open search notices replaced components, not
             // writes through a pointer. At distance 5 this troop now loses to the one at (2, 0).
             Troop t = frame->Get<Troop>(added);
             t.Position = V(-5, 0);
             frame->Set(added, t);
         }, V(2, 0)},
        {"the nearest turned to the asking side by Set", [&] {
             // Now on team 0, it is no opponent of the asker, which leaves (-5, 0) at distance 5
             // ahead of (10, 0).
             Team t = frame->Get<Team>(near);
             t.ID = 0;
             frame->Set(near, t);
         }, V(-5, 0)},
        {"the nearest destroyed", [&] { frame->Destroy(added); }, V(10, 0)},
        {"the frame assigned from another", [&] { *frame = other; }, V(0, 1)},
    };
    // Answers may be reused from here until the matching Close, so changes in between have to be
    // ones the search can notice.
    TroopHelper::OpenSharedNearOpponentSearch(*frame);
    for (const Step& step : steps) {
        step.change();
        const FixedVector3 got = shared(*frame);
        EXPECT_EQ(got, step.expected) << step.what;
        EXPECT_EQ(got, plain(*frame)) << step.what;
    }
    TroopHelper::CloseSharedNearOpponentSearch(*frame);
    // Closed: a position written in place (no Set) is seen at once.
    frame->GetPointer<Troop>(frame->HandleAt(added.Index))->Position = V(0, 0);
    EXPECT_EQ(shared(*frame), plain(*frame));
    EXPECT_EQ(shared(*frame), V(0, 0));
}

}  // namespace
}  // namespace Halvrek::Systems::Test
