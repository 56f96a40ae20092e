/*
 * Declares views that hold links to their widgets and mediators that fill them and react to
 * presses. An answer travels in one of three ways: the modal panel completes a task, the
 * what's-new panel and the collection popup call a function given by the opener, and the message
 * box closes itself through the conductor. Both confirmation views inherit their button wiring
 * from one base, and their mediators listen to its single event between Initialize and Dispose.
 * Texts for these two arrive as localization keys in an optional Config, while the other panels
 * take finished text.
 */
#pragma once
// The small dialog screens: the modal panel (header, text, one button; its opener awaits the button),
// the what's-new panel, the lobby message box and the confirmation popup of the collection, emoji and
// friends screens.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/ui/LobbyServices.h"
#include "client/ui/MediatorUI.h"
#include "client/ui/UICompletion.h"
#include "client/ui/ViewLink.h"
#include "client/ui/common/Buttons.h"
#include "platform/tasks/Task.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::UI::Lobby::Panels::Confirmation {
// The mediators compare with both values by name, so a value added here is ignored until they
// handle it.
enum class ConfirmationPopupAction : uint8_t { OnClickConfirm = 0, OnClickCancel = 1 };

// Event() hands the base class the event declared here, the same one ConfirmationButtonsView
// subscribes to.
class ConfirmationPopupButton final : public Engine::Cloneable<ConfirmationPopupButton, Client::UI::ActionButton<ConfirmationPopupAction>> {
public:
    Client::UI::ViewEvent<ConfirmationPopupAction> OnConfirmationActions;

protected:
    Client::UI::ViewEvent<ConfirmationPopupAction>& Event() override { return OnConfirmationActions; }
};
} // namespace Halvrek::UI::Lobby::Panels::Confirmation

namespace Halvrek::UI::Game {

using Client::UI::ViewLink;

// Serves one opener at a time: each Set call takes the button over from the previous one, whose
// task the button then no longer completes.
class ModalPanelViewUI final : public Engine::Cloneable<ModalPanelViewUI, Client::UI::BaseViewUI> {
public:
    // Each link is resolved against this view when used and may give null, so code using it checks
    // first.
    ViewLink<Button> rightButton;
    ViewLink<Text> headerText, descriptionText, rightButtonText;

    // Completes at the first press of the button.
    Tasks::Task<void> SetModalView(const std::string& header, const std::string& description, const std::string& buttonText);
    // The panel has one button: the answer is always true.
    Tasks::Task<bool> SetQuestionModal(const std::string& header, const std::string& description, const std::string& cancelButtonText,
                                       const std::string& confirmButtonText);

private:
    // Defined in the source file, which works because it is private and used only there, with
    // NoValue and bool. The answer is fixed when the button is armed, not when it is pressed.
    template <class T>
    Client::UI::UICompletion<T> Arm(const std::string& header, const std::string& description, const std::string& buttonText, T answer);
    // Replaces every listener on the button, so onPress is the one left.
    void Fill(const std::string& header, const std::string& description, const std::string& buttonText, std::function<void()> onPress);
};

// Turns calls from other screens into waits on the view. Each task lasts until the button is
// pressed, or ends at once when the view is gone.
class ModalPanelMediatorUI final : public Client::UI::BaseMediatorUI<ModalPanelViewUI> {
public:
    explicit ModalPanelMediatorUI(ModalPanelViewUI& view) : BaseMediatorUI(view) {}
    Tasks::Task<void> OpenInfoModal(std::string header, std::string info, std::string buttonText);
    Tasks::Task<void> OpenWhatsNewModal(std::string header, std::string info, std::string buttonText);
    // Gives true after the press and false when there is no view. cancelText is passed on but not
    // shown.
    Tasks::Task<bool> OpenDialogPanel(std::string header, std::string description, std::string cancelText, std::string confirmText);
};

class WhatsNewPanelViewUI final : public Engine::Cloneable<WhatsNewPanelViewUI, Client::UI::BaseViewUI> {
public:
    ViewLink<Text> _headerText, _descriptionText;
    ViewLink<Engine::GameObject> _arrowGO;
    ViewLink<ScrollRect> _scrollRect;
    // Both run the same onClick, so the opener can't tell which one was pressed.
    ViewLink<Button> _okButton, _bgButton;
    // The arrow shows when the description's content is taller than its scroll view.
    void InitView(const std::string& header, const std::string& description, std::function<void()> onClick);
};

class WhatsNewPanelMediatorUI : public Client::UI::BaseMediatorUI<WhatsNewPanelViewUI> {
public:
    explicit WhatsNewPanelMediatorUI(WhatsNewPanelViewUI& view) : BaseMediatorUI(view) {}
    // Without a view nothing is filled and onViewClicked is dropped uncalled.
    void InitViewPanel(const std::string& header, const std::string& description, std::function<void()> onViewClicked) {
        if (auto* view = View.Get()) view->InitView(header, description, std::move(onViewClicked));
    }
};

} // namespace Halvrek::UI::Game

namespace Halvrek::Client::UI::Lobby::Panels {

using Halvrek::UI::Lobby::Panels::Confirmation::ConfirmationPopupAction;
using Halvrek::UI::Lobby::Panels::Confirmation::ConfirmationPopupButton;

// Shared by both confirmation views: their buttons, wired at start, raise one event.
class ConfirmationButtonsView : public BaseViewUI {
public:
    // Read once, in Start; links added later are not wired.
    std::vector<ViewLink<ConfirmationPopupButton>> _buttons;
    // Carries the action of whichever button was pressed; the mediators subscribe here rather than
    // to single buttons.
    ViewEvent<ConfirmationPopupAction> OnClickConfirmationButton;

    void Start() override;
    void OnDestroy() override;
    // Public, so an answer can also be raised without a button press.
    void ClickConfirmationButton(ConfirmationPopupAction action) { OnClickConfirmationButton.Invoke(action); }
    // Every ConfirmationPopupButton below the view (an authoring aid).
    void CollectButtonsOnHeader();

private:
    // The button and the listener id it returned; both are needed to unsubscribe. Indexes need not
    // match _buttons, since empty links are skipped.
    std::vector<std::pair<Engine::Ref<ConfirmationPopupButton>, int>> subscriptions_;
};

class MessageBoxPanelViewUI final : public Engine::Cloneable<MessageBoxPanelViewUI, ConfirmationButtonsView> {
public:
    // The root is switched by SetActiveResultImage, the two images by SetResultImage; neither call
    // touches the other's objects.
    ViewLink<Engine::GameObject> _resultImagesRoot, _successImage, _unsuccessImage;
    ViewLink<Halvrek::UI::Text> _mainText, _descriptionText;

    void SetMainText(const std::string& text);
    void SetDescriptionText(const std::string& text);
    void SetResultImage(bool isSuccess);
    void SetActiveResultImage(bool active);
};

// Shows a result or a message and closes on either answer, without telling the opener which one it
// was.
class MessageBoxPanelMediatorUI : public BaseMediatorUI<MessageBoxPanelViewUI> {
public:
    struct Config {
        // True switches the result images' root on; false leaves it as it is.
        bool IsAction = false;
        // Picks the success image when true, the other one when false. It is applied even when
        // IsAction is false.
        bool IsSuccessAction = false;
        // An empty key keeps the text the label already has; the same holds for the description.
        std::string MainTextLocalizationKey;
        std::string DescriptionLocalizationKey;
    };
    // The conductor may be null: presses are then ignored.
    MessageBoxPanelMediatorUI(std::shared_ptr<ILobbyConductorUI> conductorUi, MessageBoxPanelViewUI& view)
        : BaseMediatorUI(view), conductorUI(std::move(conductorUi)) {}
    void Initialize() override;
    void Dispose() override;
    // No config, or no view, changes nothing. Call it after the view exists, as the values are not
    // stored for later.
    void OverrideConfirmationPanel(const std::optional<Config>& config);
    void SetViewText(const std::string& text, const std::function<void(const std::string&)>& action);
    void ClickConfirmationButton(ConfirmationPopupAction action);

private:
    std::shared_ptr<ILobbyConductorUI> conductorUI;
    // The id AddListener gave in Initialize, handed back in Dispose.
    int subscription_ = 0;
};

class ConfirmationCollectionPanelViewUI final : public Engine::Cloneable<ConfirmationCollectionPanelViewUI, ConfirmationButtonsView> {
public:
    // _confirm receives the panel type text in upper case.
    ViewLink<Halvrek::UI::Text> _descriptionHeader, _confirm;
    void SetDescriptionHeaderText(const std::string& text);
    void SetConfirmText(const std::string& text);
};

} // namespace Halvrek::Client::UI::Lobby::Panels

namespace Halvrek::Client::UI::Lobby::Panels::Collection {

// Unlike the message box it reports which button was pressed, through the function from
// SetConfirmAction, and leaves closing to others.
class ConfirmationCollectionPanelMediatorUI final : public BaseMediatorUI<ConfirmationCollectionPanelViewUI> {
public:
    // {0} takes MainLocalizationKey, so that field is the end of a key and not a whole one.
    static constexpr const char* DescriptionKeyLocalization = "ConfirmationPanel/Description/{0}";
    struct Config {
        std::string MainLocalizationKey;
        // A whole localization key, used as it stands; empty keeps the button's text.
        std::string PanelTypeLocalizationKey;
    };
    // The view comes first here, the reverse of the message box's mediator.
    ConfirmationCollectionPanelMediatorUI(ConfirmationCollectionPanelViewUI& view, std::shared_ptr<ILobbyConductorUI> conductorUi)
        : BaseMediatorUI(view), conductorUI(std::move(conductorUi)) {}
    void Initialize() override;
    void Dispose() override;
    // Replaces the earlier action and stays set after a press, so each further press calls it
    // again. An empty function turns the answers off.
    void SetConfirmAction(std::function<void(bool)> action) { confirmAction = std::move(action); }
    void OverrideConfirmationPanel(const std::optional<Config>& config);
    void SetViewText(const std::string& text, const std::function<void(const std::string&)>& action);
    // Cancel answers false, confirm true; the popup does not close itself.
    void ClickConfirmationButton(ConfirmationPopupAction action);

private:
    std::function<void(bool)> confirmAction;
    std::shared_ptr<ILobbyConductorUI> conductorUI;
    int subscription_ = 0;
};

} // namespace Halvrek::Client::UI::Lobby::Panels::Collection
