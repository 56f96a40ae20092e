/*
 * Converts JSON values into the fixed-point, integer, boolean, text and vector types of bot-AI
 * assets. Each reader checks the JSON type first and ends in Fail when it does not fit, which
 * throws AiLoadError with the place, the expected form and a description of the value. The vector
 * readers share ReadComponents, which passes each component to ReadFixedPoint under a longer place
 * name, such as target[1] or target.Y.
 */
#include "platform/botai/AiJsonValues.h"

#include <cmath>
#include <limits>

#include "platform/botai/AiLoadError.h"
#include "platform/simkit/AssetLoader.h"

namespace Halvrek::BotAI::AiJson {

using nlohmann::json;
using SimKit::FixedPoint;

namespace {

// Integer part of a FixedPoint kept well inside 64 bits, so that later products cannot overflow silently.
constexpr int64_t MaxWhole = int64_t{1} << 31;

// Any JSON integer (the parser keeps non-negative ones unsigned) as int64, or false when it does not fit.
bool AsInt64(const json& v, int64_t& out) {
    // The unsigned test has to come first because is_number_integer is also true for unsigned
    // values; 2^63 would otherwise be read as a negative number.
    if (v.is_number_unsigned()) {
        const uint64_t u = v.get<uint64_t>();
        if (u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return false;
        out = static_cast<int64_t>(u);
        return true;
    }
    if (v.is_number_integer()) {
        out = v.get<int64_t>();
        return true;
    }
    return false;
}

// Being noreturn lets the readers that return a value end with this call.
[[noreturn]] void Fail(std::string_view where, const std::string& expected, const json& got) {
    throw AiLoadError(std::string(where) + ": expects " + expected + ", got " + Describe(got));
}

}  // namespace

std::string Describe(const json& v) {
    switch (v.type()) {
        case json::value_t::null: return "null";
        case json::value_t::boolean: return v.get<bool>() ? "true" : "false";
        case json::value_t::string: return "the text \"" + v.get<std::string>() + "\"";
        case json::value_t::number_integer:
        case json::value_t::number_unsigned:
        case json::value_t::number_float: return "the number " + v.dump();
        case json::value_t::array: return "an array of " + std::to_string(v.size());
        case json::value_t::object: return "an object";
        default: return "a value of another kind";
    }
}

FixedPoint ReadFixedPoint(const json& v, std::string_view where) {
    if (v.is_object()) {
        int64_t raw = 0;
        // The contains test guards the lookup, since operator[] on a const object requires the key
        // to exist. The size test refuses extra members. A raw value is not held to MaxWhole:
        // {"Raw": 65536} gives exactly 1.
        if (v.size() != 1 || !v.contains("Raw") || !AsInt64(v["Raw"], raw))
            Fail(where, "a number or {\"Raw\": 64-bit integer}", v);
        return FixedPoint::FromRaw(raw);
    }
    if (v.is_number_integer()) {
        int64_t i = 0;
        // Both ends are exclusive: 2147483647 is accepted, 2147483648 is refused.
        if (!AsInt64(v, i) || i >= MaxWhole || i <= -MaxWhole) Fail(where, "a number within +-2^31", v);
        // The same rule as decimals (exact up to 2^24), so every content file converts alike.
        return SimKit::JsonRead::FixedFromDecimal(static_cast<double>(i));
    }
    if (v.is_number_float()) {
        const double d = v.get<double>();
        // NaN would slip past the magnitude test, because comparing it with >= gives false, so
        // finiteness is tested separately.
        if (!std::isfinite(d) || std::fabs(d) >= static_cast<double>(MaxWhole)) Fail(where, "a number within +-2^31", v);
        return SimKit::JsonRead::FixedFromDecimal(d);
    }
    Fail(where, "a number", v);
}

int32_t ReadInt32(const json& v, std::string_view where) {
    int64_t i = 0;
    // A float is refused even when it is whole: 3.0 fails here, though ReadFixedPoint takes it.
    if (AsInt64(v, i) && i >= std::numeric_limits<int32_t>::min() && i <= std::numeric_limits<int32_t>::max())
        return static_cast<int32_t>(i);
    Fail(where, "a 32-bit integer", v);
}

bool ReadBool(const json& v, std::string_view where) {
    // Numbers are not converted, so 0 and 1 are refused.
    if (!v.is_boolean()) Fail(where, "true or false", v);
    return v.get<bool>();
}

std::string ReadText(const json& v, std::string_view where) {
    if (!v.is_string()) Fail(where, "a text", v);
    return v.get<std::string>();
}

namespace {

// [x, y(, z)] or {"X": x, "Y": y(, "Z": z)} (components left out of the object are 0).
template <int N>
void ReadComponents(const json& v, std::string_view where, FixedPoint (&out)[N]) {
    static constexpr const char* names[3] = {"X", "Y", "Z"};
    const std::string w(where);
    const std::string expected = "an array of " + std::to_string(N) + " numbers or an object with " +
                                 (N == 2 ? "X and Y" : "X, Y and Z");
    if (v.is_array()) {
        if (v.size() != N) Fail(where, expected, v);
        for (int i = 0; i < N; ++i) out[i] = ReadFixedPoint(v[static_cast<size_t>(i)], w + "[" + std::to_string(i) + "]");
        return;
    }
    if (!v.is_object()) Fail(where, expected, v);
    for (const auto& [name, value] : v.items()) {
        // Only the first N names are searched, so "Z" in a two-component vector ends with i at 2
        // and is refused as unknown, as is a lower-case "x".
        int i = 0;
        while (i < N && name != names[i]) ++i;
        if (i == N) throw AiLoadError(w + ": unknown member '" + name + "' (expects " + expected + ")");
        out[i] = ReadFixedPoint(value, w + "." + name);
    }
}

}  // namespace

SimKit::FixedVector2 ReadVector2(const json& v, std::string_view where) {
    // ReadComponents does not touch the components an object leaves out, so they keep the value
    // they have here.
    FixedPoint c[2];
    ReadComponents<2>(v, where, c);
    return SimKit::FixedVector2{c[0], c[1]};
}

SimKit::FixedVector3 ReadVector3(const json& v, std::string_view where) {
    FixedPoint c[3];
    ReadComponents<3>(v, where, c);
    return SimKit::FixedVector3{c[0], c[1], c[2]};
}

}  // namespace Halvrek::BotAI::AiJson
