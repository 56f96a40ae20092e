#pragma once
// Reads a preset pattern: comma-separated entries naming values of a byte-sized enumeration by number
// or by name (spaces ignored). Unreadable entries are logged and read as the zero value.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Halvrek::Client::Social {

// The enumeration's value names by number, for the pattern reader.
template <class T>
struct EnumNames;

template <class T>
class EnumPresets {
public:
    [[nodiscard]] static std::vector<T> GetByteEnumPresets(std::string_view text, int32_t countRestrict);
    [[nodiscard]] static std::vector<T> GetAllEnums();
    // A decimal number of the byte range that the enumeration defines.
    static bool TryParseFromByte(std::string_view text, T& value);
    // A value name in exact case, or a decimal number that fits the byte (defined or not).
    static bool TryParseFromString(std::string_view text, T& value);
};

}  // namespace Halvrek::Client::Social
