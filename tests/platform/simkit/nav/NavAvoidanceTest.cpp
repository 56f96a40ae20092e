#include "platform/simkit/nav/NavAvoidance.h"

#include <gtest/gtest.h>

#include <vector>

namespace Halvrek::SimKit {
namespace {

FixedPoint I(int64_t v) { return FixedPoint::FromInt(v); }
const FixedPoint Dt = FixedPoint::FromRaw(65536 / 20);

NavAvoidanceAgent Agent(int64_t x, int64_t z, int64_t vx, int64_t vz, int32_t priority) {
    NavAvoidanceAgent a;
    a.Position = {I(x), I(z)};
    a.DesiredVelocity = {I(vx), I(vz)};
    a.Radius = FixedPoint::FromRaw(32768);
    a.MaxSpeed = I(4);
    a.Priority = priority;
    a.Layer = 0;
    a.Mask = 1;
    a.Moving = true;
    return a;
}

std::vector<FixedVector2> Solve(const std::vector<NavAvoidanceAgent>& agents) {
    std::vector<FixedVector2> out(agents.size());
    NavAvoidance::Resolve(agents, Dt, out);
    return out;
}

TEST(NavAvoidanceTest, HeadOnEqualPrioritiesBothKeepRight) {
    // Walking along X toward each other, 4 apart.
    auto v = Solve({Agent(0, 0, 2, 0, 10), Agent(4, 0, -2, 0, 10)});
    // Agent 0 goes +X: its right is -Z. Agent 1 goes -X: its right is +Z. Mirror images.
    EXPECT_LT(v[0].Y.RawValue, 0);
    EXPECT_GT(v[1].Y.RawValue, 0);
    EXPECT_EQ(v[0].Y, -v[1].Y);
    EXPECT_EQ(v[0].X, -v[1].X);
}

TEST(NavAvoidanceTest, HigherPriorityKeepsItsCourse) {
    auto v = Solve({Agent(0, 0, 2, 0, 50), Agent(4, 0, -2, 0, 10)});
    EXPECT_EQ(v[0], (FixedVector2{I(2), I(0)}));
    EXPECT_GT(v[1].Y.RawValue, 0);
    // Twice the sideways correction of the equal-priority case.
    auto equal = Solve({Agent(0, 0, 2, 0, 10), Agent(4, 0, -2, 0, 10)});
    EXPECT_GT(v[1].Y.RawValue, equal[1].Y.RawValue);
}

TEST(NavAvoidanceTest, MasksLayersAndStandingAgents) {
    auto noMask = Agent(0, 0, 2, 0, 10);
    noMask.Mask = 0;
    auto v = Solve({noMask, Agent(4, 0, -2, 0, 10)});
    EXPECT_EQ(v[0], (FixedVector2{I(2), I(0)}));

    auto otherLayer = Agent(4, 0, -2, 0, 10);
    otherLayer.Layer = 3;  // agent 0 avoids layer 0 only
    v = Solve({Agent(0, 0, 2, 0, 10), otherLayer});
    EXPECT_EQ(v[0], (FixedVector2{I(2), I(0)}));
    EXPECT_NE(v[1], (FixedVector2{I(-2), I(0)}));  // agent 1 still avoids agent 0

    // A standing agent is avoided whatever the priorities, and itself does not move.
    auto standing = Agent(3, 0, 0, 0, 0);
    standing.Moving = false;
    v = Solve({Agent(0, 0, 2, 0, 99), standing});
    EXPECT_LT(v[0].Y.RawValue, 0);
    EXPECT_EQ(v[1], FixedVector2{});
}

// Every layer a mask can name is avoided exactly when its bit is set; layers outside 0..31 never are.
TEST(NavAvoidanceTest, EachLayerIsAvoidedByItsMaskBit) {
    const struct {
        int32_t layer;
        bool avoided;  // by a mask of every bit
    } cases[] = {{0, true}, {1, true}, {15, true}, {30, true}, {31, true}, {-1, false}, {32, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layer);
        auto other = Agent(4, 0, -2, 0, 10);
        other.Layer = c.layer;
        other.Mask = 0;
        auto every = Agent(0, 0, 2, 0, 10);
        every.Mask = ~0u;
        const auto all = Solve({every, other});
        EXPECT_EQ(all[0] != FixedVector2(I(2), I(0)), c.avoided);
        if (!c.avoided) continue;
        auto only = every;
        only.Mask = 1u << c.layer;
        EXPECT_EQ(Solve({only, other})[0], all[0]);
        only.Mask = ~(1u << c.layer);
        EXPECT_EQ(Solve({only, other})[0], (FixedVector2{I(2), I(0)}));
    }
}

TEST(NavAvoidanceTest, OverlapPushesApartAndSpeedIsCapped) {
    auto v = Solve({Agent(0, 0, 0, 0, 10), Agent(0, 0, 0, 0, 10)});  // same spot, no velocity
    EXPECT_NE(v[0], FixedVector2{});
    EXPECT_EQ(v[0], -v[1]);
    auto a = Agent(0, 0, 4, 0, 10);
    v = Solve({a, Agent(1, 0, -4, 0, 10)});  // overlapping and closing at full speed
    EXPECT_LE(v[0].Magnitude(), a.MaxSpeed);
    EXPECT_LT(v[0].X.RawValue, I(4).RawValue);
}

TEST(NavAvoidanceTest, FarOrSeparatingAgentsAreLeftAlone) {
    auto v = Solve({Agent(0, 0, 2, 0, 10), Agent(40, 0, -2, 0, 10)});  // beyond the horizon
    EXPECT_EQ(v[0], (FixedVector2{I(2), I(0)}));
    v = Solve({Agent(0, 0, -2, 0, 10), Agent(2, 0, 2, 0, 10)});  // moving apart
    EXPECT_EQ(v[0], (FixedVector2{I(-2), I(0)}));
    v = Solve({Agent(0, 0, 2, 0, 10), Agent(4, 3, -2, 0, 10)});  // passes 3 apart: clear
    EXPECT_EQ(v[0], (FixedVector2{I(2), I(0)}));
}

// Two agents passing each other along X, their closest approach exactly the Z offset: a pass even one
// raw unit inside the sum of the radii is steered, one at it or beyond is not.
TEST(NavAvoidanceTest, ClosestApproachDecidesToTheRawUnit) {
    const int64_t reach = 2 * 32768;  // two radii of half a unit
    const struct {
        int64_t offset;
        bool steered;
    } cases[] = {{reach - 2, true}, {reach - 1, true}, {reach, false}, {reach + 1, false}, {reach + 2, false}, {reach + 3, false}, {reach + 40, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offset - reach);
        auto b = Agent(4, 0, -2, 0, 20);  // agent 0 takes the whole correction (a half of one raw unit is none)
        b.Position.Y = FixedPoint::FromRaw(c.offset);
        const auto v = Solve({Agent(0, 0, 2, 0, 10), b});
        EXPECT_EQ(v[0] != FixedVector2(I(2), I(0)), c.steered);
    }
}

TEST(NavAvoidanceTest, ResultDoesNotDependOnTheOrderOfTheAgents) {
    std::vector<NavAvoidanceAgent> agents = {Agent(0, 0, 2, 0, 10), Agent(4, 0, -2, 0, 10), Agent(2, 2, 0, -2, 20),
                                             Agent(2, -3, 0, 2, 5),  Agent(1, 1, 1, 1, 10),  Agent(30, 30, -1, 0, 0)};
    agents[3].Layer = 2;
    agents[3].Mask = 5;
    agents[5].Moving = false;
    const auto forward = Solve(agents);
    std::vector<NavAvoidanceAgent> reversed(agents.rbegin(), agents.rend());
    const auto backward = Solve(reversed);
    for (size_t i = 0; i < agents.size(); ++i) EXPECT_EQ(forward[i], backward[agents.size() - 1 - i]) << i;
    EXPECT_NE(forward[0], agents[0].DesiredVelocity);
}


// Crowds of 90: over three clusters (most pairs too far apart to matter, others overlapping or closing
// in, with mixed layers, masks, priorities and standing agents); a long column along Z, so that many
// pairs within reach lie across the search's Z bands; one straddling both axes' zero (bands below zero)
// with layers outside 0..31, which no mask reaches, and masks of every layer.
enum class Shape { Clusters, Column, AroundZero };
constexpr Shape Shapes[] = {Shape::Clusters, Shape::Column, Shape::AroundZero};
const char* Name(Shape shape) { return shape == Shape::Column ? "column along Z" : shape == Shape::Clusters ? "three clusters" : "around zero"; }

std::vector<NavAvoidanceAgent> Crowd(Shape shape) {
    const bool column = shape == Shape::Column;
    uint64_t seed = 12345;
    auto next = [&](int64_t range) {
        seed = seed * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<int64_t>((seed >> 33) % static_cast<uint64_t>(range));
    };
    std::vector<NavAvoidanceAgent> crowd;
    for (int i = 0; i < 90; ++i) {
        const int64_t cluster = i % 3;  // three clusters 60 units apart along X and Z
        NavAvoidanceAgent a;
        a.Position = {FixedPoint::FromRaw((cluster * 60 + next(12)) * 65536 + next(65536)), FixedPoint::FromRaw((cluster * 60 + next(12)) * 65536 + next(65536))};
        if (column) a.Position = {FixedPoint::FromRaw(next(6 * 65536)), FixedPoint::FromRaw(next(150 * 65536))};
        a.DesiredVelocity = {FixedPoint::FromRaw(next(6 * 65536) - 3 * 65536), FixedPoint::FromRaw(next(6 * 65536) - 3 * 65536)};
        a.Radius = FixedPoint::FromRaw(16384 + next(32768));
        a.MaxSpeed = I(1000);
        a.Priority = static_cast<int32_t>(next(4));
        a.Layer = static_cast<int32_t>(next(3));
        a.Mask = static_cast<uint32_t>(next(8));
        a.Moving = next(5) != 0;
        if (shape == Shape::AroundZero) {
            a.Position = {FixedPoint::FromRaw(next(16 * 65536) - 8 * 65536), FixedPoint::FromRaw(next(40 * 65536) - 20 * 65536)};
            a.Layer = static_cast<int32_t>(next(6)) - 1 + (next(4) == 0 ? 30 : 0);  // -1..4 or 29..34
            a.Mask = static_cast<uint32_t>(next(1 << 16)) | (static_cast<uint32_t>(next(1 << 16)) << 16);
        }
        crowd.push_back(a);
    }
    return crowd;
}

// With speed caps out of reach, an agent's correction is the sum of what each other agent alone would
// make it take: every agent of each crowd must get exactly the sum of its pairs, so the neighbour
// search may skip no pair that counts.
TEST(NavAvoidanceTest, CrowdCorrectionIsTheSumOfItsPairs) {
    for (const Shape shape : Shapes) {
        SCOPED_TRACE(Name(shape));
        const std::vector<NavAvoidanceAgent> crowd = Crowd(shape);
        const auto together = Solve(crowd);
        int corrected = 0;
        for (size_t i = 0; i < crowd.size(); ++i) {
            if (!crowd[i].Moving) {
                EXPECT_EQ(together[i], FixedVector2{}) << i;
                continue;
            }
            FixedVector2 sum = crowd[i].DesiredVelocity;
            for (size_t j = 0; j < crowd.size(); ++j) {
                if (j == i) continue;
                // The pair in list order (the order decides the one tie of coincident agents at rest).
                const auto pair = i < j ? Solve({crowd[i], crowd[j]}) : Solve({crowd[j], crowd[i]});
                sum = sum + (pair[i < j ? 0 : 1] - crowd[i].DesiredVelocity);
            }
            EXPECT_EQ(together[i], sum) << i;
            corrected += together[i] != crowd[i].DesiredVelocity ? 1 : 0;
        }
        EXPECT_GT(corrected, 10);  // the crowd is dense enough for many corrections
    }
}

// Products of the pair tests are taken in 64 bits while every radius and speed is battle-sized, in 128
// bits otherwise: a giant standing far beyond anyone's reach (and in a layer no crowd of the first two
// shapes avoids) switches the whole crowd to the wide products and must change nobody's velocity.
TEST(NavAvoidanceTest, WideProductsGiveTheSameCrowd) {
    for (const Shape shape : Shapes) {
        SCOPED_TRACE(Name(shape));
        std::vector<NavAvoidanceAgent> crowd = Crowd(shape);
        const auto narrow = Solve(crowd);
        NavAvoidanceAgent giant;
        giant.Position = {I(-1000000), I(-1000000)};
        giant.Radius = I(20000);
        giant.Layer = 31;
        crowd.push_back(giant);
        const auto wide = Solve(crowd);
        for (size_t i = 0; i < narrow.size(); ++i) EXPECT_EQ(wide[i], narrow[i]) << i;
    }
}

}  // namespace
}  // namespace Halvrek::SimKit
