#pragma once
// The deck header of the collection and emoji screens: its action buttons, the clipboard buttons'
// two looks and the fading context menu.
#include <optional>
#include <vector>

#include "client/shell/assets/TemplatesFactory.h"
#include "client/ui/ViewLink.h"
#include "client/ui/common/Buttons.h"
#include "platform/engine/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client::UI::Lobby::Panels::Elements {

using Buttons::DeckHeaderAction;
using Buttons::DeckHeaderButton;

// Its links are followed once, at start (or first use), and held by reference afterwards, since
// SetContextMenuAsLastParent moves the menu and its extra button out of the header.
class DeckHeaderUI final : public Engine::Behaviour<DeckHeaderUI>, public IInjectable {
public:
    enum class ButtonType : int32_t { Copy = 0, Paste = 1, Clear = 2 };
    struct ClipboardButton {
        ButtonType _buttonType = ButtonType::Copy;
        ViewLink<Halvrek::UI::Image> _background;
        ViewLink<Halvrek::UI::Text> _text;
    };

    ViewLink<Halvrek::UI::CanvasGroup> contextRoot;
    ViewLink<Engine::GameObject> contextMenuAdditionalButton;
    float animationDuration = 0.1f;
    std::vector<ViewLink<DeckHeaderButton>> _headerButtons;
    std::string _activeSprite, _disabledSprite;
    Halvrek::UI::Color _activeTextColor{1, 1, 1, 1}, _disabledTextColor{0.5f, 0.5f, 0.5f, 1};
    std::vector<ClipboardButton> _clipboardButtons;
    ViewEvent<DeckHeaderAction> OnClickHeaderButton;

    DeckHeaderUI() = default;
    DeckHeaderUI(const DeckHeaderUI& other);
    void InjectDependencies(DI::DiContainer& container) override;
    void SetTweenManager(Engine::TweenManager& tweens) { tweenManager = &tweens; }

    void Start() override;
    void OnDestroy() override;

    void ClickHeaderButton(DeckHeaderAction action) { OnClickHeaderButton.Invoke(action); }
    [[nodiscard]] bool ContextMenuIsOpened();
    void OpenContextMenu();
    void CloseContextMenu();
    void SetContextMenuAsLastParent(Engine::Transform* parent);
    void SetInteractButton(ButtonType buttonType) { SetLook(buttonType, true); }
    void SetNotInteractButton(ButtonType buttonType) { SetLook(buttonType, false); }
    // Every DeckHeaderButton below the header (an authoring aid).
    void CollectButtonsOnHeader();

private:
    void Bind();
    void Relink();
    void SetLook(ButtonType buttonType, bool active);
    Engine::TweenManager* tweenManager = nullptr;
    Engine::Ref<Halvrek::UI::CanvasGroup> menu_;
    Engine::Ref<Engine::GameObject> extraButton_;
    struct BoundClipboard {
        ButtonType type;
        Engine::Ref<Halvrek::UI::Image> background;
        Engine::Ref<Halvrek::UI::Text> text;
    };
    std::vector<BoundClipboard> clipboards_;
    // The header's buttons as first bound: the screen may move the context menu, and its buttons with it,
    // out of the header before the header starts.
    std::vector<Engine::Ref<DeckHeaderButton>> buttons_;
    bool bound_ = false;
    std::vector<std::pair<Engine::Ref<DeckHeaderButton>, int>> subscriptions_;
    Engine::TweenHandle contextMenuTween;
};

} // namespace Halvrek::Client::UI::Lobby::Panels::Elements
