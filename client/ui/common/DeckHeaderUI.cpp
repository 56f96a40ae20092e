/*
 * Gathers the header buttons' clicks into one event, switches the clipboard buttons' looks and
 * fades the context menu. Bind turns the authored links into references once, and the menu and
 * look methods call it first, so they also work before Start. Start subscribes to the buttons and
 * hides the menu; OnDestroy removes the listeners and stops the fade. Opening and closing share
 * one tween handle, so each kills the other's unfinished fade.
 */
#include "client/ui/common/DeckHeaderUI.h"

#include <functional>

#include "platform/di/DiContainer.h"
#include "platform/ui/UITweens.h"

namespace Halvrek::Client::UI::Lobby::Panels::Elements {

// Bound references, subscriptions and the running tween are left out, so a copy binds to its own
// objects through the copied links.
DeckHeaderUI::DeckHeaderUI(const DeckHeaderUI& other)
    : Behaviour(other), contextRoot(other.contextRoot), contextMenuAdditionalButton(other.contextMenuAdditionalButton),
      animationDuration(other.animationDuration), _headerButtons(other._headerButtons), _activeSprite(other._activeSprite),
      _disabledSprite(other._disabledSprite), _activeTextColor(other._activeTextColor), _disabledTextColor(other._disabledTextColor),
      _clipboardButtons(other._clipboardButtons), tweenManager(other.tweenManager) {}

void DeckHeaderUI::InjectDependencies(DI::DiContainer& container) {
    if (auto tweens = container.TryResolve<Engine::TweenManager>()) tweenManager = tweens.get();
}

// Every header link adds an entry to buttons_, even if it resolves to nothing, which keeps the two
// vectors aligned for Relink.
void DeckHeaderUI::Bind() {
    if (bound_) return;
    bound_ = true;
    menu_ = contextRoot.Get(*this);
    extraButton_ = contextMenuAdditionalButton.Get(*this);
    for (const auto& clipboard : _clipboardButtons)
        clipboards_.push_back({clipboard._buttonType, clipboard._background.Get(*this), clipboard._text.Get(*this)});
    for (const auto& link : _headerButtons) buttons_.emplace_back(link.Get(*this));
}

void DeckHeaderUI::Start() {
    Bind();
    for (const auto& bound : buttons_)
        if (auto* button = bound.Get())
            subscriptions_.emplace_back(button, button->OnClickDeckHeaderAction.AddListener([this](DeckHeaderAction a) { ClickHeaderButton(a); }));
    if (auto* menu = menu_.Get()) {
        menu->alpha = 0;
        menu->gameObject().SetActive(false);
    }
    if (auto* extra = extraButton_.Get()) extra->SetActive(false);
}

void DeckHeaderUI::OnDestroy() {
    for (auto& [button, id] : subscriptions_)
        if (auto* b = button.Get()) b->OnClickDeckHeaderAction.RemoveListener(id);
    subscriptions_.clear();
    if (contextMenuTween) contextMenuTween->Kill(false);
}

// An active menu counts as open only above half alpha: at 0.6 during a fade it is open, at exactly
// 0.5 it is not.
bool DeckHeaderUI::ContextMenuIsOpened() {
    Bind();
    auto* menu = menu_.Get();
    return menu && menu->gameObject().activeSelf() && menu->alpha > 0.5f;
}

void DeckHeaderUI::OpenContextMenu() {
    Bind();
    auto* menu = menu_.Get();
    if (!menu) return;
    menu->gameObject().SetActive(true);
    if (auto* extra = extraButton_.Get()) extra->SetActive(true);
    // A closing fade must be stopped here, or its completion would deactivate the menu that has
    // just been opened.
    if (contextMenuTween) contextMenuTween->Kill(false);
    contextMenuTween = tweenManager ? Halvrek::UI::DOFade(*tweenManager, *menu, 1, animationDuration) : nullptr;
    // Without a tween there is nothing to raise the alpha, so the menu is shown at once.
    if (!contextMenuTween) menu->alpha = 1;
}

void DeckHeaderUI::CloseContextMenu() {
    Bind();
    if (auto* extra = extraButton_.Get()) extra->SetActive(false);
    auto* menu = menu_.Get();
    if (!menu) return;
    if (contextMenuTween) contextMenuTween->Kill(false);
    // The callback holds a reference to the menu and not to the header, and does nothing if the
    // menu is gone when the fade ends.
    Engine::Ref<Halvrek::UI::CanvasGroup> target(menu);
    auto deactivate = [target] {
        if (auto* m = target.Get()) m->gameObject().SetActive(false);
    };
    // Reaches the same end state as the fade, alpha 0 and inactive, in one step.
    if (!tweenManager) {
        menu->alpha = 0;
        deactivate();
        return;
    }
    contextMenuTween = Halvrek::UI::DOFade(*tweenManager, *menu, 0, animationDuration);
    contextMenuTween->onComplete = deactivate;
}

// Binding has to come first, while the authored paths still lead to the objects. Relink then works
// from those references.
void DeckHeaderUI::SetContextMenuAsLastParent(Engine::Transform* parent) {
    Bind();
    if (auto* extra = extraButton_.Get()) extra->transform().SetParent(parent);
    if (auto* menu = menu_.Get()) menu->transform().SetParent(parent);
    Relink();
}

void DeckHeaderUI::Relink() {
    // The authored links are paths from the header: after a move they are laid anew to where the bound
    // objects now are, so a copy of the header (and anything that follows its links) still finds them.
    const auto relink = [this](auto& link, auto* target) {
        // A null target leaves its link as it was.
        if (target) link.Set(*this, target);
    };
    relink(contextRoot, menu_.Get());
    relink(contextMenuAdditionalButton, extraButton_.Get());
    // Links and bound buttons are paired by index. The links are public and can change after
    // binding, so both sizes limit the loop: with 5 links and 3 bound buttons, only the first 3
    // are relinked.
    for (size_t i = 0; i < _headerButtons.size() && i < buttons_.size(); ++i) relink(_headerButtons[i], buttons_[i].Get());
    for (size_t i = 0; i < _clipboardButtons.size() && i < clipboards_.size(); ++i) {
        relink(_clipboardButtons[i]._background, clipboards_[i].background.Get());
        relink(_clipboardButtons[i]._text, clipboards_[i].text.Get());
    }
}

// Changes only the first clipboard entry of the given type; if there is none, nothing happens.
void DeckHeaderUI::SetLook(ButtonType buttonType, bool active) {
    Bind();
    for (const auto& clipboard : clipboards_) {
        if (clipboard.type != buttonType) continue;
        if (auto* background = clipboard.background.Get()) background->sprite = active ? _activeSprite : _disabledSprite;
        if (auto* text = clipboard.text.Get()) text->color = active ? _activeTextColor : _disabledTextColor;
        return;
    }
}

// Replaces the links by a depth-first walk that starts at the header's children, so a button on
// the header object itself is not collected. Buttons already bound stay as they are.
void DeckHeaderUI::CollectButtonsOnHeader() {
    _headerButtons.clear();
    // A std::function gives the lambda a name it can call for its own recursion.
    std::function<void(Engine::Transform&)> walk = [&](Engine::Transform& node) {
        for (Engine::Transform* child : node.children()) {
            for (const auto& component : child->gameObject().components())
                if (auto* button = dynamic_cast<DeckHeaderButton*>(component.get())) {
                    _headerButtons.emplace_back();
                    _headerButtons.back().Set(*this, button);
                }
            walk(*child);
        }
    };
    walk(transform());
}

} // namespace Halvrek::Client::UI::Lobby::Panels::Elements
