#pragma once
// Stamps the preferences store with the client's data version.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/prefs/PrefsStore.h"

namespace Halvrek::Client::Services {

class PlayerDataLoader {
public:
    static constexpr std::string_view VersionKey = "version";
    static constexpr int32_t CurrentVersion = 107;

    explicit PlayerDataLoader(Prefs::PrefsStore& store) : store_(store) {}

    // Writes the version only when the stored one differs or is missing.
    void Initialize() {
        if (!IsSameVersion()) SetCurrentVersion();
    }
    [[nodiscard]] bool IsSameVersion() const {
        return store_.HasKey(VersionKey) && store_.GetInt(VersionKey) == CurrentVersion;
    }
    void SetCurrentVersion() {
        store_.SetInt(VersionKey, CurrentVersion);
        store_.Save();
    }
    // Every stored preference goes but the kept keys, in one save: the file never holds the store
    // emptied without them.
    void Clear(std::span<const std::string_view> kept = {}) {
        std::vector<std::pair<std::string_view, Kept>> values;
        for (const std::string_view key : kept) {
            const auto kind = store_.KindOf(key);
            if (!kind) continue;
            switch (*kind) {
                case Prefs::PrefKind::Text: values.emplace_back(key, store_.GetString(key)); break;
                case Prefs::PrefKind::Int: values.emplace_back(key, store_.GetInt(key)); break;
                case Prefs::PrefKind::Float: values.emplace_back(key, store_.GetFloat(key)); break;
            }
        }
        store_.DeleteAll();
        for (const auto& [key, value] : values) {
            if (const auto* text = std::get_if<std::string>(&value)) store_.SetString(key, *text);
            else if (const auto* number = std::get_if<int32_t>(&value)) store_.SetInt(key, *number);
            else store_.SetFloat(key, std::get<float>(value));
        }
        store_.Save();
    }

private:
    using Kept = std::variant<std::string, int32_t, float>;
    Prefs::PrefsStore& store_;
};

}  // namespace Halvrek::Client::Services
