#pragma once
// Common base of the nodes a state-machine graph runs. A node is part of a read-only graph asset
// shared by every agent that runs the graph: it keeps no state, all state lives in the frame.
#include <string>
#include <string_view>

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::BotAI {

enum class AiNodeKind { Action, Decision };

class AiNode {
public:
    virtual ~AiNode() = default;
    AiNode() = default;
    AiNode(const AiNode&) = delete;
    AiNode& operator=(const AiNode&) = delete;

    [[nodiscard]] virtual AiNodeKind Kind() const = 0;
    // The registry name the node was loaded under, for logs and errors.
    [[nodiscard]] const std::string& TypeName() const { return typeName_; }

private:
    friend class AiNodeRegistry;
    std::string typeName_;
};

}  // namespace Halvrek::BotAI
