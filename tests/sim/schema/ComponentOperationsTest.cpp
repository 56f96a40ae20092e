/*
 * Runs the methods of the battle components against a small frame and checks the exact fixed-point
 * results. Components hold handles to lists stored in the frame, so copies of a component share
 * their lists until a method allocates new ones. Many tests therefore change a local component and
 * read the effect back through the frame. The fixture supplies the assets that attacks and motors
 * look up by id, and the battle clock is set by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/simkit/nav/SimNavMesh.h"
#include "sim/schema/components/AreaDamage.h"
#include "sim/schema/components/Army.h"
#include "sim/schema/components/Body.h"
#include "sim/schema/components/BuildingZone.h"
#include "sim/schema/components/Damage.h"
#include "sim/schema/components/Squad.h"
#include "sim/schema/components/SquadAttack.h"
#include "sim/schema/components/SquadMotor.h"
#include "sim/schema/components/Team.h"
#include "sim/schema/components/Troop.h"
#include "sim/schema/components/UnitAttack.h"
#include "sim/schema/components/UnitMotor.h"
#include "tests/sim/schema/BattleSchemaFixture.h"
#include "tests/sim/schema/TestAssets.h"

namespace Halvrek::Systems {
namespace {

using SchemaTest::Elements;
using SchemaTest::Fp;
using SchemaTest::MakeList;
using SchemaTest::Raw;
using SimKit::EntityHandle;
using SimKit::FixedPoint;
using SimKit::FixedVector3;
using SimKit::FrameListPtr;
using SimKit::SimAssetId;

// GoogleTest builds a new fixture for each test, so entities, lists and the clock do not carry
// over from one test to the next.
class ComponentOperationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto db = std::make_shared<SimKit::AssetDatabase>();
        // Attack 10 is a main attack of length 1 and attack 11 a side attack of length 2. Tests
        // refer to them by these ids.
        auto main = std::make_unique<AttackSettings>();
        main->Id = SimAssetId{10};
        main->Settings.IsMain = true;
        main->Settings.AttackLength = Fp(1);
        db->Add(std::move(main));
        auto side = std::make_unique<AttackSettings>();
        side->Id = SimAssetId{11};
        side->Settings.AttackLength = Fp(2);
        db->Add(std::move(side));
        // A 10 x 10 square at height 1.
        SimKit::SimNavMeshData data;
        data.Vertices = {
            {Fp(0), Fp(1), Fp(0)}, {Fp(10), Fp(1), Fp(0)}, {Fp(10), Fp(1), Fp(10)}, {Fp(0), Fp(1), Fp(10)}};
        data.Polygons = {SimKit::SimNavMeshPolygon{{0, 1, 2, 3}, 0}};
        auto mesh = std::make_unique<SimKit::SimNavMesh>(*SimKit::SimNavMesh::Create(data));
        mesh->Id = SimAssetId{20};
        db->Add(std::move(mesh));
        // The frame comes last because its context takes the finished asset database.
        frame = std::make_unique<SimKit::Frame>(SchemaTest::MakeBattleContext(db));
    }
    // Sets the battle time that the motors stamp and the attacks measure from. Nothing in these
    // tests advances it, so elapsed times are exact.
    void SetTime(FixedPoint t) { Globals(*frame).BattleController.Time = t; }
    FrameListPtr<FixedPoint> Factors(std::vector<FixedPoint> v) { return MakeList(*frame, std::move(v)); }

    std::unique_ptr<SimKit::Frame> frame;
};

TEST_F(ComponentOperationsTest, AddWinPointsClampsAndStoresTheWholeRecord) {
    const EntityHandle e = frame->Create();
    Army army;
    army.TargetWinPoints = Fp(10);
    army.WinPoints = Fp(8);
    army.Mana = Fp(2);
    frame->Add(e, army);

    Army copy = frame->Get<Army>(e);
    copy.Mana = Fp(5);  // changed on the copy: stored along with the points
    // 8 + 4 would be 12, but the target of 10 caps it. The call writes the whole copy back to the
    // entity, which is why the changed Mana arrives in the frame too. A caller holding an old copy
    // would overwrite newer fields in the same way.
    copy.AddWinPoints(*frame, e, Fp(4));
    EXPECT_EQ(copy.WinPoints, Fp(10));
    EXPECT_EQ(frame->Get<Army>(e).WinPoints, Fp(10));
    EXPECT_EQ(frame->Get<Army>(e).Mana, Fp(5));
    EXPECT_TRUE(copy.IsTargetWinPointsReached());

    // 10 - 25 would be -15, so the lower bound of 0 applies.
    copy.AddWinPoints(*frame, e, Fp(-25));
    EXPECT_EQ(frame->Get<Army>(e).WinPoints, Fp(0));
    EXPECT_FALSE(frame->Get<Army>(e).IsTargetWinPointsReached());
    EXPECT_TRUE(Army{}.IsTargetWinPointsReached());  // both zero
}

// A product over no factors has to be 1.0, which is 65536 in raw form. With 0 instead, a unit
// without bonuses would neither move nor do damage.
TEST_F(ComponentOperationsTest, EmptyMultiplierListsGiveExactlyOne) {
    SquadMotor motor;
    motor.SpeedMultipliers(Factors({}));
    motor.DefaultMaxSpeed = Fp(3);
    SquadAttack attack;
    attack.ViewDistanceMultipliers(Factors({}));
    UnitAttack unit;
    unit.DamageMultipliers(Factors({}));
    unit.RangeMaxDistanceMultipliers(Factors({}));
    EXPECT_EQ(motor.GetSpeedMultiplier(*frame).RawValue, 65536);
    // The default speed of 3 times the empty product leaves 3 unchanged.
    EXPECT_EQ(motor.GetCurrentMaxSpeed(*frame), Fp(3));
    EXPECT_EQ(attack.GetViewDistanceMultiplier(*frame).RawValue, 65536);
    EXPECT_EQ(unit.GetDamageMultiplier(*frame).RawValue, 65536);
    EXPECT_EQ(unit.GetRangeMaxDistanceMultiplier(*frame).RawValue, 65536);
}

TEST_F(ComponentOperationsTest, MultiplierListsAddAndRemoveExactlyTheirFactor) {
    SquadMotor motor;
    motor.SpeedMultipliers(Factors({}));
    motor.AddSpeedMultiplier(*frame, Fp(1.5));
    motor.AddSpeedMultiplier(*frame, Fp(0.5));
    // Removal looks for a factor of equal value, so a caller must pass exactly the number it added
    // before.
    motor.RemoveSpeedMultiplier(*frame, Fp(1.5));
    EXPECT_EQ(Elements(*frame, motor.SpeedMultipliers()), (std::vector<FixedPoint>{Fp(0.5)}));
    motor.RemoveSpeedMultiplier(*frame, Fp(2));  // not in the list: nothing changes
    EXPECT_EQ(Elements(*frame, motor.SpeedMultipliers()), (std::vector<FixedPoint>{Fp(0.5)}));

    UnitAttack unit;
    unit.DamageMultipliers(Factors({Fp(2)}));
    unit.AddDamageMultiplier(*frame, Fp(1.25));
    unit.AddDamageMultiplier(*frame, Fp(3));
    unit.AddDamageMultiplier(*frame, Fp(1.25));
    // The list is {2, 1.25, 3, 1.25} here. Just the first match goes and the rest keep their
    // order, so two effects of equal strength can end one at a time.
    unit.RemoveDamageMultiplier(*frame, Fp(1.25));
    EXPECT_EQ(Elements(*frame, unit.DamageMultipliers()), (std::vector<FixedPoint>{Fp(2), Fp(3), Fp(1.25)}));
    unit.RemoveDamageMultiplier(*frame, Fp(1.25));
    // Both 1.25 factors are gone, which leaves 2 * 3 = 6.
    EXPECT_EQ(unit.GetDamageMultiplier(*frame), Fp(6));

    SquadAttack view;
    view.ViewDistanceMultipliers(Factors({}));
    view.AddViewDistanceMultiplier(*frame, Fp(0.5));
    view.AddViewDistanceMultiplier(*frame, Fp(0.5));
    // Equal factors stack: 0.5 * 0.5 = 0.25. Removing one of them brings the product back to 0.5.
    EXPECT_EQ(view.GetViewDistanceMultiplier(*frame), Fp(0.25));
    view.RemoveViewDistanceMultiplier(*frame, Fp(0.5));
    EXPECT_EQ(view.GetViewDistanceMultiplier(*frame), Fp(0.5));
}

TEST_F(ComponentOperationsTest, ProductTruncatesAtEveryStep) {
    UnitAttack unit;
    unit.RangeMaxDistanceMultipliers(Factors({Raw(3), Raw(3)}));
    // In raw terms 3 * 3 is 9, and shifting that right by 16 bits leaves 0.
    EXPECT_EQ(unit.GetRangeMaxDistanceMultiplier(*frame).RawValue, 0);
    unit.RangeMaxDistanceMultipliers(Factors({Raw(98304), Raw(-43691)}));  // 1.5 * -0.6667: floors
    // The exact quotient is -65536.5. The shift rounds down to -65537, where rounding towards zero
    // would give -65536. The rounding has to stay the same, or the result differs in its last bit.
    EXPECT_EQ(unit.GetRangeMaxDistanceMultiplier(*frame).RawValue, (98304LL * -43691LL) >> 16);
}

TEST_F(ComponentOperationsTest, HealthPercentAndAliveness) {
    Squad squad;
    squad.MaxHealth = Fp(0);
    squad.CurrentHealth = Fp(5);
    // A maximum of 0 gives 0 and not a division by zero, even though the current health is 5.
    EXPECT_EQ(squad.HealthPercent().RawValue, 0);
    squad.MaxHealth = Fp(3);
    squad.CurrentHealth = Fp(0);
    EXPECT_EQ(squad.HealthPercent().RawValue, 0);
    squad.CurrentHealth = Fp(1);
    EXPECT_EQ(squad.HealthPercent().RawValue, 21845);  // (1 << 16) / 3, truncated

    Body body;
    body.MaxHealth = Fp(4);
    body.CurrentHealth = Fp(1);
    EXPECT_EQ(body.HealthPercent(), Fp(0.25));
    EXPECT_TRUE(body.IsAlive());
    body.CurrentHealth = Raw(0);
    EXPECT_FALSE(body.IsAlive());
    // One raw step below zero, the smallest possible negative health, already counts as dead.
    body.CurrentHealth = Raw(-1);
    EXPECT_FALSE(body.IsAlive());
    body.MaxHealth = Fp(0);
    EXPECT_EQ(body.HealthPercent().RawValue, 0);
}

// Three units get health 1, 2 and 3, a maximum of 10 each, and a velocity that tells them apart.
TEST_F(ComponentOperationsTest, SquadSumsAndVelocityComeFromItsUnits) {
    const EntityHandle s = frame->Create();
    std::vector<EntityHandle> units;
    for (int i = 1; i <= 3; ++i) {
        const EntityHandle u = frame->Create();
        Body body;
        body.CurrentHealth = Fp(i);
        body.MaxHealth = Fp(10);
        frame->Add(u, body);
        UnitMotor motor;
        motor.Velocity = FixedVector3{Fp(i), Fp(0), Fp(-i)};
        frame->Add(u, motor);
        units.push_back(u);
    }
    Squad squad;
    squad.Units(MakeList(*frame, std::vector<EntityHandle>{}));
    // The frame stores a copy of the squad, but both copies hold the same list handle, so units
    // added later through the local one are seen by both.
    frame->Add(s, squad);
    // A squad without units has zero velocity and is not alive. Neither call may assume a first
    // unit.
    EXPECT_EQ(squad.GetVelocityByUnit(*frame), FixedVector3{});
    EXPECT_FALSE(squad.IsAlive(*frame));

    // The unit with health 1 is left out on purpose, to show that the list decides who counts.
    frame->ResolveList(squad.Units()).Add(units[1]);
    frame->ResolveList(squad.Units()).Add(units[2]);
    EXPECT_TRUE(squad.IsAlive(*frame));
    // This is the velocity of the first listed unit. An average of the two would give 2.5.
    EXPECT_EQ(squad.GetVelocityByUnit(*frame), (FixedVector3{Fp(2), Fp(0), Fp(-2)}));
    squad.UpdateCurrentHealth(*frame, s);
    squad.UpdateMaxHealth(*frame, s);
    // The sums cover the listed units: 2 + 3 = 5 for health and 10 + 10 = 20 for the maximum.
    EXPECT_EQ(frame->Get<Squad>(s).CurrentHealth, Fp(5));
    EXPECT_EQ(frame->Get<Squad>(s).MaxHealth, Fp(20));
}

// A first call with a new target stamps the time and computes the clamped position. A second call
// with the same target just resets the flags.
TEST_F(ComponentOperationsTest, SetTargetPositionRestampsOnlyForANewTarget) {
    SetTime(Fp(3));
    SquadMotor motor;
    motor.IsStop = true;
    motor.SetTargetPosition(*frame, FixedVector3{Fp(5), Fp(0), Fp(7)});
    EXPECT_EQ(motor.ClampedTargetPosition, (FixedVector3{Fp(5), Fp(0), Fp(7)}));  // no mesh: unchanged
    EXPECT_EQ(motor.StartMovementTime, Fp(3));
    EXPECT_TRUE(motor.HasTargetPosition);
    EXPECT_FALSE(motor.IsStop);

    SetTime(Fp(4));
    motor.HasTargetPosition = false;
    motor.IsStop = true;
    motor.IsTargetPositionReached = true;
    // A marker value that no clamping would produce here. If it survives the next call, the
    // clamped position was not computed again.
    motor.ClampedTargetPosition = FixedVector3{Fp(1), Fp(1), Fp(1)};
    motor.SetTargetPosition(*frame, FixedVector3{Fp(5), Fp(0), Fp(7)});
    EXPECT_TRUE(motor.HasTargetPosition);
    EXPECT_FALSE(motor.IsStop);
    EXPECT_FALSE(motor.IsTargetPositionReached);
    EXPECT_EQ(motor.ClampedTargetPosition, (FixedVector3{Fp(1), Fp(1), Fp(1)}));
    // The clock stands at 4 by now, yet the start time stays 3, so repeating an order does not
    // restart the movement.
    EXPECT_EQ(motor.StartMovementTime, Fp(3));

    motor.RestoreFormation(FixedVector3{Fp(9), Fp(0), Fp(9)});
    EXPECT_TRUE(motor.IsRestoreFormation);
    EXPECT_EQ(motor.lookAtPointRestoreFormation, (FixedVector3{Fp(9), Fp(0), Fp(9)}));

    UnitMotor unit;
    unit.SetTargetPosition(*frame, FixedVector3{Fp(1), Fp(2), Fp(3)});
    EXPECT_EQ(unit.ClampedTargetPosition, (FixedVector3{Fp(1), Fp(2), Fp(3)}));
    // The same check for a single unit: the zeroed position has to stay zero when the target
    // repeats, while the reached flag is cleared.
    unit.ClampedTargetPosition = {};
    unit.IsTargetPositionReached = true;
    unit.SetTargetPosition(*frame, FixedVector3{Fp(1), Fp(2), Fp(3)});
    EXPECT_EQ(unit.ClampedTargetPosition, FixedVector3{});
    EXPECT_FALSE(unit.IsTargetPositionReached);

    unit.DefaultMaxSpeed = Fp(4);
    unit.SpeedMultiplier = Fp(0.5);
    unit.FormationSpeedMultiplier = Fp(1.5);
    // 4 * 0.5 * 1.5 = 3.
    EXPECT_EQ(unit.CurrentMaxSpeed(), Fp(3));
}

// Builds an attack that names its settings by id, so the id must be one that SetUp added wherever
// the method under test looks the settings up. The factors go into a list of the attack's own.
Attack AttackWith(SimKit::Frame& frame, int64_t settings, std::vector<FixedPoint> factors) {
    Attack a;
    a.AttackSettings = AssetRefAttackSettings{SimAssetId{settings}};
    a.SpeedMultipliers(MakeList(frame, std::move(factors)));
    return a;
}

TEST_F(ComponentOperationsTest, AttackLengthIsShortenedByTheAttackSpeedFactor) {
    UnitAttack unit;
    // Settings 10 have length 1 and the speed factor is 2, so the attack lasts 1 / 2 = 0.5.
    unit.Attacks(MakeList(*frame, std::vector<Attack>{AttackWith(*frame, 10, {Fp(2)})}));
    unit.AttackId = 0;
    unit.TimeStartAttack = Fp(10);
    SetTime(Fp(10.25));
    EXPECT_EQ(unit.AttackTime(*frame), Fp(0.25));
    EXPECT_FALSE(unit.IsAttackLengthExceeded(*frame));
    SetTime(Fp(10.5));
    // The elapsed time equals the threshold exactly, and that already counts as exceeded.
    EXPECT_TRUE(unit.IsAttackLengthExceeded(*frame));  // half the length of 1.0 at speed 2

    // A zero speed factor makes the threshold 0.
    unit.Attacks(MakeList(*frame, std::vector<Attack>{AttackWith(*frame, 10, {Fp(0)})}));
    SetTime(Fp(10));
    // No time has passed since the start at 10, and 0 reaches a threshold of 0. The zero factor is
    // handled apart from the division by speed.
    EXPECT_TRUE(unit.IsAttackLengthExceeded(*frame));
}

TEST_F(ComponentOperationsTest, AttackSpeedFactorsReachAllOrOnlyMainAttacks) {
    UnitAttack unit;
    // The side attack stands first, so the main one has to be found by its settings and not by its
    // place.
    unit.Attacks(
        MakeList(*frame, std::vector<Attack>{AttackWith(*frame, 11, {}), AttackWith(*frame, 10, {})}));
    unit.AddSpeedMultiplier(*frame, UnitAttack::MultiplierApplyType::OnlyMainAttack, Fp(1.5));
    // This copies the attacks out of the frame, but each copy still holds the handle of its factor
    // list, so the factors read below are the live ones.
    std::vector<Attack> attacks = Elements(*frame, unit.Attacks());
    EXPECT_TRUE(Elements(*frame, attacks[0].SpeedMultipliers()).empty());
    EXPECT_EQ(Elements(*frame, attacks[1].SpeedMultipliers()), (std::vector<FixedPoint>{Fp(1.5)}));

    unit.AddSpeedMultiplier(*frame, UnitAttack::MultiplierApplyType::AllAttacks, Fp(0.5));
    // The side attack never had 1.5, so nothing is removed there. The main attack goes from {1.5,
    // 0.5} to {0.5}.
    unit.RemoveSpeedMultiplier(*frame, UnitAttack::MultiplierApplyType::AllAttacks, Fp(1.5));
    attacks = Elements(*frame, unit.Attacks());
    EXPECT_EQ(Elements(*frame, attacks[0].SpeedMultipliers()), (std::vector<FixedPoint>{Fp(0.5)}));
    EXPECT_EQ(Elements(*frame, attacks[1].SpeedMultipliers()), (std::vector<FixedPoint>{Fp(0.5)}));
    EXPECT_EQ(UnitAttack::GetSpeedMultiplier(*frame, attacks[1]), Fp(0.5));

    // No main attack at all: no list changes.
    UnitAttack sideOnly;
    sideOnly.Attacks(MakeList(*frame, std::vector<Attack>{AttackWith(*frame, 11, {Fp(2)})}));
    sideOnly.AddSpeedMultiplier(*frame, UnitAttack::MultiplierApplyType::OnlyMainAttack, Fp(3));
    EXPECT_EQ(Elements(*frame, Elements(*frame, sideOnly.Attacks())[0].SpeedMultipliers()),
              (std::vector<FixedPoint>{Fp(2)}));
    // A value that is neither of the two apply types used above must leave the factors untouched.
    sideOnly.AddSpeedMultiplier(*frame, static_cast<UnitAttack::MultiplierApplyType>(7), Fp(3));
    EXPECT_EQ(Elements(*frame, Elements(*frame, sideOnly.Attacks())[0].SpeedMultipliers()),
              (std::vector<FixedPoint>{Fp(2)}));
}

TEST_F(ComponentOperationsTest, NewTargetsAreClampedOntoTheMotorsNavMesh) {
    SquadMotor squad;
    squad.NavMesh = SimKit::SimNavMeshRef{SimAssetId{20}};
    squad.SetTargetPosition(*frame, FixedVector3{Fp(15), Fp(0), Fp(5)});
    EXPECT_EQ(squad.TargetPosition, (FixedVector3{Fp(15), Fp(0), Fp(5)}));
    // X is pulled back from 15 to the edge at 10, and Y rises to the mesh height of 1. The
    // requested target itself is kept unclamped in TargetPosition.
    EXPECT_EQ(squad.ClampedTargetPosition, (FixedVector3{Fp(10), Fp(1), Fp(5)}));

    UnitMotor unit;
    unit.NavMesh = SimKit::SimNavMeshRef{SimAssetId{20}};
    unit.SetTargetPosition(*frame, FixedVector3{Fp(3), Fp(0), Fp(4)});
    // The point lies within the square, so just its height changes.
    EXPECT_EQ(unit.ClampedTargetPosition, (FixedVector3{Fp(3), Fp(1), Fp(4)}));
}

// The values in a team are its ID, the troop index and the berserk flag.
TEST(TeamRules, WhoMayAttackWhom) {
    struct Case {
        Team a, b;
        bool expected;
    };
    const Case cases[] = {
        {{0, 3, false}, {1, 3, false}, true},  // different teams, whatever else
        {{0, 3, true}, {1, 3, true}, true},
        {{0, 3, false}, {0, 4, false}, false},  // same team, nobody berserk
        {{0, 3, true}, {0, 4, false}, true},    // one berserk: both directions
        {{0, 3, false}, {0, 4, true}, true},
        {{0, 3, true}, {0, 3, true}, false},  // same troop never
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a.CanAttack(c.b), c.expected)
            << c.a.ID << "/" << c.a.TroopIndex << " vs " << c.b.ID << "/" << c.b.TroopIndex;
        // The rule is symmetric: swapping the sides must not change the answer. The form that
        // takes loose values has to agree with it as well.
        EXPECT_EQ(c.b.CanAttack(c.a), c.expected);
        EXPECT_EQ(c.a.CanInteract(c.b.ID, c.b.IsBerserk, c.b.TroopIndex), c.expected);
    }
}

// The damage comes from troop 7 of team 1. Within that team, damage passes if the damage or the
// target is berserk, but not when the target belongs to the source troop.
TEST(TeamRules, BerserkDamageSparesOnlyItsOwnTroop) {
    Damage damage;
    damage.IdTeamOwner = 1;
    damage.IsBerserk = true;
    damage.SourceTroopEntityIndex = 7;
    const Team own{1, 7, false};
    const Team other{1, 8, false};
    EXPECT_FALSE(own.CanTakeDamage(damage));
    EXPECT_TRUE(other.CanTakeDamage(damage));
    damage.IsBerserk = false;
    EXPECT_FALSE(own.CanTakeDamage(damage));
    EXPECT_FALSE(other.CanTakeDamage(damage));
    EXPECT_FALSE((Team{1, 7, true}).CanTakeDamage(damage));
    EXPECT_TRUE((Team{1, 8, true}).CanTakeDamage(damage));
    // The troop index matters just inside one team: a troop 7 of another team is hit as usual.
    EXPECT_TRUE((Team{0, 7, false}).CanTakeDamage(damage));

    AreaDamage area;
    area.IdTeamOwner = 1;
    area.SourceTroopEntityIndex = 7;
    area.IsBerserk = true;
    // Area damage follows the same rule as direct damage.
    EXPECT_FALSE(own.CanTakeDamage(area));
    EXPECT_TRUE(other.CanTakeDamage(area));
}

// Adds units with one damage factor of their own. Going berserk swaps that factor for the spell's,
// and ending it swaps them back.
class BerserkTest : public ComponentOperationsTest {
protected:
    EntityHandle AddUnit(FixedPoint ownFactor) {
        const EntityHandle u = frame->Create();
        frame->Add(u, Team{0, 0, false});
        UnitAttack attack;
        attack.DamageMultipliers(Factors({ownFactor}));
        frame->Add(u, attack);
        return u;
    }
    // Reads the factors afresh from the frame. Inside this class and its tests the name hides the
    // Damage record.
    std::vector<FixedPoint> Damage(EntityHandle u) {
        return Elements(*frame, frame->Get<UnitAttack>(u).DamageMultipliers());
    }
};

TEST_F(BerserkTest, SquadAndEveryUnitSwitchOnAndBack) {
    // The factor for grade 9 is the base to the power 9 - 8 = 1, so the base itself. It must match
    // the value SetBerserk works out from IdGrade to the last bit, because removal compares for
    // equality.
    const FixedPoint own = FixedPoint::PowInt(Raw(72089), 9 - 8);
    ASSERT_EQ(own.RawValue, 72089);
    const EntityHandle squadEntity = frame->Create();
    std::vector<EntityHandle> units{AddUnit(own), AddUnit(own), AddUnit(own)};
    frame->ResolveList(frame->Get<UnitAttack>(units[0]).DamageMultipliers())
        .Add(Fp(1.5));  // another effect's factor
    Squad squad;
    squad.Units(MakeList(*frame, units));
    frame->Add(squadEntity, squad);
    Troop troop;
    // A group troop passes the change on to the units in the Squad on the same entity, so that
    // component has to be there before the call.
    troop.Type = TroopType::Group;
    troop.IdGrade = 9;
    frame->Add(squadEntity, troop);
    frame->Add(squadEntity, Team{0, squadEntity.Index, false});

    const FixedPoint spell = Fp(2);
    // The own factor gives way to the spell's 2: the first unit goes from {own, 1.5} to {1.5, 2},
    // the other two from {own} to {2}.
    troop.SetBerserk(*frame, squadEntity, FixedPoint::One, spell, false, true);
    EXPECT_TRUE(frame->Get<Team>(squadEntity).IsBerserk);
    for (EntityHandle u : units) {
        EXPECT_TRUE(frame->Get<Team>(u).IsBerserk);
        const std::vector<FixedPoint> factors = Damage(u);
        ASSERT_FALSE(factors.empty());
        EXPECT_EQ(factors.back(), spell);
        EXPECT_EQ(std::count(factors.begin(), factors.end(), own), 0);
    }

    // Reapplied with a stronger grade: the previous spell factor gives way.
    troop.SetBerserk(*frame, squadEntity, spell, Fp(3), true, true);
    EXPECT_EQ(Damage(units[1]), (std::vector<FixedPoint>{Fp(3)}));

    // Switching off has to name the factor applied last, here 3, so that it can be found and
    // replaced by the own one.
    troop.SetBerserk(*frame, squadEntity, FixedPoint::One, Fp(3), false, false);
    EXPECT_FALSE(frame->Get<Team>(squadEntity).IsBerserk);
    for (EntityHandle u : units) EXPECT_FALSE(frame->Get<Team>(u).IsBerserk);
    std::vector<FixedPoint> first = Damage(units[0]);
    // Sorting keeps the check independent of where the own factor is put back. The foreign 1.5 has
    // to survive the whole round.
    std::sort(first.begin(), first.end());
    EXPECT_EQ(first, (std::vector<FixedPoint>{own, Fp(1.5)}));
    EXPECT_EQ(Damage(units[2]), (std::vector<FixedPoint>{own}));
}

TEST_F(BerserkTest, SingleTroopChangesOnlyItself) {
    // At grade 8 the exponent is 8 - 8 = 0, which makes the own factor exactly 1.
    const FixedPoint own = FixedPoint::One;  // grade 8
    const EntityHandle tower = AddUnit(own);
    const EntityHandle bystander = AddUnit(own);
    Troop troop;
    troop.Type = TroopType::Single;
    troop.IdGrade = 8;
    frame->Add(tower, troop);
    troop.SetBerserk(*frame, tower, FixedPoint::One, Fp(1.75), false, true);
    EXPECT_TRUE(frame->Get<Team>(tower).IsBerserk);
    EXPECT_EQ(Damage(tower), (std::vector<FixedPoint>{Fp(1.75)}));
    // The bystander has the same team values and the same factor, so a change that reached beyond
    // the given entity would show here.
    EXPECT_FALSE(frame->Get<Team>(bystander).IsBerserk);
    EXPECT_EQ(Damage(bystander), (std::vector<FixedPoint>{own}));
}

TEST(BuildingZoneRules, InsideIncludesTheWidenedBordersAndClampKeepsY) {
    BuildingZone zone;
    zone.XBorder = {Fp(-2), Fp(2)};
    zone.ZBorder = {Fp(0), Fp(10)};
    // Both borders belong to the zone, and the height of 99 plays no part.
    EXPECT_TRUE(zone.IsInside(FixedVector3{Fp(2), Fp(99), Fp(10)}, Fp(0)));
    EXPECT_TRUE(zone.IsInside(FixedVector3{Fp(-2), Fp(0), Fp(0)}, Fp(0)));
    // One raw step beyond the border, 1/65536 of a unit, is already outside.
    EXPECT_FALSE(zone.IsInside(FixedVector3{Fp(2) + Raw(1), Fp(0), Fp(5)}, Fp(0)));
    // A margin of 1 widens X to -3..3 and Z to -1..11, and this point sits exactly on two of the
    // new borders.
    EXPECT_TRUE(zone.IsInside(FixedVector3{Fp(3), Fp(0), Fp(-1)}, Fp(1)));
    EXPECT_FALSE(zone.IsInside(FixedVector3{Fp(3) + Raw(1), Fp(0), Fp(5)}, Fp(1)));
    EXPECT_FALSE(zone.IsInside(FixedVector3{Fp(0), Fp(0), Fp(-1) - Raw(1)}, Fp(1)));

    const FixedVector3 inside{Fp(1), Fp(4), Fp(3)};
    EXPECT_EQ(zone.Clamp(inside), inside);
    // X goes from -5 to -2 and Z from 30 to 10, each to its nearest border.
    EXPECT_EQ(zone.Clamp(FixedVector3{Fp(-5), Fp(4), Fp(30)}), (FixedVector3{Fp(-2), Fp(4), Fp(10)}));
}

TEST_F(ComponentOperationsTest, AreaDamageConvertsToADamageSharingItsLists) {
    AreaDamage area;
    area.ImpulseType = DamageImpulseType::Explosion;
    area.DamageType = DamageType::Magic;
    area.IdTeamOwner = 1;
    area.Value = Fp(12);
    area.ValueModifier = Fp(1.5);
    area.Radius = Fp(4);
    area.Owner = frame->Create();
    area.SourceCard = AssetRefCardSettings{SimAssetId{5}};
    area.KillTypes(MakeList(*frame, std::vector<CardType>{CardType::Archer}));
    area.RoshamboModifiers(MakeList(*frame, std::vector<RoshamboModifier>{}));

    // The conversion copies list handles and not their elements, so both records then name the
    // same lists.
    const Damage damage = static_cast<Damage>(area);
    EXPECT_EQ(damage.ImpulseType, DamageImpulseType::Explosion);
    EXPECT_EQ(damage.DamageType, DamageType::Magic);
    EXPECT_EQ(damage.Value, Fp(12));
    EXPECT_EQ(damage.ValueModifier, Fp(1.5));
    EXPECT_EQ(damage.Owner, area.Owner);
    EXPECT_EQ(damage.SourceCard, area.SourceCard);
    // An element added through the damage therefore shows up in the area damage.
    frame->ResolveList(damage.KillTypes()).Add(CardType::Tower);
    EXPECT_EQ(Elements(*frame, area.KillTypes()), (std::vector<CardType>{CardType::Archer, CardType::Tower}));

    // The value stays at 12, which shows that new lists are made even when nothing else differs.
    const Damage copy = Damage::CopyWithNewValue(*frame, damage, Fp(12));
    EXPECT_EQ(copy.Value, Fp(12));
    EXPECT_NE(copy.KillTypes().Ref, damage.KillTypes().Ref);
    EXPECT_NE(copy.RoshamboModifiers().Ref, damage.RoshamboModifiers().Ref);
    frame->ResolveList(copy.KillTypes()).Add(CardType::Spell);
    // The copy's list is its own by now: it grows to 3 while the source stays at 2.
    EXPECT_EQ(Elements(*frame, damage.KillTypes()).size(), 2u);
    EXPECT_EQ(Elements(*frame, copy.KillTypes()).size(), 3u);
}

// Only the outer lists are duplicated. A handle inside a copied element still points at the
// original list.
TEST_F(ComponentOperationsTest, CopyWithNewValueCopiesElementsIntoNewLists) {
    Damage damage;
    damage.Value = Fp(3);
    damage.StunDuration = Fp(1);
    damage.KillTypes(MakeList(*frame, std::vector<CardType>{}));
    RoshamboModifier modifier;
    modifier.Value = Fp(2);
    modifier.Types(MakeList(*frame, std::vector<CardType>{CardType::Spearman}));
    damage.RoshamboModifiers(MakeList(*frame, std::vector<RoshamboModifier>{modifier}));

    // The new value replaces 3 by 7, and the other fields, such as the stun duration, come along
    // unchanged.
    const Damage copy = Damage::CopyWithNewValue(*frame, damage, Fp(7));
    EXPECT_EQ(copy.Value, Fp(7));
    EXPECT_EQ(copy.StunDuration, Fp(1));
    // The empty source gives a new empty list, not the zero handle.
    EXPECT_FALSE(copy.KillTypes().IsNone());
    EXPECT_NE(copy.KillTypes().Ref, damage.KillTypes().Ref);
    EXPECT_TRUE(frame->ResolveList(copy.KillTypes()).IsValid());
    EXPECT_EQ(frame->ResolveList(copy.KillTypes()).Count(), 0);
    // The modifier is copied by value: it still names the same card-type list.
    const std::vector<RoshamboModifier> copied = Elements(*frame, copy.RoshamboModifiers());
    ASSERT_EQ(copied.size(), 1u);
    EXPECT_EQ(copied[0].Types().Ref, modifier.Types().Ref);
    EXPECT_EQ(copied[0].Value, Fp(2));
}

// A record embedding a damage, as projectiles do.
struct Carrier {
    int32_t Tag = 0;
    // The type is qualified because the member has the same name, which would otherwise change the
    // meaning of Damage within the struct.
    Systems::Damage Damage;
    static constexpr auto Fields =
        SimKit::FieldTable{SimKit::Field{"Tag", &Carrier::Tag}, SimKit::Field{"Damage", &Carrier::Damage}};
};

TEST_F(ComponentOperationsTest, PointerClearingZeroesOwnAndEmbeddedHandlesOnly) {
    Carrier carrier;
    carrier.Tag = 4;
    carrier.Damage.Value = Fp(2);
    carrier.Damage.KillTypes(MakeList(*frame, std::vector<CardType>{CardType::Archer}));
    carrier.Damage.RoshamboModifiers(MakeList(*frame, std::vector<RoshamboModifier>{}));
    // Clearing has to reach through the embedded damage, since the carrier has no list handle of
    // its own.
    ClearListHandles(carrier);
    EXPECT_TRUE(carrier.Damage.KillTypes().IsNone());
    EXPECT_TRUE(carrier.Damage.RoshamboModifiers().IsNone());
    EXPECT_EQ(carrier.Damage.Value, Fp(2));
    EXPECT_EQ(carrier.Tag, 4);

    // The lists inside a removed unit attack's elements are left alone.
    const EntityHandle e = frame->Create();
    UnitAttack unit;
    const Attack attack = AttackWith(*frame, 10, {Fp(2)});
    unit.Attacks(MakeList(*frame, std::vector<Attack>{attack}));
    unit.DamageMultipliers(Factors({Fp(1)}));
    unit.RangeMaxDistanceMultipliers(Factors({Fp(1)}));
    frame->Add(e, unit);
    // The handler is called directly on a copy, so the component stored in the frame stays in
    // place and the handles in the local unit remain set.
    UnitAttack removed = frame->Get<UnitAttack>(e);
    UnitAttack::OnRemoved(*frame, e, &removed);
    EXPECT_TRUE(removed.Attacks().IsNone() && removed.DamageMultipliers().IsNone() &&
                removed.RangeMaxDistanceMultipliers().IsNone());
    // Read through the untouched handles, the attack and its factor are still there. The handler
    // zeroes handles in the value it is given and does not empty the lists behind them.
    EXPECT_EQ(Elements(*frame, Elements(*frame, unit.Attacks())[0].SpeedMultipliers()),
              (std::vector<FixedPoint>{Fp(2)}));
}

}  // namespace
}  // namespace Halvrek::Systems
