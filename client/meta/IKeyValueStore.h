#pragma once
// The preferences store as the executor needs it: text values by key, written through on Save.
#include <optional>
#include <string>
#include <string_view>

namespace Halvrek::Meta {

class IKeyValueStore {
public:
    virtual ~IKeyValueStore() = default;
    [[nodiscard]] virtual std::optional<std::string> GetString(std::string_view key) const = 0;
    virtual void SetString(std::string_view key, std::string value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    // Makes what was set so far durable.
    virtual void Save() = 0;
};

}  // namespace Halvrek::Meta
