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

uint64_t LaneHash64::Finish() const {
    // The tail: whole words, then the last bytes zero-padded (the length tells them apart).
    uint64_t lanes[Lanes];
    std::memcpy(lanes, lanes_, sizeof lanes);
    for (size_t i = 0; i < used_; i += 8) {
        uint64_t w = 0;
        std::memcpy(&w, buffer_ + i, used_ - i < 8 ? used_ - i : 8);
        lanes[i / 8] = Round(lanes[i / 8], w);
    }
    uint64_t h = static_cast<uint64_t>(total_) * P1;
    for (const uint64_t lane : lanes) h = Round(h, lane) ^ P2;
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdull;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ull;
    h ^= h >> 33;
    return h;
}

}  // namespace Halvrek::SimKit
