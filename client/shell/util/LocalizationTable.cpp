/*
 * Looks texts up by key, fills in their named tokens on each read, and leaves the replacement
 * itself to the engine's localization functions.
 */
#include "client/shell/util/LocalizationTable.h"

#include "platform/engine/Localization.h"

namespace Halvrek::Client {

LocalizationTable& LocalizationTable::Current() {
    static LocalizationTable table;
    return table;
}

std::optional<std::string> LocalizationTable::Text(std::string_view key) const {
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        // Noting stops at 4096 keys, which bounds the set's memory; an empty key is not noted.
        if (!key.empty() && missed_.size() < 4096) missed_.emplace(key);
        return std::nullopt;
    }
    return SubstituteTokens(it->second);
}

std::string LocalizationTable::Formatted(std::string_view key, const std::vector<std::string>& arguments) const {
    auto text = Text(key);
    // Tokens are replaced before the arguments go in, so a "{Name}" inside an argument is not
    // looked up as a token.
    return Format(text ? *text : std::string(key), arguments);
}

std::string LocalizationTable::SubstituteTokens(std::string_view text) const {
    return Engine::Localization::SubstituteTokens(text, tokens_);
}

std::string LocalizationTable::Format(std::string_view format, const std::vector<std::string>& arguments) {
    return Engine::Localization::Format(format, arguments);
}

} // namespace Halvrek::Client
