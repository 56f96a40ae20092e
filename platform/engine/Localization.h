#pragma once
// Localisation tables: per language, named tables of key -> text. Texts may hold named tokens "{Name}"
// (replaced by token values) and numbered placeholders "{0}" (replaced by format arguments).
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Halvrek::Engine {

class Localization {
public:
    void AddEntry(const std::string& language, const std::string& table, std::string key, std::string text);
    void SetToken(std::string name, std::string value) { tokens_[std::move(name)] = std::move(value); }
    void SetLanguage(std::string language) { language_ = std::move(language); }
    [[nodiscard]] const std::string& language() const { return language_; }
    // Lookups answer only once the tables are marked loaded.
    void MarkReady() { ready_ = true; }
    [[nodiscard]] bool IsReady() const { return ready_; }
    void SetDefaultTable(std::string table) { defaultTable_ = std::move(table); }

    // The text in the current language with its tokens replaced; none when missing or not ready.
    [[nodiscard]] std::optional<std::string> GetLocalizedString(std::string_view table, std::string_view key) const;
    [[nodiscard]] std::optional<std::string> GetLocalizedString(std::string_view key) const {
        return GetLocalizedString(defaultTable_, key);
    }
    // The text, else the fallback when given, else the key itself.
    [[nodiscard]] std::string Localize(std::string_view key, const std::optional<std::string>& fallback = std::nullopt) const;
    // Localize, then {0}, {1}, ... replaced by the arguments.
    [[nodiscard]] std::string LocalizeFormat(std::string_view key, const std::vector<std::string>& arguments) const;
    // Replaces {n} by argument n; "{{" and "}}" are single braces; a placeholder without argument stays.
    [[nodiscard]] static std::string Format(std::string_view format, const std::vector<std::string>& arguments);
    // Replaces each "{Name}" whose name is a token by the token's value; other braces stay.
    [[nodiscard]] static std::string SubstituteTokens(std::string_view text,
                                                      const std::map<std::string, std::string, std::less<>>& tokens);

private:
    using Table = std::map<std::string, std::string, std::less<>>;
    std::map<std::string, std::map<std::string, Table, std::less<>>, std::less<>> languages_;
    std::map<std::string, std::string, std::less<>> tokens_;
    std::string language_ = "en";
    std::string defaultTable_ = "UI";
    bool ready_ = false;
};

} // namespace Halvrek::Engine
