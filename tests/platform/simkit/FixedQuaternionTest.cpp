#include "platform/simkit/FixedQuaternion.h"
#include "platform/simkit/FixedMath.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

using namespace Halvrek::SimKit;

// Tolerances. Rotations carry 16 fraction bits, so components are compared within kComponentRaw raw
// steps, and angles between rotations within kAngleRaw raw degree steps (0.01 degrees).
namespace {
constexpr int64_t kComponentRaw = 2;
constexpr int64_t kAngleRaw = 655;

constexpr FixedPoint R(int64_t raw) {
    return FixedPoint::FromRaw(raw);
}
constexpr FixedPoint I(int64_t v) {
    return FixedPoint::FromInt(v);
}
FixedQuaternion E(int64_t x, int64_t y, int64_t z) {
    return FixedQuaternion::Euler(I(x), I(y), I(z));
}

::testing::AssertionResult Near(FixedQuaternion a, FixedQuaternion b, int64_t tol = kComponentRaw) {
    const int64_t d[4] = {a.X.RawValue - b.X.RawValue, a.Y.RawValue - b.Y.RawValue,
                          a.Z.RawValue - b.Z.RawValue, a.W.RawValue - b.W.RawValue};
    for (const int64_t v : d)
        if (std::llabs(v) > tol)
            return ::testing::AssertionFailure()
                   << "(" << a.X.RawValue << "," << a.Y.RawValue << "," << a.Z.RawValue << "," << a.W.RawValue
                   << ") vs (" << b.X.RawValue << "," << b.Y.RawValue << "," << b.Z.RawValue << ","
                   << b.W.RawValue << ")";
    return ::testing::AssertionSuccess();
}
::testing::AssertionResult Near(FixedVector3 a, FixedVector3 b, int64_t tol = kComponentRaw) {
    const int64_t d[3] = {a.X.RawValue - b.X.RawValue, a.Y.RawValue - b.Y.RawValue,
                          a.Z.RawValue - b.Z.RawValue};
    for (const int64_t v : d)
        if (std::llabs(v) > tol)
            return ::testing::AssertionFailure()
                   << "(" << a.X.RawValue << "," << a.Y.RawValue << "," << a.Z.RawValue << ") vs ("
                   << b.X.RawValue << "," << b.Y.RawValue << "," << b.Z.RawValue << ")";
    return ::testing::AssertionSuccess();
}
// Degrees a and b equal modulo 360 within tol raw.
bool SameAngle(FixedPoint a, FixedPoint b, int64_t tol) {
    int64_t d = (a.RawValue - b.RawValue) % 23592960;
    if (d < 0) d += 23592960;
    return d <= tol || 23592960 - d <= tol;
}
}  // namespace

TEST(FixedQuaternion, EulerKnownValues) {
    EXPECT_EQ(E(0, 0, 0), FixedQuaternion::Identity);
    EXPECT_EQ(E(0, 90, 0), FixedQuaternion(R(0), R(46341), R(0), R(46341)));
    EXPECT_EQ(E(90, 0, 0), FixedQuaternion(R(46341), R(0), R(0), R(46341)));
    EXPECT_EQ(E(0, 0, 90), FixedQuaternion(R(0), R(0), R(46341), R(46341)));
    EXPECT_EQ(E(0, 180, 0), FixedQuaternion(R(0), R(65536), R(0), R(0)));
    EXPECT_EQ(E(0, 360, 0), FixedQuaternion(R(0), R(0), R(0), R(-65536)));  // the same rotation, other sign
    EXPECT_EQ(E(0, -90, 0), FixedQuaternion(R(0), R(-46341), R(0), R(46341)));
    // Yaw 90 turns forward to right; pitch 90 turns forward down; roll 90 turns up to -X.
    EXPECT_EQ(E(0, 90, 0).Forward(), FixedVector3::Right);
    EXPECT_EQ(E(90, 0, 0).Forward(), -FixedVector3::Up);
    EXPECT_EQ(E(0, 0, 90) * FixedVector3::Up, -FixedVector3::Right);
    EXPECT_EQ(E(0, 90, 0) * FixedVector3(I(0), I(0), I(5)), FixedVector3(I(5), I(0), I(0)));
    EXPECT_EQ(FixedQuaternion::Euler(FixedVector3(I(0), I(90), I(0))), E(0, 90, 0));
    EXPECT_TRUE(Near(FixedQuaternion::AngleAxis(I(90), FixedVector3::Up * int64_t{3}), E(0, 90, 0)));
    EXPECT_EQ(FixedQuaternion::AngleAxis(I(90), FixedVector3::Zero), FixedQuaternion::Identity);
}

TEST(FixedQuaternion, EulerOrderIsZThenXThenY) {
    const int64_t angles[][3] = {{30, 45, 60}, {-20, 170, 5}, {80, -100, -45}, {10, 10, 10}};
    for (const auto& a : angles) {
        const FixedQuaternion composed = E(0, a[1], 0) * E(a[0], 0, 0) * E(0, 0, a[2]);
        EXPECT_TRUE(Near(E(a[0], a[1], a[2]), composed)) << a[0] << "," << a[1] << "," << a[2];
    }
    // Pitch first, then yaw: forward goes down and stays down.
    EXPECT_TRUE(Near(E(90, 90, 0).Forward(), -FixedVector3::Up));
}

TEST(FixedQuaternion, EulerRoundTrip) {
    for (int x = -85; x <= 85; x += 17)
        for (int y = -350; y <= 350; y += 47)
            for (int z = -175; z <= 175; z += 35) {
                const FixedQuaternion q = E(x, y, z);
                const FixedVector3 e = q.ToEuler();
                EXPECT_LE(FixedQuaternion::Angle(q, FixedQuaternion::Euler(e)).RawValue, kAngleRaw)
                    << x << "," << y << "," << z;
                for (const FixedPoint c : {e.X, e.Y, e.Z}) {
                    EXPECT_GE(c.RawValue, 0);
                    EXPECT_LT(c.RawValue, 23592960);
                }
                if (x >= -60 && x <= 60) {  // away from the poles the angles themselves come back
                    EXPECT_TRUE(SameAngle(e.X, I(x), kAngleRaw))
                        << x << "," << y << "," << z << ": " << e.X.RawValue;
                    EXPECT_TRUE(SameAngle(e.Y, I(y), kAngleRaw))
                        << x << "," << y << "," << z << ": " << e.Y.RawValue;
                    EXPECT_TRUE(SameAngle(e.Z, I(z), kAngleRaw))
                        << x << "," << y << "," << z << ": " << e.Z.RawValue;
                }
            }
    // At the poles the turn goes into Y.
    const FixedVector3 pole = E(90, 30, 20).ToEuler();
    EXPECT_TRUE(SameAngle(pole.X, I(90), kAngleRaw));
    EXPECT_EQ(pole.Z, FixedPoint::Zero);
    EXPECT_LE(FixedQuaternion::Angle(E(90, 30, 20), FixedQuaternion::Euler(pole)).RawValue, kAngleRaw);
}

TEST(FixedQuaternion, LookRotation) {
    EXPECT_TRUE(Near(FixedQuaternion::LookRotation(FixedVector3::Right), E(0, 90, 0)));
    EXPECT_TRUE(Near(FixedQuaternion::LookRotation(-FixedVector3::Forward), E(0, 180, 0)));
    EXPECT_TRUE(
        Near(FixedQuaternion::LookRotation(FixedVector3::Forward * int64_t{7}), FixedQuaternion::Identity));
    EXPECT_EQ(FixedQuaternion::LookRotation(FixedVector3::Zero), FixedQuaternion::Identity);
    // Straight up or down: the forward is still right.
    EXPECT_TRUE(Near(FixedQuaternion::LookRotation(FixedVector3::Up).Forward(), FixedVector3::Up));
    EXPECT_TRUE(Near(FixedQuaternion::LookRotation(-FixedVector3::Up).Forward(), -FixedVector3::Up));
    EXPECT_TRUE(Near(FixedQuaternion::LookRotation(FixedVector3::Up), E(-90, 0, 0)));
    // The forward of a look rotation is the normalised direction; its up stays in the up half.
    const FixedVector3 dirs[] = {{I(1), I(0), I(1)},    {I(-3), I(0), I(4)},
                                 {I(2), I(1), I(-5)},   {R(100), R(0), R(-1)},
                                 {I(-1), I(-1), I(-1)}, {R(6'500'000'000'000), R(0), R(6'500'000'000'000)}};
    for (const FixedVector3& d : dirs) {
        const FixedQuaternion q = FixedQuaternion::LookRotation(d);
        EXPECT_TRUE(Near(q.Forward(), d.Normalized()))
            << d.X.RawValue << "," << d.Y.RawValue << "," << d.Z.RawValue;
        EXPECT_GT((q * FixedVector3::Up).Y.RawValue, 0);
        EXPECT_LE(std::llabs((q * FixedVector3::Right).Y.RawValue), kComponentRaw) << "right stays level";
    }
    // With a given up.
    const FixedQuaternion rolled = FixedQuaternion::LookRotation(FixedVector3::Forward, FixedVector3::Right);
    EXPECT_TRUE(Near(rolled * FixedVector3::Up, FixedVector3::Right));
}

// Look rotations pinned to the raw step: along the axes (where the unit vectors are exact), at
// tiny and huge lengths, and with ups other than the default.
TEST(FixedQuaternion, LookRotationsArePinned) {
    struct Case {
        int64_t forward[3], up[3], q[4];
    };
    const Case cases[] = {
        {{0, 0, 65536}, {0, 65536, 0}, {0, 0, 0, 65536}},
        {{0, 0, -65536}, {0, 65536, 0}, {0, 65536, 0, 0}},
        {{3 * 65536, 0, 0}, {0, 65536, 0}, {0, 46341, 0, 46341}},
        {{0, -5, 0}, {0, 65536, 0}, {46341, 0, 0, 46341}},
        {{0, 0, 1}, {0, 7, 0}, {0, 0, 0, 65536}},
        {{100, 0, -1}, {0, 65536, 0}, {0, 46572, 0, 46109}},
        {{-3 * 65536, 0, 4 * 65536}, {0, 65536, 0}, {0, -20724, 0, 62173}},
        {{2 * 65536, 65536, -5 * 65536}, {0, 65536, 0}, {-1136, 64083, 5899, 12341}},
        {{0, 0, 65536}, {65536, 0, 0}, {0, 0, -46341, 46341}},
        {{0, 0, 65536}, {0, 0, -9}, {0, 0, 0, 65536}},
        {{65536, 0, 0}, {0, -65536, 0}, {46341, 0, 46341, 0}},
        {{6'500'000'000'000, 0, 0}, {0, 65536, 0}, {0, 46341, 0, 46341}},
    };
    for (const Case& c : cases) {
        const FixedQuaternion q =
            FixedQuaternion::LookRotation({R(c.forward[0]), R(c.forward[1]), R(c.forward[2])}, {R(c.up[0]), R(c.up[1]), R(c.up[2])});
        EXPECT_EQ(q, (FixedQuaternion{R(c.q[0]), R(c.q[1]), R(c.q[2]), R(c.q[3])}))
            << c.forward[0] << "," << c.forward[1] << "," << c.forward[2];
    }
}

TEST(FixedQuaternion, AngleBetweenRotations) {
    EXPECT_EQ(FixedQuaternion::Angle(E(10, 20, 30), E(10, 20, 30)), FixedPoint::Zero);
    const FixedQuaternion q = E(0, 90, 0);
    EXPECT_EQ(FixedQuaternion::Angle(q, FixedQuaternion(-q.X, -q.Y, -q.Z, -q.W)),
              FixedPoint::Zero);  // same rotation
    const int64_t degrees[] = {1, 30, 45, 90, 135, 179};
    for (const int64_t d : degrees) {
        EXPECT_NEAR(
            static_cast<double>(FixedQuaternion::Angle(FixedQuaternion::Identity, E(0, d, 0)).RawValue),
            d * 65536.0, kAngleRaw)
            << d;
        EXPECT_NEAR(
            static_cast<double>(FixedQuaternion::Angle(E(d, 0, 0), FixedQuaternion::Identity).RawValue),
            d * 65536.0, kAngleRaw)
            << d;
    }
    EXPECT_NEAR(static_cast<double>(FixedQuaternion::Angle(E(0, 10, 0), E(0, 250, 0)).RawValue),
                120 * 65536.0, kAngleRaw);
}

TEST(FixedQuaternion, Slerp) {
    const FixedQuaternion a = FixedQuaternion::Identity;
    const FixedQuaternion b = E(0, 90, 0);
    const FixedPoint half = R(32768);
    EXPECT_TRUE(Near(FixedQuaternion::SlerpUnclamped(a, b, FixedPoint::Zero), a));
    EXPECT_TRUE(Near(FixedQuaternion::SlerpUnclamped(a, b, FixedPoint::One), b));
    EXPECT_TRUE(Near(FixedQuaternion::SlerpUnclamped(a, b, half), E(0, 45, 0)));
    EXPECT_TRUE(Near(FixedQuaternion::SlerpUnclamped(a, b, R(16384)),
                     E(0, 22, 0) * FixedQuaternion::Euler(R(0), R(32768), R(0))));
    // Unclamped extrapolates; the clamped form stops at the ends.
    EXPECT_NEAR(
        static_cast<double>(FixedQuaternion::Angle(a, FixedQuaternion::SlerpUnclamped(a, b, I(2))).RawValue),
        180 * 65536.0, kAngleRaw);
    EXPECT_TRUE(Near(FixedQuaternion::SlerpUnclamped(a, b, R(-32768)), E(0, -45, 0)));
    EXPECT_EQ(FixedQuaternion::Slerp(a, b, I(2)), FixedQuaternion::Slerp(a, b, FixedPoint::One));
    EXPECT_EQ(FixedQuaternion::Slerp(a, b, I(-1)), FixedQuaternion::Slerp(a, b, FixedPoint::Zero));
    // The shorter arc: b and -b give the same path.
    const FixedQuaternion negB(-b.X, -b.Y, -b.Z, -b.W);
    EXPECT_LE(FixedQuaternion::Angle(FixedQuaternion::SlerpUnclamped(a, negB, half), E(0, 45, 0)).RawValue,
              kAngleRaw);
    // Very close rotations (below the blend threshold) land between them. One raw step of a component
    // is about 0.0017 degrees (raw 115) of rotation, so that is the resolution here.
    const FixedQuaternion c = FixedQuaternion::Euler(R(0), R(3000), R(0));  // 0.046 degrees
    const FixedQuaternion m = FixedQuaternion::SlerpUnclamped(a, c, half);
    EXPECT_LE(std::llabs(FixedQuaternion::Angle(a, m).RawValue - 1500), 2 * 115);
    EXPECT_LE(std::llabs(FixedQuaternion::Angle(m, c).RawValue - 1500), 2 * 115);
    // Unit length is kept.
    const FixedQuaternion s = FixedQuaternion::SlerpUnclamped(E(10, 20, 30), E(-40, 100, 5), R(20000));
    EXPECT_NEAR(static_cast<double>(FixedQuaternion::Dot(s, s).RawValue), 65536.0, 4);
}

TEST(FixedQuaternion, RotateTowards) {
    const FixedQuaternion to = E(0, 90, 0);
    const FixedQuaternion step = FixedQuaternion::RotateTowards(FixedQuaternion::Identity, to, I(30));
    EXPECT_NEAR(static_cast<double>(FixedQuaternion::Angle(FixedQuaternion::Identity, step).RawValue),
                30 * 65536.0, kAngleRaw);
    EXPECT_NEAR(static_cast<double>(FixedQuaternion::Angle(step, to).RawValue), 60 * 65536.0, kAngleRaw);
    EXPECT_EQ(FixedQuaternion::RotateTowards(FixedQuaternion::Identity, to, I(100)),
              FixedQuaternion::Slerp(FixedQuaternion::Identity, to, FixedPoint::One));
    EXPECT_EQ(FixedQuaternion::RotateTowards(to, to, I(1)), to);
}

// A turn is its definition bit for bit: the whole way (the target itself when the angle is zero) when
// the angle between the rotations is within the step, else the slerp by step / angle. Steps a few raw
// degrees either side of the angle and angles down to a few raw degree steps are where a shortcut
// that decides "within the step" without the angle would go wrong.
TEST(FixedQuaternion, RotateTowardsIsAngleThenSlerp) {
    auto definition = [](FixedQuaternion from, FixedQuaternion to, FixedPoint step) {
        if (from == to) return to;
        const FixedPoint angle = FixedQuaternion::Angle(from, to);
        if (angle.RawValue == 0) return to;
        return FixedQuaternion::SlerpUnclamped(from, to, FixedMath::Min(FixedPoint::One, step / angle));
    };
    const int64_t turnsRaw[] = {1, 3, 40, 300, 2000, 65536, 10 * 65536, 170 * 65536};  // b's yaw past a's
    const int64_t stepOffsets[] = {-300, -3, -1, 0, 1, 3, 300, 65536};                 // step = angle + offset
    int whole = 0;
    for (const int64_t turn : turnsRaw) {
        for (const int32_t pitch : {0, 7}) {
            const FixedQuaternion a = FixedQuaternion::Euler(I(pitch), I(33), FixedPoint::Zero);
            const FixedQuaternion b = FixedQuaternion::Euler(I(pitch), R(33 * 65536 + turn), FixedPoint::Zero);
            const FixedPoint angle = FixedQuaternion::Angle(a, b);
            for (const int64_t offset : stepOffsets) {
                const FixedPoint step = R(angle.RawValue + offset);
                const FixedQuaternion got = FixedQuaternion::RotateTowards(a, b, step);
                EXPECT_EQ(got, definition(a, b, step)) << turn << " " << pitch << " " << offset;
                whole += step >= angle && angle.RawValue > 0 ? 1 : 0;
            }
        }
    }
    EXPECT_GT(whole, 20);  // many of the cases turn the whole way
}

// Exact results (raw) of a full step, which lockstep peers must agree on bit for bit: rotations a
// and b from whole-degree Euler angles, b's X nudged by a few raw steps (so it is not unit), and
// the blend at t = 1 and a turn with more than enough degrees. Both the shorter-arc flips
// (over half a turn apart) and the near-equal case are among them.
TEST(FixedQuaternion, FullStepsArePinned) {
    struct Case {
        int32_t a[3], b[3], nudge;
        int64_t slerp[4], turn[4];
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 90, 0}, 0, {0, 46340, 0, 46340}, {0, 46340, 0, 46340}},
        {{0, 10, 0}, {0, 10, 0}, 3, {2, 5711, 0, 65286}, {2, 5711, 0, 65286}},
        {{0, 0, 0}, {0, 200, 0}, 0, {0, -64540, 0, 11380}, {0, -64540, 0, 11380}},
        {{30, 45, 60}, {31, 44, 61}, 0, {25998, 12141, 24064, 53782}, {25998, 12141, 24064, 53782}},
        {{0, 350, 0}, {0, 5, 0}, 0, {0, -2858, 0, -65473}, {0, -2858, 0, -65473}},
        {{10, 20, 30}, {190, 200, 210}, 7, {-2492, 12406, 17599, 61847}, {-2492, 12406, 17599, 61847}},
        {{0, 0, 0}, {0, 0, 0}, 1, {1, 0, 0, 65536}, {1, 0, 0, 65536}},
        {{5, 170, 0}, {0, -170, 5}, -2, {2850, 65224, -249, -5706}, {2850, 65224, -249, -5706}},
    };
    for (const Case& c : cases) {
        const FixedQuaternion a = E(c.a[0], c.a[1], c.a[2]);
        FixedQuaternion b = E(c.b[0], c.b[1], c.b[2]);
        b.X = R(b.X.RawValue + c.nudge);
        const FixedQuaternion s = FixedQuaternion::SlerpUnclamped(a, b, FixedPoint::One);
        const FixedQuaternion t = FixedQuaternion::RotateTowards(a, b, I(400));
        EXPECT_EQ(s, (FixedQuaternion{R(c.slerp[0]), R(c.slerp[1]), R(c.slerp[2]), R(c.slerp[3])})) << c.b[1];
        EXPECT_EQ(t, (FixedQuaternion{R(c.turn[0]), R(c.turn[1]), R(c.turn[2]), R(c.turn[3])})) << c.b[1];
    }
}

TEST(FixedQuaternion, ProductsInverseAndVectors) {
    EXPECT_TRUE(Near(E(0, 45, 0) * E(0, 45, 0), E(0, 90, 0)));
    const FixedQuaternion q = E(20, 130, -40);
    EXPECT_TRUE(Near(q * q.Inverse(), FixedQuaternion::Identity));
    EXPECT_EQ(FixedQuaternion(R(0), R(0), R(0), R(0)).Inverse(), FixedQuaternion::Identity);
    EXPECT_EQ(FixedQuaternion(R(0), R(0), R(0), I(2)).Inverse(), FixedQuaternion(R(0), R(0), R(0), R(32768)));
    // Rotating keeps lengths and undoes with the inverse.
    const FixedVector3 v{I(3), I(-4), I(12)};
    const FixedVector3 w = q * v;
    EXPECT_NEAR(static_cast<double>(w.Magnitude().RawValue), 13 * 65536.0, 8);
    EXPECT_TRUE(Near(q.Inverse() * w, v, 8));
    EXPECT_TRUE(Near(FixedQuaternion(I(0), I(0), I(0), I(3)).Normalized(), FixedQuaternion::Identity));
    EXPECT_EQ(FixedQuaternion(R(0), R(0), R(0), R(0)).Normalized(), FixedQuaternion::Identity);
}

// At t = 1 the blend gives b normalised, negated when the normalised rotations' exact dot is below zero
// (the shorter arc), normalised again: whatever the pair, the shortcut that tells the sign from bounds
// without normalising a gives those bits. Pairs near a half turn apart (the dot near zero, where the
// bounds cannot tell), of unnormalised and huge components, and a zero a, among pseudo-random ones.
TEST(FixedQuaternion, SlerpAtOneIsTheNormalisedEndOnTheShorterArc) {
    auto expected = [](FixedQuaternion a, FixedQuaternion b) {
        const FixedQuaternion na = a.Normalized(), nb = b.Normalized();
        const __int128 dot = static_cast<__int128>(na.X.RawValue) * nb.X.RawValue + static_cast<__int128>(na.Y.RawValue) * nb.Y.RawValue +
                             static_cast<__int128>(na.Z.RawValue) * nb.Z.RawValue + static_cast<__int128>(na.W.RawValue) * nb.W.RawValue;
        const int64_t sign = dot < 0 ? -1 : 1;
        return FixedQuaternion{R(sign * nb.X.RawValue), R(sign * nb.Y.RawValue), R(sign * nb.Z.RawValue), R(sign * nb.W.RawValue)}.Normalized();
    };
    const auto q = [](int64_t x, int64_t y, int64_t z, int64_t w) { return FixedQuaternion{R(x), R(y), R(z), R(w)}; };
    struct Pair {
        FixedQuaternion a, b;
    };
    std::vector<Pair> pairs = {
        {E(0, 0, 0), E(0, 90, 0)},
        {E(0, 10, 0), E(0, 190, 0)},                        // a half turn apart: the dot is near zero
        {E(0, 10, 0), E(0, 189, 0)},
        {E(0, 10, 0), E(0, 191, 0)},
        {q(0, 46341, 0, 46341), q(0, 46341, 0, -46341)},   // exactly a half turn apart
        {q(0, 46341, 0, 46340), q(0, -46340, 0, 46341)},
        {q(3, 700000, 5, 200000), E(20, 30, 40)},          // not unit, near the bound's limit
        {q(1 << 20, 0, 0, 0), E(20, 30, 40)},              // beyond the bound's limit
        {q(int64_t{1} << 62, 5, -7, int64_t{1} << 61), E(-50, 10, 170)},
        {q(0, 0, 0, 0), E(0, 200, 0)},                     // a normalises to the identity
        {E(0, 45, 0), q(0, 0, 0, 0)},
        {q(1, 0, 0, 0), q(0, 0, 0, -1)},                   // tiny components
    };
    uint64_t seed = 0x2545F4914F6CDD1Dull;
    auto next = [&seed](int64_t range) {
        seed = seed * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<int64_t>((seed >> 33) % static_cast<uint64_t>(2 * range + 1)) - range;
    };
    for (int i = 0; i < 3000; ++i) {
        const FixedQuaternion a = E(next(180), next(180), next(180));
        // Every third b about a half turn from a, where the dot's sign is the hardest to tell.
        const FixedQuaternion b = i % 3 == 0 ? a * E(0, 180 + next(1), 0) * FixedQuaternion::Euler(R(next(3000)), R(0), R(next(3000)))
                                             : E(next(180), next(180), next(180));
        pairs.push_back({a, b});
        pairs.push_back({q(next(1 << 21), next(1 << 21), next(1 << 21), next(1 << 21)), b});
    }
    for (const Pair& p : pairs) {
        const FixedQuaternion got = FixedQuaternion::SlerpUnclamped(p.a, p.b, FixedPoint::One), want = expected(p.a, p.b);
        ASSERT_EQ(got, want) << p.a.X.RawValue << "," << p.a.Y.RawValue << "," << p.a.Z.RawValue << "," << p.a.W.RawValue << " / "
                             << p.b.X.RawValue << "," << p.b.Y.RawValue << "," << p.b.Z.RawValue << "," << p.b.W.RawValue;
    }
}
