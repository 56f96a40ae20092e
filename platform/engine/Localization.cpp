/*
 * Finds a text by language, table and key, then fills in named tokens; Format separately fills
 * numbered arguments. Localize falls back from the lookup to a non-empty fallback and then to the
 * key itself, so a missing translation still yields a string.
 */
#include "platform/engine/Localization.h"

#include <cctype>

namespace Halvrek::Engine {

void Localization::AddEntry(const std::string& language, const std::string& table, std::string key, std::string text) {
    // Missing languages and tables are created here, and a repeated key replaces the earlier text.
    languages_[language][table][std::move(key)] = std::move(text);
}

std::optional<std::string> Localization::GetLocalizedString(std::string_view table, std::string_view key) const {
    // Entries added before the ready flag is set stay hidden, and the caller sees the same nullopt
    // as for a missing key.
    if (!ready_) return std::nullopt;
    auto lang = languages_.find(language_);
    if (lang == languages_.end()) return std::nullopt;
    auto tab = lang->second.find(table);
    if (tab == lang->second.end()) return std::nullopt;
    auto entry = tab->second.find(key);
    if (entry == tab->second.end()) return std::nullopt;
    return SubstituteTokens(entry->second, tokens_);
}

std::string Localization::SubstituteTokens(std::string_view text,
                                           const std::map<std::string, std::string, std::less<>>& tokens) {
    if (tokens.empty()) return std::string(text);
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '{') {
            const size_t close = text.find('}', i + 1);
            if (close != std::string_view::npos) {
                auto token = tokens.find(text.substr(i + 1, close - i - 1));
                if (token != tokens.end()) {
                    out += token->second;
                    // The loop's ++i then steps past the brace, so a token's value is not scanned
                    // again. With name = Ann, "{name} {x}" gives "Ann {x}".
                    i = close;
                    continue;
                }
            }
        }
        out += text[i];
    }
    return out;
}

std::string Localization::Localize(std::string_view key, const std::optional<std::string>& fallback) const {
    if (auto text = GetLocalizedString(key)) return *text;
    if (fallback && !fallback->empty()) return *fallback;
    return std::string(key);
}

std::string Localization::LocalizeFormat(std::string_view key, const std::vector<std::string>& arguments) const {
    // Arguments go in last, so a fallback or bare key holding {0} is filled too.
    return Format(Localize(key), arguments);
}

std::string Localization::Format(std::string_view format, const std::vector<std::string>& arguments) {
    std::string out;
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        // Tested before placeholders, so "{{0}}" comes out as the literal "{0}".
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        if (c == '{') {
            size_t j = i + 1, index = 0;
            bool digits = false;
            while (j < format.size() && std::isdigit(static_cast<unsigned char>(format[j]))) {
                index = index * 10 + static_cast<size_t>(format[j] - '0');
                digits = true;
                ++j;
            }
            // Anything else stays as written: "{}" has no digits, "{0:N}" has no brace after them,
            // and "{1}" with one argument is out of range.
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

} // namespace Halvrek::Engine
