// Traps (placing, firing, reloading, wearing down) and auras (finding their settings, the first heal
// pulse, map auras on both sides, a squad's own aura).
#include <gtest/gtest.h>

#include <vector>

#include "EffectsFixture.h"
#include "platform/simkit/nav/EntityTransform.h"
#include "sim/combat/perks/ArmorBoostWhenAuraActivePerkSystem.h"
#include "sim/rules/armies/SquadEffects.h"
#include "sim/rules/settings/AuraGroupAsset.h"
#include "sim/rules/settings/AuraSettings.h"
#include "sim/rules/settings/LightningSpellCardSettings.h"
#include "sim/rules/settings/PerkSettings.h"
#include "sim/rules/settings/TrapDamageSpellCardSettings.h"
#include "sim/schema/components/ArmorBoostWhenAuraActivePerk.h"
#include "sim/schema/components/AuraEffectType.h"
#include "sim/schema/components/AuraHolder.h"
#include "sim/schema/components/Body.h"
#include "sim/schema/components/CriticalHitAura.h"
#include "sim/schema/components/HealAura.h"
#include "sim/schema/components/HidingAura.h"
#include "sim/schema/components/PoisonAura.h"
#include "sim/schema/components/SquadMotor.h"
#include "sim/schema/components/Team.h"
#include "sim/schema/components/Trap.h"
#include "sim/schema/components/TrapDamage.h"
#include "sim/schema/components/Troop.h"
#include "sim/schema/components/TroopHiding.h"
#include "sim/schema/components/Unit.h"
#include "sim/schema/components/UnitAttack.h"
#include "sim/schema/frame/BattleFrame.h"
#include "sim/schema/frame/events/EventBodyDead.h"
#include "sim/schema/frame/events/EventBodyHealed.h"
#include "sim/schema/frame/events/EventTrapTriggered.h"
#include "sim/schema/frame/signals/ISignalApplyAuraToSquad.h"
#include "sim/schema/frame/signals/ISignalSpawnAuraScene.h"
#include "sim/schema/frame/signals/ISignalSpawnTrap.h"

namespace Halvrek::Systems::Test {
namespace {

// Places traps and auras in a small simulated battle, steps it tick by tick and checks when they
// act, on whom, and what they leave behind. Traps enter through a card cast, auras mostly through
// a raised signal with an aura code that is looked up in the content's settings. Runs begin at
// tick 1, so 319 further ticks bring the battle time to 10 s, and tests of timed checks depend on
// that offset. Effects are read back from the units and squads they touch, and auras are also
// ended early to see that those traces are withdrawn.
constexpr int64_t TrapId = 611;

// Registers the common trap and returns a reference to its settings, so that a test can change a
// single value, such as the drain or the lifetime, before its run starts.
TrapDamageSpellCardSettings& AddTrap(EffectsContent& content) {
    auto& trap = content.Add<TrapDamageSpellCardSettings>(TrapId);
    trap.Area = Fx(2);
    trap.Parameters.Health = Fx(100);
    trap.Parameters.Lifetime = Fx(30);
    trap.Parameters.Cooldown = Fx(1);  // 32 ticks
    trap.Parameters.Damage = Fx(40);
    return trap;
}

// Returns the first trap found, which is enough while a run holds only one. Without a trap it
// returns a default handle, so callers that must be sure test Exists first.
EntityHandle TheTrap(EffectsRun& run) {
    for (auto& f : run.frame.Filter<Trap>()) return f.Entity;
    return {};
}

// The enemy at distance 2 stands exactly on the trap's Area and still sets it off, so this limit
// is inclusive. The one at (2, 1) is about 2.24 away and must not be hit.
TEST(Traps, FiresAtAHiddenEnemyOnItsEdgeThenReloadsForItsCooldown) {
    EffectsContent content;
    AddTrap(content);
    // Enemy units exactly 2 from the trap and sqrt 5 from it; a friendly unit beside the trap.
    const std::vector<SquadSpec> squads = {{1, {Point(2, 0), Point(2, 1)}}, {0, {Point(0, 1)}}};
    Twice(content, squads, [&](EffectsRun& run) {
        // Hidden before the trap is placed, so the trap has no tick in which it could have seen
        // the squad as visible.
        run.frame.TryGetPointer<Troop>(run.Squads()[0])->IsVisible = false;  // hidden enemies trigger it too
        run.Cast(TrapId, Point(0, 0));
        const EntityHandle trap = TheTrap(run);
        ASSERT_TRUE(run.frame.Exists(trap));
        EXPECT_FALSE(run.frame.Get<Troop>(trap).IsVisible) << "hidden: placed on no flag";
        EXPECT_EQ(run.frame.Get<Team>(trap).ID, 0);
        EXPECT_EQ(run.frame.Get<Body>(trap).MaxHealth, Fx(100));
        const int32_t castTick = run.Tick();
        // Blasts are due 1 and 33 ticks after the cast and the next one at 65, so 50 ticks end in
        // the middle of the second reload.
        run.Ticks(50);
        const std::vector<EntityHandle> enemies = run.Units(0);
        // Two blasts, Cooldown apart, each on the enemy body within Radius only (3D, body radii not counted).
        ASSERT_EQ(run.hits.size(), 2u);
        for (const Hit& h : run.hits) {
            EXPECT_EQ(h.body, enemies[0]);
            EXPECT_EQ(h.value, Fx(40));
        }
        EXPECT_EQ(run.hits[0].tick, castTick + 1);
        EXPECT_EQ(run.hits[1].tick, castTick + 33) << "Reloading for 1 s, then Active and firing again";
        EXPECT_EQ(run.Count(EventTrapTriggered::ID), 2);
        EXPECT_TRUE(run.frame.Get<Troop>(trap).IsVisible) << "a trap that fired stays visible";
        EXPECT_EQ(run.frame.Get<Trap>(trap).Status, TrapStatus::Reloading);
        // The friendly unit is only 1 away from the trap, well within reach of both blasts.
        EXPECT_EQ(run.frame.Get<Body>(run.Units(1)[0]).CurrentHealth, Fx(1000)) << "own side untouched";
    });
}

// The drain takes 10/32, or 0.3125, per tick. After 319 ticks 99.6875 of the 100 health is gone
// and 0.3125 is left, which is raw 20480.
TEST(Traps, WearsDownByItsDrainDiesAndIsRemovedWithTheDefeatCheck) {
    EffectsContent content;
    AddTrap(content).Parameters.HealthOverTime = Fx(10);
    Twice(content, {}, [&](EffectsRun& run) {
        run.Cast(TrapId, Point(0, 0));
        const EntityHandle trap = TheTrap(run);
        run.Ticks(319);
        ASSERT_TRUE(run.frame.Exists(trap));
        EXPECT_EQ(run.frame.Get<Body>(trap).CurrentHealth, FxRaw(20480)) << "10 per second, 1/32 s a tick";
        // No defeat check may be raised while the trap is still alive. It is expected once, with
        // the removal.
        EXPECT_TRUE(run.log.armyChecks.empty());
        run.Ticks(1);  // health reaches 0 after 10 s, well inside the 30 s lifetime
        EXPECT_TRUE(run.frame.Exists(trap));
        run.Ticks(1);  // the death system marks it, then the trap system removes it
        EXPECT_FALSE(run.frame.Exists(trap));
        EXPECT_EQ(run.Count(EventBodyDead::ID), 1);
        ASSERT_EQ(run.log.armyChecks.size(), 1u);
        EXPECT_EQ(run.log.armyChecks[0], std::make_pair(0, FxRaw(32768)));
    });
    // The lifetime ends a trap the same way.
    EffectsContent timed;
    // A second content without the drain, so that only the lifetime of 32 ticks can end this trap.
    AddTrap(timed).Parameters.Lifetime = Fx(1);
    EffectsRun run(timed, {});
    run.Cast(TrapId, Point(0, 0));
    const EntityHandle trap = TheTrap(run);
    run.Ticks(31);
    EXPECT_TRUE(run.frame.Exists(trap));
    // The expired trap is gone on the very tick its time runs out. The drained one above stayed
    // for one more tick after reaching zero health.
    run.Ticks(1);
    EXPECT_FALSE(run.frame.Exists(trap));
    EXPECT_EQ(run.log.armyChecks.size(), 1u);
}

TEST(Traps, AGradeNineTrapHasOnePointOneTimesHealthAndDamage) {
    EffectsContent content;
    AddTrap(content);
    EffectsRun run(content, {});
    run.Cast(TrapId, Point(0, 0), 9);
    const EntityHandle trap = TheTrap(run);
    EXPECT_EQ(run.frame.Get<Body>(trap).MaxHealth, Fx(100) * FxRaw(72089));
    // Current health has to be scaled together with the maximum, or a new trap of a higher grade
    // would start out wounded. Grade 9 gives about 110 health and 44 damage.
    EXPECT_EQ(run.frame.Get<Body>(trap).CurrentHealth, Fx(100) * FxRaw(72089));
    EXPECT_EQ(run.frame.Get<TrapDamage>(trap).Damage, Fx(40) * FxRaw(72089));
    EXPECT_EQ(run.frame.Get<Troop>(trap).IdGrade, 9);
}

TEST(Traps, SettingsOfAnotherKindBuildNothing) {
    EffectsContent content;
    auto& lightning = content.Add<LightningSpellCardSettings>(612);
    EffectsRun run(content, {});
    // Counted after the run is built, so that only what the signal does can change the number.
    const int32_t before = run.frame.EntityCount();
    // The signal is raised directly, without a card cast. The settings travel as their base type,
    // so the receiving side has to recognise that they are not trap settings.
    run.frame.Signals().Raise(&ISignalSpawnTrap::SpawnTrap, 0, static_cast<const BaseSpellCardSettings*>(&lightning), 8, Point(0, 0),
                              SimKit::FixedQuaternion::Identity);
    // The entity count is compared as well as the Trap count, since an entity created and then
    // left without a Trap component would show up only here.
    EXPECT_EQ(run.frame.EntityCount(), before);
    EXPECT_EQ(run.frame.ComponentCount<Trap>(), 0);
}

// A key matches when it equals a code as a whole, or when it has exactly one underscore and the
// part before it is a code. So "heal_strong" finds "heal" and "heal_a_b" finds nothing, while
// "mist_a_b" is found as it stands. "mist_a" fails because no "mist" is registered. Of two
// settings with the same code the first one listed wins.
TEST(Auras, AKeyFindsItsSettingsByTheBaseCodeOfOneUnderscore) {
    EffectsContent content;
    content.AddAura<HealAuraSettings>(661, "heal", AuraTarget::Ally, {{Fx(3), Fx(10), Fx(2)}});
    content.AddAura<PoisonAuraSettings>(662, "mist_a_b", AuraTarget::Enemy, {{Fx(3), Fx(5), Fx(1)}});
    content.AddAura<PoisonAuraSettings>(663, "heal", AuraTarget::Enemy, {{Fx(3), Fx(5), Fx(1)}});  // listed later: never found
    EffectsRun run(content, {});
    struct Case {
        const char* key;
        int64_t id;  // 0: none
    };
    const Case cases[] = {{"heal_default", 661}, {"heal", 661}, {"heal_strong", 661}, {"heal_a_b", 0},
                          {"mist_a_b", 662}, {"mist_a", 0}, {"fog", 0}};
    for (const Case& c : cases) {
        // A new reference for each key, so that an id left from an earlier match can't pass for a
        // result. A key without a match has to leave it at 0.
        AssetRefEffectSettings ref;
        const EffectSettings* found = AuraGroupAsset::TryGetAura(run.frame, c.key, ref);
        EXPECT_EQ(found == nullptr ? 0 : found->Id.Value, c.id) << c.key;
        EXPECT_EQ(ref.Id.Value, c.id) << c.key;
    }
}

TEST(Auras, AHealAuraPulsesFirstHitSpeedAfterPlacingAndOnlyOnAllies) {
    EffectsContent content;
    content.AddAura<HealAuraSettings>(661, "heal", AuraTarget::Ally, {{Fx(3), Fx(10), Fx(2)}});
    // A wounded friendly unit and a wounded enemy unit inside the aura.
    const std::vector<SquadSpec> squads = {{0, {Point(1, 0)}}, {1, {Point(-1, 0)}}};
    Twice(content, squads, [&](EffectsRun& run) {
        // Both units are wounded alike, so a heal that ignored sides would show on the enemy too.
        for (size_t s = 0; s < 2; ++s) run.frame.TryGetPointer<Body>(run.Units(s)[0])->CurrentHealth = Fx(500);
        run.Ticks(319);
        // Confirms the starting point for the pulse times below: tick 320 is 10 s. A pulse
        // schedule counted from the start of the battle would also be due at this moment.
        ASSERT_EQ(Globals(run.frame).BattleController.Time, Fx(10));
        run.frame.Signals().Raise(&ISignalSpawnAuraScene::SpawnAuraScene, 0, AssetRefCardSettings{}, Point(0, 0), std::string("heal_default"),
                                  8, FixedPoint::Zero, SimKit::FrameBool(false));
        std::vector<int32_t> healTicks;
        // 130 ticks reach tick 450, just past the second pulse at 448 and well before a third at
        // 512.
        for (int32_t i = 0; i < 130; ++i) {
            run.Ticks(1);
            // The event list is searched again after each step, so the tick comparison keeps an
            // event from being counted more than once.
            for (const auto& [tick, id] : run.events) {
                if (id == EventBodyHealed::ID && tick == run.Tick()) healTicks.push_back(tick);
            }
        }
        // Placed at 10 s: pulses at 12 s and 14 s, 64 ticks apart, never at 10 s.
        ASSERT_EQ(healTicks.size(), 2u);
        EXPECT_EQ(healTicks[0], 320 + 64);
        EXPECT_EQ(healTicks[1], 320 + 128);
        // Two pulses of 10 on top of 500.
        EXPECT_EQ(run.frame.Get<Body>(run.Units(0)[0]).CurrentHealth, Fx(520));
        EXPECT_EQ(run.frame.Get<Body>(run.Units(1)[0]).CurrentHealth, Fx(500)) << "the enemy is not healed";
        EXPECT_EQ(run.frame.Get<Unit>(run.Units(0)[0]).AuraEffectType, AuraEffectType::Heal);
    });
}

// The aura is placed for player 2, who is neither of the two sides, so both count as its enemies.
// Its settings ask for Ally, which shows that the static flag decides the targets and not the
// settings.
TEST(Auras, AMapAuraActsOnBothSidesAsEnemyAndNeverEnds) {
    EffectsContent content;
    content.AddAura<PoisonAuraSettings>(662, "poison", AuraTarget::Ally, {{Fx(3), Fx(6), Fx(1)}});
    const std::vector<SquadSpec> squads = {{0, {Point(1, 0)}}, {1, {Point(-1, 0)}}, {1, {Point(5, 0)}}};
    Twice(content, squads, [&](EffectsRun& run) {
        run.frame.Signals().Raise(&ISignalSpawnAuraScene::SpawnAuraScene, 2, AssetRefCardSettings{}, Point(0, 0), std::string("poison"), 0,
                                  FixedPoint::Zero, SimKit::FrameBool(true));
        EntityHandle aura;
        for (auto& f : run.frame.Filter<AuraHolder>()) aura = f.Entity;
        ASSERT_TRUE(run.frame.Exists(aura));
        EXPECT_EQ(run.frame.Get<AuraHolder>(aura).Targets, AuraTarget::Enemy) << "static: Enemy whatever the settings say";
        EXPECT_FALSE(run.frame.Get<AuraHolder>(aura).HasTimer);
        EXPECT_EQ(run.frame.Get<Team>(aura).ID, 2);
        // 20 s at one pulse a second, so the hits per side can be counted exactly as 20.
        run.Ticks(32 * 20);
        EXPECT_TRUE(run.frame.Exists(aura)) << "a map aura never expires";
        // One pulse a second, grade 0: 6 x 1.1^-8 each, on both players' units, not on the one outside.
        const FixedPoint pulse = Fx(6) * FixedPoint::PowInt(FxRaw(72089), -8);
        int32_t team0 = 0;
        int32_t team1 = 0;
        // The squad at (5, 0) lies outside the radius of 3. Its unit is ruled out first, so the
        // hits that remain can be split between the two others by comparing with just one body.
        for (const Hit& h : run.hits) {
            EXPECT_EQ(h.value, pulse);
            EXPECT_TRUE(h.overTime);
            EXPECT_NE(h.body, run.Units(2)[0]);
            (h.body == run.Units(0)[0] ? team0 : team1) += 1;
        }
        EXPECT_EQ(team0, 20);
        EXPECT_EQ(team1, 20);
    });
    // An unknown key destroys the aura entity it created.
    EffectsRun run(content, {});
    const int32_t before = run.frame.EntityCount();
    run.frame.Signals().Raise(&ISignalSpawnAuraScene::SpawnAuraScene, 0, AssetRefCardSettings{}, Point(0, 0), std::string("fog"), 0,
                              FixedPoint::Zero, SimKit::FrameBool(false));
    EXPECT_EQ(run.frame.EntityCount(), before);
}

// The aura is a component on the squad entity itself, not an entity of its own. Squads on the same
// side stand within reach, one of them the carrier, and only the other may be healed.
TEST(Auras, ASquadsHealAuraReachesAlliesButNeverItsOwnUnits) {
    EffectsContent content;
    content.AddAura<HealAuraSettings>(661, "heal", AuraTarget::Ally, {{Fx(3), Fx(10), Fx(1)}});
    const std::vector<SquadSpec> squads = {{0, {Point(0, 0), Point(1, 0)}}, {0, {Point(-1, 0)}}};
    Twice(content, squads, [&](EffectsRun& run) {
        const EntityHandle carrier = run.Squads()[0];
        for (size_t s = 0; s < 2; ++s) run.frame.TryGetPointer<Body>(run.Units(s)[0])->CurrentHealth = Fx(500);
        run.frame.Signals().Raise(&ISignalApplyAuraToSquad::ApplyAuraToSquad, carrier, std::string("heal_default"), 8);
        ASSERT_TRUE(run.frame.Has<HealAura>(carrier));
        EXPECT_FALSE(run.frame.Get<AuraHolder>(carrier).HasTimer) << "lives as long as the squad";
        // One pulse is due after 32 ticks and the next after 64, so exactly one heal of 10 has
        // happened.
        run.Ticks(33);
        EXPECT_EQ(run.frame.Get<Body>(run.Units(0)[0]).CurrentHealth, Fx(500)) << "its own unit";
        EXPECT_EQ(run.frame.Get<Body>(run.Units(1)[0]).CurrentHealth, Fx(510)) << "the other friendly squad";
        EXPECT_TRUE(run.frame.Get<AuraHolder>(carrier).HasPotentialTargets);
        // A timed aura entity ends by itself; removing it takes its hints back.
        run.frame.Remove<HealAura>(carrier);
        EXPECT_EQ(run.frame.Get<Unit>(run.Units(1)[0]).AuraEffectType, AuraEffectType::Empty);
    });
}

}  // namespace
}  // namespace Halvrek::Systems::Test

namespace Halvrek::Systems::Test {
namespace {

// Places a non-static aura of grade 8, the neutral grade, so the values in the settings reach the
// units unscaled.
void PlaceAura(EffectsRun& run, int32_t player, const char* code, FixedVector3 at = Point(0, 0)) {
    run.frame.Signals().Raise(&ISignalSpawnAuraScene::SpawnAuraScene, player, AssetRefCardSettings{}, at, std::string(code), 8,
                              FixedPoint::Zero, SimKit::FrameBool(false));
}

// Tells auras of the same kind apart by their chance. The exact comparison works because the raw
// value from the settings is carried over unchanged, and a default handle is returned if none
// matches.
EntityHandle AuraWith(EffectsRun& run, FixedPoint chance) {
    for (auto& f : run.frame.Filter<CriticalHitAura>()) {
        if (f.Get<CriticalHitAura>()->Chance == chance) return f.Entity;
    }
    return {};
}

// Raw 6553 is about 0.1 and raw 19660 about 0.3, so a sum would be 0.4 where 0.3 is expected.
TEST(Auras, CriticalHitAurasGiveTheHighestChanceAndTakeOnlyTheirOwnBack) {
    EffectsContent content;
    content.AddAura<CriticalHitAuraSettings>(671, "keen", AuraTarget::Ally, {{Fx(3), FxRaw(6553)}});
    content.AddAura<CriticalHitAuraSettings>(672, "keener", AuraTarget::Ally, {{Fx(3), FxRaw(19660)}});
    Twice(content, {{0, {Point(1, 0)}}}, [&](EffectsRun& run) {
        const EntityHandle unit = run.Units(0)[0];
        PlaceAura(run, 0, "keen");
        PlaceAura(run, 0, "keener");
        run.Ticks(2);
        EXPECT_EQ(run.frame.Get<UnitAttack>(unit).CriticalHitChance, FxRaw(19660)) << "the higher, not the sum";
        EXPECT_EQ(run.frame.Get<Unit>(unit).AuraEffectType, AuraEffectType::CriticalHit);
        // Destroying the stronger aura resets the unit at once, and it doesn't fall back to the
        // weaker value by itself. The checks for zero must therefore come before the next tick, in
        // which the remaining aura writes its 0.1 again.
        run.frame.Destroy(AuraWith(run, FxRaw(19660)));
        EXPECT_EQ(run.frame.Get<UnitAttack>(unit).CriticalHitChance, FixedPoint::Zero) << "until the other aura's next update";
        EXPECT_EQ(run.frame.Get<Unit>(unit).AuraEffectType, AuraEffectType::Empty);
        run.Ticks(1);
        EXPECT_EQ(run.frame.Get<UnitAttack>(unit).CriticalHitChance, FxRaw(6553));
    });
}

TEST(Auras, ASpeedChangeAuraSetsItsFactorsOnEntryAndTakesThemOnLeavingAtItsChecks) {
    EffectsContent content;
    // After the radius comes the attack factor, raw 49152 or 0.75, and then the movement factor,
    // raw 32768 or 0.5.
    content.AddAura<MoveAndAttackSpeedChangeAuraSettings>(673, "mire", AuraTarget::Enemy, {{Fx(3), FxRaw(49152), FxRaw(32768)}});
    Twice(content, {{1, {Point(1, 0), Point(2, 0)}}}, [&](EffectsRun& run) {
        const EntityHandle squad = run.Squads()[0];
        const std::vector<EntityHandle> units = run.Units(0);
        // Movement is read from the squad's motor but attack speed from a single attack of a unit.
        // The second unit is used, to show that the effect goes beyond the first.
        auto move = [&] { return run.frame.Get<SquadMotor>(squad).GetSpeedMultiplier(run.frame); };
        auto attack = [&] { return UnitAttack::GetSpeedMultiplier(run.frame, run.frame.ResolveList(run.frame.Get<UnitAttack>(units[1]).AttacksPtr).Get(0)); };
        PlaceAura(run, 0, "mire");
        // The run starts at tick 1, so five more ticks make 6/32 = 0.1875 s, just short of the
        // check at 0.2 s. The sixth brings 0.21875 s and passes it.
        run.Ticks(5);
        EXPECT_EQ(move(), FixedPoint::One) << "the first check comes at 0.2 s of battle time";
        run.Ticks(1);
        EXPECT_EQ(move(), FxRaw(32768));
        EXPECT_EQ(attack(), FxRaw(49152)) << "every unit's attacks";
        // Several checks fall within these 20 ticks. If each applied the factor again, the speed
        // would drop to 0.25 and below.
        run.Ticks(20);
        EXPECT_EQ(move(), FxRaw(32768)) << "entered once, factor once";
        // The squad walks out: its factors go at the first check 0.2 s after the last one.
        for (const EntityHandle u : units) run.frame.TryGetPointer<SimKit::EntityTransform>(u)->Position = Point(9, 0);
        int32_t ticks = 0;
        // The limit of 10 ticks keeps a factor that is never taken back from looping for ever. The
        // comparison after the loop then fails instead.
        while (move() != FixedPoint::One && ticks < 10) {
            run.Ticks(1);
            ++ticks;
        }
        EXPECT_EQ(move(), FixedPoint::One);
        EXPECT_EQ(attack(), FixedPoint::One);
        // 0.2 s is 6.4 ticks, and a check can only happen on a whole tick, hence 7.
        EXPECT_LE(ticks, 7) << "checks are 0.2 s apart: 7 ticks of 1/32 s";
    });
}

TEST(Auras, AHidingAuraLetsTroopsHideOnlyWhileOneSideIsInside) {
    EffectsContent content;
    content.AddAura<HidingAuraSettings>(674, "cover", AuraTarget::Any, {{Fx(3), FxRaw(16384)}});  // hide after 0.25 s
    Twice(content, {{0, {Point(1, 0)}}, {1, {Point(-1, 0)}}}, [&](EffectsRun& run) {
        const EntityHandle mine = run.Squads()[0];
        const EntityHandle theirs = run.Squads()[1];
        auto visible = [&](EntityHandle squad) { return static_cast<bool>(run.frame.Get<Troop>(squad).IsVisible); };
        PlaceAura(run, 0, "cover");
        // 20 ticks are more than twice the hiding delay of 8, so still being visible is due to the
        // other side's presence and not to a lack of time.
        run.Ticks(20);
        ASSERT_TRUE(run.frame.Has<TroopHiding>(mine));
        EXPECT_FALSE(run.frame.Get<TroopHiding>(mine).CanHide) << "both players inside";
        EXPECT_TRUE(visible(mine));
        EXPECT_TRUE(visible(theirs));
        // The other side leaves: it loses its hiding, this side hides after the delay.
        for (const EntityHandle u : run.Units(1)) run.frame.TryGetPointer<SimKit::EntityTransform>(u)->Position = Point(9, 0);
        // One update is enough for the aura to notice that the other side has left, to drop its
        // hiding state and to let this side hide.
        run.Ticks(1);
        EXPECT_FALSE(run.frame.Has<TroopHiding>(theirs));
        EXPECT_TRUE(run.frame.Get<TroopHiding>(mine).CanHide);
        // The tick that allowed hiding counts towards the delay: 1 + 6 makes 7 ticks and still
        // visible, and the eighth hides the troop.
        run.Ticks(6);
        EXPECT_TRUE(visible(mine));
        run.Ticks(1);
        EXPECT_FALSE(visible(mine)) << "hidden 0.25 s (8 ticks) after it may hide";
        // The aura ends: the troop it hid shows again.
        for (auto& f : run.frame.Filter<HidingAura>()) run.frame.Destroy(f.Entity);
        EXPECT_FALSE(run.frame.Has<TroopHiding>(mine));
        EXPECT_TRUE(visible(mine));
    });
}

TEST(Auras, AnEffectKeyIsTriedAsAnAuraFirstAndTheArmourBoostFindsItsAura) {
    EffectsContent content;
    content.AddAura<HealAuraSettings>(661, "heal", AuraTarget::Ally, {{Fx(3), Fx(10), Fx(1)}});
    EffectsRun run(content, {{0, {Point(0, 0)}}, {0, {Point(5, 5)}}});
    const EntityHandle squad = run.Squads()[0];
    // The slot grade 1 is 7 below the neutral grade 8, so the heal is 10 x 1.1^-7, about 5.13.
    SquadEffects::ApplyEffectToSquad(run.frame, squad, "heal_default", 1);
    ASSERT_TRUE(run.frame.Has<HealAura>(squad));
    EXPECT_EQ(run.frame.Get<HealAura>(squad).HP, Fx(10) * FixedPoint::PowInt(FxRaw(72089), -7)) << "scaled by the slot's grade";
    // The code matches no aura, and the squad must not be left with an empty holder.
    SquadEffects::ApplyEffectToSquad(run.frame, run.Squads()[1], "fog", 1);
    EXPECT_FALSE(run.frame.Has<AuraHolder>(run.Squads()[1]));

    // The perk system is called directly, without a card or a tick. The known code goes to the
    // squad that already carries the heal aura, the unknown one to the squad without any.
    ArmorBoostWhenAuraActivePerkSystem boost;
    ArmorBoostWhenAuraActivePerkContainer known{FxRaw(13107), "heal_default"};
    ArmorBoostWhenAuraActivePerkContainer unknown{FxRaw(13107), "fog"};
    boost.ApplyArmorBoostWhenAuraActivePerk(run.frame, squad, known);
    boost.ApplyArmorBoostWhenAuraActivePerk(run.frame, run.Squads()[1], unknown);
    ASSERT_TRUE(run.frame.Has<ArmorBoostWhenAuraActivePerk>(squad));
    // "heal_default" is resolved to the settings registered as "heal", by the same rule of one
    // underscore as in the lookup test.
    EXPECT_EQ(run.frame.Get<ArmorBoostWhenAuraActivePerk>(squad).AuraSettings.Id.Value, 661);
    EXPECT_FALSE(run.frame.Has<ArmorBoostWhenAuraActivePerk>(run.Squads()[1])) << "an aura code the group does not know";
}

}  // namespace
}  // namespace Halvrek::Systems::Test
