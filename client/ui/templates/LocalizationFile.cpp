/*
 * Reads one language file in two steps: it parses and checks the texts into a map of its own, then
 * moves them all into the table. An error in the first step returns with the table unchanged.
 */
#include "client/ui/templates/LocalizationFile.h"

#include <map>
#include <nlohmann/json.hpp>

#include "platform/engine/JsonText.h"

namespace Halvrek::Client::UI {

bool ReadLocalizationFile(std::string_view file, std::string_view text, LocalizationTable& table, std::string& error) {
    nlohmann::json doc;
    try {
        doc = Halvrek::Engine::ParseJson(text);
    } catch (const nlohmann::json::parse_error& e) {
        error = std::string(file) + ": not JSON: " + e.what();
        return false;
    }
    // contains goes first because operator[] on a non-const object would add a missing member.
    if (!doc.is_object() || !doc.contains("texts") || !doc["texts"].is_object()) {
        error = std::string(file) + ": texts: an object is expected";
        return false;
    }
    std::map<std::string, std::string> texts;
    for (const auto& [key, value] : doc["texts"].items()) {
        if (!value.is_string()) {
            error = std::string(file) + ": texts." + key + ": a text is expected";
            return false;
        }
        texts.emplace(key, value.get<std::string>());
    }
    for (auto& [key, value] : texts) table.SetText(key, std::move(value));
    return true;
}

} // namespace Halvrek::Client::UI
