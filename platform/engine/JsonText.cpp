/*
 * Forwards to nlohmann::json and keeps no state of its own.
 */
#include "platform/engine/JsonText.h"

#include <nlohmann/json.hpp>

namespace Halvrek::Engine {

nlohmann::json ParseJson(std::string_view text) { return nlohmann::json::parse(text); }

nlohmann::json ParseJsonOrDiscarded(std::string_view text) { return nlohmann::json::parse(text, nullptr, false); }

// With dump's default strict handling, a string that is not valid UTF-8 throws type_error.
std::string JsonText(const nlohmann::json& value, int indent) { return value.dump(indent); }

std::string JsonText(const nlohmann::ordered_json& value, int indent) { return value.dump(indent); }

}  // namespace Halvrek::Engine
