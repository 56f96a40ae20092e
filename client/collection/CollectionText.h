/*
 * Changes letter case and fills in text formats for the collection screens.
 */
#pragma once
// Small text helpers of the collection screens.
#include <cctype>
#include <string>
#include <vector>

#include "client/shell/util/LocalizationTable.h"

namespace Halvrek::Client::Collection {

[[nodiscard]] inline std::string ToUpper(std::string text) {
    // toupper is undefined for negative values other than EOF, so a signed char must first become
    // unsigned.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}
[[nodiscard]] inline std::string ToLower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}
[[nodiscard]] inline std::string Format(std::string_view format, const std::vector<std::string>& arguments) {
    return LocalizationTable::Format(format, arguments);
}

}  // namespace Halvrek::Client::Collection
