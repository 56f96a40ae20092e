/*
 * Converts between hex text and byte vectors, and builds byte vectors by joining parts or copying
 * characters. Malformed hex throws std::invalid_argument, so a mistyped table stops its test.
 */
#pragma once
// "CE 00 01 00 00" <-> bytes, for byte tables in tests.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Halvrek::Wire::Testing {

inline std::vector<uint8_t> Hex(std::string_view text) {
    std::vector<uint8_t> out;
    // Holds the high digit of a pair until the low one arrives; -1 means none is waiting.
    int nibble = -1;
    for (char c : text) {
        int v;
        if (c >= '0' && c <= '9') v = c - '0';
        else if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
        else if (c == ' ') continue;
        else throw std::invalid_argument("bad hex");
        if (nibble < 0) {
            nibble = v;
        } else {
            // For "CE", 12 * 16 + 14 gives 206.
            out.push_back(static_cast<uint8_t>(nibble * 16 + v));
            nibble = -1;
        }
    }
    // A digit still waiting here means an odd number of digits. Spaces are skipped wherever they
    // stand and do not end a pair.
    if (nibble >= 0) throw std::invalid_argument("odd hex");
    return out;
}

inline std::string ToHex(const std::vector<uint8_t>& bytes) {
    static const char* digits = "0123456789ABCDEF";
    std::string s;
    for (size_t i = 0; i < bytes.size(); ++i) {
        // The separator goes before each byte but the first, so no space trails.
        if (i) s += ' ';
        s += digits[bytes[i] >> 4];
        s += digits[bytes[i] & 15];
    }
    return s;
}

inline std::vector<uint8_t> Concat(std::initializer_list<std::vector<uint8_t>> parts) {
    std::vector<uint8_t> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

inline std::vector<uint8_t> Ascii(std::string_view s) { return std::vector<uint8_t>(s.begin(), s.end()); }

} // namespace Halvrek::Wire::Testing
