#pragma once
// What the battle HUD uses of widgets that other parts of the client own and that do not exist yet,
// each cut down to the calls the HUD makes: the emoji buttons and emoji views, the tutorial advices
// carousel.
#include <cstdint>
#include <functional>
#include <string>

#include "client/ui/ViewLink.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client::Battle::Hud {

// The action an emoji button raises.
enum class EmojiAction : uint8_t {
    OnClickUse = 0, OnClickRemove = 1, OnClickShowEmojisInBattle = 2, OnClickHideEmojisInBattle = 3, OnClickBack = 4,
    OnClickHome = 5, OnClickGold = 6, OnClickGems = 7, OnClickBackground = 8, OnClickSort = 10
};

// An emoji button: a click raises its configured action, the button on its own object included.
class EmojiButton final : public Engine::Cloneable<EmojiButton> {
public:
    EmojiAction action = EmojiAction::OnClickUse;
    UI::ViewEvent<EmojiAction> OnCollectionAction;
    void Click() { OnCollectionAction.Invoke(action); }

    EmojiButton() = default;
    EmojiButton(const EmojiButton& other) : Engine::Cloneable<EmojiButton>(other), action(other.action) {}
    void Awake() override { Listen(); }
    void Start() override { Listen(); }
    void OnDestroy() override {
        if (auto* button = listened_.Get()) button->onClick.RemoveListener(listener_);
    }

private:
    void Listen() {
        if (listened_.Get()) return;
        auto* button = gameObject().GetComponent<Halvrek::UI::Button>();
        if (!button) return;
        listener_ = button->onClick.AddListener([this] { Click(); });
        listened_ = button;
    }
    Engine::Ref<Halvrek::UI::Button> listened_;
    int listener_ = 0;
};

}  // namespace Halvrek::Client::Battle::Hud
