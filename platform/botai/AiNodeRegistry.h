#pragma once
// The closed table of node types a graph file may name. The game registers each of its action and
// decision classes once, by name, before it loads graphs; a graph naming anything else is refused.
#include <concepts>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/botai/AiActionNode.h"
#include "platform/botai/AiDecisionNode.h"
#include "platform/botai/AiNodeSettings.h"

namespace Halvrek::BotAI {

class AiNodeRegistry {
public:
    // Builds a node from its settings object (may be null); throws AiLoadError naming `where`.
    using Factory = std::unique_ptr<AiNode> (*)(const nlohmann::json* settings, const std::string& where,
                                                BlackboardKeyTable* keys);

    struct Entry {
        std::string Name;
        AiNodeKind Kind = AiNodeKind::Action;
        Factory Create = nullptr;
    };

    // Registers TNode under `name`. False, and nothing changes, when the name is empty or taken.
    template <class TNode>
        requires(std::derived_from<TNode, AiActionNode> || std::derived_from<TNode, AiDecisionNode>) &&
                std::default_initializable<TNode>
    bool Register(std::string name) {
        constexpr AiNodeKind kind =
            std::derived_from<TNode, AiActionNode> ? AiNodeKind::Action : AiNodeKind::Decision;
        return Add(Entry{std::move(name), kind, &Make<TNode>});
    }

    [[nodiscard]] const Entry* Find(std::string_view name) const;
    [[nodiscard]] size_t Count() const { return entries_.size(); }
    // Names in registration order.
    [[nodiscard]] std::vector<std::string> Names() const;

    // Creates a node of the registered type `name` with its settings; throws AiLoadError.
    [[nodiscard]] std::unique_ptr<AiNode> Create(std::string_view name, const nlohmann::json* settings,
                                                 const std::string& where, BlackboardKeyTable* keys = nullptr) const;

private:
    template <class TNode>
    static std::unique_ptr<AiNode> Make(const nlohmann::json* settings, const std::string& where,
                                        BlackboardKeyTable* keys) {
        auto node = std::make_unique<TNode>();
        BindAiSettings(*node, settings, where, keys);
        return node;
    }

    bool Add(Entry entry);

    std::vector<Entry> entries_;
    std::map<std::string, size_t, std::less<>> byName_;
};

}  // namespace Halvrek::BotAI
