/*
 * Fills the dialog views and carries button presses back to whoever opened them. In the modal
 * panel the mediator awaits a task of the view, whose button listener completes it. In the
 * confirmation popups a press passes from the button's event to the view's shared event and then
 * to the mediator, which closes the panel or calls a stored function. Widget links are looked up
 * at each use and a missing widget is skipped, so a view with fewer widgets still fills the rest.
 * Subscriptions taken in Start or Initialize are given back in OnDestroy or Dispose.
 */
#include "client/ui/dialogs/Dialogs.h"

#include <cctype>

#include "client/shell/util/LocalizationTable.h"
#include "client/shell/util/StringExtensions.h"

namespace Halvrek::UI::Game {

// Switches the button on and writes the texts first, then replaces the button's listeners, so
// onPress belongs to the text now on screen.
void ModalPanelViewUI::Fill(const std::string& header, const std::string& description, const std::string& buttonText,
                            std::function<void()> onPress) {
    auto* button = rightButton.Get(*this);
    if (button) button->gameObject().SetActive(true);
    if (auto* text = headerText.Get(*this)) text->text = header;
    if (auto* text = descriptionText.Get(*this)) text->text = description;
    if (auto* text = rightButtonText.Get(*this)) text->text = buttonText;
    if (!button) return;
    // The panel is reused from one opening to the next. Without this a press would also run the
    // listener of an earlier opening. It clears listeners added elsewhere too.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(onPress));
}

// The listeners are made outside the coroutines: they copy the completion, never a frame local.
template <class T>
Client::UI::UICompletion<T> ModalPanelViewUI::Arm(const std::string& header, const std::string& description, const std::string& buttonText,
                                                  T answer) {
    // The listener's copy and the returned completion stand for the same result: TrySetResult on
    // the copy ends the wait on the other. The lambda is mutable because TrySetResult is called on
    // its own captured copy.
    Client::UI::UICompletion<T> completion;
    Fill(header, description, buttonText, [completion, answer]() mutable { completion.TrySetResult(answer); });
    return completion;
}

namespace {
// Turns the NoValue task into a void one. The task is taken by value, so the coroutine frame owns
// it while it waits.
Tasks::Task<void> Pressed(Tasks::Task<Client::UI::NoValue> press) { co_await press; }
} // namespace

// Not a coroutine: the panel is filled before this returns, and the string references are not
// needed after the call. Only the wait for the press is left to the returned task.
Tasks::Task<void> ModalPanelViewUI::SetModalView(const std::string& header, const std::string& description, const std::string& buttonText) {
    return Pressed(Arm<Client::UI::NoValue>(header, description, buttonText, {}).Wait(world().loop()));
}

// The third parameter, the cancel text, is unnamed because no widget here shows it.
Tasks::Task<bool> ModalPanelViewUI::SetQuestionModal(const std::string& header, const std::string& description, const std::string&,
                                                     const std::string& confirmButtonText) {
    return Arm<bool>(header, description, confirmButtonText, true).Wait(world().loop());
}

// The strings are taken by value so that they live in the coroutine frame until the press. Without
// a view the task ends at once, as if the modal had been answered.
Tasks::Task<void> ModalPanelMediatorUI::OpenInfoModal(std::string header, std::string info, std::string buttonText) {
    ModalPanelViewUI* view = View.Get();
    if (!view) co_return;
    co_await view->SetModalView(header, info, buttonText);
}
Tasks::Task<void> ModalPanelMediatorUI::OpenWhatsNewModal(std::string header, std::string info, std::string buttonText) {
    ModalPanelViewUI* view = View.Get();
    if (!view) co_return;
    co_await view->SetModalView(header, info, buttonText);
}
// False here means there was no view to ask with; once the panel is shown, the press gives true.
Tasks::Task<bool> ModalPanelMediatorUI::OpenDialogPanel(std::string header, std::string description, std::string cancelText,
                                                        std::string confirmText) {
    ModalPanelViewUI* view = View.Get();
    if (!view) co_return false;
    co_return co_await view->SetQuestionModal(header, description, cancelText, confirmText);
}

// Unlike the modal panel this has no task to await: the opener learns of a press through onClick,
// which both buttons share.
void WhatsNewPanelViewUI::InitView(const std::string& header, const std::string& description, std::function<void()> onClick) {
    if (auto* text = _headerText.Get(*this)) text->text = header;
    if (auto* text = _descriptionText.Get(*this)) text->text = description;
    if (auto* arrow = _arrowGO.Get(*this)) {
        auto* scroll = _scrollRect.Get(*this);
        auto* viewport = scroll ? dynamic_cast<Engine::RectTransform*>(&scroll->transform()) : nullptr;
        // The viewport is the scroll view's own rectangle. Content with sizeDelta.y 900 in a
        // viewport of 600 shows the arrow; 600 in 600 does not. A missing scroll view, content or
        // rectangle also gives false and hides it.
        const bool taller = scroll && scroll->content && viewport && scroll->content->sizeDelta.y > viewport->sizeDelta.y;
        arrow->SetActive(taller);
    }
    for (auto* button : {_okButton.Get(*this), _bgButton.Get(*this)})
        if (button && onClick) button->onClick.AddListener(onClick);
}

} // namespace Halvrek::UI::Game

namespace Halvrek::Client::UI::Lobby::Panels {

using Extensions::StringExtensions::Localize;

// Each listener captures this, so its id is kept for OnDestroy. Links that resolve to no button
// are skipped and leave no entry.
void ConfirmationButtonsView::Start() {
    for (const auto& link : _buttons)
        if (auto* button = link.Get(*this))
            subscriptions_.emplace_back(button, button->OnConfirmationActions.AddListener([this](ConfirmationPopupAction a) {
                ClickConfirmationButton(a);
            }));
}
void ConfirmationButtonsView::OnDestroy() {
    // A button may be destroyed before the view. Its reference then gives null and there is
    // nothing left to unsubscribe from.
    for (auto& [button, id] : subscriptions_)
        if (auto* b = button.Get()) b->OnConfirmationActions.RemoveListener(id);
    subscriptions_.clear();
}
// Replaces the list with a depth-first walk, a parent before its children. It changes only the
// links, so it has to run before Start for the buttons found to be wired.
void ConfirmationButtonsView::CollectButtonsOnHeader() {
    _buttons.clear();
    std::function<void(Engine::Transform&)> walk = [&](Engine::Transform& node) {
        for (Engine::Transform* child : node.children()) {
            if (auto* button = child->gameObject().GetComponent<ConfirmationPopupButton>()) {
                _buttons.emplace_back();
                _buttons.back().Set(*this, button);
            }
            // The walk goes on below a button as well, so nested buttons are found.
            walk(*child);
        }
    };
    walk(transform());
}

void MessageBoxPanelViewUI::SetMainText(const std::string& text) {
    if (auto* label = _mainText.Get(*this)) label->text = text;
}
void MessageBoxPanelViewUI::SetDescriptionText(const std::string& text) {
    if (auto* label = _descriptionText.Get(*this)) label->text = text;
}
// One image is switched on and the other off, so the two are not left showing together.
void MessageBoxPanelViewUI::SetResultImage(bool isSuccess) {
    if (auto* image = _successImage.Get(*this)) image->SetActive(isSuccess);
    if (auto* image = _unsuccessImage.Get(*this)) image->SetActive(!isSuccess);
}
void MessageBoxPanelViewUI::SetActiveResultImage(bool active) {
    if (auto* root = _resultImagesRoot.Get(*this)) root->SetActive(active);
}

void MessageBoxPanelMediatorUI::Initialize() {
    if (auto* view = View.Get())
        subscription_ = view->OnClickConfirmationButton.AddListener([this](ConfirmationPopupAction a) { ClickConfirmationButton(a); });
}
// The listener captures this mediator, so it must leave the view's event before the mediator goes
// away.
void MessageBoxPanelMediatorUI::Dispose() {
    if (auto* view = View.Get()) view->OnClickConfirmationButton.RemoveListener(subscription_);
    BaseMediatorUI::Dispose();
}
// An empty key means no override: action is not called and the label keeps its text.
void MessageBoxPanelMediatorUI::SetViewText(const std::string& text, const std::function<void(const std::string&)>& action) {
    if (!text.empty() && action) action(Localize(text));
}
// Without a config the view stays as it is. The lambdas may hold the plain view pointer because
// SetViewText runs them before it returns.
void MessageBoxPanelMediatorUI::OverrideConfirmationPanel(const std::optional<Config>& config) {
    auto* view = View.Get();
    if (!config || !view) return;
    SetViewText(config->MainTextLocalizationKey, [view](const std::string& t) { view->SetMainText(t); });
    SetViewText(config->DescriptionLocalizationKey, [view](const std::string& t) { view->SetDescriptionText(t); });
    // This only switches the root on; with IsAction false it keeps its current state. The choice
    // of image below is made either way.
    if (config->IsAction) view->SetActiveResultImage(true);
    view->SetResultImage(config->IsSuccessAction);
}
// Confirm and cancel have the same effect here: both close the panel. Other values are ignored.
void MessageBoxPanelMediatorUI::ClickConfirmationButton(ConfirmationPopupAction action) {
    if ((action == ConfirmationPopupAction::OnClickConfirm || action == ConfirmationPopupAction::OnClickCancel) && conductorUI)
        conductorUI->ClosePanel();
}

void ConfirmationCollectionPanelViewUI::SetDescriptionHeaderText(const std::string& text) {
    if (auto* label = _descriptionHeader.Get(*this)) label->text = text;
}
void ConfirmationCollectionPanelViewUI::SetConfirmText(const std::string& text) {
    if (auto* label = _confirm.Get(*this)) label->text = text;
}

} // namespace Halvrek::Client::UI::Lobby::Panels

namespace Halvrek::Client::UI::Lobby::Panels::Collection {

void ConfirmationCollectionPanelMediatorUI::Initialize() {
    if (auto* view = View.Get())
        subscription_ = view->OnClickConfirmationButton.AddListener([this](ConfirmationPopupAction a) { ClickConfirmationButton(a); });
}
void ConfirmationCollectionPanelMediatorUI::Dispose() {
    if (auto* view = View.Get()) view->OnClickConfirmationButton.RemoveListener(subscription_);
    BaseMediatorUI::Dispose();
}
void ConfirmationCollectionPanelMediatorUI::SetViewText(const std::string& text, const std::function<void(const std::string&)>& action) {
    if (!text.empty() && action) action(Localize(text));
}
void ConfirmationCollectionPanelMediatorUI::OverrideConfirmationPanel(const std::optional<Config>& config) {
    auto* view = View.Get();
    if (!config || !view) return;
    // The config holds just the last part of the key: "Delete" becomes
    // "ConfirmationPanel/Description/Delete", and that is what gets localized. An empty part would
    // leave a key with nothing after the slash, so it is skipped.
    if (!config->MainLocalizationKey.empty())
        view->SetDescriptionHeaderText(Localize(LocalizationTable::Format(DescriptionKeyLocalization, {config->MainLocalizationKey})));
    SetViewText(config->PanelTypeLocalizationKey, [view](const std::string& t) {
        std::string upper = t;
        // toupper is undefined for negative values other than EOF, and char may be signed, hence
        // the cast. Conversion goes byte by byte: "Delete" becomes "DELETE", while in the C locale
        // bytes outside a to z stay unchanged.
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        view->SetConfirmText(upper);
    });
}
// Values other than the two answers return before the action runs, so they are not reported as a
// cancel. With no action set a press does nothing.
void ConfirmationCollectionPanelMediatorUI::ClickConfirmationButton(ConfirmationPopupAction action) {
    const bool answer = action == ConfirmationPopupAction::OnClickConfirm;
    if (action != ConfirmationPopupAction::OnClickConfirm && action != ConfirmationPopupAction::OnClickCancel) return;
    if (confirmAction) confirmAction(answer);
}

} // namespace Halvrek::Client::UI::Lobby::Panels::Collection
