/*
 * Checks when an army counts as defeated and when that defeat becomes final. Cast and Check raise
 * the signals straight into the frame of a ModesRun, ticks let the timers run, and the flags are
 * read back from the army. Defeat has two stages: IsDefeated once no combat troop, card or acting
 * spell is left, then IsDefeatedConfirm when the delay has run out. All tests but the last go
 * through Twice, which plays the scenario on two fresh runs and compares the final frames.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "ModesFixture.h"
#include "sim/rules/settings/LightningSpellCardSettings.h"
#include "sim/schema/frame/signals/ISignalApplySpell.h"
#include "sim/schema/frame/signals/ISignalSpawnSquadFromHand.h"

namespace Halvrek::Systems::Test {
namespace {

using SimKit::EntityHandle;
using SimKit::FixedPoint;

constexpr int64_t ShortSpell = 801;   // acts 1 s
constexpr int64_t Spell = 802;        // acts 2 s
constexpr int64_t LongSpell = 803;    // acts 3 s
constexpr int64_t InstantSpell = 804; // acts no time

// Adds four spell cards that differ only in their id and in how many seconds they go on acting.
// The hook hands each card over to the database.
ModesOptions WithSpells() {
    ModesOptions o;
    o.assets = [](SimKit::AssetDatabase& db) {
        const std::pair<int64_t, int64_t> spells[] = {{ShortSpell, 1}, {Spell, 2}, {LongSpell, 3}, {InstantSpell, 0}};
        for (auto [id, seconds] : spells) {
            auto s = std::make_unique<LightningSpellCardSettings>();
            s->Id = SimKit::SimAssetId{id};
            s->additionalTimeForCombatUse = FixedPoint::FromInt(seconds);
            db.Add(std::move(s));
        }
    };
    return o;
}

// Raises the spell signal directly, so no hand slot is emptied and no mana is paid. Only the card
// id of the hand card is set; the rest keeps its defaults.
void Cast(ModesRun& r, int32_t player, int64_t card) {
    HandCard hand;
    hand.Card.Id = SimKit::SimAssetId{card};
    r.frame.Signals().Raise(&ISignalApplySpell::ApplySpell, player, hand, SimKit::FixedVector3{});
}

// Asks for the defeat test with a confirmation delay of 32768 raw, which is 0.5 s or 16 ticks.
void Check(ModesRun& r, int32_t player) {
    r.frame.Signals().Raise(&ISignalCheckArmyDefeated::CheckArmyDefeated, player, FixedPoint::FromRaw(32768));
}

// The expectations inside the scenario run both times. A failed ASSERT there leaves only the
// scenario, so the second run and the comparison still follow.
template <class F>
void Twice(F scenario) {
    ModesRun first(WithSpells());
    ModesRun second(WithSpells());
    scenario(first);
    scenario(second);
    EXPECT_EQ(first.frame.CalculateChecksum(), second.frame.CalculateChecksum()) << "a second run must give the same frame";
}

TEST(ArmyDefeat, TroopsOrCardsLeftKeepAnArmyInTheBattle) {
    struct Case {
        int32_t slots;
        bool combatTroop;
        bool building;  // a portal and a tower of the team
        bool defeated;
    };
    const Case cases[] = {
        {2, false, false, false},  // the last squad died, two cards left
        {0, true, false, false},
        {0, false, true, true},  // buildings are no combat troops
        {0, false, false, true},
    };
    for (const Case& c : cases) {
        Twice([&](ModesRun& r) {
            const EntityHandle army = r.AddArmy(0, FixedPoint::Zero, FixedPoint::FromInt(10), c.slots);
            r.AddArmy(1, FixedPoint::Zero, FixedPoint::FromInt(10), 0);
            r.AddSquad(1, 500, {});  // the other side's troops do not count
            if (c.combatTroop) r.AddSquad(0, 500, {});
            if (c.building) {
                r.AddBuilding(0, FixedPoint::FromInt(50), true);
                r.AddBuilding(0, FixedPoint::FromInt(50), false);
            }
            Check(r, 0);
            Check(r, 3);  // no such army: nothing
            EXPECT_EQ(static_cast<bool>(r.ArmyOf(army).IsDefeated), c.defeated);
            r.Ticks(20);
            // 20 ticks are more than the 16 of the delay, so by now the confirmation must agree
            // with the first flag in each case.
            EXPECT_EQ(static_cast<bool>(r.ArmyOf(army).IsDefeatedConfirm), c.defeated);
        });
    }
}

TEST(ArmyDefeat, ConfirmationFollowsHalfASecondLater) {
    Twice([](ModesRun& r) {
        const EntityHandle army = r.AddArmy(0, FixedPoint::Zero, FixedPoint::FromInt(10));
        Check(r, 0);
        ASSERT_TRUE(r.ArmyOf(army).IsDefeated);
        r.Ticks(15);
        EXPECT_FALSE(r.ArmyOf(army).IsDefeatedConfirm) << "32768 - 15 x 2048 = 2048 left";
        r.Tick();
        EXPECT_TRUE(r.ArmyOf(army).IsDefeatedConfirm) << "16 ticks of 2048 make 0.5 s";
        // A second test of an army whose defeat is final must neither clear the flag nor start the
        // delay again.
        Check(r, 0);
        EXPECT_TRUE(r.ArmyOf(army).IsDefeatedConfirm) << "never taken back";
    });
}

TEST(ArmyDefeat, LastSpellDefeatsWhenItStopsActing) {
    Twice([](ModesRun& r) {
        const EntityHandle army = r.AddArmy(0, FixedPoint::Zero, FixedPoint::FromInt(10));
        Cast(r, 0, Spell);
        EXPECT_EQ(r.ArmyOf(army).TimeCombatUseSpell, FixedPoint::FromInt(2));
        Check(r, 0);
        EXPECT_FALSE(r.ArmyOf(army).IsDefeated) << "the spell still acts";
        // 2 s are 64 ticks, so after 63 the spell still has 1/32 s to act and holds the defeat
        // back.
        r.Ticks(63);
        EXPECT_FALSE(r.ArmyOf(army).IsDefeated);
        EXPECT_FALSE(r.ArmyOf(army).IsLastAppliedCardSpell);
        r.Tick();
        EXPECT_TRUE(r.ArmyOf(army).IsDefeated) << "2 s of 1/32 s ticks";
        EXPECT_TRUE(r.ArmyOf(army).IsLastAppliedCardSpell);
        EXPECT_FALSE(r.ArmyOf(army).IsDefeatedConfirm);
        EXPECT_EQ(r.ArmyOf(army).DelayDefeatedConfirm, FixedPoint::FromRaw(32768 - 2048)) << "the testing tick already counts";
        // The tick that ended the spell already took 2048 from the delay. The 30720 left are 15
        // ticks: 14 must not confirm the defeat, the next one must.
        r.Ticks(14);
        EXPECT_FALSE(r.ArmyOf(army).IsDefeatedConfirm);
        r.Tick();
        EXPECT_TRUE(r.ArmyOf(army).IsDefeatedConfirm);
    });
}

TEST(ArmyDefeat, ShorterSpellDoesNotShortenLongerExtends) {
    Twice([](ModesRun& r) {
        // The one card left keeps the army from being defeated, so only the spell timer changes
        // here.
        const EntityHandle army = r.AddArmy(0, FixedPoint::Zero, FixedPoint::FromInt(10), 1);
        Cast(r, 0, Spell);
        r.Ticks(16);  // 1.5 s left
        Cast(r, 0, ShortSpell);
        // 98304 raw is 1.5 s. The timer keeps the larger of the time left and the new spell's
        // time: 1 s changes nothing, and 3 s replaces the 1.5 s instead of adding up to 4.5 s.
        EXPECT_EQ(r.ArmyOf(army).TimeCombatUseSpell, FixedPoint::FromRaw(98304));
        Cast(r, 0, LongSpell);
        EXPECT_EQ(r.ArmyOf(army).TimeCombatUseSpell, FixedPoint::FromInt(3));
        Cast(r, 1, LongSpell);  // no army of player 1: nothing
    });
}

TEST(ArmyDefeat, SpellThatActsNoTimeTestsAtOnce) {
    Twice([](ModesRun& r) {
        const EntityHandle army = r.AddArmy(0, FixedPoint::Zero, FixedPoint::FromInt(10));
        // With no time to act there is no later tick on which the timer could run out. The mark
        // and the defeat must come from the signal itself, so no tick follows.
        Cast(r, 0, InstantSpell);
        EXPECT_TRUE(r.ArmyOf(army).IsLastAppliedCardSpell);
        EXPECT_TRUE(r.ArmyOf(army).IsDefeated);
    });
}

TEST(ArmyDefeat, PlayingATroopClearsTheLastSpellMark) {
    Twice([](ModesRun& r) {
        const EntityHandle army = r.AddArmy(0, FixedPoint::Zero, FixedPoint::FromInt(10), 1);
        Cast(r, 0, InstantSpell);
        ASSERT_TRUE(r.ArmyOf(army).IsLastAppliedCardSpell);
        // Puts a running timer beside the mark. The troop must then clear the mark but leave the
        // timer, 2 s less 3 ticks, as it is.
        Cast(r, 0, Spell);  // still acting
        r.Ticks(3);
        r.frame.Signals().Raise(&ISignalSpawnSquadFromHand::SpawnSquadFromHand, 0, HandCard{}, SimKit::FrameBool(false),
                                SimKit::FixedVector3{}, EntityHandle{});
        EXPECT_FALSE(r.ArmyOf(army).IsLastAppliedCardSpell);
        EXPECT_GT(r.ArmyOf(army).TimeCombatUseSpell, FixedPoint::Zero);
    });
}

TEST(ArmyDefeat, ConfirmedDefeatEndsAFlagPointsBattle) {
    ModesOptions o = WithSpells();
    o.battle.mode = BattleMode::FlagPoints;
    o.battle.countdown = 0;
    o.battle.length = 60;
    int32_t endedAfter = -1;
    ModesRun* keep = nullptr;
    std::unique_ptr<ModesRun> runs[2];
    for (auto& run : runs) {
        run = std::make_unique<ModesRun>(o);
        ModesRun& r = *run;
        // Player 1 is ahead by 8 to 3 but has neither cards nor troops, so a win of player 0
        // cannot come from the points.
        r.AddArmy(0, FixedPoint::FromInt(3), FixedPoint::FromInt(10), 2);
        r.AddArmy(1, FixedPoint::FromInt(8), FixedPoint::FromInt(10), 0);
        r.Start();
        Check(r, 1);
        // Reset for each run, so the value checked at the end is the second run's, and -1 if that
        // battle did not end within 40 ticks.
        endedAfter = -1;
        for (int32_t tick = 1; tick <= 40 && r.ended.empty(); ++tick) {
            r.Tick();
            if (!r.ended.empty()) endedAfter = tick;
        }
        // Points to the second run after the loop; the runs array owns it.
        keep = &r;
    }
    EXPECT_EQ(runs[0]->frame.CalculateChecksum(), runs[1]->frame.CalculateChecksum()) << "a second run must give the same frame";
    // The delay of 32768 raw lasts 16 ticks of 2048, and no further tick passes before the battle
    // ends.
    EXPECT_EQ(endedAfter, 16) << "ends in the tick the defeat is confirmed";
    ASSERT_EQ(keep->ended.size(), 1u);
    EXPECT_EQ(keep->ended[0].result.FinishType, BattleFinishType::Extermination);
    EXPECT_EQ(keep->ended[0].result.IdWinner, 0) << "whatever the points";
}

}  // namespace
}  // namespace Halvrek::Systems::Test
