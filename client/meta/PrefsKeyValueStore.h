#pragma once
// The executor's saved queue on the client's preferences store (SQLite): text values only; a key
// that holds another kind reads as missing.
#include <optional>
#include <string>
#include <string_view>

#include "client/meta/IKeyValueStore.h"
#include "platform/prefs/PrefsStore.h"

namespace Halvrek::Meta {

class PrefsKeyValueStore final : public IKeyValueStore {
public:
    explicit PrefsKeyValueStore(Prefs::PrefsStore& store) : store_(store) {}

    [[nodiscard]] std::optional<std::string> GetString(std::string_view key) const override {
        if (store_.KindOf(key) != Prefs::PrefKind::Text) return std::nullopt;
        return store_.GetString(key);
    }
    void SetString(std::string_view key, std::string value) override { store_.SetString(key, value); }
    void DeleteKey(std::string_view key) override { store_.DeleteKey(key); }
    void Save() override { store_.Save(); }

private:
    Prefs::PrefsStore& store_;
};

}  // namespace Halvrek::Meta
