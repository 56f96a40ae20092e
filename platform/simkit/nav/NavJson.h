#pragma once
// JSON reading for the kit's navigation and physics assets without floating point: numbers keep the
// text they were written with and are turned into FixedPoint exactly (round half away from zero).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/simkit/FixedPoint.h"

namespace Halvrek::SimKit::NavJson {

// Parses the text; a number with a fraction or exponent is stored as a string starting with '\x01'
// followed by its literal, so that no double ever carries a value. Nothing on a syntax error.
[[nodiscard]] std::optional<nlohmann::json> Parse(std::string_view text, std::string* error);

// Decimal literal ("-12.375", "1e-3") to FixedPoint; nothing when malformed or out of range.
[[nodiscard]] std::optional<FixedPoint> ParseDecimal(std::string_view literal);

// A FixedPoint from a parsed number (integer or kept literal).
[[nodiscard]] std::optional<FixedPoint> ToFixed(const nlohmann::json& value);

// Shortest decimal text that reads back to the same raw value.
[[nodiscard]] std::string FormatFixed(FixedPoint value);

}  // namespace Halvrek::SimKit::NavJson
