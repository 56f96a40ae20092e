/*
 * Fills entity templates with component prototypes, creates an entity from them in a frame, and
 * compares the stored components with what the prototypes asked for. Prototypes name map entities
 * by number, counted from 1 in the order given to the MaterializationContext, and creation turns
 * these numbers into entity handles. Each test adds and fills its prototypes first, then creates
 * the entity once, then reads the components back. Lists are held through handles, so their
 * contents are read with Elements and the frame, and an empty source list is expected to give a
 * none handle.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/simkit/EntityTemplate.h"
#include "sim/schema/components/AuraSpawnPerk.h"
#include "sim/schema/components/BotArmy.h"
#include "sim/schema/components/BotArmyEmoji.h"
#include "sim/schema/components/FirstHitKillAfterChargePerk.h"
#include "sim/schema/components/HawkEyeAura.h"
#include "sim/schema/components/ImmunityToMagic.h"
#include "sim/schema/components/Matryoshka.h"
#include "sim/schema/components/Projectile.h"
#include "sim/schema/components/Roshambo.h"
#include "sim/schema/components/ShotTroughProjectile.h"
#include "sim/schema/components/StraightProjectile.h"
#include "tests/sim/schema/BattleSchemaFixture.h"

namespace Halvrek::Systems {
namespace {

using SchemaTest::Elements;
using SchemaTest::Fp;
using SimKit::EntityHandle;
using SimKit::EntityTemplate;
using SimKit::MaterializationContext;

// GoogleTest builds a new fixture object for each test, so the frame and the template start fresh
// and no component carries over from one test to the next.
class EffectPrototypeTest : public ::testing::Test {
protected:
    // Returns a reference to the prototype now owned by the template, so that the caller can fill
    // in its fields after adding it.
    template <class P>
    P& Add() {
        auto p = std::make_unique<P>();
        // The reference is taken before the move, because p is null afterwards. It stays valid
        // when later calls make the vector grow, since only the owning pointers move and the
        // prototype itself stays where it is on the heap.
        P& ref = *p;
        entityTemplate.Components.push_back(std::move(p));
        return ref;
    }
    // The template must be complete by this call. Callers pass a temporary context, which lives
    // until the end of their full expression and so outlasts the creation.
    EntityHandle Create(const MaterializationContext& context) { return frame.Create(entityTemplate, &context); }

    SimKit::Frame frame{SchemaTest::MakeBattleContext()};
    EntityTemplate entityTemplate;
};

// Covers lists inside list elements: each bot action has its own list of assigners. The context is
// {a, b}, so number 1 stands for a and number 2 for b.
TEST_F(EffectPrototypeTest, BotArmyActionsResolveTheirMapEntitiesAndAllocateTheirLists) {
    const EntityHandle a = frame.Create();
    const EntityHandle b = frame.Create();
    // Capturing starts before the creation, so that the error for the unresolved reference is
    // counted below.
    SchemaTest::LogCapture log;
    auto& bot = Add<BotArmy_Prototype>();
    bot.IdPreset = -1;
    BotAction_Prototype action;
    action.Type.Value = 1;
    action.MaxAssigners = 3;
    action.Assigners = {2, 9, 1};  // the second lies beyond the load's map entities
    action.TargetEntity = 1;
    action.Position = SimKit::FixedVector3{Fp(1), Fp(2), Fp(3)};
    BotAction_Prototype idle;  // no assigners: no list
    bot.Actions = {action, idle};
    auto& emoji = Add<BotArmyEmoji_Prototype>();
    emoji.ByTimeTrySendStatuses = {true, false};
    EmojiWithType_Prototype kiss;
    kiss.Type.Value = 4;
    kiss.Index = 7;
    emoji.Emojis = {kiss};

    const EntityHandle army = Create(MaterializationContext({a, b}));
    const BotArmy stored = frame.Get<BotArmy>(army);
    EXPECT_EQ(stored.IdPreset, -1);
    const std::vector<BotAction> actions = Elements(frame, stored.Actions());
    ASSERT_EQ(actions.size(), 2u);
    EXPECT_EQ(actions[0].Type, BotActionType::ControlPoint);
    EXPECT_EQ(actions[0].MaxAssigners, 3);
    EXPECT_EQ(actions[0].TargetEntity, a);
    EXPECT_EQ(actions[0].Position.Z, Fp(3));
    // The numbers 2, 9, 1 become b, an empty handle, a. The unresolved 9 keeps its place in the
    // list, so the positions of the other assigners do not shift.
    EXPECT_EQ(Elements(frame, actions[0].Assigners()), (std::vector<EntityHandle>{b, EntityHandle{}, a}));
    EXPECT_TRUE(actions[1].Assigners().IsNone());
    // The idle action never set a target. That gives a none handle without an error, which is why
    // the count below is one and not two.
    EXPECT_TRUE(actions[1].TargetEntity.IsNone());
    EXPECT_EQ(log.errors.size(), 1u);  // the reference beyond the load

    const BotArmyEmoji storedEmoji = frame.Get<BotArmyEmoji>(army);
    const std::vector<SimKit::FrameBool> statuses = Elements(frame, storedEmoji.ByTimeTrySendStatuses());
    ASSERT_EQ(statuses.size(), 2u);
    EXPECT_TRUE(statuses[0]);
    EXPECT_FALSE(statuses[1]);
    const std::vector<EmojiWithType> emojis = Elements(frame, storedEmoji.Emojis());
    ASSERT_EQ(emojis.size(), 1u);
    EXPECT_EQ(emojis[0].Type, EmojiType::Kiss);
    EXPECT_EQ(emojis[0].Index, 7);
}

// Puts several small components on one entity. Together they cover a single target, a list of
// wrapped enum values, a list left empty, a text that fits and a text that is cut.
TEST_F(EffectPrototypeTest, PerkAndAuraTemplatesResolveTargetsListsAndTexts) {
    const EntityHandle target = frame.Create();
    auto& kill = Add<FirstHitKillAfterChargePerk_Prototype>();
    kill.TargetAttack = 1;
    kill.Types = {CardType_Prototype{2}, CardType_Prototype{0}};
    kill.Probability = Fp(0.25);
    Add<HawkEyeAura_Prototype>().DamageMultiplier = Fp(1.5);  // no affected entities: no list
    Add<AuraSpawnPerk_Prototype>().AuraCode = "heal-ring";
    Add<Matryoshka_Prototype>().SquadCode = std::string(200, 'm');  // longer than the text holds
    Add<ImmunityToMagic_Prototype>().Placeholder = 5;
    // The log is captured only from here, so the count below covers the creation and the reads,
    // not the filling of the prototypes.
    SchemaTest::LogCapture log;

    const EntityHandle squad = Create(MaterializationContext({target}));
    const FirstHitKillAfterChargePerk perk = frame.Get<FirstHitKillAfterChargePerk>(squad);
    EXPECT_EQ(perk.TargetAttack, target);
    // Both the order 2, 0 and the value 0 must survive; a zero is an ordinary element, not an end
    // mark.
    EXPECT_EQ(Elements(frame, perk.Types()), (std::vector<CardType>{static_cast<CardType>(2), static_cast<CardType>(0)}));
    EXPECT_EQ(perk.Probability, Fp(0.25));
    const HawkEyeAura aura = frame.Get<HawkEyeAura>(squad);
    EXPECT_TRUE(aura.AffectedEntities().IsNone());
    EXPECT_EQ(aura.DamageMultiplier, Fp(1.5));
    EXPECT_EQ(frame.Get<AuraSpawnPerk>(squad).AuraCode.ToString(), "heal-ring");
    // Of the 200 characters given, the first 127 are kept and the other 73 are dropped. The cut is
    // reported as an error, but the component is still created.
    EXPECT_EQ(frame.Get<Matryoshka>(squad).SquadCode.ToString(), std::string(127, 'm'));
    EXPECT_EQ(log.errors.size(), 1u);  // the cut text
    EXPECT_TRUE(frame.Has<ImmunityToMagic>(squad));
}

// Checks damage values nested inside projectile components, where references and lists lie one
// level deeper: a damage holds modifiers, and each modifier holds its own list of card types.
TEST_F(EffectPrototypeTest, ProjectileTemplatesMaterialiseTheirEmbeddedDamage) {
    const EntityHandle unit = frame.Create();
    const EntityHandle owner = frame.Create();
    auto& projectile = Add<Projectile_Prototype>();
    projectile.projectileType.Value = 1;
    // The two owners get different numbers, 1 for unit and 2 for owner, so a mix-up between the
    // projectile's field and the one in its damage would show.
    projectile.UnitOwner = 1;
    projectile.Damage.Owner = 2;
    projectile.Damage.Value = Fp(12);
    RoshamboModifier_Prototype modifier;
    modifier.Types = {CardType_Prototype{1}};
    modifier.Value = Fp(2);
    projectile.Damage.RoshamboModifiers = {modifier};
    Add<ShotTroughProjectile_Prototype>().DamageMultipliers = {Fp(1), Fp(0.5)};
    auto& straight = Add<StraightProjectile_Prototype>();
    straight.Damage.Radius = Fp(3);
    straight.Damage.KillTypes = {CardType_Prototype{3}};
    auto& roshambo = Add<Roshambo_Prototype>();
    // The same modifier is copied into a second component, next to a default one whose types are
    // empty. This gives two elements, of which only the first has a list.
    roshambo.Modifiers = {modifier, RoshamboModifier_Prototype{}};

    const EntityHandle e = Create(MaterializationContext({unit, owner}));
    const Projectile p = frame.Get<Projectile>(e);
    EXPECT_EQ(p.projectileType, ProjectileType::ShellOnGround);
    EXPECT_EQ(p.UnitOwner, unit);
    EXPECT_EQ(p.Damage.Owner, owner);
    EXPECT_EQ(p.Damage.Value, Fp(12));
    EXPECT_TRUE(p.Damage.KillTypes().IsNone());
    const std::vector<RoshamboModifier> modifiers = Elements(frame, p.Damage.RoshamboModifiers());
    ASSERT_EQ(modifiers.size(), 1u);
    EXPECT_EQ(Elements(frame, modifiers[0].Types()), (std::vector<CardType>{static_cast<CardType>(1)}));
    EXPECT_EQ(Elements(frame, frame.Get<ShotTroughProjectile>(e).DamageMultipliers()),
              (std::vector<SimKit::FixedPoint>{Fp(1), Fp(0.5)}));
    const StraightProjectile s = frame.Get<StraightProjectile>(e);
    EXPECT_EQ(s.Damage.Radius, Fp(3));
    EXPECT_EQ(Elements(frame, s.Damage.KillTypes()), (std::vector<CardType>{static_cast<CardType>(3)}));
    const std::vector<RoshamboModifier> own = Elements(frame, frame.Get<Roshambo>(e).Modifiers());
    ASSERT_EQ(own.size(), 2u);
    EXPECT_TRUE(own[1].Types().IsNone());

    // Removal zeroes the handles of the embedded damage and releases nothing.
    Projectile removed = p;
    // The handler is called directly on a copy, so neither p nor the component stored in the frame
    // is changed by the zeroing.
    Projectile::OnRemoved(frame, e, &removed);
    EXPECT_TRUE(removed.Damage.RoshamboModifiers().IsNone());
    // The untouched handle in p still reaches its one modifier, which shows that the handler
    // cleared the handle and did not free the list behind it.
    EXPECT_EQ(Elements(frame, p.Damage.RoshamboModifiers()).size(), 1u);
}

}  // namespace
}  // namespace Halvrek::Systems
