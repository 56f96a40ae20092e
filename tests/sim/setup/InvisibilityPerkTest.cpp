// Invisibility over battle ticks: hiding after the delay, what shows a hidden squad and what keeps
// it from hiding. Every scenario runs twice to the same frame.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "platform/simkit/nav/EntityTransform.h"
#include "sim/combat/perks/InvisibilityPerkSystem.h"
#include "sim/rules/settings/PerkSettings.h"
#include "sim/rules/squads/SquadHelper.h"
#include "sim/schema/components/ArmorBoostWhenAuraActivePerk.h"
#include "sim/schema/components/ArrowProof.h"
#include "sim/schema/components/ArrowProofDefenseMode.h"
#include "sim/schema/components/Flag.h"
#include "sim/schema/components/HawkEyeAura.h"
#include "sim/schema/components/ImmunityToMagic.h"
#include "sim/schema/components/InvisibilityPerk.h"
#include "sim/schema/components/Shield.h"
#include "sim/schema/components/UnitAttack.h"
#include "sim/schema/frame/signals/ISignalApplyAccelerationAfterTakeDamagePerk.h"
#include "sim/schema/frame/signals/ISignalApplyArrowProofDefenseModePerk.h"
#include "sim/schema/frame/signals/ISignalApplyArrowProofPerk.h"
#include "sim/schema/frame/signals/ISignalApplyDodgingArrowsPerk.h"
#include "sim/schema/frame/signals/ISignalApplyHitSpeedAfterBreakingShieldPerk.h"
#include "sim/schema/frame/signals/ISignalApplyIgnoreMagicDamagePerk.h"
#include "sim/schema/frame/signals/ISignalApplyImmunityToMagicPerk.h"
#include "sim/schema/frame/signals/ISignalApplyInvisibilityPerk.h"
#include "sim/schema/frame/signals/ISignalApplyMatryoshkaPerk.h"
#include "sim/schema/frame/signals/ISignalApplyReinforcedArmorPerk.h"
#include "sim/schema/frame/signals/ISignalApplyShieldPerk.h"
#include "tests/sim/setup/PerkWorld.h"

namespace Halvrek::Systems::Test {
namespace {

using SimKit::EntityHandle;
using SimKit::FixedPoint;
using SimKit::FixedVector3;
using SimKit::Frame;

// What one run leaves behind. checkTicks and timers grow together, so the same index means the
// same check, and they cover the 50 ticks before the scenario's own part; changes and visibleAtEnd
// are read after it.
struct InvisibilityRun {
    std::vector<int32_t> checkTicks;
    std::vector<FixedPoint> timers;  // after each check
    std::vector<PerkEvent> changes;
    bool visibleAtEnd = true;
};

// A squad with Delay 1 s from tick 0, left alone until it hides; then what the scenario adds.
InvisibilityRun RunInvisibility(const std::function<void(PerkWorld&, EntityHandle)>& after) {
    InvisibilityRun r;
    PerkTwice([&](PerkWorld& w) {
        // The scenario is played more than once, so the results start empty each time and the
        // caller gets those of the last run.
        r = {};
        const EntityHandle squad = w.Spawn(0, Ground(0, -30));
        w.frame.Signals().Raise(&ISignalApplyInvisibilityPerk::ApplyInvisibilityPerk, squad, InvisibilityPerkContainer{FixedPoint::One});
        // Read after the perk is applied, as the starting point for the comparison below. A check
        // is recognised by this time stamp changing, since a check need not change the squad's
        // visibility.
        FixedPoint lastCheck = w.frame.Get<InvisibilityPerk>(squad).TimeLastCheckInvisibility;
        // Long enough for the sixth check at tick 42, so the squad is already hidden when the
        // scenario's own part begins.
        for (int32_t i = 0; i < 50; ++i) {
            w.Tick();
            const InvisibilityPerk perk = w.frame.Get<InvisibilityPerk>(squad);
            if (perk.TimeLastCheckInvisibility != lastCheck) {
                r.checkTicks.push_back(w.Now());
                r.timers.push_back(perk.TimerInvisibility);
                lastCheck = perk.TimeLastCheckInvisibility;
            }
        }
        // An empty function stands for a squad that is simply left alone.
        if (after) after(w, squad);
        // Covers the whole run: entry 0 is the hiding at tick 42, and entry 1, if there is one, is
        // what the scenario caused.
        r.changes = w.EventsOf(EventChangeIsInvisible::ID);
        r.visibleAtEnd = w.frame.Get<Troop>(squad).IsVisible;
    });
    return r;
}

TEST(Invisibility, WithDelayOneASquadLeftAloneHidesOnTheSixthCheck) {
    const InvisibilityRun r = RunInvisibility(nullptr);
    // Checks come when more than 0.2 s passed: every 7 ticks of 1/32 s.
    ASSERT_GE(r.checkTicks.size(), 6u);
    // 6 ticks are 0.1875 s, still too short, and 7 are 0.21875 s. Each check counts anew from the
    // one before, so the spacing stays at 7.
    EXPECT_EQ(std::vector<int32_t>(r.checkTicks.begin(), r.checkTicks.begin() + 6), (std::vector<int32_t>{7, 14, 21, 28, 35, 42}));
    // Five fixed steps of 0.19999695 s leave a positive remainder (one raw unit).
    EXPECT_EQ(r.timers[4].RawValue, 1);
    EXPECT_EQ(r.timers[5], FixedPoint::One) << "hiding restarts the timer";
    ASSERT_EQ(r.changes.size(), 1u);
    EXPECT_EQ(r.changes[0].tick, 42);
    EXPECT_FALSE(r.visibleAtEnd);
}

TEST(Invisibility, AFlagOrAnyHitShowsTheSquadAndOpponentsNearbyOnlyKeepItFromHiding) {
    {
        SCOPED_TRACE("a flag shows it within 0.2 s");
        int32_t placed = 0;
        const InvisibilityRun r = RunInvisibility([&](PerkWorld& w, EntityHandle squad) {
            const EntityHandle flag = w.frame.Create();
            Flag f;
            f.Radius = Int(6);
            w.frame.Add(flag, f);
            SimKit::EntityTransform t;
            // The flag stands right on the squad, so the distance is zero and well inside the
            // radius of 6.
            t.Position = w.frame.Get<Troop>(squad).Position;
            w.frame.Add(flag, t);
            placed = w.Now();
            // One full check interval: wherever the squad is between two checks, the next one
            // falls within these ticks.
            w.Tick(7);
        });
        // Must stop the test on a mismatch, because the lines below read entry 1.
        ASSERT_EQ(r.changes.size(), 2u);
        EXPECT_GT(r.changes[1].tick, placed);
        EXPECT_LE(r.changes[1].tick, placed + 7);
        EXPECT_TRUE(r.visibleAtEnd);
    }
    {
        SCOPED_TRACE("a hit fully absorbed by a shield shows it at once");
        int32_t hit = 0;
        FixedPoint timer;
        const InvisibilityRun r = RunInvisibility([&](PerkWorld& w, EntityHandle squad) {
            w.frame.Signals().Raise(&ISignalApplyShieldPerk::ApplyShieldPerk, squad, ShieldPerkContainer{Int(50)});
            const EntityHandle unit = w.Units(squad).front();
            // The hook compares frame numbers, so the hit has to be set for the tick about to run.
            // The hook keeps its own copy of the number.
            hit = w.Now() + 1;
            w.late = [unit, hit](Frame& f) {
                // 5 damage against a shield of 50: no health is lost, and still the squad must
                // show itself and its timer must go back to the full delay.
                if (f.Number() == hit) PerkWorld::Hit(f, unit, Int(5));
            };
            w.Tick();
            w.late = nullptr;
            timer = w.frame.Get<InvisibilityPerk>(squad).TimerInvisibility;
        });
        ASSERT_EQ(r.changes.size(), 2u);
        EXPECT_EQ(r.changes[1].tick, hit);
        EXPECT_TRUE(r.visibleAtEnd);
        EXPECT_EQ(timer, FixedPoint::One);
    }
    {
        SCOPED_TRACE("dealing a hit shows the attacker");
        int32_t hit = 0;
        const InvisibilityRun r = RunInvisibility([&](PerkWorld& w, EntityHandle squad) {
            // 60 away from the squad, so nearness plays no part and the dealt hit is the sole
            // cause. The squad is passed to Hit as the one dealing it.
            const EntityHandle enemy = w.Spawn(1, Ground(0, 30));
            const EntityHandle target = w.Units(enemy).front();
            hit = w.Now() + 1;
            w.late = [=](Frame& f) {
                if (f.Number() == hit) PerkWorld::Hit(f, target, Int(5), DamageType::Melee, squad);
            };
            w.Tick();
            w.late = nullptr;
        });
        ASSERT_EQ(r.changes.size(), 2u);
        EXPECT_EQ(r.changes[1].tick, hit);
        EXPECT_TRUE(r.visibleAtEnd);
    }
    {
        SCOPED_TRACE("a hidden squad stays hidden next to an opponent");
        bool near = false;
        const InvisibilityRun r = RunInvisibility([&](PerkWorld& w, EntityHandle squad) {
            w.Spawn(1, w.frame.Get<Troop>(squad).Position + Ground(0, 0.5));
            w.Tick(30);
            // Confirms that 0.5 really lies within the discomfort radius. Without this the squad
            // could stay hidden merely because the opponent was too far off to matter.
            near = SquadHelper::IsSquadInDiscomfortRadiusOfAnyOpponentSquad(w.frame, squad);
        });
        EXPECT_TRUE(near);
        // The single change is the hiding itself at tick 42.
        EXPECT_EQ(r.changes.size(), 1u);
        EXPECT_FALSE(r.visibleAtEnd);
    }
}

TEST(Invisibility, AVisibleSquadNextToAnOpponentNeverHides) {
    bool near = false;
    bool visible = false;
    FixedPoint timer;
    PerkTwice([&](PerkWorld& w) {
        const EntityHandle squad = w.Spawn(0, Ground(0, -30));
        w.Spawn(1, Ground(0, -30.5));
        w.frame.Signals().Raise(&ISignalApplyInvisibilityPerk::ApplyInvisibilityPerk, squad, InvisibilityPerkContainer{FixedPoint::One});
        // Nearly twice the 42 ticks a squad left alone needs, with eleven checks on the way.
        w.Tick(80);
        near = SquadHelper::IsSquadInDiscomfortRadiusOfAnyOpponentSquad(w.frame, squad);
        visible = w.frame.Get<Troop>(squad).IsVisible;
        timer = w.frame.Get<InvisibilityPerk>(squad).TimerInvisibility;
    });
    EXPECT_TRUE(near);
    EXPECT_TRUE(visible);
    // Still the full delay after all those checks: time spent next to an opponent does not count
    // toward hiding.
    EXPECT_EQ(timer, FixedPoint::One);
}

}  // namespace
}  // namespace Halvrek::Systems::Test
