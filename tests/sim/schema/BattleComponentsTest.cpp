/*
 * Pins how the battle's component types are registered: their ids, their order, their removal
 * handlers and the singleton flag. The tests register the types first, then turn the compile-time
 * type list into ids and look those up in the registry. The last test leaves the registry and
 * checks the singleton rule on a real frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "platform/simkit/ComponentRegistry.h"
#include "sim/schema/frame/BattleComponentTypes.h"
#include "sim/schema/frame/BattleComponents.h"
#include "tests/sim/schema/BattleSchemaFixture.h"

namespace Halvrek::Systems {
namespace {

using SimKit::ComponentId;
using SimKit::ComponentRegistry;

// The argument is an empty tag whose type lets the pack be deduced. The ids come out in list
// order, which the tests below rely on.
template <class... Ts>
std::vector<int32_t> IdsOf(SimKit::ComponentTypeList<Ts...>) {
    return {ComponentId<Ts>::Value...};
}
// The registered names (the list itself names its types only by declaration here).
std::vector<std::string_view> NamesOf(const std::vector<int32_t>& ids) {
    std::vector<std::string_view> names;
    for (int32_t id : ids) names.push_back(ComponentRegistry::Get(id).Name);
    return names;
}

TEST(BattleComponents, KitTypesFirstThenTheBattleListInOrder) {
    RegisterBattleComponents();
    RegisterBattleComponents();  // a second call changes nothing
    const std::vector<int32_t> kit = IdsOf(KitComponents{});
    const std::vector<int32_t> battle = IdsOf(BattleComponents{});
    // The loop starts at 1 because it compares neighbours: ids must rise by exactly one, without
    // gaps, through the kit types and on into the battle types.
    for (size_t i = 1; i < kit.size(); ++i) EXPECT_EQ(kit[i], kit[i - 1] + 1);
    EXPECT_EQ(battle.front(), kit.back() + 1);
    for (size_t i = 1; i < battle.size(); ++i) EXPECT_EQ(battle[i], battle[i - 1] + 1);
    // The last battle id equals the count, so a type registered after the battle list would break
    // this.
    EXPECT_EQ(ComponentRegistry::Count(), battle.back());

    // Every type of the schema is registered, in the fixed order.
    EXPECT_EQ(NamesOf(battle), std::vector<std::string_view>(ComponentOrder.begin(), ComponentOrder.end()));
    // These fixed places catch an insertion or a reordering, which would shift the ids of the
    // types behind it.
    EXPECT_EQ(ComponentOrder.front(), "AgentBlackboard");
    EXPECT_EQ(ComponentOrder[5], "Army");
    EXPECT_EQ(ComponentOrder[88], "Tutorial");
    EXPECT_EQ(ComponentOrder.back(), "UnitMotor");
}

TEST(BattleComponents, RemovalHandlersExactlyWhereListsLive) {
    RegisterBattleComponents();
    const std::vector<int32_t> ids = IdsOf(BattleComponents{});
    const std::vector<std::string_view> names = NamesOf(ids);
    // The 28 types whose removal zeroes their list handles.
    const std::vector<std::string_view> withHandler = {
        "AgentBlackboard", "Army", "BehaviourTreeAgent", "BotArmy", "BotArmyEmoji", "ChainLightningSpellHolder",
        "CollisionPerk", "CriticalHitAura", "FirstHitKillAfterChargePerk", "FirstHitKillUnit", "HawkEyeAura",
        "HealAura", "HidingAura", "IgnoreSlowdownPerk", "MoveAndAttackSpeedChangeAura", "Projectile",
        "RollingProjectile", "Roshambo", "ShotThroughPerk", "ShotTroughProjectile", "SlowAndDoTAura",
        "SpawnHolder", "Squad", "SquadAttack", "SquadMotor", "StraightProjectile", "TroopMemory", "UnitAttack"};
    ASSERT_EQ(withHandler.size(), 28u);
    ASSERT_EQ(ids.size(), ComponentOrder.size());
    for (size_t i = 0; i < ids.size(); ++i) {
        // Names are compared as text, and a mismatch fails in both directions: a handler without
        // an entry above, or an entry without a handler.
        const bool expected =
            std::find(withHandler.begin(), withHandler.end(), names[i]) != withHandler.end();
        const SimKit::ComponentTypeInfo& info = ComponentRegistry::Get(ids[i]);
        EXPECT_EQ(info.OnRemoved != nullptr, expected) << names[i];
        EXPECT_EQ(info.OnAdded, nullptr) << names[i];
        EXPECT_EQ(SimKit::HasFlag(info.Flags, SimKit::ComponentFlags::Singleton), names[i] == "Tutorial")
            << names[i];
    }
}

TEST(BattleComponents, TutorialSingletonIsFoundWhicheverEntityHoldsIt) {
    SimKit::Frame frame(SchemaTest::MakeBattleContext());
    // A first entity without the component makes sure that the holder is not simply the first one
    // in the frame.
    frame.Create();
    const SimKit::EntityHandle holder = frame.Create();
    Tutorial tutorial;
    tutorial.StepId = 4;
    ASSERT_TRUE(frame.Add(holder, tutorial));
    EXPECT_FALSE(frame.Add(frame.Create(), Tutorial{}));  // at most one per frame
    const Tutorial* found = frame.TryGetSingletonPointer<Tutorial>();
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->StepId, 4);
    EXPECT_EQ(frame.GetSingletonEntity<Tutorial>(), holder);
}

}  // namespace
}  // namespace Halvrek::Systems
