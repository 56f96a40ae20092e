#pragma once
// The texts of the current language by key. Texts may hold named tokens "{Name}" that are replaced by
// the table's token values; numbered placeholders "{0}" are left for formatting.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Halvrek::Client {

class LocalizationTable {
public:
    // The table the text helpers read.
    static LocalizationTable& Current();

    void SetText(std::string key, std::string text) { texts_[std::move(key)] = std::move(text); }
    void SetToken(std::string name, std::string value) { tokens_[std::move(name)] = std::move(value); }
    void Clear() {
        texts_.clear();
        tokens_.clear();
        missed_.clear();
    }

    // Ready once a source has filled the current language's texts.
    [[nodiscard]] bool IsReady() const { return !texts_.empty(); }
    // The text for the key with its tokens substituted; none when the key is missing.
    [[nodiscard]] std::optional<std::string> Text(std::string_view key) const;
    // Whether the key has a text (not noted as missed).
    [[nodiscard]] bool Has(std::string_view key) const { return texts_.find(key) != texts_.end(); }
    // Whether some key's text is exactly this one (its tokens not substituted).
    [[nodiscard]] bool IsSomeText(std::string_view text) const {
        for (const auto& [key, value] : texts_)
            if (value == text) return true;
        return false;
    }
    // The keys asked for that had no text, so that a check of a drawn screen can tell a key shown raw.
    [[nodiscard]] const std::set<std::string, std::less<>>& Missed() const { return missed_; }
    // The text (or, when missing, the key itself) as a format whose {0}, {1}, ... are the arguments.
    [[nodiscard]] std::string Formatted(std::string_view key, const std::vector<std::string>& arguments) const;

    // Replaces {0}, {1}, ... by the arguments; "{{" and "}}" stand for single braces.
    [[nodiscard]] static std::string Format(std::string_view format, const std::vector<std::string>& arguments);

private:
    [[nodiscard]] std::string SubstituteTokens(std::string_view text) const;
    std::map<std::string, std::string, std::less<>> texts_;
    std::map<std::string, std::string, std::less<>> tokens_;
    mutable std::set<std::string, std::less<>> missed_;
};

} // namespace Halvrek::Client
