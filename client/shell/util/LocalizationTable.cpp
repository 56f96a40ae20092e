#include "client/shell/util/LocalizationTable.h"

#include <cctype>

namespace Halvrek::Client {

LocalizationTable& LocalizationTable::Current() {
    static LocalizationTable table;
    return table;
}

std::optional<std::string> LocalizationTable::Text(std::string_view key) const {
    auto it = texts_.find(key);
    if (it == texts_.end()) return std::nullopt;
    return SubstituteTokens(it->second);
}

std::string LocalizationTable::Formatted(std::string_view key, const std::vector<std::string>& arguments) const {
    auto text = Text(key);
    return Format(text ? *text : std::string(key), arguments);
}

std::string LocalizationTable::SubstituteTokens(std::string_view text) const {
    if (tokens_.empty()) return std::string(text);
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '{') {
            const size_t close = text.find('}', i + 1);
            if (close != std::string_view::npos) {
                auto token = tokens_.find(text.substr(i + 1, close - i - 1));
                if (token != tokens_.end()) {
                    out += token->second;
                    i = close;
                    continue;
                }
            }
        }
        out += text[i];
    }
    return out;
}

std::string LocalizationTable::Format(std::string_view format, const std::vector<std::string>& arguments) {
    std::string out;
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        if (c == '{') {
            size_t j = i + 1;
            size_t index = 0;
            bool digits = false;
            while (j < format.size() && std::isdigit(static_cast<unsigned char>(format[j]))) {
                index = index * 10 + static_cast<size_t>(format[j] - '0');
                digits = true;
                ++j;
            }
            if (digits && j < format.size() && format[j] == '}' && index < arguments.size()) {
                out += arguments[index];
                i = j;
                continue;
            }
        }
        out += c;
    }
    return out;
}

} // namespace Halvrek::Client
