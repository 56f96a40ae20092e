#pragma once
// Readers of the typed values that bot-AI assets carry in JSON. Each throws AiLoadError with a
// message naming `where` when the value has the wrong form, so a bad file is refused at load.
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/FixedVector2.h"
#include "platform/simkit/FixedVector3.h"

namespace Halvrek::BotAI::AiJson {

// A number becomes a FixedPoint the way every settings file of the game converts decimals: times 65536
// in single precision, truncated toward zero (0.1 gives raw 6553). {"Raw": n} gives the raw value exactly.
[[nodiscard]] SimKit::FixedPoint ReadFixedPoint(const nlohmann::json& v, std::string_view where);
[[nodiscard]] int32_t ReadInt32(const nlohmann::json& v, std::string_view where);
[[nodiscard]] bool ReadBool(const nlohmann::json& v, std::string_view where);
[[nodiscard]] std::string ReadText(const nlohmann::json& v, std::string_view where);
// [x, y] / [x, y, z] or {"X":, "Y":(, "Z":)}, each component as ReadFixedPoint (as the kit's assets).
[[nodiscard]] SimKit::FixedVector2 ReadVector2(const nlohmann::json& v, std::string_view where);
[[nodiscard]] SimKit::FixedVector3 ReadVector3(const nlohmann::json& v, std::string_view where);

// The JSON type of a value in words, for error messages.
[[nodiscard]] std::string Describe(const nlohmann::json& v);

}  // namespace Halvrek::BotAI::AiJson
