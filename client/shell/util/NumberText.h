/*
 * Formats numbers through std::to_chars into a stack buffer, with one overload for each number
 * type.
 */
#pragma once
// Numbers as display text: shortest round-trip digits, '.' as the decimal point whatever the locale.
#include <charconv>
#include <cstdint>
#include <string>

namespace Halvrek::Client {

[[nodiscard]] inline std::string NumberText(double value) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating zero, so result.ptr marks where the text ends.
    return std::string(buffer, result.ptr);
}
// Widening to double would show 0.1f as 0.10000000149011612; the float overload gives "0.1".
[[nodiscard]] inline std::string NumberText(float value) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}
[[nodiscard]] inline std::string NumberText(int64_t value) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}
[[nodiscard]] inline std::string NumberText(int32_t value) { return NumberText(static_cast<int64_t>(value)); }

} // namespace Halvrek::Client
