#pragma once
// A preferences store held in memory; `Saved()` is what a restart would find.
#include <map>
#include <string>

#include "client/meta/IKeyValueStore.h"

namespace Halvrek::Meta {

class InMemoryKeyValueStore final : public IKeyValueStore {
public:
    [[nodiscard]] std::optional<std::string> GetString(std::string_view key) const override {
        const auto it = values_.find(std::string(key));
        if (it == values_.end()) return std::nullopt;
        return it->second;
    }
    void SetString(std::string_view key, std::string value) override {
        values_[std::string(key)] = std::move(value);
    }
    void DeleteKey(std::string_view key) override { values_.erase(std::string(key)); }
    void Save() override {
        saved_ = values_;
        ++saveCount_;
    }

    [[nodiscard]] const std::map<std::string, std::string, std::less<>>& Saved() const { return saved_; }
    [[nodiscard]] int SaveCount() const { return saveCount_; }
    // What an application restart finds: only what was saved.
    void Restart() { values_ = saved_; }

private:
    std::map<std::string, std::string, std::less<>> values_;
    std::map<std::string, std::string, std::less<>> saved_;
    int saveCount_ = 0;
};

}  // namespace Halvrek::Meta
