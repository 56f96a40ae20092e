// Defensive perks over battle ticks: the shield and its removal at the shield system's turn (with the
// arrow protections it carries and the hit speed it leaves) and the hits that are dropped before they
// land. Every scenario runs twice to the same frame. Invisibility, armour boosts and the squad that rises
// from a fallen one have files of their own (InvisibilityPerkTest.cpp, ArmorAndMatryoshkaPerksTest.cpp).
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

// The speed factors of every attack of the unit.
std::vector<std::vector<FixedPoint>> AttackFactors(Frame& frame, EntityHandle unit) {
    // One inner list per attack, left empty when the attack has no factor. The values are copied
    // out, so the result can still be compared once the world is gone.
    std::vector<std::vector<FixedPoint>> out;
    for (const Attack& a : frame.ResolveList(frame.Get<UnitAttack>(unit).Attacks())) {
        std::vector<FixedPoint> f;
        for (const FixedPoint x : frame.ResolveList(a.SpeedMultipliersPtr)) f.push_back(x);
        out.push_back(f);
    }
    return out;
}

struct ShieldRun {
    int32_t spendTick = 0;
    FixedPoint shieldAfterFirst;
    FixedPoint healthLostAfterFirst;
    FixedPoint healthLostAfterSecond;
    std::optional<FixedPoint> shieldAfterSecond;  // none once removed
    std::vector<PerkEvent> destroyed;
    bool proofKept = false;
    bool defenseProofKept = false;
    bool othersKeepProof = false;
    std::vector<std::vector<FixedPoint>> brokenAttackFactors;
    std::vector<std::vector<FixedPoint>> otherAttackFactors;
    EntityHandle unit;
};

// A 100-point shield hit for 30 and then for second, both hits dealt by the hook given (early: before
// the shield system's turn in the tick, late: after every system).
ShieldRun RunShield(bool early, int64_t second) {
    ShieldRun r;
    PerkTwice([&](PerkWorld& w) {
        // The scenario runs twice into the same result, so each run starts from an empty one and
        // the caller sees the second.
        r = {};
        const EntityHandle squad = w.Spawn(0, Ground(0, -30));
        auto s = w.frame.Signals();
        // The arrow protections and the hit speed factor are given together with the shield, so
        // that the run shows what becomes of them when it breaks.
        s.Raise(&ISignalApplyShieldPerk::ApplyShieldPerk, squad, ShieldPerkContainer{Int(100)});
        s.Raise(&ISignalApplyArrowProofPerk::ApplyArrowProofPerk, squad, ArrowProofPerkContainer{Fx(0.5)});
        s.Raise(&ISignalApplyArrowProofDefenseModePerk::ApplyArrowProofDefenseModePerk, squad, ArrowProofDefenseModePerkContainer{Fx(0.5)});
        s.Raise(&ISignalApplyHitSpeedAfterBreakingShieldPerk::ApplyHitSpeedAfterBreakingShieldPerk, squad,
                HitSpeedAfterBreakingShieldPerkContainer{Fx(1.3)});
        w.Tick(Settle);
        const std::vector<EntityHandle> units = w.Units(squad);
        // units[1] takes the hits and units[0] none, which shows that a broken shield changes its
        // own unit and not the squad. The squad needs at least two units for this.
        r.unit = units[1];
        const EntityHandle other = units[0];
        const FixedPoint full = w.frame.Get<Body>(r.unit).CurrentHealth;
        // Now() + 1 is the number of the tick that the next w.Tick() plays, so the two hits land
        // in the two single ticks below. The second one spends the shield.
        const int32_t first = w.Now() + 1;
        r.spendTick = first + 1;
        auto deal = [&, first](Frame& f) {
            if (f.Number() == first) PerkWorld::Hit(f, r.unit, Int(30));
            if (f.Number() == first + 1) PerkWorld::Hit(f, r.unit, Int(second));
        };
        (early ? w.early : w.late) = deal;
        w.Tick();
        r.shieldAfterFirst = w.frame.Get<Shield>(r.unit).CurrentHealth;
        r.healthLostAfterFirst = full - w.frame.Get<Body>(r.unit).CurrentHealth;
        w.Tick();
        r.healthLostAfterSecond = full - w.frame.Get<Body>(r.unit).CurrentHealth;
        // A hit dealt early is followed by the shield system's turn in the same tick, so the
        // shield may be gone by now; a pointer is asked for, and the optional stays empty when
        // there is none.
        if (const Shield* shield = w.frame.TryGetPointer<Shield>(r.unit)) r.shieldAfterSecond = shield->CurrentHealth;
        // A shield spent late goes one tick after the hit; these ticks let that happen before the
        // events and the remaining components are read.
        w.Tick(2);
        w.early = nullptr;
        w.late = nullptr;
        r.destroyed = w.EventsOf(EventShieldDestroyed::ID);
        r.proofKept = w.frame.Has<ArrowProof>(r.unit);
        r.defenseProofKept = w.frame.Has<ArrowProofDefenseMode>(r.unit);
        r.othersKeepProof = w.frame.Has<ArrowProof>(other) && w.frame.Has<ArrowProofDefenseMode>(other) && w.frame.Has<Shield>(other);
        r.brokenAttackFactors = AttackFactors(w.frame, r.unit);
        r.otherAttackFactors = AttackFactors(w.frame, other);
    });
    return r;
}

TEST(Shield, PointsStopHitsFirstAndASpentShieldGoesAtTheShieldSystemsTurn) {
    struct Case {
        const char* name;
        bool early;
        int64_t second;
        int64_t passed;        // by the second hit
        int32_t removalDelay;  // ticks after the spending hit
    };
    const Case cases[] = {
        {"spent to -20 by a system before the shield's (attacks)", true, 90, 20, 0},
        {"spent to -20 by a system after the shield's (auras)", false, 90, 20, 1},
        {"spent to exactly 0 after the shield's", false, 70, 0, 1},
    };
    // The first hit of 30 leaves 70 points. A second of 90 leaves -20 and passes those 20 on to
    // the body; one of 70 leaves exactly 0 and passes nothing, yet the shield is still removed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ShieldRun r = RunShield(c.early, c.second);
        EXPECT_EQ(r.shieldAfterFirst, Int(70));
        EXPECT_EQ(r.healthLostAfterFirst, FixedPoint::Zero);
        EXPECT_EQ(r.healthLostAfterSecond, Int(c.passed));
        // Spent early, the shield is gone within the tick of the hit. Spent late, it waits for the
        // system's next turn and still shows its last value, -20 or 0.
        if (c.removalDelay == 0) {
            EXPECT_FALSE(r.shieldAfterSecond.has_value());
        } else {
            ASSERT_TRUE(r.shieldAfterSecond.has_value()) << "still there at the end of the spending tick";
            EXPECT_EQ(*r.shieldAfterSecond, Int(100 - 30 - c.second));
        }
        // Comparing whole lists also demands that the event is raised once and for the unit that
        // was hit.
        EXPECT_EQ(r.destroyed, (std::vector<PerkEvent>{{r.spendTick + c.removalDelay, EventShieldDestroyed::ID, r.unit}}));
        EXPECT_FALSE(r.proofKept) << "arrow protection ends with the shield";
        EXPECT_FALSE(r.defenseProofKept);
        EXPECT_TRUE(r.othersKeepProof) << "the other units keep theirs";
        // An exact list with a single 1.3 shows that the factor was added once per attack, not
        // again on the ticks after the removal.
        for (const auto& attack : r.brokenAttackFactors) EXPECT_EQ(attack, std::vector<FixedPoint>{Fx(1.3)}) << "every attack of the unit";
        for (const auto& attack : r.otherAttackFactors) EXPECT_TRUE(attack.empty());
    }
}

struct DropCase {
    const char* name;
    bool immune;
    FixedPoint ignoreMagic;  // below 0: no perk
    FixedPoint dodgeMaxSpeed;  // below 0: no perk
    DamageType type;
    FixedPoint speed;
    bool dropped;
    int32_t draws;
};

// Immunity comes before the chance to ignore magic, so a hit it stops takes no random draw. A
// chance of One still costs a draw, while a hit of another type or above the dodge speed costs
// none. The limit is inclusive: 20 is dodged, one raw step more is not.
TEST(DefensivePerks, ImmunityIgnoredMagicAndDodgedArrowsDropTheHitWithTheirOwnDraws) {
    const FixedPoint none = Int(-1);
    const DropCase cases[] = {
        {"immune and ignoring: dropped without a draw", true, FixedPoint::One, none, DamageType::Magic, {}, true, 0},
        {"ignoring magic", false, FixedPoint::One, none, DamageType::Magic, {}, true, 1},
        {"ignoring magic, a melee hit", false, FixedPoint::One, none, DamageType::Melee, {}, false, 0},
        {"immune, an arrow", true, none, none, DamageType::Arrow, {}, false, 0},
        {"an arrow at exactly the dodge speed", false, none, Int(20), DamageType::Arrow, Int(20), true, 1},
        {"an arrow faster than the dodge speed", false, none, Int(20), DamageType::Arrow, Int(20) + FixedPoint::FromRaw(1), false, 0},
        {"dodging, a magic hit", false, none, Int(20), DamageType::Magic, {}, false, 0},
    };
    for (const DropCase& c : cases) {
        SCOPED_TRACE(c.name);
        FixedPoint lost;
        // The replay loop below cannot yield -1, so this value would show a hook that did not run.
        int32_t draws = -1;
        bool sped = false;
        PerkTwice([&](PerkWorld& w) {
            const EntityHandle squad = w.Spawn(0, Ground(0, -30));
            auto s = w.frame.Signals();
            if (c.immune) s.Raise(&ISignalApplyImmunityToMagicPerk::ApplyImmunityToMagicPerk, squad);
            // Zero would still give the perk; the negative none of the table is what leaves it
            // out.
            if (c.ignoreMagic >= FixedPoint::Zero)
                s.Raise(&ISignalApplyIgnoreMagicDamagePerk::ApplyIgnoreMagicDamagePerk, squad, IgnoreMagicDamagePerkContainer{c.ignoreMagic});
            if (c.dodgeMaxSpeed >= FixedPoint::Zero)
                s.Raise(&ISignalApplyDodgingArrowsPerk::ApplyDodgingArrowsPerk, squad, DodgingArrowsPerkContainer{FixedPoint::One, c.dodgeMaxSpeed});
            // Serves as a probe: a hit that counts as taken leaves a move factor on the squad, a
            // dropped one does not.
            s.Raise(&ISignalApplyAccelerationAfterTakeDamagePerk::ApplyAccelerationAfterTakeDamagePerk, squad,
                    AccelerationAfterTakeDamagePerkContainer{Fx(1.5), Int(2)});
            w.Tick(Settle);
            const EntityHandle unit = w.Units(squad).front();
            const FixedPoint full = w.frame.Get<Body>(unit).CurrentHealth;
            w.late = [&, unit](Frame& f) {
                // A copy, not a reference, because the hit advances the session's generator. Taken
                // right before the hit, it keeps draws made by the tick's systems out of the
                // count.
                const SimKit::FrameRandom before = Globals(f).RngSession;
                PerkWorld::Hit(f, unit, Int(10), c.type, {}, c.speed);
                SimKit::FrameRandom replay = before;
                // Steps the copy until it matches the session's generator; the number of steps is
                // the number of draws the hit took. Without a match the loop stops at 3, which no
                // case expects.
                for (draws = 0; draws < 3 && !(replay == Globals(f).RngSession); ++draws) replay.NextFixed();
            };
            w.Tick();
            w.late = nullptr;
            lost = full - w.frame.Get<Body>(unit).CurrentHealth;
            sped = !w.MoveFactors(squad).empty();
        });
        EXPECT_EQ(lost, c.dropped ? FixedPoint::Zero : Int(10));
        EXPECT_EQ(draws, c.draws);
        EXPECT_EQ(sped, !c.dropped) << "a dropped hit does not count as taken";
    }
}

TEST(DefensivePerks, ArrowProofStopsArrowsOnlyWhileTheUnitIsNotAttacking) {
    struct Case {
        const char* name;
        bool attacking;
        DamageType type;
        FixedPoint lost;
    };
    const Case cases[] = {
        {"an arrow on a unit that is not attacking, percent 1.5", false, DamageType::Arrow, FixedPoint::Zero},
        {"an arrow on an attacking unit", true, DamageType::Arrow, Int(40)},
        {"a melee hit", false, DamageType::Melee, Int(40)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FixedPoint lost;
        PerkTwice([&](PerkWorld& w) {
            const EntityHandle squad = w.Spawn(0, Ground(0, -30));
            // Taken as a share of the hit, 1.5 would be 60 of 40 points; the expected loss is 0,
            // so the surplus must not turn into a gain in health.
            w.frame.Signals().Raise(&ISignalApplyArrowProofPerk::ApplyArrowProofPerk, squad, ArrowProofPerkContainer{Fx(1.5)});
            w.Tick(Settle);
            const EntityHandle unit = w.Units(squad).front();
            const FixedPoint full = w.frame.Get<Body>(unit).CurrentHealth;
            w.late = [&, unit](Frame& f) {
                // Set right before the hit, once the systems have had their turn, so nothing in
                // the tick can change it in between.
                f.GetPointer<UnitAttack>(unit)->IsAttack = c.attacking;
                PerkWorld::Hit(f, unit, Int(40), c.type);
            };
            w.Tick();
            w.late = nullptr;
            lost = full - w.frame.Get<Body>(unit).CurrentHealth;
        });
        EXPECT_EQ(lost, c.lost);
    }
}

}  // namespace
}  // namespace Halvrek::Systems::Test
