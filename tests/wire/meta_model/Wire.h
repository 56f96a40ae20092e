#pragma once
// Byte literals for the worked examples: hex pairs, with 'quoted text' standing for its ASCII bytes,
// so "81 A6 'points' 00" reads like the layouts it comes from.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "tests/platform/msgpack/Hex.h"

namespace Halvrek::Wire::Testing {

inline std::vector<uint8_t> W(std::string_view text) {
    std::vector<uint8_t> out;
    std::string hex;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\'') {
            const size_t end = text.find('\'', i + 1);
            if (end == std::string_view::npos) throw std::invalid_argument("unterminated text");
            const auto h = Hex(hex);
            out.insert(out.end(), h.begin(), h.end());
            hex.clear();
            out.insert(out.end(), text.begin() + static_cast<std::ptrdiff_t>(i + 1),
                       text.begin() + static_cast<std::ptrdiff_t>(end));
            i = end;
        } else {
            hex += text[i];
        }
    }
    const auto h = Hex(hex);
    out.insert(out.end(), h.begin(), h.end());
    return out;
}

inline constexpr std::string_view ZeroDateHex = "C7 0C FF 00 00 00 00 FF FF FF F1 88 6E 09 00";
inline std::string Z() { return std::string(ZeroDateHex); }

}  // namespace Halvrek::Wire::Testing
