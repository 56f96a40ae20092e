// Cost of the simulation's numbers next to the plain machine operations they replace.
// Each pair runs over the same inputs; compare items_per_second. The double figures are the baseline
// only: the simulation itself never uses floating point.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/simkit/FixedMath.h"
#include "platform/simkit/FixedQuaternion.h"
#include "platform/simkit/FixedVector3.h"

using namespace Halvrek::SimKit;

namespace {

// Items per pass, the same for each benchmark here. That shared count is what lets the
// items_per_second figures be compared, so a benchmark with its own size would need its own total
// in SetItemsProcessed.
constexpr size_t N = 1024;

// Deterministic spread of raw values, roughly 0.001 to 30000 with both signs.
std::vector<int64_t> Inputs(uint64_t seed) {
    // The seed alone decides the contents, so two runs time identical operands.
    std::vector<int64_t> v(N);
    uint64_t s = seed;
    for (auto& x : v) {
        // A linear congruential step. Unsigned overflow wraps modulo 2^64, which is well defined
        // and part of the generator.
        s = s * 6364136223846793005ull + 1442695040888963407ull;
        // The low bits of such a generator repeat with short periods, so the lowest 24 are
        // dropped. The remainder is 0 to 1,999,999,999, and the subtraction centres it: raw values
        // run from -1,000,000,000 to 999,999,999.
        x = static_cast<int64_t>((s >> 24) % 2'000'000'000) - 1'000'000'000;
        // These values also serve as divisors, and an int64 division by zero is undefined. Without
        // zeros, the vectors and ground directions built from them cannot have zero length either.
        if (x == 0) x = 1;
    }
    return v;
}

// Filled on the first call and then shared by reference. Callers fetch it before their timed loop,
// so the fill is not counted.
const std::vector<int64_t>& A() {
    static const auto v = Inputs(1);
    return v;
}
// The other operand: a different seed, so that a[i] and b[i] are not the same number.
const std::vector<int64_t>& B() {
    static const auto v = Inputs(2);
    return v;
}

void FixedMultiply(benchmark::State& state) {
    const auto &a = A(), &b = B();
    for (auto _ : state) {
        int64_t acc = 0;
        for (size_t i = 0; i < N; ++i)
            acc += (FixedPoint::FromRaw(a[i]) * FixedPoint::FromRaw(b[i])).RawValue;
        // Makes the sum count as used. Otherwise the optimiser could drop the whole inner loop and
        // the benchmark would time nothing.
        benchmark::DoNotOptimize(acc);
    }
    // One iteration covers N operations, so the total is scaled to give a rate per operation, not
    // per pass.
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * N));
}
void Int64Multiply(benchmark::State& state) {
    const auto &a = A(), &b = B();
    for (auto _ : state) {
        int64_t acc = 0;
        for (size_t i = 0; i < N; ++i) acc += a[i] * b[i];
        benchmark::DoNotOptimize(acc);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * N));
}
void DoubleMultiply(benchmark::State& state) {
    std::vector<double> a(N), b(N);
    // Takes the raw values as 65536ths, so raw 98304 becomes 1.5. Converting here keeps the cost
    // of int-to-double out of the timed loop.
    for (size_t i = 0; i < N; ++i) a[i] = A()[i] / 65536.0, b[i] = B()[i] / 65536.0;
    for (auto _ : state) {
        double acc = 0;
        for (size_t i = 0; i < N; ++i) acc += a[i] * b[i];
        benchmark::DoNotOptimize(acc);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * N));
}

void FixedDivide(benchmark::State& state) {
    const auto &a = A(), &b = B();
    for (auto _ : state) {
        int64_t acc = 0;
        for (size_t i = 0; i < N; ++i)
            acc += (FixedPoint::FromRaw(a[i]) / FixedPoint::FromRaw(b[i])).RawValue;
        benchmark::DoNotOptimize(acc);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * N));
}
void Int64Divide(benchmark::State& state) {
    const auto &a = A(), &b = B();
    for (auto _ : state) {
        int64_t acc = 0;
        // Plain integer division truncates: raw 300 / 200 adds 1, not 1.5. This is the cost of the
        // bare machine division, not the same quotient as in FixedDivide.
        for (size_t i = 0; i < N; ++i) acc += a[i] / b[i];
        benchmark::DoNotOptimize(acc);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * N));
}
void DoubleDivide(benchmark::State& state) {
    std::vector<double> a(N), b(N);
    for (size_t i = 0; i < N; ++i) a[i] = A()[i] / 65536.0, b[i] = B()[i] / 65536.0;
    for (auto _ : state) {
        double acc = 0;
        for (size_t i = 0; i < N; ++i) acc += a[i] / b[i];
        benchmark::DoNotOptimize(acc);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * N));
}

// Negative inputs are negated inside the timed loop, so that test is part of the measured cost;
// DoubleSqrt takes the absolute value while filling its array.
void FixedSqrt(benchmark::State& state) {
    const auto& a = A();
    for (auto _ : state) {
        int64_t acc = 0;
        for (size_t i = 0; i < N; ++i)
            acc += FixedMath::Sqrt(FixedPoint::FromRaw(a[i] < 0 ? -a[i] : a[i])).RawValue;
        benchmark::DoNotOptimize(acc);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * N));
}
void DoubleSqrt(benchmark::State& state) {
    std::vector<double> a(N);
    for (size_t i = 0; i < N; ++i) a[i] = std::fabs(A()[i] / 65536.0);
    for (auto _ : state) {
        double acc = 0;
        for (size_t i = 0; i < N; ++i) acc += std::sqrt(a[i]);
        benchmark::DoNotOptimize(acc);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * N));
}

void FixedVectorNormalize(benchmark::State& state) {
    const auto &a = A(), &b = B();
    std::vector<FixedVector3> v(N);
    // The third component is the next element of a, wrapping at the end: v[1023] takes a[0].
    for (size_t i = 0; i < N; ++i)
        v[i] = {FixedPoint::FromRaw(a[i]), FixedPoint::FromRaw(b[i]), FixedPoint::FromRaw(a[(i + 1) % N])};
    for (auto _ : state) {
        int64_t acc = 0;
        for (size_t i = 0; i < N; ++i) acc += v[i].Normalized().X.RawValue;
        benchmark::DoNotOptimize(acc);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * N));
}
void DoubleVectorNormalize(benchmark::State& state) {
    struct V {
        double x, y, z;
    };
    std::vector<V> v(N);
    for (size_t i = 0; i < N; ++i) v[i] = {A()[i] / 65536.0, B()[i] / 65536.0, A()[(i + 1) % N] / 65536.0};
    for (auto _ : state) {
        double acc = 0;
        for (size_t i = 0; i < N; ++i) {
            const double len = std::sqrt(v[i].x * v[i].x + v[i].y * v[i].y + v[i].z * v[i].z);
            // Only x is divided by the length, so an item costs one square root and one division.
            acc += v[i].x / len;
        }
        benchmark::DoNotOptimize(acc);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * N));
}

void FixedSinCos(benchmark::State& state) {
    const auto& a = A();
    for (auto _ : state) {
        int64_t acc = 0;
        for (size_t i = 0; i < N; ++i) {
            FixedPoint s, c;
            // Dividing the raw value by 1000 keeps angles within about 1,000,000 / 65536 = 15.3
            // either way. Inputs smaller than 1000 become angle zero.
            FixedMath::SinCos(FixedPoint::FromRaw(a[i] / 1000), s, c);
            acc += s.RawValue + c.RawValue;
        }
        benchmark::DoNotOptimize(acc);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * N));
}
void DoubleSinCos(benchmark::State& state) {
    std::vector<double> a(N);
    // Evaluated left to right: the division by 1000 is still an integer one, so raw 1999 gives 1 /
    // 65536, the same truncated angle that FixedSinCos uses.
    for (size_t i = 0; i < N; ++i) a[i] = A()[i] / 1000 / 65536.0;
    for (auto _ : state) {
        double acc = 0;
        for (size_t i = 0; i < N; ++i) acc += std::sin(a[i]) + std::cos(a[i]);
        benchmark::DoNotOptimize(acc);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * N));
}

void FixedLookRotation(benchmark::State& state) {
    const auto &a = A(), &b = B();
    for (auto _ : state) {
        int64_t acc = 0;
        for (size_t i = 0; i < N; ++i)
            acc += FixedQuaternion::LookRotation(
                       {FixedPoint::FromRaw(a[i]), FixedPoint::Zero, FixedPoint::FromRaw(b[i])})
                       .W.RawValue;
        benchmark::DoNotOptimize(acc);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * N));
}

// Facings on the ground as the battle has them (LookRotation of a ground direction), in pairs.
std::vector<FixedQuaternion> Facings(const std::vector<int64_t>& x, const std::vector<int64_t>& z) {
    std::vector<FixedQuaternion> q(N);
    for (size_t i = 0; i < N; ++i) q[i] = FixedQuaternion::LookRotation({FixedPoint::FromRaw(x[i]), FixedPoint::Zero, FixedPoint::FromRaw(z[i])});
    return q;
}

// A unit's turn toward its facing, a step of 12 degrees (most within reach of the step), and a blend
// a quarter of the way; the square root of a unit rotation's squared length alone.
void FixedRotateTowards(benchmark::State& state) {
    // Far: toward any other facing; near: toward one 5 degrees on (within the step, as when a turn ends).
    const auto from = Facings(A(), B());
    // Swapping the arrays mirrors each direction across the x = z diagonal, so the turns vary in
    // size: from (1, 0) to (0, 1) is 90 degrees, while a direction near the diagonal hardly turns.
    auto to = Facings(B(), A());
    // The argument is the "near" value given at registration; any nonzero value replaces all the
    // targets.
    if (state.range(0) != 0)
        for (size_t i = 0; i < N; ++i) to[i] = from[i] * FixedQuaternion::Euler(FixedPoint::Zero, FixedPoint::FromInt(5), FixedPoint::Zero);
    for (auto _ : state) {
        int64_t acc = 0;
        for (size_t i = 0; i < N; ++i) acc += FixedQuaternion::RotateTowards(from[i], to[i], FixedPoint::FromInt(12)).W.RawValue;
        benchmark::DoNotOptimize(acc);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * N));
}
void FixedSlerpQuarter(benchmark::State& state) {
    const auto from = Facings(A(), B()), to = Facings(B(), A());
    // Built from the raw value of one, as FromInt cannot express a fraction and no floating point
    // is wanted here.
    const FixedPoint quarter = FixedPoint::FromRaw(FixedPoint::OneRaw / 4);
    for (auto _ : state) {
        int64_t acc = 0;
        for (size_t i = 0; i < N; ++i) acc += FixedQuaternion::SlerpUnclamped(from[i], to[i], quarter).W.RawValue;
        benchmark::DoNotOptimize(acc);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * N));
}
void FixedUnitRotationRoot(benchmark::State& state) {
    const auto q = Facings(A(), B());
    std::vector<unsigned __int128> n(N);
    for (size_t i = 0; i < N; ++i) {
        const int64_t r[4] = {q[i].X.RawValue, q[i].Y.RawValue, q[i].Z.RawValue, q[i].W.RawValue};
        // Shifting by 32 bits before the root adds 16 bits to the result. With one as 65536, a
        // unit rotation's squares sum to about 2^32, shifted to about 2^64, whose root is about
        // 2^32. The shifted value can pass 64 bits, hence the 128-bit elements.
        n[i] = FixedMath::SumOfSquares(r, 4) << 32;
    }
    for (auto _ : state) {
        uint64_t acc = 0;
        for (size_t i = 0; i < N; ++i) acc += FixedMath::ISqrt(n[i]);
        benchmark::DoNotOptimize(acc);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * N));
}

}  // namespace

// Registers two runs, reported as near:0 (far targets) and near:1 (5 degrees away).
BENCHMARK(FixedRotateTowards)->ArgName("near")->Arg(0)->Arg(1);
BENCHMARK(FixedSlerpQuarter);
BENCHMARK(FixedUnitRotationRoot);
// From here each fixed-point entry is followed by its machine counterparts, which puts the figures
// to compare next to each other in the report.
BENCHMARK(FixedMultiply);
BENCHMARK(Int64Multiply);
BENCHMARK(DoubleMultiply);
BENCHMARK(FixedDivide);
BENCHMARK(Int64Divide);
BENCHMARK(DoubleDivide);
BENCHMARK(FixedSqrt);
BENCHMARK(DoubleSqrt);
BENCHMARK(FixedVectorNormalize);
BENCHMARK(DoubleVectorNormalize);
BENCHMARK(FixedSinCos);
BENCHMARK(DoubleSinCos);
// Has no machine counterpart, so its figure stands alone, like those of the first three
// registrations.
BENCHMARK(FixedLookRotation);
