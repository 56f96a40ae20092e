// The battle HUD rig's emoji views: their template and what the main panel shows of them, apart from
// the rig so that the emoji view's headers are not compiled with the panels'.
#include "client/battle/hud/HandViewUI.h"
#include "client/battle/hud/MainBattlePanelViewUI.h"
#include "client/social/emoji/EmojiBaseUI.h"
#include "tests/client/app/composition/support/BattleHudRig.h"
#include "tests/client/social/emoji/EmojiViewRig.h"

namespace Halvrek::Client::Testing {

namespace {

// The codes of the emoji views below, those switched on (a closed fan hides them all).
std::vector<std::string> EmojisBelow(Engine::Transform* root) {
    std::vector<std::string> codes;
    if (root == nullptr) return codes;
    for (Engine::Transform* child : root->children()) {
        auto* emoji = child->gameObject().GetComponent<Social::EmojiBaseUI>();
        if (emoji != nullptr && child->gameObject().activeSelf()) codes.push_back(emoji->Emoji.Code);
    }
    return codes;
}

}  // namespace

std::function<void(Engine::GameObject&)> BattleHudRig::EmojiViewTemplate() {
    return [](Engine::GameObject& root) { Halvrek::Testing::BuildEmojiViewOn(root.world(), root, nullptr); };
}

std::vector<std::string> BattleHudRig::FanEmojis(int32_t slot) {
    auto* view = MainView();
    return EmojisBelow(view && view->HandView() ? view->HandView()->GetEmojiParent(slot) : nullptr);
}

std::vector<std::string> BattleHudRig::AnchorEmojis(int32_t playerIndex) {
    auto* view = MainView();
    return EmojisBelow(view ? view->EmojiAnchor(playerIndex) : nullptr);
}

bool BattleHudRig::PressFanEmoji(int32_t slot) {
    auto* view = MainView();
    Engine::Transform* parent = view && view->HandView() ? view->HandView()->GetEmojiParent(slot) : nullptr;
    if (parent == nullptr) return false;
    for (Engine::Transform* child : parent->children())
        if (auto* emoji = child->gameObject().GetComponent<Social::EmojiBaseUI>()) {
            emoji->OnPointerUp(Halvrek::UI::PointerEventData{});
            return true;
        }
    return false;
}

}  // namespace Halvrek::Client::Testing
