#pragma once
// The engine's general random generator for presentation (sound choices, names, emoji reactions).
// Separate from the battle's FrameRandom and the meta game's random state; main thread only.
#include <cstdint>
#include <random>

namespace Halvrek::Mathf {

class EngineRandom {
public:
    // Uniform in [min, max); min when the range is empty.
    static int32_t Range(int32_t min, int32_t max) {
        if (max <= min) return min;
        std::uniform_int_distribution<int64_t> d(min, int64_t{max} - 1);
        return static_cast<int32_t>(d(Generator()));
    }
    // Uniform in [min, max).
    static float Range(float min, float max) {
        if (!(max > min)) return min;
        std::uniform_real_distribution<float> d(min, max);
        const float v = d(Generator());
        return v < max ? v : min;
    }
    static void InitState(uint32_t seed) { Generator().seed(seed); }

private:
    static std::mt19937& Generator() {
        static std::mt19937 generator{std::random_device{}()};
        return generator;
    }
};

} // namespace Halvrek::Mathf
