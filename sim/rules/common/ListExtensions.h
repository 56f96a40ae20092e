#pragma once
// In-place shuffle of a list by the battle's random source.
#include <utility>
#include <vector>

#include "platform/simkit/Frame.h"
#include "sim/schema/frame/BattleFrame.h"

namespace Halvrek::Common {

struct ListExtensions {
    // n = count; while n > 1: i = draw in [0, n), n -= 1, swap items i and n. Uses count - 1 draws.
    template <class T>
    static void Shuffle(std::vector<T>& list, SimKit::Frame& frame) {
        SimKit::FrameRandom& rng = Systems::Globals(frame).RngSession;
        auto n = static_cast<int32_t>(list.size());
        while (n > 1) {
            const int32_t i = rng.Next(0, n);
            --n;
            std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(n)]);
        }
    }
};

}  // namespace Halvrek::Common
