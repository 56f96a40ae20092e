#pragma once
// Stamps the preferences store with the client's data version.
#include <cstdint>
#include <string_view>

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
    // Every stored preference goes.
    void Clear() {
        store_.DeleteAll();
        store_.Save();
    }

private:
    Prefs::PrefsStore& store_;
};

}  // namespace Halvrek::Client::Services
