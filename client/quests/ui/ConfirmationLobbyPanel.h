#pragma once
// The level-skip confirmation panel: asks the player to buy the next war-pass level for gems, buys it,
// or, with too few gems, switches to a window whose continue action leads to the gem shop. Also the
// two confirmation button components of the lobby's dialogs.
#include <cstdint>
#include <string>
#include <vector>

#include "client/quests/ui/LobbyNavigation.h"
#include "client/quests/WarPassSystem.h"
#include "client/ui/MediatorUI.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/UIEvent.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client::WarPass {

enum class ConfirmationAction : int32_t { OnClickClose = 0, OnClickBuy = 1, OnClickContinue = 2 };
enum class ConfirmationPopupAction : uint8_t { OnClickConfirm = 0, OnClickCancel = 1 };

// A button that raises its configured action when clicked.
template <class Action>
class ActionButton : public Engine::Component {
public:
    Action _action{};
    ::Halvrek::UI::Button* _button = nullptr;  // none: the button on the same object
    ::Halvrek::UI::UIEvent<Action> OnConfirmationActions;

    void Awake() override {
        if (!_button) _button = gameObject().template GetComponent<::Halvrek::UI::Button>();
        if (_button) _button->onClick.AddListener([this] {
            if (OnConfirmationActions.GetListenerCount() > 0) OnConfirmationActions.Invoke(_action);
        });
    }
    // A copy listens to its own object's button.
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(_button); }
};
// Copied with the screens made from templates.
class ConfirmationButton final : public Engine::Cloneable<ConfirmationButton, ActionButton<ConfirmationAction>> {};
class ConfirmationPopupButton final : public Engine::Cloneable<ConfirmationPopupButton, ActionButton<ConfirmationPopupAction>> {};

class ConfirmationLobbyPanelViewUI final : public Engine::Cloneable<ConfirmationLobbyPanelViewUI, UI::BaseViewUI> {
public:
    ::Halvrek::UI::Text* _headerText = nullptr;
    ::Halvrek::UI::Text* _firstConfirmationText = nullptr;
    ::Halvrek::UI::Text* _secondConfirmationText = nullptr;
    ::Halvrek::UI::Text* _priceText = nullptr;
    Engine::GameObject* _firstWindowGO = nullptr;
    Engine::GameObject* _secondWindowGO = nullptr;
    std::vector<ConfirmationButton*> confirmationButtons;
    ::Halvrek::UI::UIEvent<ConfirmationAction> OnClickConfirmationButton;

    void SetPanelView(const std::string& header, const std::string& firstConfirmation, const std::string& secondConfirmation,
                      int32_t price);
    void SetWindowGO(bool showFirstWindow);
    // A copy points its widget references at its own objects.
    void RemapReferences(const Engine::CloneMap& map) override;
    void Start() override;
};

class ConfirmationLobbyPanelMediatorUI final : public UI::BaseMediatorUI<ConfirmationLobbyPanelViewUI> {
public:
    ConfirmationLobbyPanelMediatorUI(ConfirmationLobbyPanelViewUI& view, ILobbyNavigation& lobbyConductor,
                                     WarPassSystem& warPassSystem)
        : BaseMediatorUI(view), lobbyConductor_(lobbyConductor), warPassSystem_(warPassSystem) {}
    void Initialize() override;
    void Show() override;
    void OnAction(ConfirmationAction action);

private:
    ILobbyNavigation& lobbyConductor_;
    WarPassSystem& warPassSystem_;
};

}  // namespace Halvrek::Client::WarPass
