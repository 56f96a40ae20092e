#pragma once
// Helpers shared by the message tests: bytes of a value, a read that must fail with a given cause,
// and the top-level keys of written bytes as an independent decoder (msgpack-cxx) sees them.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tests/platform/msgpack/Hex.h"
#include "platform/msgpack/MessagePackSerializationException.h"
#include "platform/msgpack/MessagePackSerializer.h"

namespace Halvrek::Wire::Testing {

// A fixstr: header byte and the UTF-8 bytes (every key and short text of these messages fits).
inline std::vector<uint8_t> Str(std::string_view s) {
    std::vector<uint8_t> out(s.size() + 1);
    out[0] = static_cast<uint8_t>(0xA0 | s.size());
    for (size_t i = 0; i < s.size(); ++i) out[i + 1] = static_cast<uint8_t>(s[i]);
    return out;
}

// A map of the given entries, in the given order: fixmap header up to 15 entries, map16 above.
inline std::vector<uint8_t> MapOf(std::initializer_list<std::pair<std::string_view, std::vector<uint8_t>>> entries) {
    std::vector<uint8_t> out;
    if (entries.size() <= 15) {
        out.push_back(static_cast<uint8_t>(0x80 | entries.size()));
    } else {
        out = {0xDE, static_cast<uint8_t>(entries.size() >> 8), static_cast<uint8_t>(entries.size() & 0xFF)};
    }
    for (const auto& [key, value] : entries) {
        const auto k = Str(key);
        out.insert(out.end(), k.begin(), k.end());
        out.insert(out.end(), value.begin(), value.end());
    }
    return out;
}

// The zero date-time's timestamp (15 bytes).
inline std::vector<uint8_t> ZeroTimestamp() { return Hex("C7 0C FF 00 00 00 00 FF FF FF F1 88 6E 09 00"); }

template <class T>
std::vector<uint8_t> Bytes(const T& value) {
    return MessagePackSerializer::Serialize(value);
}

template <class T>
T Read(const std::vector<uint8_t>& bytes) {
    return MessagePackSerializer::Deserialize<T>(std::span<const uint8_t>(bytes));
}

// Reading must fail with the given underlying kind.
template <class T>
::testing::AssertionResult ReadFails(const std::vector<uint8_t>& bytes, MessagePackErrorKind kind) {
    try {
        (void)Read<T>(bytes);
    } catch (const MessagePackSerializationException& e) {
        if (e.InnerKind() == kind) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "failed with another cause: " << e.what() << " / " << e.InnerMessage();
    }
    return ::testing::AssertionFailure() << "read succeeded on " << ToHex(bytes);
}

// Written bytes read back equal to the value, and writing that again gives the same bytes.
template <class T>
::testing::AssertionResult RoundTrips(const T& value) {
    const auto first = Bytes(value);
    const T back = Read<T>(first);
    if (!(back == value)) return ::testing::AssertionFailure() << "value changed by a round trip: " << ToHex(first);
    const auto second = Bytes(back);
    if (second != first) return ::testing::AssertionFailure() << ToHex(first) << "\n  became " << ToHex(second);
    return ::testing::AssertionSuccess();
}

// The keys of a top-level map, in written order, decoded by msgpack-cxx.
std::vector<std::string> MapKeys(const std::vector<uint8_t>& bytes);

} // namespace Halvrek::Wire::Testing
