#pragma once
// JSON text read and written through the JSON library's parser and serializer compiled once, here: a
// file that calls nlohmann::json::parse or dump itself compiles both again, about two seconds a file.
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace Halvrek::Engine {

// As nlohmann::json::parse(text): throws nlohmann::json::parse_error on text that is not JSON.
[[nodiscard]] nlohmann::json ParseJson(std::string_view text);
// As nlohmann::json::parse(text, nullptr, false): a discarded value (is_discarded()) on text that is not JSON.
[[nodiscard]] nlohmann::json ParseJsonOrDiscarded(std::string_view text);
// As value.dump(indent): compact for -1, else that many spaces a level.
[[nodiscard]] std::string JsonText(const nlohmann::json& value, int indent = -1);
// The same for a value that keeps its members in insertion order.
[[nodiscard]] std::string JsonText(const nlohmann::ordered_json& value, int indent = -1);

}  // namespace Halvrek::Engine
