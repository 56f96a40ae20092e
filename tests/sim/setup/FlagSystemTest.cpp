/*
 * Plays small capture scenarios on battles that are never started and reads the outcome from the
 * flag's own fields and from the captures and credits in the recorder. Each scenario goes through
 * the local Twice, so it runs on two fresh battles whose checksums and captures must match. Values
 * a scenario hands out by reference therefore come from the second run, and first-time markers are
 * put back to -1 inside the scenario before its tick loop.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "ModesFixture.h"
#include "sim/schema/components/FlagSpeed.h"

namespace Halvrek::Systems::Test {
namespace {

using SimKit::EntityHandle;
using SimKit::FixedPoint;
using SimKit::FixedVector3;

constexpr int64_t Quarter = 16384;  // 0.25 a second
// 16384 * 2048 / 65536 = 512, with TickRaw the raw length of a 1/32 s tick. A full bar of 65536 is
// exactly 128 such steps, so the tick numbers expected below have no rounding in them.
constexpr int64_t PerTick = Quarter * TickRaw / 65536;  // 512 raw a tick

FixedPoint Raw(int64_t v) { return FixedPoint::FromRaw(v); }
FixedVector3 At(int64_t x, int64_t z = 0) { return {FixedPoint::FromInt(x), FixedPoint::Zero, FixedPoint::FromInt(z)}; }

// A flag at the origin, radius 2, capture and cooling at 0.25 a second; the battle need not run.
struct FlagBattle {
    explicit FlagBattle(ModesRun& r) : run(r), flag(r.AddFlag(At(0), FixedPoint::FromInt(2), Raw(Quarter), Raw(Quarter))) {}
    // Looks the component up on every call, so no reference to it is carried across ticks.
    Flag& F() { return run.FlagOf(flag); }
    ModesRun& run;
    EntityHandle flag;
};

template <class F>
std::unique_ptr<ModesRun> Twice(F scenario) {
    // Default options are enough here. Unlike the fixture's overload, which takes options and
    // compares event counts, this one compares the recorded captures. The first run lives on the
    // heap because the caller gets it back.
    ModesOptions o;
    auto first = std::make_unique<ModesRun>(o);
    ModesRun second(o);
    scenario(*first);
    scenario(second);
    EXPECT_EQ(first->frame.CalculateChecksum(), second.frame.CalculateChecksum()) << "a second run must give the same frame";
    EXPECT_EQ(first->rec->captured, second.rec->captured);
    return first;
}

TEST(FlagSystem, OneSideAloneOwnsAnEmptyFlagAfterFourSeconds) {
    int32_t ownedAt = -1;
    int32_t timeLeftAfterFirst = -1;
    auto run = Twice([&](ModesRun& r) {
        FlagBattle b(r);
        const EntityHandle squad = r.AddSquad(0, 501, {At(1), At(2), At(0, 5)});  // the last one stands outside
        r.AddSquad(1, 502, {At(3)});                                                // outside the radius
        // These units stand on the flag's centre but lose all health before the first tick. If the
        // dead counted, both sides would be inside and the bar would not move.
        const EntityHandle dead = r.AddSquad(1, 503, {At(0)});
        for (auto& f : r.frame.Filter<Unit, Body>()) {
            if (f.Get<Unit>()->SquadOwner == dead) f.Get<Body>()->CurrentHealth = FixedPoint::Zero;
        }
        (void)squad;
        ownedAt = -1;
        // Goes 12 ticks past the capture at 128, so a second capture or credit for a flag already
        // owned would show up in the recorder.
        for (int32_t tick = 1; tick <= 140; ++tick) {
            r.Tick();
            if (tick == 1) timeLeftAfterFirst = b.F().TimeLeft;
            if (ownedAt < 0 && b.F().IdOwner == 0) ownedAt = tick;
        }
        EXPECT_EQ(b.F().IdInvader, 0);
        EXPECT_FALSE(b.F().IsStruggle);
        EXPECT_EQ(b.F().Progress, FixedPoint::One);
        EXPECT_EQ(b.F().IdOwnerProgress, 0);
    });
    EXPECT_EQ(ownedAt, 128) << "4 s of 1/32 s ticks: the tick the clamped progress reaches 1";
    EXPECT_EQ(timeLeftAfterFirst, 3) << "(1 - 512/65536) / 0.25 = 3.97 s";
    EXPECT_EQ(run->rec->captured, std::vector<int32_t>{0}) << "raised once";
    ASSERT_EQ(run->rec->credits.size(), 1u) << "one troop, credited once";
    EXPECT_EQ(run->rec->credits[0].team, 0);
    EXPECT_EQ(run->rec->credits[0].card, 501);
    EXPECT_EQ(run->rec->credits[0].shareRaw, 65536);
}

TEST(FlagSystem, LargestFlagSpeedOfTheSideCounts) {
    int32_t ownedAt = -1;
    Twice([&](ModesRun& r) {
        FlagBattle b(r);
        const EntityHandle fast = r.AddSquad(0, 501, {At(1)});
        r.AddSquad(0, 502, {At(-1)});
        // FlagSpeed sits on the units of one squad, the other keeps the plain speed of 1. With the
        // largest value the step is 1024 raw and 65536 / 1024 = 64 ticks; adding the two speeds up
        // to 3 would own the flag at tick 43.
        for (auto& f : r.frame.Filter<Unit>()) {
            if (f.Get<Unit>()->SquadOwner == fast) r.frame.Add(f.Entity, FlagSpeed{FixedPoint::FromInt(2)});
        }
        ownedAt = -1;
        for (int32_t tick = 1; tick <= 100 && ownedAt < 0; ++tick) {
            r.Tick();
            if (b.F().IdOwner == 0) ownedAt = tick;
        }
        EXPECT_EQ(b.F().CaptureVelocityMultiplier, FixedPoint::FromInt(2));
    });
    EXPECT_EQ(ownedAt, 64) << "twice the speed: 2 s";
}

TEST(FlagSystem, BothSidesInsideHoldTheBar) {
    auto run = Twice([](ModesRun& r) {
        FlagBattle b(r);
        b.F().IdOwner = 1;
        b.F().IdOwnerProgress = 1;
        // Far enough from both ends that no clamping can hide a movement: 20 ticks at 512 raw
        // would bring it to 50240 or 29760.
        b.F().Progress = Raw(40000);
        r.AddSquad(0, 501, {At(1)});
        r.AddSquad(1, 502, {At(-1)});
        r.Ticks(20);
        EXPECT_TRUE(b.F().IsStruggle);
        EXPECT_EQ(b.F().IdInvader, -1);
        EXPECT_EQ(b.F().Progress, Raw(40000));
        EXPECT_EQ(b.F().IdOwner, 1);
    });
    EXPECT_TRUE(run->rec->credits.empty());
}

TEST(FlagSystem, BerserkTroopsAloneDoNotCaptureAndTheBarCools) {
    auto run = Twice([](ModesRun& r) {
        FlagBattle b(r);
        b.F().IdOwnerProgress = 0;  // half captured by player 0, then left
        b.F().Progress = Raw(32768);
        r.AddSquad(1, 502, {At(1)}, /*berserk=*/true);
        // 63 steps take 32256 of the 32768 raw and leave one step of 512. The owner of the
        // progress must last until the bar is really empty, which the next tick brings about.
        r.Ticks(63);
        EXPECT_EQ(b.F().Progress, Raw(32768 - 63 * PerTick));
        EXPECT_EQ(b.F().IdOwnerProgress, 0);
        r.Tick();
        EXPECT_EQ(b.F().Progress, FixedPoint::Zero);
        EXPECT_EQ(b.F().IdOwnerProgress, -1) << "an emptied bar belongs to nobody";
        EXPECT_EQ(b.F().IdOwner, -1);
    });
    EXPECT_TRUE(run->rec->captured.empty());
}

TEST(FlagSystem, BerserkTroopsContestAFlag) {
    Twice([](ModesRun& r) {
        FlagBattle b(r);
        r.AddSquad(0, 501, {At(1)});
        // Both squads are of team 0, so nothing but the berserk state can turn this into a
        // contest.
        r.AddSquad(0, 502, {At(-1)}, /*berserk=*/true);
        r.Ticks(5);
        EXPECT_TRUE(b.F().IsStruggle);
        EXPECT_EQ(b.F().Progress, FixedPoint::Zero);
    });
}

TEST(FlagSystem, OtherSideEmptiesAnOwnedFlagThenFillsItForItself) {
    int32_t neutralAt = -1;
    int32_t ownedAt = -1;
    auto run = Twice([&](ModesRun& r) {
        FlagBattle b(r);
        b.F().IdOwner = 0;
        b.F().IdOwnerProgress = 0;
        b.F().Progress = FixedPoint::One;
        // Three troops of player 1; the first stands inside with two units.
        r.AddSquad(1, 601, {At(1), At(-1)});
        r.AddSquad(1, 602, {At(0, 1)});
        r.AddSquad(1, 603, {At(0, -1)});
        neutralAt = ownedAt = -1;
        // Emptying takes 128 ticks and filling another 128; the rest up to 300 shows that holding
        // the flag earns no further credits. The neutralisation is credited but does not count as
        // a capture, hence six credits and one captured entry.
        for (int32_t tick = 1; tick <= 300; ++tick) {
            r.Tick();
            if (neutralAt < 0 && b.F().IdOwner == -1) {
                neutralAt = tick;
                EXPECT_EQ(b.F().IdOwnerProgress, -1);
                EXPECT_EQ(b.F().Progress, FixedPoint::Zero);
                EXPECT_EQ(r.rec->credits.size(), 3u) << "the neutralisation is credited";
            }
            if (ownedAt < 0 && b.F().IdOwner == 1) ownedAt = tick;
        }
    });
    EXPECT_EQ(neutralAt, 128);
    EXPECT_EQ(ownedAt, 128 + 128);
    EXPECT_EQ(run->rec->captured, std::vector<int32_t>{1});
    ASSERT_EQ(run->rec->credits.size(), 6u);
    const int64_t cards[] = {601, 602, 603, 601, 602, 603};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(run->rec->credits[i].team, 1);
        EXPECT_EQ(run->rec->credits[i].card, cards[i]) << "each troop once, in the order they were found";
        // 65536 / 3 rounded down. The share goes by troop and not by unit: card 601 has two units
        // inside and gets no more than the others.
        EXPECT_EQ(run->rec->credits[i].shareRaw, 21845) << "a third each";
    }
}

TEST(FlagSystem, AbandonedOwnedFlagFillsBackForItsOwner) {
    Twice([](ModesRun& r) {
        FlagBattle b(r);
        b.F().IdOwner = 0;
        b.F().IdOwnerProgress = 0;
        // 5120 raw short of full. After one tick 4608 are left, about 0.28 s at this speed, which
        // the whole seconds of TimeLeft show as 0.
        b.F().Progress = Raw(65536 - 10 * PerTick);
        r.Ticks(1);
        EXPECT_EQ(b.F().TimeLeft, 0) << "9 ticks left: under a second";
        r.Ticks(9);
        EXPECT_EQ(b.F().Progress, FixedPoint::One);
        EXPECT_EQ(b.F().IdOwner, 0);
    });
}

TEST(FlagSystem, WithoutVelocityTheBarStandsStill) {
    Twice([](ModesRun& r) {
        const EntityHandle flag = r.AddFlag(At(0), FixedPoint::FromInt(2), FixedPoint::Zero, FixedPoint::Zero);
        // A value that must be overwritten: with no speed there is no time to work out, and
        // TimeLeft has to become 0 instead of keeping the old number.
        r.FlagOf(flag).TimeLeft = 7;
        r.AddSquad(0, 501, {At(2)});  // exactly at the radius: inside
        r.Ticks(10);
        EXPECT_EQ(r.FlagOf(flag).IdInvader, 0);
        EXPECT_EQ(r.FlagOf(flag).Progress, FixedPoint::Zero);
        EXPECT_EQ(r.FlagOf(flag).TimeLeft, 0);
        EXPECT_EQ(r.FlagOf(flag).IdOwnerProgress, 0);
    });
}

}  // namespace
}  // namespace Halvrek::Systems::Test
