/*
 * Checks how a deck becomes an army, how a card becomes a squad with units, and what the army
 * lookups answer. Each test builds an ArmyWorld, changes settings or config where needed, and only
 * then calls Make for a frame with the real systems. Armies are spawned by raising a signal and
 * are then looked up by team, while squads come from direct calls to SpawnSquad. Orders raised
 * during a squad spawn end up in the world's recorder lists. Expected numbers are mostly exact
 * fixed-point values with 65536 as one, so a change in rounding or in the order of multiplications
 * can fail a test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/simkit/SimLog.h"
#include "platform/simkit/nav/EntityTransform.h"
#include "platform/simkit/nav/SimAvoidance.h"
#include "platform/simkit/nav/SimSteering.h"
#include "sim/rules/armies/ArmyHelper.h"
#include "sim/rules/armies/ArmySpawnSystem.h"
#include "sim/rules/armies/PlayerHelper.h"
#include "sim/schema/components/Body.h"
#include "sim/schema/components/HeightControl.h"
#include "sim/schema/components/OrderType.h"
#include "sim/schema/components/Squad.h"
#include "sim/schema/components/SquadMotor.h"
#include "sim/schema/components/Team.h"
#include "sim/schema/components/Troop.h"
#include "sim/schema/components/Unit.h"
#include "sim/schema/components/UnitAttack.h"
#include "sim/schema/components/UnitMotor.h"
#include "tests/sim/rules/ArmyFixture.h"

namespace Halvrek::Systems::Test {
namespace {

using SimKit::EntityHandle;
using SimKit::FixedPoint;
using SimKit::FixedVector3;

// Copies the contents out of the frame, so that comparing results compares values. Comparing the
// list pointers themselves, as some tests do, instead asks whether two lists are separate.
std::vector<int32_t> Ints(SimKit::Frame& frame, SimKit::FrameListPtr<int32_t> list) {
    std::vector<int32_t> out;
    for (int32_t v : frame.ResolveList(list)) out.push_back(v);
    return out;
}

// Keeps only the slot ids, which is enough to check the order and completeness of a deck.
std::vector<int32_t> Ids(SimKit::Frame& frame, SimKit::FrameListPtr<ArmySlot> list) {
    std::vector<int32_t> out;
    for (const ArmySlot& s : frame.ResolveList(list)) out.push_back(s.ID);
    return out;
}

// The signal hands nothing back, so the army is found again by its team. The mana argument is the
// accumulation multiplier, not the starting mana. A failed lookup is recorded but does not stop
// the calling test.
EntityHandle SpawnArmy(SimKit::Frame& frame, int32_t team, const std::vector<DeckSlot>& deck,
                       FixedPoint mana = FixedPoint::One) {
    frame.Signals().Raise(&ISignalSpawnArmy::SpawnArmy, team, PlayerHelper::AllocateArmySlots(frame, deck), mana);
    EntityHandle entity;
    Army army;
    EXPECT_TRUE(ArmyHelper::TryGetArmy(frame, team, entity, army));
    return entity;
}

// The perk list is allocated in the given frame and the card keeps only a pointer to it, so the
// card can be used with that frame alone.
HandCard Card(SimKit::Frame& frame, int64_t id, int32_t grade, std::vector<int32_t> perks = {}) {
    HandCard card;
    card.Card = AssetRefCardSettings{SimKit::SimAssetId{id}};
    card.CardGrade = grade;
    SimKit::FrameList<int32_t> list = frame.AllocateList<int32_t>(static_cast<int32_t>(perks.size()));
    for (int32_t p : perks) list.Add(p);
    card.PerkGrades(list.Ptr());
    return card;
}

TEST(PlayerHelper, DeckSlotsBecomeNumberedCopiesEachWithItsOwnPerkList) {
    ArmyWorld world;
    SimKit::Frame frame = world.Make();
    const ArmySlotContainer c =
        PlayerHelper::AllocateArmySlots(frame, {DeckSlot("A", 8, 3, {1, 2}), DeckSlot("B", 9, 1, {3, 4, 5})});
    SimKit::FrameList<ArmySlot> slots = frame.ResolveList(c.slots());
    // Three copies of A and one of B make four slots, and the ids run on from 0 to 3 across both
    // cards.
    ASSERT_EQ(slots.Count(), 4);
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(slots.Get(i).ID, i);
        EXPECT_EQ(slots.Get(i).Card.Id.Value, CardA);
        EXPECT_EQ(slots.Get(i).CardGrade, 8);
        EXPECT_EQ(Ints(frame, slots.Get(i).PerkGrades()), (std::vector<int32_t>{1, 2}));
    }
    // The contents were just shown to be equal, so this compares pointers: a shared list would let
    // a change to one copy show up in the others.
    EXPECT_NE(slots.Get(0).PerkGrades(), slots.Get(1).PerkGrades()) << "every copy owns its perk list";
    EXPECT_EQ(slots.Get(3).ID, 3);
    EXPECT_EQ(slots.Get(3).CardGrade, 9);
    EXPECT_EQ(Ints(frame, slots.Get(3).PerkGrades()), (std::vector<int32_t>{3, 4, 5}));

    // An unknown code yields no slot and no id; the next card starts where the last real slot ended.
    const ArmySlotContainer gap =
        PlayerHelper::AllocateArmySlots(frame, {DeckSlot("nope", 8, 2, {}), DeckSlot("B", 8, 2, {}), DeckSlot("x", 1, 1, {}),
                                                DeckSlot("A", 8, 1, {})});
    // The two B copies get 0 and 1 and the A copy gets 2; the counts of the unknown codes leave no
    // holes.
    EXPECT_EQ(Ids(frame, gap.slots()), (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(PlayerHelper::GetDeck(frame, 0).size(), 0u) << "no start data, no deck";
}

TEST(ArmySpawn, ArmyTakesTheHandSettingsAndTheSideSpawnPoints) {
    ArmyWorld world;
    world.battle->Container.Hand.MaxMana = 12;
    SimKit::Frame frame = world.Make();
    const EntityHandle e = SpawnArmy(frame, 0, {DeckSlot("A", 8, 2, {}), DeckSlot("B", 10, 1, {})}, FixedPoint::FromInt(2));
    const Army army = frame.Get<Army>(e);
    // The 2 passed to the spawn shows up in the multiplier below, while the starting mana stays at
    // 5.
    EXPECT_EQ(army.Mana, FixedPoint::FromInt(5));
    EXPECT_EQ(army.MaxMana, 12);
    EXPECT_EQ(army.MultiplierAccumulationMana, FixedPoint::FromInt(2));
    EXPECT_EQ(army.StartAmountCards, 3);
    EXPECT_EQ(army.TargetWinPoints, FixedPoint::FromInt(100));
    EXPECT_EQ(Ids(frame, army.Slots()), (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(Ids(frame, army.StartSlots()), (std::vector<int32_t>{0, 1, 2}));
    // Both lists hold the same ids but must be separate storage, otherwise changing the live slots
    // would also change the record of the dealt deck.
    EXPECT_NE(army.Slots(), army.StartSlots());
    EXPECT_TRUE(frame.ResolveList(army.CardEfficiencies()).IsValid());
    // 100 / (3 x 1.1^8 + 3 x 1.1^8 + 5 x 1.1^10): the win points of the whole deck.
    EXPECT_EQ(army.CardWinPointsCoefficient, ArmyHelper::GetArmyCardWinPointsCoefficient(frame, army));
    // The sum is about 25.8, which puts the coefficient near 3.87, between the bounds 3.33 and 5.
    // The equality above only compares the helper with its own result, so these bounds are the
    // independent check.
    EXPECT_GT(army.CardWinPointsCoefficient, FixedPoint::FromRaw(65536 * 100 / 30));
    EXPECT_LT(army.CardWinPointsCoefficient, FixedPoint::FromRaw(65536 * 100 / 20));
    const Team team = frame.Get<Team>(e);
    EXPECT_EQ(team.ID, 0);
    // An army carries its own entity index here, whereas units carry the index of their squad.
    EXPECT_EQ(team.TroopIndex, e.Index);
    const SpawnHolder holder = frame.Get<SpawnHolder>(e);
    EXPECT_EQ(holder.Lane, LaneType::None);
    ASSERT_EQ(frame.ResolveList(holder.Points()).Count(), 2);
    EXPECT_EQ(frame.ResolveList(holder.Points()).Get(1).Position.X, FixedPoint::FromInt(5));
    EXPECT_EQ(frame.ResolveList(holder.Zones()).Count(), 0);
}

// Covers two ways to end up with no cards: codes that are all unknown, and known codes with a
// count of zero.
TEST(ArmySpawn, AnArmyWithoutCardsIsReported) {
    std::vector<std::string> warnings;
    SimKit::SimLog::SetSink([&](SimKit::LogLevel level, std::string_view, std::string_view m) {
        if (level == SimKit::LogLevel::Warning) warnings.emplace_back(m);
    });
    for (const std::vector<DeckSlot>& deck : {std::vector<DeckSlot>{DeckSlot("nope", 8, 2, {}), DeckSlot("x", 1, 1, {})},
                                              std::vector<DeckSlot>{DeckSlot("A", 8, 0, {}), DeckSlot("B", 8, 0, {})}}) {
        // Cleared for each deck, so the count of one below means a single warning per army, not
        // one per unknown code.
        warnings.clear();
        ArmyWorld world;
        SimKit::Frame frame = world.Make();
        const EntityHandle e = SpawnArmy(frame, 1, deck);
        EXPECT_EQ(frame.Get<Army>(e).StartAmountCards, 0);
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find("army of team 1 has no cards"), std::string::npos) << warnings[0];
    }
    warnings.clear();
    ArmyWorld world;
    SimKit::Frame frame = world.Make();
    SpawnArmy(frame, 0, {DeckSlot("nope", 8, 2, {}), DeckSlot("A", 8, 1, {})});
    EXPECT_TRUE(warnings.empty()) << "one known card is an army";
    // Takes the sink off while the vector it writes to still exists.
    SimKit::SimLog::SetSink(nullptr);
}

// The first half replaces the grades 8 and 3 by 11 and expects three zero perks for every slot,
// whatever perks the deck gave. The second half covers the shuffle.
TEST(ArmySpawn, SameGradeForAllCardsAndTheStartShuffle) {
    ArmyWorld world;
    world.config.UseSameGradeAllCards = true;
    world.config.GradeAllCards = 11;
    SimKit::Frame frame = world.Make();
    const EntityHandle e = SpawnArmy(frame, 0, {DeckSlot("A", 8, 2, {4, 5}), DeckSlot("B", 3, 1, {1})});
    const Army army = frame.Get<Army>(e);
    for (auto list : {army.Slots(), army.StartSlots()}) {
        for (const ArmySlot& s : frame.ResolveList(list)) {
            EXPECT_EQ(s.CardGrade, 11);
            EXPECT_EQ(Ints(frame, s.PerkGrades()), (std::vector<int32_t>{0, 0, 0}));
        }
    }

    // With the shuffle the live list is a permutation drawn from the battle's random source; the
    // dealt order stays in StartSlots.
    ArmyWorld shuffled;
    shuffled.battle->Container.Hand.ShuffleOnStart = true;
    std::vector<DeckSlot> deck = {DeckSlot("A", 8, 4, {}), DeckSlot("B", 8, 4, {})};
    // One seed may happen to leave the order unchanged, so it is enough that one of the four seeds
    // moves something.
    bool moved = false;
    for (int32_t seed = 1; seed <= 4; ++seed) {
        SimKit::Frame f = shuffled.Make(seed);
        // A copy of the random source from before the spawn, used below to replay the draws.
        SimKit::FrameRandom before = Globals(f).RngSession;
        const Army a = f.Get<Army>(SpawnArmy(f, 1, deck));
        EXPECT_EQ(Ids(f, a.StartSlots()), (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7}));
        std::vector<int32_t> ids = Ids(f, a.Slots());
        moved = moved || ids != Ids(f, a.StartSlots());
        // Once sorted, the ids must be 0 to 7 again, so the shuffle neither lost nor duplicated a
        // slot.
        std::sort(ids.begin(), ids.end());
        EXPECT_EQ(ids, Ids(f, a.StartSlots()));
        // Eight draws with bounds 8 down to 1 must bring the copy to the same state as the
        // battle's source. An extra or missing draw would shift every later random value in the
        // battle.
        for (int32_t n = 8; n >= 1; --n) (void)before.Next(0, n);
        EXPECT_EQ(before.State, Globals(f).RngSession.State) << "one integer draw per slot";
    }
    EXPECT_TRUE(moved);
}

TEST(ArmySpawn, SquadAndUnitsFromTheCard) {
    ArmyWorld world;
    SimKit::Frame frame = world.Make();
    SpawnArmy(frame, 0, {DeckSlot("A", 8, 1, {})});
    // Both squads are spawned in the same frame for the same army. The grade comes from the card
    // passed in, not from the deck, which holds A at grade 8 only.
    for (const int32_t grade : {8, 9}) {
        const FixedVector3 at{FixedPoint::FromInt(3), FixedPoint::Zero, FixedPoint::FromInt(-20)};
        const auto rotation = SimKit::FixedQuaternion::Euler({FixedPoint::Zero, FixedPoint::FromInt(90), FixedPoint::Zero});
        const EntityHandle squad =
            ArmySpawnSystem::SpawnSquad(frame, 0, Card(frame, CardA, grade, {2, 7}), at, rotation, false, {}, {});
        ASSERT_FALSE(squad.IsNone());
        const Squad s = frame.Get<Squad>(squad);
        SimKit::FrameList<EntityHandle> units = frame.ResolveList(s.Units());
        ASSERT_EQ(units.Count(), 6);
        ASSERT_EQ(frame.ResolveList(s.Formations()).Count(), 6);
        EXPECT_EQ(Ints(frame, s.PerkGrades()), (std::vector<int32_t>{2, 7}));
        // Grade 8 has factor 1 and grade 9 adds one step of 1.1, stored as raw 72089 (72089 /
        // 65536 is about 1.09999). Health 100 therefore becomes slightly less than 110, and the
        // expected value uses the same fixed-point product to match exactly.
        const FixedPoint health = grade == 8 ? FixedPoint::FromInt(100) : FixedPoint::FromInt(100) * FixedPoint::FromRaw(72089);
        for (int32_t i = 0; i < 6; ++i) {
            const EntityHandle u = units.Get(i);
            EXPECT_EQ(frame.Get<UnitMotor>(u).FormationIndex, i);
            EXPECT_EQ(frame.Get<Body>(u).MaxHealth, health);
            EXPECT_EQ(frame.Get<Body>(u).CurrentHealth, health);
            EXPECT_EQ(frame.Get<Unit>(u).SquadOwner, squad);
            EXPECT_EQ(frame.Get<Team>(u).TroopIndex, squad.Index);
            EXPECT_EQ(frame.Get<UnitAttack>(u).AttackId, -1);
            SimKit::FrameList<FixedPoint> damage = frame.ResolveList(frame.Get<UnitAttack>(u).DamageMultipliers());
            ASSERT_EQ(damage.Count(), 1);
            // Damage follows the same grade factor as health.
            EXPECT_EQ(damage.Get(0), grade == 8 ? FixedPoint::One : FixedPoint::FromRaw(72089));
            // 2.5 x 1.1: raw 163840 x 72089 >> 16.
            EXPECT_EQ(frame.Get<UnitMotor>(u).DefaultMaxSpeed.RawValue, (163840LL * 72089) >> 16);
            EXPECT_TRUE(frame.Has<HeightControl>(u));
            // One step behind the slot: slot (i, -1) turned by 90 degrees, then minus the facing (+X).
            const FixedVector3 slot = at + rotation * FixedVector3(FixedPoint::FromInt(i), FixedPoint::Zero, FixedPoint::FromInt(-1));
            // With the squad at (3, 0, -20), the slot of unit 2 is near (2, 0, -22), and the step
            // back along +X puts the unit near (1, 0, -22).
            EXPECT_EQ(frame.Get<SimKit::EntityTransform>(u).Position, slot - rotation.Forward());
        }
        // Squad health is the sum over its units: 600 at grade 8, and all of it is present at the
        // start.
        EXPECT_EQ(s.MaxHealth, health * FixedPoint::FromInt(6));
        EXPECT_EQ(s.CurrentHealth, s.MaxHealth);
        const Troop troop = frame.Get<Troop>(squad);
        EXPECT_EQ(troop.IdGrade, grade);
        EXPECT_EQ(troop.Settings.Id.Value, CardA);
        EXPECT_TRUE(troop.IsCombat);
        EXPECT_TRUE(troop.IsVisible);
        EXPECT_EQ(troop.Type, TroopType::Group);
        EXPECT_GT(troop.Radius, s.UnitRadius);
        EXPECT_EQ(frame.Get<SimKit::EntityTransform>(squad).Position, at);
        // The squad's own motor takes the card's speed as it is, at either grade.
        EXPECT_EQ(frame.Get<SquadMotor>(squad).DefaultMaxSpeed, world.a->MoveSpeed);
        EXPECT_EQ(frame.Get<SimKit::SimAvoidance>(squad).Layer, 1);
        EXPECT_EQ(frame.Get<SimKit::SimAvoidance>(squad).Mask, 6);
        EXPECT_EQ(frame.Get<Team>(squad).ID, 0);
        EntityHandle armyEntity;
        Army army;
        ASSERT_TRUE(ArmyHelper::TryGetArmy(frame, 0, armyEntity, army));
        // Without this check the equality below would also hold if both sides were zero.
        EXPECT_GT(s.WinPointsReward, FixedPoint::Zero);
        EXPECT_EQ(s.WinPointsReward,
                  ArmyHelper::CalculateCardWinPointsReward(FixedPoint::FromInt(3), grade, army.CardWinPointsCoefficient));
    }
}

TEST(ArmySpawn, SquadWithoutArmyAndCardThatIsNoSquad) {
    ArmyWorld world;
    SimKit::Frame frame = world.Make();
    const EntityHandle squad = ArmySpawnSystem::SpawnSquad(frame, 1, Card(frame, CardB, 8), {}, {}, false, {}, {});
    EXPECT_EQ(frame.Get<Squad>(squad).WinPointsReward, FixedPoint::Zero) << "no army: coefficient 0";
    SimKit::SimLog::SetEnabled(false);
    // Counted after the first squad exists, so the final comparison shows that the two refused
    // spawns leave no partly built entity behind.
    const int32_t before = frame.EntityCount();
    // A known card of another kind and an id with no squad card behind it both give a none handle.
    EXPECT_TRUE(ArmySpawnSystem::SpawnSquad(frame, 1, Card(frame, Spell, 8), {}, {}, false, {}, {}).IsNone());
    EXPECT_TRUE(ArmySpawnSystem::SpawnSquad(frame, 1, Card(frame, 777, 8), {}, {}, false, {}, {}).IsNone());
    SimKit::SimLog::SetEnabled(true);
    EXPECT_EQ(frame.EntityCount(), before);
}

TEST(ArmySpawn, TargetBeyondOneFifthGivesAMovementOrAnAttackOrder) {
    struct Case {
        int64_t targetRawX;
        bool targetSquad;
        int32_t expected;  // -1: no order
    };
    // One fifth is 13107.2 in raw units, so 13107 lies just inside and 13108 just beyond. Each
    // target also has height 3, yet the first case gives no order, so height does not count
    // towards the distance. The last case shows that an enemy alone gives no order when the target
    // is too near.
    const Case cases[] = {{13107, false, -1}, {13108, false, static_cast<int32_t>(OrderType::Movement)},
                          {13108, true, static_cast<int32_t>(OrderType::Attack)}, {0, true, -1}};
    for (const Case& c : cases) {
        ArmyWorld world;
        SimKit::Frame frame = world.Make();
        // A bare entity without a Squad component is enough for an attack order; what counts is
        // that the handle is alive.
        const EntityHandle enemy = frame.Create();
        const FixedVector3 target{FixedPoint::FromRaw(c.targetRawX), FixedPoint::FromInt(3), FixedPoint::Zero};
        ArmySpawnSystem::SpawnSquad(frame, 0, Card(frame, CardB, 8), {}, {}, true, target,
                                    c.targetSquad ? enemy : EntityHandle{});
        if (c.expected < 0) {
            EXPECT_TRUE(world.orders.empty()) << c.targetRawX;
        } else {
            ASSERT_EQ(world.orders.size(), 1u) << c.targetRawX;
            EXPECT_EQ(world.orders[0].order, c.expected);
            EXPECT_EQ(world.orders[0].target, target);
        }
    }

    // A peer's command may name any handle and any position: a forged target is no live squad.
    ArmyWorld world;
    SimKit::Frame frame = world.Make();
    // Extreme raw values exercise the distance calculation near overflow. Whether that yields an
    // order is left open, but one that is given must be a movement, because the handle names no
    // live entity.
    const FixedVector3 far{FixedPoint::FromRaw(INT64_MAX), FixedPoint::FromRaw(INT64_MIN), FixedPoint::FromRaw(INT64_MAX)};
    ArmySpawnSystem::SpawnSquad(frame, 0, Card(frame, CardB, 8), {}, {}, true, far, EntityHandle{999999, 7});
    ASSERT_LE(world.orders.size(), 1u);
    for (const OrderSeen& o : world.orders) EXPECT_EQ(o.order, static_cast<int32_t>(OrderType::Movement));
    // The same dead handle with a target one unit away, well past the threshold, so here an order
    // must come and it falls back to movement.
    ArmySpawnSystem::SpawnSquad(frame, 0, Card(frame, CardB, 8), {}, {}, true, FixedVector3{FixedPoint::One, {}, {}},
                                EntityHandle{999999, 7});
    ASSERT_FALSE(world.orders.empty());
    // The extreme target may already have left an order in the list, so only the newest one is
    // examined.
    EXPECT_EQ(world.orders.back().order, static_cast<int32_t>(OrderType::Movement));
}

TEST(ArmyHelper, AffordabilityAndSlotLookups) {
    ArmyWorld world;
    SimKit::Frame frame = world.Make();
    EXPECT_FALSE(ArmyHelper::CanApplyAnyCard(frame, 0));
    // Starts from values a failed lookup would not produce, so the checks below prove that both
    // outputs are reset.
    int32_t id = 5;
    std::string code = "x";
    EXPECT_FALSE(ArmyHelper::TryGetRandomSlotID(frame, 0, id, code));
    EXPECT_EQ(id, -1);
    EXPECT_TRUE(code.empty());

    SpawnArmy(frame, 0, {DeckSlot("A", 8, 1, {}), DeckSlot("B", 8, 2, {})});  // mana 5: A costs 3, B 5
    EXPECT_TRUE(ArmyHelper::CanApplyCard(frame, 0, "B")) << "mana equal to the cost is enough";
    EXPECT_TRUE(ArmyHelper::CanApplyAnyCard(frame, 0));
    EntityHandle e;
    Army army;
    ASSERT_TRUE(ArmyHelper::TryGetArmy(frame, 0, e, army));
    // One raw step below 5. The write goes through the frame's pointer because the army variable
    // is only a copy, and changing that would not affect the helpers.
    frame.GetPointer<Army>(e)->Mana = FixedPoint::FromRaw(5 * 65536 - 1);
    EXPECT_TRUE(ArmyHelper::CanApplyCard(frame, 0, "A"));
    EXPECT_FALSE(ArmyHelper::CanApplyCard(frame, 0, "B"));
    // A is still affordable at this point, but the two B slots are not, and that alone makes the
    // answer false.
    EXPECT_FALSE(ArmyHelper::CanApplyAnyCard(frame, 0)) << "one unaffordable slot is enough";
    EXPECT_FALSE(ArmyHelper::CanApplyCard(frame, 0, "C")) << "no such slot";
    ASSERT_TRUE(ArmyHelper::TryGetFirstSlotIDByCardCode(frame, 0, "B", id));
    // The B copies hold ids 1 and 2, and the lookup returns the earlier one.
    EXPECT_EQ(id, 1);
    EXPECT_FALSE(ArmyHelper::TryGetFirstSlotIDByCardCode(frame, 0, "b", id)) << "codes are case-sensitive";
    EXPECT_EQ(id, -1);
    ASSERT_TRUE(ArmyHelper::TryGetRandomSlotID(frame, 0, id, code));
    // Any slot may be drawn, so the test checks only that the id and the code belong together.
    EXPECT_TRUE((id == 0 && code == "A") || (id > 0 && code == "B"));
    EXPECT_EQ(ArmyHelper::GetArmyCardsLeft(frame, 0).Total, 3);
    EXPECT_EQ(ArmyHelper::GetArmyCardsLeft(frame, 1).Total, 0);

    Army a0;
    Army a1;
    // Only team 0 has an army so far, and the call succeeds only when both sides have one.
    EXPECT_FALSE(ArmyHelper::TryGetArmyComponents(frame, a0, a1));
    SpawnArmy(frame, 1, {DeckSlot("A", 8, 2, {})});
    EXPECT_TRUE(ArmyHelper::TryGetArmyComponents(frame, a0, a1));
    // Team 1 was dealt two cards and team 0 three, so this shows that the second output is team
    // 1's army.
    EXPECT_EQ(a1.StartAmountCards, 2);
    ASSERT_TRUE(ArmyHelper::TryGetBotArmy(frame, e));
    // The handle pointed at team 0's army before the call, so team 1 here shows that it was
    // replaced.
    EXPECT_EQ(frame.Get<Team>(e).ID, 1);
}

}  // namespace
}  // namespace Halvrek::Systems::Test
