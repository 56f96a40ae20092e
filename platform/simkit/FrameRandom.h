#pragma once
// The battle's one source of randomness. Its whole state is the single 64-bit value below, so the
// struct lives inside the frame: copying the frame copies the generator, and a rollback restores it.
//
// Algorithm: SplitMix64. Each draw adds the golden-ratio increment 0x9E3779B97F4A7C15 to State (mod 2^64)
// and returns the mix of the new State:
//     z = State; z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9; z = (z ^ (z >> 27)) * 0x94D049BB133111EB; z ^ (z
//     >> 31)
// It has a period of 2^64, every state (zero included) is valid, and a seed s starts from State = s
// sign-extended to 64 bits.
//
// A draw in [min, max) over a range of n values takes one 64-bit output u and returns min + (u * n) >> 64
// (the high half of the 128-bit product): no division, no loop, and the same single draw for every
// range. When max <= min the draw still advances the state and returns min.
#include <cstdint>

#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/FixedVector2.h"

namespace Halvrek::SimKit {

class BitBuffer;

struct FrameRandom {
    uint64_t State = 0;

    [[nodiscard]] static constexpr FrameRandom FromSeed(int32_t seed) {
        FrameRandom r;
        r.State = static_cast<uint64_t>(static_cast<int64_t>(seed));
        return r;
    }

    constexpr bool operator==(const FrameRandom&) const = default;

    constexpr uint64_t NextUInt64() {
        State += 0x9E3779B97F4A7C15ull;
        uint64_t z = State;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // An integer in [min, max).
    constexpr int32_t Next(int32_t min, int32_t max) {
        const uint64_t u = NextUInt64();
        if (max <= min) return min;
        const auto range = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
        return static_cast<int32_t>(min + static_cast<int64_t>(Scale(u, range)));
    }

    // A FixedPoint in [min, max) in steps of one raw unit.
    constexpr FixedPoint Next(FixedPoint min, FixedPoint max) {
        const uint64_t u = NextUInt64();
        if (max <= min) return min;
        const uint64_t range = static_cast<uint64_t>(max.RawValue) - static_cast<uint64_t>(min.RawValue);
        return FixedPoint::FromRaw(
            static_cast<int64_t>(static_cast<uint64_t>(min.RawValue) + Scale(u, range)));
    }

    // A FixedPoint in [0, 1).
    constexpr FixedPoint NextFixed() { return Next(FixedPoint::Zero, FixedPoint::One); }

    // A point of the unit disc from two draws, in this order: a radius r in [0, 1), then an angle a in
    // [0, 2 pi) (raw 0 to 411774); the result is (r cos a, r sin a). The radius is not square-rooted, so
    // points gather toward the centre.
    FixedVector2 InsideUnitCircle();

    // The state as one 64-bit value.
    void Serialize(BitBuffer& buffer);

private:
    static constexpr uint64_t Scale(uint64_t u, uint64_t range) {
        return static_cast<uint64_t>((static_cast<unsigned __int128>(u) * range) >> 64);
    }
};

}  // namespace Halvrek::SimKit
