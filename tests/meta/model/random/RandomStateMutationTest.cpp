// Mutated stored states (fixed seed, bounded count): restored only when still exactly the one object
// graph, refused with the wire error otherwise; never a crash or another exception.
#include <random>

#include <gtest/gtest.h>

#include "meta/model/random/RandomExtensions.h"
#include "platform/msgpack/MessagePackSerializationException.h"

namespace Halvrek::SharedLogic {
namespace {

TEST(RandomStateMutation, MutatedStreamsRestoreOrFailCleanly) {
    const auto good = RandomExtensions::GetState(MetaRandom(0)).State.value();
    std::mt19937 rng(7);
    int restored = 0, refused = 0;
    for (int i = 0; i < 5000; ++i) {
        auto b = good;
        const int edits = 1 + static_cast<int>(rng() % 3);
        for (int e = 0; e < edits && !b.empty(); ++e) {
            const size_t at = rng() % b.size();
            switch (rng() % 4) {
                case 0: b[at] = static_cast<uint8_t>(rng()); break;
                case 1: b.erase(b.begin() + static_cast<std::ptrdiff_t>(at)); break;
                case 2: b.insert(b.begin() + static_cast<std::ptrdiff_t>(at), static_cast<uint8_t>(rng())); break;
                default: b.resize(at); break;
            }
        }
        try {
            MetaRandom r = RandomExtensions::Restore(RandomState(b));
            (void)r.Next();
            ++restored;
        } catch (const Wire::MessagePackSerializationException&) {
            ++refused;
        }
    }
    EXPECT_GT(restored, 0); // edits inside the seed text or the indices can still form a valid state
    EXPECT_GT(refused, 1000);
}

} // namespace
} // namespace Halvrek::SharedLogic
