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

}  // namespace
}  // namespace Halvrek::SimKit
