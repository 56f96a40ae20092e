/*
 * Follows component templates from their plain fields to live components in a frame. AddTemplate
 * fills an EntityTemplate, Create turns its templates into components of a new entity, and the
 * tests resolve the resulting lists through the frame. Templates name other entities by number,
 * and a MaterializationContext translates the numbers, so those entities must exist before the
 * context is built. Further tests call AddToEntity or Materialize directly, check which fields the
 * removal handlers clear, and dispatch templates to a visitor.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/simkit/ComponentSignals.h"
#include "platform/simkit/EntityTemplate.h"
#include "platform/simkit/FrameSystem.h"
#include "platform/simkit/SignalOnlySystem.h"
#include "sim/schema/components/AreaDamage.h"
#include "sim/schema/components/Army.h"
#include "sim/schema/components/Body.h"
#include "sim/schema/components/Commander.h"
#include "sim/schema/components/FixedString256.h"
#include "sim/schema/components/SpawnHolder.h"
#include "sim/schema/components/Squad.h"
#include "sim/schema/components/SquadMotor.h"
#include "sim/schema/components/Team.h"
#include "sim/schema/components/Troop.h"
#include "sim/schema/components/TroopMemory.h"
#include "sim/schema/components/Unit.h"
#include "sim/schema/components/UnitAttack.h"
#include "sim/schema/components/UnitMotor.h"
#include "tests/sim/schema/BattleSchemaFixture.h"

namespace Halvrek::Systems {
namespace {

using SchemaTest::Elements;
using SchemaTest::Fp;
using SimKit::EntityHandle;
using SimKit::EntityTemplate;
using SimKit::FixedVector2;
using SimKit::FixedVector3;
using SimKit::MaterializationContext;

template <class P>
P& AddTemplate(EntityTemplate& t) {
    auto p = std::make_unique<P>();
    // The reference is taken before the pointer is moved away. The object itself stays where it
    // is, so the reference remains valid when Components grows, for as long as the template owns
    // the entry.
    P& ref = *p;
    t.Components.push_back(std::move(p));
    return ref;
}

ArmySlot_Prototype Slot(int32_t id, int32_t grade, std::vector<int32_t> perks, int64_t card) {
    ArmySlot_Prototype s;
    s.ID = id;
    s.CardGrade = grade;
    s.PerkGrades = std::move(perks);
    s.Card = AssetRefCardSettings{SimKit::SimAssetId{card}};
    return s;
}

// Records what a removal reaction saw of the squad's lists.
class SquadRemovalWatcher final : public SimKit::SignalOnlySystem,
                                  public SimKit::ISignalOnComponentRemoved<Squad> {
public:
    void OnRemoved(SimKit::Frame& /*frame*/, EntityHandle /*entity*/, Squad* squad) override {
        // Copies the list handle as it stands at the moment of the reaction, which later shows
        // whether the handler had already cleared it. The squad pointer is not kept.
        seenUnits.push_back(squad->UnitsPtr);
    }
    std::vector<SimKit::FrameListPtr<EntityHandle>> seenUnits;
};

class PrototypeTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::vector<std::unique_ptr<SimKit::SimulationSystem>> systems;
        auto watcher = std::make_unique<SquadRemovalWatcher>();
        // The address has to be read before ownership moves into the list of systems. After that
        // watcherPtr only observes, and must not be used once the frame's context is gone.
        watcherPtr = watcher.get();
        systems.push_back(std::move(watcher));
        frame = std::make_unique<SimKit::Frame>(SchemaTest::MakeBattleContext(nullptr, std::move(systems)));
    }

    SquadRemovalWatcher* watcherPtr = nullptr;
    std::unique_ptr<SimKit::Frame> frame;
};

TEST_F(PrototypeTest, ArmyFromItsTemplateGetsListsOfItsArrays) {
    EntityTemplate armyTemplate;
    auto& army = AddTemplate<Army_Prototype>(armyTemplate);
    army.MaxMana = 10;
    army.Mana = Fp(4);
    army.Slots = {Slot(0, 8, {1, 2}, 501), Slot(1, 8, {}, 501), Slot(2, 9, {3}, 502)};
    army.StartSlots = {Slot(0, 8, {1, 2}, 501)};
    auto& team = AddTemplate<Team_Prototype>(armyTemplate);
    team.ID = 1;
    auto& holder = AddTemplate<SpawnHolder_Prototype>(armyTemplate);
    // The wrapper holds the enum's number: -1 becomes LaneType::None and the zone's 2 becomes
    // LaneType::Right. None is not the zero value, so it has to be set explicitly.
    holder.Lane.Value = -1;
    BuildingZone_Prototype zone;
    zone.Lane.Value = 2;
    zone.XBorder = {Fp(-1), Fp(1)};
    holder.Zones = {zone};

    const EntityHandle e = frame->Create(armyTemplate);
    const Army* a = frame->TryGetPointer<Army>(e);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->MaxMana, 10);
    EXPECT_EQ(a->Mana, Fp(4));
    EXPECT_TRUE(a->CardEfficiencies().IsNone());  // empty array: no list at all
    const std::vector<ArmySlot> slots = Elements(*frame, a->Slots());
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_EQ(slots[2].ID, 2);
    EXPECT_EQ(slots[2].CardGrade, 9);
    EXPECT_EQ(slots[2].Card.Id.Value, 502);
    EXPECT_EQ(Elements(*frame, slots[0].PerkGrades()), (std::vector<int32_t>{1, 2}));
    // The rule for empty arrays holds inside list elements too: slot 1 has no perks and gets no
    // list, while slot 0 gets one with 1 and 2.
    EXPECT_TRUE(slots[1].PerkGrades().IsNone());
    EXPECT_EQ(Elements(*frame, a->StartSlots()).size(), 1u);
    // The start slot has the same contents as slot 0, yet the two arrays must become separate
    // lists, or a change to one would show in the other.
    EXPECT_NE(a->StartSlots().Ref, a->Slots().Ref);
    EXPECT_EQ(frame->Get<Team>(e).ID, 1);
    const SpawnHolder h = frame->Get<SpawnHolder>(e);
    EXPECT_EQ(h.Lane, LaneType::None);
    EXPECT_TRUE(h.Points().IsNone());
    ASSERT_EQ(Elements(*frame, h.Zones()).size(), 1u);
    EXPECT_EQ(Elements(*frame, h.Zones())[0].Lane, LaneType::Right);
    EXPECT_EQ(Elements(*frame, h.Zones())[0].XBorder, (FixedVector2{Fp(-1), Fp(1)}));
}

TEST_F(PrototypeTest, SquadWithUnitsFromTemplatesResolvesMapEntities) {
    // Two units created first, as a map load would; the squad's template names them 1-based.
    EntityTemplate unitTemplate;
    auto& unitProto = AddTemplate<Unit_Prototype>(unitTemplate);
    unitProto.AuraEffectType.Value = 2;
    unitProto.Settings = AssetRefSquadCardSettings{SimKit::SimAssetId{77}};
    AddTemplate<UnitMotor_Prototype>(unitTemplate).DefaultMaxSpeed = Fp(3);
    auto& unitAttack = AddTemplate<UnitAttack_Prototype>(unitTemplate);
    Attack_Prototype melee;
    melee.SpeedMultipliers = {Fp(1)};
    melee.Cassette.Amount = 5;
    melee.Cassette.ReloadTime = Fp(0.5);
    unitAttack.Attacks = {melee};
    unitAttack.DamageMultipliers = {Fp(1)};
    unitAttack.AttackId = -1;
    auto& body = AddTemplate<Body_Prototype>(unitTemplate);
    body.MaxHealth = Fp(10);
    body.CurrentHealth = Fp(10);
    body.LastDamageImpulseType.Value = 3;

    // No context is needed here because the unit template sets no reference to another entity.
    const EntityHandle u1 = frame->Create(unitTemplate);
    const EntityHandle u2 = frame->Create(unitTemplate);
    // The position in this list decides what a number means: 1 resolves to u1 and 2 to u2.
    // Swapping the handles would swap the squad's units.
    const MaterializationContext context({u1, u2});

    EntityTemplate squadTemplate;
    auto& squad = AddTemplate<Squad_Prototype>(squadTemplate);
    squad.Units = {1, 2};
    squad.Formations = {FixedVector2{Fp(0), Fp(1)}, FixedVector2{Fp(1), Fp(0)}};
    // A single reference uses the same numbering as the array, so this must come out as u2.
    squad.LastOrderTargetAttack = 2;
    squad.LastIdOrder = 4;
    auto& motor = AddTemplate<SquadMotor_Prototype>(squadTemplate);
    // The template holds Euler angles in degrees, while the component stores a quaternion. The
    // check below therefore compares with the converted rotation.
    motor.LastFrameRotation = FixedVector3{Fp(0), Fp(90), Fp(0)};
    motor.SpeedMultipliers = {Fp(1), Fp(0.5)};
    AddTemplate<Troop_Prototype>(squadTemplate).Type.Value = 1;

    const EntityHandle s = frame->Create(squadTemplate, &context);
    const Squad sq = frame->Get<Squad>(s);
    EXPECT_EQ(Elements(*frame, sq.Units()), (std::vector<EntityHandle>{u1, u2}));
    EXPECT_EQ(sq.LastOrderTargetAttack, u2);
    EXPECT_EQ(Elements(*frame, sq.Formations()).size(), 2u);
    EXPECT_TRUE(sq.PerkGrades().IsNone());
    EXPECT_TRUE(sq.OpponentMeleeTargetsOnStartOrder().IsNone());
    const SquadMotor m = frame->Get<SquadMotor>(s);
    EXPECT_EQ(m.LastFrameRotation, SimKit::FixedQuaternion::Euler(FixedVector3{Fp(0), Fp(90), Fp(0)}));
    EXPECT_EQ(m.GetSpeedMultiplier(*frame), Fp(0.5));
    EXPECT_EQ(frame->Get<Troop>(s).Type, TroopType::Group);

    const Unit unit = frame->Get<Unit>(u1);
    // The number 2 in the template stands for HawkEye. In the same way, 1 gives TroopType::Group
    // above and 3 gives DamageImpulseType::Explosion below.
    EXPECT_EQ(unit.AuraEffectType, AuraEffectType::HawkEye);
    EXPECT_EQ(unit.Settings.Id.Value, 77);
    const UnitAttack ua = frame->Get<UnitAttack>(u2);
    EXPECT_EQ(ua.AttackId, -1);
    const std::vector<Attack> attacks = Elements(*frame, ua.Attacks());
    ASSERT_EQ(attacks.size(), 1u);
    EXPECT_EQ(attacks[0].Cassette.Amount, 5);
    EXPECT_EQ(attacks[0].Cassette.ReloadTime, Fp(0.5));
    // This list hangs on an element of another list, so the frame is needed twice: first for the
    // attacks, then for the multipliers of the first attack.
    EXPECT_EQ(Elements(*frame, attacks[0].SpeedMultipliers()), (std::vector<SimKit::FixedPoint>{Fp(1)}));
    // The two units got lists of their own from the same template.
    EXPECT_NE(frame->Get<UnitAttack>(u1).DamageMultipliers().Ref, ua.DamageMultipliers().Ref);
    EXPECT_EQ(frame->Get<Body>(u1).LastDamageImpulseType, DamageImpulseType::Explosion);

    Squad stored = frame->Get<Squad>(s);
    // The method is called on a copy, and the check reads the squad from the frame again. The sum
    // over both units, 10 + 10 = 20, must therefore reach the stored component.
    stored.UpdateMaxHealth(*frame, s);
    EXPECT_EQ(frame->Get<Squad>(s).MaxHealth, Fp(20));
}

TEST_F(PrototypeTest, SquadTemplateWithoutUnitsLeavesTheZeroHandle) {
    Squad_Prototype squad;
    const EntityHandle s = frame->Create();
    EXPECT_TRUE(squad.AddToEntity(*frame, s, MaterializationContext{}));
    EXPECT_TRUE(frame->Get<Squad>(s).Units().IsNone());
    // Without a unit list there is nothing to resolve, and IsAlive has to answer false instead of
    // failing.
    EXPECT_FALSE(frame->Get<Squad>(s).IsAlive(*frame));
}

TEST_F(PrototypeTest, AddToEntityOverwritesAnExistingComponentAndReportsIt) {
    const EntityHandle e = frame->Create();
    Team_Prototype first;
    first.ID = 1;
    Team_Prototype second;
    second.ID = 2;
    second.TroopIndex = 5;
    // The result tells an addition from a replacement. The second call returns false and still
    // stores ID 2 and TroopIndex 5, so false alone does not mean that nothing was written; the
    // destroyed entity below gives false as well.
    EXPECT_TRUE(first.AddToEntity(*frame, e, {}));
    EXPECT_FALSE(second.AddToEntity(*frame, e, {}));
    EXPECT_EQ(frame->Get<Team>(e).ID, 2);
    EXPECT_EQ(frame->Get<Team>(e).TroopIndex, 5);
    frame->Destroy(e);
    EXPECT_FALSE(first.AddToEntity(*frame, e, {}));  // the entity is gone
}

TEST_F(PrototypeTest, MapReferenceBeyondTheLoadGivesNoneAndAnError) {
    const EntityHandle a = frame->Create();
    const EntityHandle b = frame->Create();
    const MaterializationContext context({a, b});
    TroopMemory_Prototype memory;
    memory.Attackers = {Attacker_Prototype{}, Attacker_Prototype{}, Attacker_Prototype{}};
    memory.Attackers[0].Entity = 1;
    memory.Attackers[1].Entity = 3;  // only two map entities in this load
    memory.Attackers[2].Entity = 2;
    memory.Attackers[2].Time = Fp(2);

    // Has to be in place before AddToEntity, which is where the references are resolved and the
    // error is logged.
    SchemaTest::LogCapture log;
    const EntityHandle troop = frame->Create();
    memory.AddToEntity(*frame, troop, context);
    const std::vector<Attacker> attackers = Elements(*frame, frame->Get<TroopMemory>(troop).Attackers());
    ASSERT_EQ(attackers.size(), 3u);
    // The bad entry in the middle must neither stop nor shift the others: the numbers 1, 3 and 2
    // give a, no entity and b, and all three attackers are kept.
    EXPECT_EQ(attackers[0].Entity, a);
    EXPECT_TRUE(attackers[1].Entity.IsNone());
    EXPECT_EQ(attackers[2].Entity, b);
    EXPECT_EQ(attackers[2].Time, Fp(2));
    ASSERT_EQ(log.errors.size(), 1u);
    // The message must contain the number that could not be resolved.
    EXPECT_NE(log.errors[0].find('3'), std::string::npos);
}

TEST_F(PrototypeTest, RemovingAnArmyZeroesItsHandlesAndKeepsTheLists) {
    const EntityHandle e = frame->Create();
    Army army;
    army.Slots(SchemaTest::MakeList<ArmySlot>(*frame, {ArmySlot{}}));
    army.StartSlots(SchemaTest::MakeList<ArmySlot>(*frame, {ArmySlot{}}));
    // An empty list made directly is still a real list with a handle, unlike the empty array of a
    // template, so it can be checked for clearing and resolved afterwards.
    army.CardEfficiencies(SchemaTest::MakeList<CardEfficiency>(*frame, {}));
    army.Mana = Fp(3);
    ASSERT_TRUE(frame->Add(e, army));

    Army* stored = frame->GetPointer<Army>(e);
    Army removed = *stored;
    // The handler runs on a copy, which leaves the stored army and its handles as they were until
    // Remove is called below.
    Army::OnRemoved(*frame, e, &removed);
    EXPECT_TRUE(removed.Slots().IsNone());
    EXPECT_TRUE(removed.StartSlots().IsNone());
    EXPECT_TRUE(removed.CardEfficiencies().IsNone());
    // Only the list handles are cleared; a plain value such as the mana stays.
    EXPECT_EQ(removed.Mana, Fp(3));

    ASSERT_TRUE(frame->Remove<Army>(e));
    EXPECT_FALSE(frame->Has<Army>(e));
    // Nothing released: the lists still resolve.
    EXPECT_TRUE(frame->ResolveList(army.Slots()).IsValid());
    EXPECT_TRUE(frame->ResolveList(army.StartSlots()).IsValid());
    EXPECT_TRUE(frame->ResolveList(army.CardEfficiencies()).IsValid());
}

TEST_F(PrototypeTest, SquadRemovalReactionsSeeTheListsThenTheHandlerZeroesOnlyThem) {
    const EntityHandle unit = frame->Create();
    const EntityHandle s = frame->Create();
    Squad squad;
    squad.Units(SchemaTest::MakeList<EntityHandle>(*frame, {unit}));
    squad.Formations(SchemaTest::MakeList<FixedVector2>(*frame, {FixedVector2{}}));
    squad.PerkGrades(SchemaTest::MakeList<int32_t>(*frame, {3}));
    squad.OpponentMeleeTargetsOnStartOrder(SchemaTest::MakeList<EntityHandle>(*frame, {}));
    squad.LastIdOrder = 3;
    squad.LastOrderTargetAttack = unit;
    squad.CurrentHealth = Fp(7);
    squad.LastOrderTargetPosition = FixedVector3{Fp(1), Fp(2), Fp(3)};
    ASSERT_TRUE(frame->Add(s, squad));

    frame->Destroy(s);
    ASSERT_EQ(watcherPtr->seenUnits.size(), 1u);
    // Had the handler run before the reaction, the watcher would have recorded an empty handle
    // instead of the squad's own.
    EXPECT_EQ(watcherPtr->seenUnits[0], squad.Units());

    Squad cleared = squad;
    Squad::OnRemoved(*frame, s, &cleared);
    Squad expected = squad;
    expected.UnitsPtr = {};
    expected.FormationsPtr = {};
    expected.PerkGradesPtr = {};
    expected.OpponentMeleeTargetsOnStartOrderPtr = {};
    // The expected squad differs from the original in its four list handles alone. Comparing hash
    // codes is a broad check that the handler touched nothing else, and the lines below repeat it
    // for single fields.
    EXPECT_EQ(cleared.GetHashCode(), expected.GetHashCode());
    EXPECT_EQ(cleared.LastOrderTargetAttack, unit);
    EXPECT_EQ(cleared.LastIdOrder, 3);
    EXPECT_EQ(cleared.CurrentHealth, Fp(7));
    EXPECT_EQ(cleared.LastOrderTargetPosition, squad.LastOrderTargetPosition);
    EXPECT_TRUE(cleared.Units().IsNone() && cleared.Formations().IsNone() && cleared.PerkGrades().IsNone() &&
                cleared.OpponentMeleeTargetsOnStartOrder().IsNone());
}

TEST_F(PrototypeTest, DamageTemplatesMaterializeWrappersModifiersAndOwner) {
    const EntityHandle owner = frame->Create();
    const MaterializationContext context({owner});
    AreaDamage_Prototype proto;
    proto.Owner = 1;
    proto.DamageType.Value = 4;
    // Wrapped numbers become plain enum values in the same order: 2 is Archer and 11 is Tower. The
    // 4 in the modifier is HorseSpearman, whereas the 4 in DamageType is Magic.
    proto.KillTypes = {CardType_Prototype{2}, CardType_Prototype{11}};
    RoshamboModifier_Prototype modifier;
    modifier.Value = Fp(1.5);
    modifier.Types = {CardType_Prototype{4}};
    proto.RoshamboModifiers = {modifier, RoshamboModifier_Prototype{}};
    proto.Radius = Fp(6);

    AreaDamage damage;
    // Fills a local component that belongs to no entity. Its lists are nevertheless created in the
    // frame, which is why reading them needs the frame.
    proto.Materialize(*frame, damage, context);
    EXPECT_EQ(damage.Owner, owner);
    EXPECT_EQ(damage.DamageType, DamageType::Magic);
    EXPECT_EQ(damage.Radius, Fp(6));
    EXPECT_EQ(Elements(*frame, damage.KillTypes()),
              (std::vector<CardType>{CardType::Archer, CardType::Tower}));
    const std::vector<RoshamboModifier> modifiers = Elements(*frame, damage.RoshamboModifiers());
    ASSERT_EQ(modifiers.size(), 2u);
    EXPECT_EQ(modifiers[0].Value, Fp(1.5));
    EXPECT_EQ(Elements(*frame, modifiers[0].Types()), (std::vector<CardType>{CardType::HorseSpearman}));
    // A default modifier still takes its place in the list, as an element without a type list of
    // its own.
    EXPECT_TRUE(modifiers[1].Types().IsNone());
}

struct Named {
    FixedString256 Code;
    static constexpr auto Fields = SimKit::FieldTable{SimKit::Field{"Code", &Named::Code}};
};
// The base class receives both types and supplies Materialize, so the pair needs no conversion
// code. Each side lists its Code field in its Fields table, one as std::string and the other as
// FixedString256.
struct Named_Prototype : StructPrototype<Named_Prototype, Named> {
    std::string Code;
    static constexpr auto Fields = SimKit::FieldTable{SimKit::Field{"Code", &Named_Prototype::Code}};
};

TEST_F(PrototypeTest, TextsKeepTheLongestPrefixThatFits) {
    SchemaTest::LogCapture log;
    Named_Prototype proto;
    proto.Code = "knight";
    Named named;
    proto.Materialize(*frame, named, {});
    EXPECT_EQ(named.Code.ToString(), "knight");
    EXPECT_TRUE(log.errors.empty());

    proto.Code = std::string(130, 'x');
    // Uses the same component again, so the old "knight" has to be replaced. Of the 130 units 127
    // fit and three are dropped, with one logged error and no exception.
    proto.Materialize(*frame, named, {});
    EXPECT_EQ(named.Code.ToString(), std::string(127, 'x'));
    EXPECT_EQ(log.errors.size(), 1u);
}

TEST_F(PrototypeTest, TagTemplateOnlyMarksTheEntity) {
    const EntityHandle e = frame->Create();
    EXPECT_TRUE(Commander_Prototype{}.AddToEntity(*frame, e, {}));
    // The presence of the component is all there is to check.
    EXPECT_TRUE(frame->Has<Commander>(e));
}

// Counts the templates it is shown.
class CountingVisitor final : public ComponentPrototypeVisitor {
public:
    // Just two operations are overridden. A template of another type, such as the SpawnHolder one
    // below, ends in the base class's own Visit and must leave both counters alone.
    void Visit(const Army_Prototype&) override { ++armies; }
    void Visit(const Team_Prototype&) override { ++teams; }
    int armies = 0;
    int teams = 0;
};

TEST_F(PrototypeTest, DispatchCallsTheVisitorOperationOfItsType) {
    EntityTemplate t;
    AddTemplate<Army_Prototype>(t);
    AddTemplate<Team_Prototype>(t);
    AddTemplate<SpawnHolder_Prototype>(t);
    CountingVisitor visitor;
    // Components is declared with a more general element type, so the cast is needed to reach
    // Dispatch. It makes no check at run time and is valid only because each template added above
    // derives from ComponentPrototypeBase.
    for (const auto& c : t.Components) static_cast<const ComponentPrototypeBase&>(*c).Dispatch(visitor);
    EXPECT_EQ(visitor.armies, 1);
    EXPECT_EQ(visitor.teams, 1);
}

}  // namespace
}  // namespace Halvrek::Systems
