// Attack availability (ring status, readiness, which unit supplies the attack) and the squad queries,
// on hand-made squads whose units carry chosen attacks.
#include <gtest/gtest.h>

#include "platform/simkit/nav/EntityTransform.h"
#include "sim/rules/settings/MeleeAttackSettings.h"
#include "sim/rules/settings/RangeAttackSettings.h"
#include "sim/rules/settings/SquadCardSettings.h"
#include "sim/rules/squads/SquadHelper.h"
#include "sim/rules/squads/SquadUtils.h"
#include "sim/schema/components/Body.h"
#include "sim/schema/components/OrderType.h"
#include "sim/schema/components/Squad.h"
#include "sim/schema/components/Team.h"
#include "sim/schema/components/Unit.h"
#include "sim/schema/components/UnitAttack.h"
#include "sim/schema/frame/BattleComponents.h"
#include "tests/sim/rules/RulesFixture.h"

namespace Halvrek::Systems::Test {
namespace {

using SimKit::EntityHandle;
using SimKit::EntityTransform;
using SimKit::FixedPoint;
using SimKit::FixedVector3;
using SimKit::Frame;
using AttackType = SquadUtils::AttackType;
using Ring = SquadUtils::AttackRingStatus;

// The ranges noted here are set in Attacks. Only this attack has a minimum distance, which the
// Inside checks need. LongMelee and LongRange share one reach and differ only in kind, so a
// different result for them must come from the kind.
constexpr int64_t RangedId = 10;   // 2 .. 10
constexpr int64_t MeleeId = 11;    // 0 .. 1
constexpr int64_t LongMelee = 12;  // 0 .. 6
constexpr int64_t LongRange = 13;  // 0 .. 6
constexpr int64_t CardId = 20;

// Builds 16.16 fixed point from integers, without going through double. F(1, 5) is 65536 + 5 *
// 65536 / 10 = 98304, which is 1.5. The division truncates, so tenths other than 0 and 5 come out
// slightly low: F(0, 1) has the raw value 6553.
FixedPoint F(int64_t whole, int64_t tenths = 0) { return FixedPoint::FromRaw(whole * 65536 + tenths * 65536 / 10); }
FixedVector3 At(FixedPoint x, FixedPoint z) { return FixedVector3{x, FixedPoint::Zero, z}; }

// The asset database of one test. The two raw pointers lead to registered assets, so a test can
// still change a setting after its frame has been made from db; they are of use only while db
// lives.
struct Attacks {
    std::shared_ptr<SimKit::AssetDatabase> db = std::make_shared<SimKit::AssetDatabase>();
    RangeAttackSettings* ranged = nullptr;
    MeleeAttackSettings* longMelee = nullptr;
    Attacks() {
        RegisterBattleComponents();
        ranged = AddAsset<RangeAttackSettings>(*db, RangedId);
        ranged->Container.MinDistance = F(2);
        ranged->Container.MaxDistance = F(10);
        auto* melee = AddAsset<MeleeAttackSettings>(*db, MeleeId);
        melee->Container.MaxDistance = F(1);
        longMelee = AddAsset<MeleeAttackSettings>(*db, LongMelee);
        longMelee->Container.MaxDistance = F(6);
        AddAsset<RangeAttackSettings>(*db, LongRange)->Container.MaxDistance = F(6);
        auto* card = AddAsset<SquadCardSettings>(*db, CardId);
        card->Code = "sq";
        card->ViewRadius = F(20);
        // The card lists just the short melee attack, whatever the units of a squad carry. Queries
        // that go by the card and queries that go by the units can therefore give different
        // answers for the same squad.
        card->Attacks = {AssetRefAttackSettings{SimKit::SimAssetId{MeleeId}}};
    }
};

// The shell count matters only with limited set: an attack written as {MeleeId} has 0 shells and
// is still ready.
struct AttackSpec {
    int64_t settings;
    bool limited = false;
    int32_t shells = 0;
};

// A unit-like body at a position with the given attacks.
EntityHandle AddBody(Frame& frame, int32_t team, FixedVector3 position, FixedPoint radius, const std::vector<AttackSpec>& attacks,
                     FixedPoint rangeMultiplier = FixedPoint::One) {
    const EntityHandle e = frame.Create();
    frame.Add(e, EntityTransform{position, SimKit::FixedQuaternion::Identity});
    Body body;
    body.CurrentHealth = body.MaxHealth = F(10);
    body.Radius = radius;
    frame.Add(e, body);
    frame.Add(e, Team{team, e.Index, SimKit::FrameBool(false)});
    UnitAttack unitAttack;
    // The list is allocated in the frame and the component refers to it through its Ptr. The
    // position of an attack in this list is the id that the attack queries return, so the order of
    // the specs matters.
    SimKit::FrameList<Attack> list = frame.AllocateList<Attack>(4);
    for (const AttackSpec& s : attacks) {
        Attack a;
        a.AttackSettings = AssetRefAttackSettings{SimKit::SimAssetId{s.settings}};
        a.isLimitedShell = s.limited;
        a.ShellCount = s.shells;
        list.Add(a);
    }
    unitAttack.Attacks(list.Ptr());
    // One multiplier for the maximum range. The default of one leaves the reach as the settings
    // give it; the commander test passes 1.5.
    SimKit::FrameList<FixedPoint> range = frame.AllocateList<FixedPoint>(1);
    range.Add(rangeMultiplier);
    unitAttack.RangeMaxDistanceMultipliers(range.Ptr());
    frame.Add(e, unitAttack);
    return e;
}

// A squad troop at a position with the given radius whose units carry the attacks (one list per unit).
EntityHandle AddSquad(Frame& frame, int32_t team, FixedVector3 position, FixedPoint radius,
                      const std::vector<std::vector<AttackSpec>>& units) {
    // The squad entity is created before its units, because each unit stores this handle as its
    // owner.
    const EntityHandle e = frame.Create();
    Troop troop;
    troop.Type = TroopType::Group;
    troop.Position = position;
    troop.Radius = radius;
    // Visible and not berserk is the starting point; tests that need another state flip the field
    // after spawning.
    troop.IsVisible = true;
    troop.Settings = AssetRefCardSettings{SimKit::SimAssetId{CardId}};
    frame.Add(e, troop);
    frame.Add(e, Team{team, e.Index, SimKit::FrameBool(false)});
    frame.Add(e, EntityTransform{position, SimKit::FixedQuaternion::Identity});
    Squad squad;
    SimKit::FrameList<EntityHandle> list = frame.AllocateList<EntityHandle>(4);
    for (const auto& attacks : units) {
        // Units stand exactly at the troop centre and have radius 0. Distances between units are
        // thus plain centre distances, while distances between troops may also count the troop
        // radius. The defense test relies on this difference.
        const EntityHandle unit = AddBody(frame, team, position, FixedPoint::Zero, attacks);
        Unit u;
        u.SquadOwner = e;
        frame.Add(unit, u);
        list.Add(unit);
    }
    // With no units given the list is empty but still allocated, which makes a squad that has no
    // attacks and is not counted as living.
    squad.Units(list.Ptr());
    frame.Add(e, squad);
    return e;
}

TEST(AttackAvailability, RingStatusMeasuresMeleeEdgeToEdgeAndRangedCentreToCentre) {
    Attacks a;
    Frame frame = MakeFrame(a.db);
    const EntityHandle archers = AddSquad(frame, 0, At(F(0), F(0)), F(1), {{{RangedId}}});
    const EntityHandle close = AddSquad(frame, 1, At(F(1, 5), F(0)), F(1), {{{MeleeId}}});
    // Starts at -1, the value for no attack, so a result of 0 must have been written by the call.
    int32_t id = -1;
    // Asks for attacks whose minimum distance is not met, not for usable ones. At 1.5 the target
    // is closer than the ranged minimum of 2, so attack 0 is the match.
    EXPECT_TRUE(SquadUtils::TryGetIdAttack(frame, archers, close, FixedPoint::One, AttackType::Any, Ring::Inside, id));
    EXPECT_EQ(id, 0);
    EXPECT_TRUE(SquadUtils::CanStartRetreat(frame, archers, close)) << "1.5 centre to centre is inside 2";
    EXPECT_FALSE(SquadUtils::CanApproach(frame, archers, close)) << "inside every minimum distance";

    // Melee 0 .. 1 against radii 2 and 3 whose centres are 5.5 apart: 0.5 edge to edge.
    const EntityHandle swords = AddSquad(frame, 0, At(F(0), F(20)), F(2), {{{MeleeId}}});
    const EntityHandle target = AddSquad(frame, 1, At(F(5, 5), F(20)), F(3), {{{MeleeId}}});
    // Measured centre to centre, 5.5 would be far beyond the reach of 1. Hit is only possible
    // because the radii 2 and 3 are taken off first.
    EXPECT_EQ(SquadUtils::GetAttackRingStatus(frame.Get<Troop>(swords), frame.Get<Troop>(target),
                                              *frame.FindAsset<AttackSettings>(SimKit::SimAssetId{MeleeId}), FixedPoint::One),
              Ring::Hit);
    EXPECT_EQ(SquadUtils::GetIdAttack(frame, swords, target), 0);
    EXPECT_TRUE(SquadUtils::CanMeleeAttack(frame, swords, target, FixedPoint::One));
    EXPECT_FALSE(SquadUtils::CanRangeAttack(frame, swords, target, FixedPoint::One));
    // Beyond reach: approach.
    const EntityHandle far = AddSquad(frame, 1, At(F(30), F(20)), F(1), {{{MeleeId}}});
    // Centres 30 apart less the radii 2 and 1 leave 27, beyond the reach of 1. The squad may
    // approach, and the id is -1 because nothing can be used yet.
    EXPECT_TRUE(SquadUtils::CanApproach(frame, swords, far));
    EXPECT_EQ(SquadUtils::GetIdAttack(frame, swords, far), -1);
}

TEST(AttackAvailability, ReadinessPicksTheAttackAndAnotherUnitWhenShellsDiffer) {
    Attacks a;
    Frame frame = MakeFrame(a.db);
    const EntityHandle target = AddSquad(frame, 1, At(F(0), F(3)), F(1), {{{MeleeId}}});
    // The ranged attack has no shells left; the dagger reaches (3 apart, radii 1 + 1: 1 edge to edge).
    const EntityHandle mixed = AddSquad(frame, 0, At(F(0), F(0)), F(1), {{{RangedId, true, 0}, {MeleeId}}});
    // The distance 3 also lies within the ranged band of 2 to 10, so only the empty shells rule
    // out attack 0 and let the search go on to attack 1.
    EXPECT_EQ(SquadUtils::GetIdAttack(frame, mixed, target), 1);
    // Limited shells: the first unit has none, the second still has one.
    const EntityHandle shooters =
        AddSquad(frame, 0, At(F(10), F(0)), F(1), {{{RangedId, true, 0}}, {{RangedId, true, 1}}});
    const EntityHandle aim = AddSquad(frame, 1, At(F(10), F(6)), F(1), {{{MeleeId}}});
    // The id is the place in the unit's own attack list, not the number of the unit. Both units
    // carry the attack at place 0, so the result does not tell which one supplied it.
    EXPECT_EQ(SquadUtils::GetIdAttack(frame, shooters, aim), 0) << "found on the second unit";
    // Without limited shells or magazines only the first unit is asked.
    const EntityHandle plain = AddSquad(frame, 0, At(F(20), F(0)), F(1), {{{MeleeId}}, {{LongMelee}}});
    const EntityHandle mid = AddSquad(frame, 1, At(F(20), F(5)), F(1), {{{MeleeId}}});
    // The gap is 5 - 1 - 1 = 3. The second unit's long melee would reach it, but the first unit's
    // reach of 1 decides, hence -1.
    EXPECT_EQ(SquadUtils::GetIdAttack(frame, plain, mid), -1);
    // HasAttacks asks whether the squad carries attacks at all, so it is true here although none
    // of them reached mid.
    EXPECT_TRUE(SquadUtils::HasAttacks(frame, plain));
    EXPECT_TRUE(SquadUtils::HasAttackUpClose(frame, plain));
    EXPECT_FALSE(SquadUtils::HasRangeAttackWithoutMinDistance(frame, plain));
    const EntityHandle empty = AddSquad(frame, 0, At(F(30), F(0)), F(1), {});
    EXPECT_FALSE(SquadUtils::HasAttacks(frame, empty));
    EXPECT_EQ(SquadUtils::GetIdAttack(frame, empty, mid), -1);
}

TEST(AttackAvailability, DefenseAttacksOnlyWhatIsAlreadyInMeleeReach) {
    Attacks a;
    Frame frame = MakeFrame(a.db);
    const EntityHandle defender = AddSquad(frame, 0, At(F(0), F(0)), F(1), {{{LongMelee}}});
    const EntityHandle target = AddSquad(frame, 1, At(F(0), F(7)), F(1), {{{MeleeId}}});
    ASSERT_TRUE(SquadUtils::CanAttack(frame, defender, target, FixedPoint::One)) << "troops 5 apart edge to edge";
    // The units stand at the troop centres, 7 apart with body radius 0: beyond 6.
    EXPECT_FALSE(SquadUtils::CanAttackFromDefense(frame, defender, target));
    // Moves only the units and leaves the troop at 7, so the troop distance is unchanged and the
    // new result must come from the unit positions. Their distance is now 6, equal to the maximum,
    // which shows that the limit itself counts as in reach.
    for (const EntityHandle u : frame.ResolveList(frame.Get<Squad>(target).Units())) {
        frame.GetPointer<EntityTransform>(u)->Position = At(F(0), F(6));
    }
    EXPECT_TRUE(SquadUtils::CanAttackFromDefense(frame, defender, target));
}

TEST(AttackAvailability, ACommandersRangedReachIsScaledAndItsMeleeReachIsNot) {
    Attacks a;
    Frame frame = MakeFrame(a.db);
    const EntityHandle target = AddBody(frame, 1, At(F(0), F(10)), F(1), {});
    // Centres 10 apart less the radii 1 and 0.5 leave 8.5. The plain reach of 6 would fail; 6 x
    // 1.5 = 9 is enough.
    const EntityHandle gunner = AddBody(frame, 0, At(F(0), F(0)), F(0, 5), {{LongRange}}, F(1, 5));
    const EntityHandle fighter = AddBody(frame, 0, At(F(0), F(0)), F(0, 5), {{LongMelee}}, F(1, 5));
    int32_t id = -1;
    EXPECT_TRUE(CommanderUtils::TryGetIdAttack(frame, gunner, target, id)) << "8.5 net of radii within 6 x 1.5";
    EXPECT_EQ(id, 0);
    // Same place, radius and multiplier as the gunner. A scaled melee reach of 9 would cover 8.5,
    // so false shows that the multiplier is not applied to melee.
    EXPECT_FALSE(CommanderUtils::CanAttack(frame, fighter, target));
}

TEST(SquadQueries, SidesBerserkAndVisibility) {
    Attacks a;
    Frame frame = MakeFrame(a.db);
    const EntityHandle own = AddSquad(frame, 0, At(F(0), F(0)), F(1), {{{MeleeId}}});
    const EntityHandle ownBerserk = AddSquad(frame, 0, At(F(3), F(0)), F(1), {{{MeleeId}}});
    frame.GetPointer<Team>(ownBerserk)->IsBerserk = true;
    const EntityHandle enemyBerserk = AddSquad(frame, 1, At(F(0), F(9)), F(1), {{{MeleeId}}});
    frame.GetPointer<Team>(enemyBerserk)->IsBerserk = true;
    const EntityHandle hidden = AddSquad(frame, 1, At(F(0), F(30)), F(1), {{{MeleeId}}});
    frame.GetPointer<Troop>(hidden)->IsVisible = false;
    AddSquad(frame, 1, At(F(0), F(40)), F(1), {});  // no units: not living
    // The three flags, as the results show them, choose the own or the opposing side, leave out
    // berserk squads, and leave out hidden ones. The result lists squads in the order they were
    // spawned.
    EXPECT_EQ(SquadHelper::GetSquadEntities(frame, 0, true, false, false), (std::vector<EntityHandle>{own, ownBerserk}));
    EXPECT_EQ(SquadHelper::GetSquadEntities(frame, 0, true, true, false), (std::vector<EntityHandle>{own}));
    EXPECT_EQ(SquadHelper::GetSquadEntities(frame, 0, false, false, true), (std::vector<EntityHandle>{enemyBerserk}));
    // The own berserk squad at 3 is nearer but on the wrong side, and the hidden squad at 30 is
    // too far away, which leaves the one at 9.
    EXPECT_EQ(SquadHelper::GetSquadEntitiesInRadius(frame, At(F(0), F(0)), F(9), 0, false, false, false),
              (std::vector<EntityHandle>{enemyBerserk}));
    // Squads made here share the code "sq", so a size of 2 means that equal codes are not merged.
    EXPECT_EQ(SquadHelper::GetOpponentSceneSquadCodes(frame, 0).size(), 2u);
    EXPECT_FALSE(SquadHelper::IsNoEnemySquads(frame, 0));
    // The card's view radius is 20 and the nearest enemy stands 9 away. For melee the same enemy
    // is out of reach: 9 less both radii leaves 7 against a reach of 1.
    EXPECT_TRUE(SquadHelper::IsSquadHasTargetAttackInViewRadius(frame, own));
    EXPECT_EQ(SquadHelper::GetOpponentSquadsInMeleeAttack(frame, own), std::vector<EntityHandle>{}) << "9 apart";
}

TEST(SquadQueries, NearestAllyPositionKeepsPositionAndRadiusOfTheSameTroop) {
    // Both spawn orders are tried, because a search that updates position and radius separately
    // could pass in one order and fail in the other. The nearer troop has radius 2 and the farther
    // one radius 1, so a mixed pair shows up.
    for (const bool nearFirst : {true, false}) {
        Attacks a;
        Frame frame = MakeFrame(a.db);
        const EntityHandle self = AddSquad(frame, 0, At(F(0), F(0)), F(1), {{{MeleeId}}});
        if (nearFirst) AddSquad(frame, 0, At(F(3), F(0)), F(2), {{{MeleeId}}});
        AddSquad(frame, 0, At(F(5), F(0)), F(1), {{{MeleeId}}});
        if (!nearFirst) AddSquad(frame, 0, At(F(3), F(0)), F(2), {{{MeleeId}}});
        FixedVector3 position;
        FixedPoint radius;
        // The squad's own index is passed so that it is left out; at distance 0 it would otherwise
        // be its own nearest ally.
        EXPECT_TRUE(SquadHelper::TryGetNearSquadPositionInRadius(frame, 0, self.Index, At(F(0), F(0)), F(4), position, radius));
        EXPECT_EQ(position, At(F(3), F(0)));
        EXPECT_EQ(radius, F(2));
    }
}

TEST(SquadQueries, RandomSquadOrderPositionAndMainAttack) {
    Attacks a;
    Frame frame = MakeFrame(a.db);
    // The generator is part of the simulated state, so a draw with no candidates would shift every
    // later random result. The failing call must leave it as it was.
    const SimKit::FrameRandom before = Globals(frame).RngSession;
    EntityHandle squad;
    EXPECT_FALSE(SquadHelper::TryGetRandomSquad(frame, 0, squad));
    EXPECT_EQ(Globals(frame).RngSession, before) << "nothing drawn";
    const EntityHandle own = AddSquad(frame, 0, At(F(0), F(0)), F(1), {{{MeleeId}}});
    EXPECT_TRUE(SquadHelper::TryGetRandomSquad(frame, 0, squad));
    EXPECT_EQ(squad, own);

    const EntityHandle enemy = AddSquad(frame, 1, At(F(4), F(8)), F(1), {{{MeleeId}}});
    // Taken after the enemy has been spawned, and fetched anew after Destroy below, so no
    // component pointer is held across a change of the entity set.
    Squad* s = frame.GetPointer<Squad>(own);
    s->LastIdOrder = static_cast<int32_t>(OrderType::Attack);
    s->LastOrderTargetAttack = enemy;
    FixedVector3 position;
    EXPECT_TRUE(SquadHelper::IsSquadHasOrderPosition(frame, own, position));
    // For an attack order the position comes from the attacked squad. LastOrderTargetPosition has
    // not been set at this point and would give zero.
    EXPECT_EQ(position, At(F(4), F(8)));
    frame.Destroy(enemy);
    // LastIdOrder still says Attack, but the stored handle no longer leads to a squad, so the
    // order has no position.
    EXPECT_FALSE(SquadHelper::IsSquadHasOrderPosition(frame, own, position)) << "the attacked squad is gone";
    frame.GetPointer<Squad>(own)->LastIdOrder = static_cast<int32_t>(OrderType::Movement);
    frame.GetPointer<Squad>(own)->LastOrderTargetPosition = At(F(1), F(2));
    EXPECT_TRUE(SquadHelper::IsSquadHasOrderPosition(frame, own, position));
    EXPECT_EQ(position, At(F(1), F(2)));

    SquadCardSettings card;
    card.Attacks = {AssetRefAttackSettings{SimKit::SimAssetId{LongMelee}}, AssetRefAttackSettings{SimKit::SimAssetId{RangedId}}};
    // Both attacks are marked as main, so their order on the card decides which one is used. The
    // card itself is a local object; only its attack references are looked up through the frame's
    // assets.
    a.longMelee->Container.IsMain = true;
    a.ranged->Container.IsMain = true;
    FixedPoint minDistance;
    FixedPoint maxDistance;
    EXPECT_FALSE(SquadHelper::IsSquadRanged(frame, card, minDistance, maxDistance)) << "the first main attack is melee";
    // The distances are filled in even when the answer is false: 6 is the reach of the melee
    // attack that was found.
    EXPECT_EQ(maxDistance, F(6));
    // With the melee entry gone the ranged attack is the first main one, and its minimum of 2 is
    // reported.
    card.Attacks.erase(card.Attacks.begin());
    EXPECT_TRUE(SquadHelper::IsSquadRanged(frame, card, minDistance, maxDistance));
    EXPECT_EQ(minDistance, F(2));
}

}  // namespace
}  // namespace Halvrek::Systems::Test
