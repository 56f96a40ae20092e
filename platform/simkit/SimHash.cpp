#include "platform/simkit/SimHash.h"

#include <cstring>

namespace Halvrek::SimKit {

void StreamHash64::AddBytes(const void* data, size_t size) {
    const auto* p = static_cast<const uint8_t*>(data);
    while (size >= 8) {
        uint64_t w = 0;
        for (int i = 7; i >= 0; --i) w = (w << 8) | p[i];
        AddWord(w);
        p += 8;
        size -= 8;
    }
    if (size > 0) {
        uint64_t w = 0;
        for (size_t i = size; i > 0; --i) w = (w << 8) | p[i - 1];
        AddWord(w | (static_cast<uint64_t>(size) << 56));
    }
}

uint64_t StreamHash64::Finish() const {
    uint64_t h = (h_ ^ words_) * Prime;
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdull;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ull;
    h ^= h >> 33;
    return h;
}

}  // namespace Halvrek::SimKit
