/*
 * Supports fixed-capacity strings with conversion between UTF-8 and UTF-16, a content hash and two
 * error reports. Both converters accept malformed input: they put U+FFFD in place of what they
 * cannot decode and carry on, so neither reports failure to its caller. The functions share no
 * state, and the log functions only report, leaving the cutting or rejecting of a text to their
 * callers.
 */
#include "sim/schema/components/FixedString.h"

#include "platform/simkit/SimHash.h"
#include "platform/simkit/SimLog.h"

namespace Halvrek::Systems::Detail {

std::u16string Utf8ToUtf16(std::string_view text) {
    std::u16string out;
    // Enough for the whole result: a sequence of 1 to 3 bytes gives one unit and one of 4 bytes
    // gives two, so there are never more units than bytes.
    out.reserve(text.size());
    size_t i = 0;
    const size_t n = text.size();
    // Checks the bound before reading, so a sequence cut off at the end of the text fails the test
    // instead of reading past it.
    auto cont = [&](size_t at) { return at < n && (static_cast<uint8_t>(text[at]) & 0xC0) == 0x80; };
    while (i < n) {
        const auto b0 = static_cast<uint8_t>(text[i]);
        // The defaults stand for a bad byte: one replacement character, then decoding resumes at
        // the very next byte. A text ending in E2 82 therefore gives two U+FFFD.
        uint32_t cp = 0xFFFD;
        size_t len = 1;
        if (b0 < 0x80) {
            cp = b0;
        } else if (b0 >= 0xC2 && b0 <= 0xDF && cont(i + 1)) {
            cp = ((b0 & 0x1Fu) << 6) | (static_cast<uint8_t>(text[i + 1]) & 0x3Fu);
            len = 2;
        } else if (b0 >= 0xE0 && b0 <= 0xEF && cont(i + 1) && cont(i + 2)) {
            // For E2 82 AC this is 0x2000 | 0x80 | 0x2C = 0x20AC.
            const uint32_t v = ((b0 & 0x0Fu) << 12) | ((static_cast<uint8_t>(text[i + 1]) & 0x3Fu) << 6) |
                               (static_cast<uint8_t>(text[i + 2]) & 0x3Fu);
            // Overlong forms and lone surrogates are not characters.
            if (v >= 0x800 && (v < 0xD800 || v > 0xDFFF)) {
                cp = v;
                len = 3;
            }
        } else if (b0 >= 0xF0 && b0 <= 0xF4 && cont(i + 1) && cont(i + 2) && cont(i + 3)) {
            const uint32_t v = ((b0 & 0x07u) << 18) | ((static_cast<uint8_t>(text[i + 1]) & 0x3Fu) << 12) |
                               ((static_cast<uint8_t>(text[i + 2]) & 0x3Fu) << 6) | (static_cast<uint8_t>(text[i + 3]) & 0x3Fu);
            // Rejects overlong forms below 0x10000 and, since a lead byte of F4 can reach past it,
            // values above the last code point.
            if (v >= 0x10000 && v <= 0x10FFFF) {
                cp = v;
                len = 4;
            }
        }
        if (cp >= 0x10000) {
            // Splits the 20 bits left after the subtraction into two halves: U+1F600 gives 0xF600,
            // whose halves 0x3D and 0x200 become D83D DE00.
            const uint32_t v = cp - 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (v >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (v & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
        i += len;
    }
    return out;
}

std::string Utf16ToUtf8(std::u16string_view units) {
    std::string out;
    // A starting size only: a unit can take up to 3 bytes, so the string may grow for text outside
    // ASCII.
    out.reserve(units.size());
    for (size_t i = 0; i < units.size(); ++i) {
        uint32_t cp = units[i];
        // A high surrogate counts only with a low one right after it; at the end of the text the
        // bound check fails and the next branch replaces it.
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (units[i + 1] - 0xDC00u);
            // Skips the low surrogate, which would otherwise be read again as a lone one.
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = 0xFFFD;  // a lone surrogate has no UTF-8 form
        }
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

int32_t FixedStringHash(int32_t seed, uint16_t byteCount, const uint8_t* bytes) {
    // The length goes in before the content. With a count of 0 the loop reads no bytes, so the
    // pointer is not dereferenced.
    int32_t h = SimKit::SimHash::Combine(seed, byteCount);
    // A 64-bit FNV-1a hash: xor first, then multiply, with unsigned overflow wrapping by
    // definition. Changing the order or a constant changes every resulting hash.
    uint64_t f = 0xcbf29ce484222325ull;
    for (uint16_t i = 0; i < byteCount; ++i) {
        f ^= bytes[i];
        f *= 0x100000001b3ull;
    }
    return SimKit::SimHash::Combine(h, SimKit::SimHash::Of(static_cast<int64_t>(f)));
}

void LogFixedStringTruncated(size_t capacityUnits, size_t units) {
    // The message names the text length first, so the arguments go in the reverse of the parameter
    // order.
    SimKit::SimLog::Error("Schema", "text of {} UTF-16 units cut to the {} that the fixed string holds", units, capacityUnits);
}

void LogFixedStringBroken(uint16_t byteCount) {
    SimKit::SimLog::Error("Schema", "fixed string with broken byte count {}", byteCount);
}

}  // namespace Halvrek::Systems::Detail
