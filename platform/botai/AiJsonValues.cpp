#include "platform/botai/AiJsonValues.h"

#include <cmath>
#include <limits>

#include "platform/botai/AiLoadError.h"

namespace Halvrek::BotAI::AiJson {

using nlohmann::json;
using SimKit::FixedPoint;

namespace {

// Integer part of a FixedPoint kept well inside 64 bits, so that later products cannot overflow silently.
constexpr int64_t MaxWhole = int64_t{1} << 31;

// Any JSON integer (the parser keeps non-negative ones unsigned) as int64, or false when it does not fit.
bool AsInt64(const json& v, int64_t& out) {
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
        if (v.size() != 1 || !v.contains("raw") || !AsInt64(v["raw"], raw))
            Fail(where, "a number or {\"raw\": 64-bit integer}", v);
        return FixedPoint::FromRaw(raw);
    }
    if (v.is_number_integer()) {
        int64_t i = 0;
        if (!AsInt64(v, i) || i >= MaxWhole || i <= -MaxWhole) Fail(where, "a number within +-2^31", v);
        return FixedPoint::FromInt(i);
    }
    if (v.is_number_float()) {
        const float f = static_cast<float>(v.get<double>());
        if (!std::isfinite(f) || std::fabs(f) >= static_cast<float>(MaxWhole)) Fail(where, "a number within +-2^31", v);
        return FixedPoint::FromRaw(static_cast<int64_t>(f * 65536.0f));
    }
    Fail(where, "a number", v);
}

int32_t ReadInt32(const json& v, std::string_view where) {
    int64_t i = 0;
    if (AsInt64(v, i) && i >= std::numeric_limits<int32_t>::min() && i <= std::numeric_limits<int32_t>::max())
        return static_cast<int32_t>(i);
    Fail(where, "a 32-bit integer", v);
}

bool ReadBool(const json& v, std::string_view where) {
    if (!v.is_boolean()) Fail(where, "true or false", v);
    return v.get<bool>();
}

std::string ReadText(const json& v, std::string_view where) {
    if (!v.is_string()) Fail(where, "a text", v);
    return v.get<std::string>();
}

SimKit::FixedVector2 ReadVector2(const json& v, std::string_view where) {
    if (!v.is_array() || v.size() != 2) Fail(where, "an array of 2 numbers", v);
    const std::string w(where);
    return SimKit::FixedVector2{ReadFixedPoint(v[0], w + "[0]"), ReadFixedPoint(v[1], w + "[1]")};
}

SimKit::FixedVector3 ReadVector3(const json& v, std::string_view where) {
    if (!v.is_array() || v.size() != 3) Fail(where, "an array of 3 numbers", v);
    const std::string w(where);
    return SimKit::FixedVector3{ReadFixedPoint(v[0], w + "[0]"), ReadFixedPoint(v[1], w + "[1]"),
                                ReadFixedPoint(v[2], w + "[2]")};
}

}  // namespace Halvrek::BotAI::AiJson
