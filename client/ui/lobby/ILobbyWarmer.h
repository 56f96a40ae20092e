#pragma once
// Lobby services that take part in warming the lobby: each adds the pooled templates it wants
// pre-created (and how many) to the counts, or only pre-loads assets.
#include <utility>
#include <vector>

#include "client/shell/assets/SceneObjectsPool.h"

namespace Halvrek::Client::Lobby {

// Pooled template -> instances to pre-create, in the order the templates were first added.
class WarmCounts {
public:
    void Add(IPoolableGO& pooledTemplate, int count) {
        for (auto& entry : entries_)
            if (entry.first == &pooledTemplate) {
                entry.second += count;
                return;
            }
        entries_.emplace_back(&pooledTemplate, count);
    }
    [[nodiscard]] int CountOf(const IPoolableGO& pooledTemplate) const {
        for (const auto& entry : entries_)
            if (entry.first == &pooledTemplate) return entry.second;
        return 0;
    }
    [[nodiscard]] const std::vector<std::pair<IPoolableGO*, int>>& Entries() const { return entries_; }

private:
    std::vector<std::pair<IPoolableGO*, int>> entries_;
};

class ILobbyWarmer {
public:
    virtual ~ILobbyWarmer() = default;
    virtual void Warm(WarmCounts& counts) = 0;
};

} // namespace Halvrek::Client::Lobby
