/*
 * Makes, prints, parses and hashes 16-byte ids. Bytes are kept in text order, so Parse reads back
 * what ToString writes; it also accepts upper-case digits.
 */
#include "client/room/Guid.h"

#include <random>

namespace Halvrek::Client {

Guid Guid::NewGuid() {
    static thread_local std::random_device device;
    Guid g;
    for (size_t i = 0; i < 16; i += 4) {
        const uint32_t r = device();
        for (size_t k = 0; k < 4; ++k) g.Bytes[i + k] = static_cast<uint8_t>(r >> (8 * k));
    }
    g.Bytes[6] = static_cast<uint8_t>((g.Bytes[6] & 0x0F) | 0x40);  // version 4
    // The top two bits become 10, the RFC 4122 variant: 0xFF turns into 0xBF.
    g.Bytes[8] = static_cast<uint8_t>((g.Bytes[8] & 0x3F) | 0x80);
    return g;
}

std::string Guid::ToString() const {
    static constexpr char hex[] = "0123456789abcdef";
    std::string s;
    for (size_t i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) s.push_back('-');
        s.push_back(hex[Bytes[i] >> 4]);
        s.push_back(hex[Bytes[i] & 15]);
    }
    return s;
}

std::optional<Guid> Guid::Parse(std::string_view text) {
    if (text.size() != 36) return std::nullopt;
    Guid g;
    size_t b = 0;
    for (size_t i = 0; i < 36;) {
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (text[i] != '-') return std::nullopt;
            ++i;
            continue;
        }
        auto nibble = [](char c) -> int {
            if (c >= '0' && c <= '9') return c - '0';
            if (c >= 'a' && c <= 'f') return c - 'a' + 10;
            if (c >= 'A' && c <= 'F') return c - 'A' + 10;
            return -1;
        };
        // The groups between hyphens have even lengths, so a pair starting at i never runs onto a
        // hyphen position. The last pair starts at 34, which keeps i + 1 inside the 36 characters.
        const int hi = nibble(text[i]);
        const int lo = nibble(text[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        g.Bytes[b++] = static_cast<uint8_t>(hi * 16 + lo);
        i += 2;
    }
    return g;
}

int32_t Guid::GetHashCode() const {
    // Each four bytes form a little-endian word, so 01 00 00 00 counts as 1. Different ids can
    // share a hash, and the result can be negative.
    uint32_t h = 0;
    for (size_t i = 0; i < 16; i += 4)
        h ^= static_cast<uint32_t>(Bytes[i]) | (static_cast<uint32_t>(Bytes[i + 1]) << 8) |
             (static_cast<uint32_t>(Bytes[i + 2]) << 16) | (static_cast<uint32_t>(Bytes[i + 3]) << 24);
    return static_cast<int32_t>(h);
}

}  // namespace Halvrek::Client
