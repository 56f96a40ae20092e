/*
 * Keeps node types in registration order, with a map from name to position, and builds nodes
 * through the registered factory.
 */
#include "platform/botai/AiNodeRegistry.h"

#include "platform/botai/AiLoadError.h"

namespace Halvrek::BotAI {

bool AiNodeRegistry::Add(Entry entry) {
    if (entry.Name.empty() || byName_.contains(entry.Name)) return false;
    // The size before the push is the new entry's index, 0 for the first. Indices stay right when
    // the vector grows; a pointer returned by Find may not.
    byName_.emplace(entry.Name, entries_.size());
    entries_.push_back(std::move(entry));
    return true;
}

const AiNodeRegistry::Entry* AiNodeRegistry::Find(std::string_view name) const {
    const auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : &entries_[it->second];
}

std::vector<std::string> AiNodeRegistry::Names() const {
    std::vector<std::string> names;
    names.reserve(entries_.size());
    for (const auto& e : entries_) names.push_back(e.Name);
    return names;
}

std::unique_ptr<AiNode> AiNodeRegistry::Create(std::string_view name, const nlohmann::json* settings,
                                               const std::string& where, BlackboardKeyTable* keys) const {
    const Entry* entry = Find(name);
    if (entry == nullptr) throw AiLoadError(where + ": unknown node type '" + std::string(name) + "'");
    std::unique_ptr<AiNode> node = entry->Create(settings, where + " (" + entry->Name + ")", keys);
    // The name is set after the factory returns, so TypeName is still empty while settings are
    // bound.
    node->typeName_ = entry->Name;
    return node;
}

}  // namespace Halvrek::BotAI
