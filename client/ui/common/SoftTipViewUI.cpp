/*
 * Walks a transform tree in pre-order, each parent before its own children, and gathers the
 * objects holding a SoftTipViewUI; the root itself is not tested, just what lies below it.
 */
#include "client/ui/common/SoftTipViewUI.h"

namespace Halvrek::Client::UI::Common {

namespace {
void Collect(const Engine::Transform& node, std::vector<Engine::GameObject*>& out) {
    for (Engine::Transform* child : node.children()) {
        if (child->gameObject().GetComponent<SoftTipViewUI>()) out.push_back(&child->gameObject());
        Collect(*child, out);
    }
}
}  // namespace

std::vector<Engine::GameObject*> SoftTipViewUI::Below(const Engine::Transform& root) {
    std::vector<Engine::GameObject*> views;
    Collect(root, views);
    return views;
}

} // namespace Halvrek::Client::UI::Common
