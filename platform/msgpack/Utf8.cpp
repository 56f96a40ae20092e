#include "platform/msgpack/Utf8.h"

namespace Halvrek::Wire::Utf8 {
namespace {

// Length of the well-formed sequence at p (1..4), or 0 with `bad` set to the length of the maximal
// subpart that has to be replaced (at least 1).
size_t Sequence(const uint8_t* p, size_t n, size_t& bad) {
    const uint8_t b0 = p[0];
    bad = 1;
    if (b0 < 0x80) return 1;
    size_t len;
    uint8_t lo = 0x80, hi = 0xBF;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        len = 2;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        len = 3;
        if (b0 == 0xE0) lo = 0xA0;
        if (b0 == 0xED) hi = 0x9F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        len = 4;
        if (b0 == 0xF0) lo = 0x90;
        if (b0 == 0xF4) hi = 0x8F;
    } else {
        return 0;
    }
    for (size_t i = 1; i < len; ++i) {
        if (i >= n) {
            bad = i;
            return 0;
        }
        const uint8_t b = p[i];
        const uint8_t l = i == 1 ? lo : 0x80, h = i == 1 ? hi : 0xBF;
        if (b < l || b > h) {
            bad = i;
            return 0;
        }
    }
    return len;
}

} // namespace

bool IsValid(std::span<const uint8_t> bytes) {
    size_t i = 0, bad = 0;
    while (i < bytes.size()) {
        if (bytes[i] < 0x80) {
            ++i;
            continue;
        }
        const size_t len = Sequence(bytes.data() + i, bytes.size() - i, bad);
        if (len == 0) return false;
        i += len;
    }
    return true;
}

std::string Sanitize(std::span<const uint8_t> bytes) {
    std::string out;
    out.reserve(bytes.size());
    size_t i = 0, bad = 0;
    while (i < bytes.size()) {
        const size_t len = Sequence(bytes.data() + i, bytes.size() - i, bad);
        if (len == 0) {
            out += "\xEF\xBF\xBD";
            i += bad;
        } else {
            out.append(reinterpret_cast<const char*>(bytes.data() + i), len);
            i += len;
        }
    }
    return out;
}

} // namespace Halvrek::Wire::Utf8
