#pragma once
// The lobby's small pieces built one way: buttons that carry an action and raise it, views that
// forward their buttons' actions as one event, the incomplete-army popout, the player-level popup,
// the side menu of the main screen, the floating message and the reward notification.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/lobby/conductor/LobbyConductorForward.h"
#include "client/lobby/conductor/LobbyScreenFaces.h"
#include "client/lobby/main/LobbyWidgets.h"
#include "client/lobby/widgets/TemplateBinding.h"
#include "platform/engine/CloneMap.h"
#include "client/shell/assets/TemplatesFactory.h"
#include "client/ui/MediatorUI.h"
#include "platform/engine/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIEvent.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client::Lobby {

enum class ModeSelectorPanelAction : int32_t { OnClickClose = 0, OnClickBack = 1 };
enum class PopoutAction : int32_t { OnClickClose = 0, OnClickContinueBuildingArmy = 1 };
enum class PopupAction : int32_t { OnClickClose = 0 };
enum class MenuAction : int32_t {
    OpenMain = 0,
    OpenCollection = 1,
    OpenTrophyRoad = 2,
    OpenProfile = 3,
    StartTutorial = 4,
    StartTraining = 5,
    LeaveFeedback = 6,
    Option = 7,
    ShowMenu = 8,
    HideMenu = 9,
    OpenBattleHistory = 10,
    OpenDiscord = 11,
    Friends = 12,
};

// A button carrying an action: when its button is clicked it raises the action, if anyone listens.
template <class Derived, class TAction>
class ActionButton : public Engine::Cloneable<Derived> {
public:
    void Awake() override {
        if (!_button) _button = this->gameObject().template GetComponent<Halvrek::UI::Button>();
        if (_button) _button->onClick.AddListener([this] { ButtonClick(); });
    }
    // A copy listens to its own object's button, not to the one of the object it was copied from.
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(_button); }
    void ButtonClick() {
        if (Actions.GetListenerCount() > 0) Actions.Invoke(_action);
    }
    Halvrek::UI::UIEvent<TAction> Actions;
    Halvrek::UI::Button* _button = nullptr;
    TAction _action{};
};

class BattleVariantsButton final : public ActionButton<BattleVariantsButton, ModeSelectorPanelAction> {};
class PopoutButton final : public ActionButton<PopoutButton, PopoutAction> {};
class PopupButton final : public ActionButton<PopupButton, PopupAction> {};
class MenuButton final : public ActionButton<MenuButton, MenuAction> {};

// A view that collects its buttons when it wakes and forwards their actions when it starts.
template <class Derived, class TButton, class TAction>
class ActionView : public Engine::Cloneable<Derived, UI::BaseViewUI> {
public:
    void Awake() override {
        buttons.clear();
        CollectComponents(this->transform(), buttons);
    }
    void Start() override {
        for (TButton* button : buttons)
            button->Actions.AddListener([this](TAction action) { OnAction.Invoke(action); });
    }
    std::vector<TButton*> buttons;
    Halvrek::UI::UIEvent<TAction> OnAction;
};

// ---- the incomplete-army popout ----
class PopoutLobbyPanelViewUI final : public ActionView<PopoutLobbyPanelViewUI, PopoutButton, PopoutAction> {
public:
    void Awake() override {
        ActionView::Awake();
        BindChild(transform(), "_messageText", _messageText);
    }
    void SetMessage(const std::string& text) {
        if (_messageText) _messageText->text = text;
    }
    Halvrek::UI::Text* _messageText = nullptr;
};

// The current deck against the current variant's deck rules.
class IIncompleteArmy {
public:
    virtual ~IIncompleteArmy() = default;
    [[nodiscard]] virtual int32_t CurrentDeckCards() const = 0;
    [[nodiscard]] virtual int32_t MinCards() const = 0;
    [[nodiscard]] virtual int32_t MinCost() const = 0;
};

class PopoutLobbyPanelMediatorUI final : public UI::BaseMediatorUI<PopoutLobbyPanelViewUI>, public PopoutLobbyPanel {
public:
    PopoutLobbyPanelMediatorUI(PopoutLobbyPanelViewUI& view, std::shared_ptr<LobbyConductorUI> conductor,
                               std::shared_ptr<IIncompleteArmy> army)
        : BaseMediatorUI(view), conductor_(std::move(conductor)), army_(std::move(army)) {}
    void Initialize() override;
    void Show() override;
    void ProceedPopoutAction(PopoutAction action);
    // By minimum cards first, else by minimum cost.
    [[nodiscard]] static std::string IncompleteArmyMessage(int32_t cards, int32_t minCards, int32_t minCost);

private:
    std::shared_ptr<LobbyConductorUI> conductor_;
    std::shared_ptr<IIncompleteArmy> army_;
};

// ---- the player-level popup ----
class PopupLobbyPanelViewUI final : public ActionView<PopupLobbyPanelViewUI, PopupButton, PopupAction>, public IInjectable {
public:
    void InjectDependencies(DI::DiContainer& container) override;
    void Awake() override {
        ActionView::Awake();
        BindChild(transform(), "_popupRectTransform", _popupRectTransform);
        BindChild(transform(), "_popupCanvasGroup", _popupCanvasGroup);
    }
    void OnDestroy() override {
        if (sequence) sequence->Kill();
    }
    // Scale 0.2 and alpha 0, then scale to 1 over 0.2 s with an overshoot, with the alpha to 1 over 0.15 s.
    void Show();
    Engine::Transform* _popupRectTransform = nullptr;
    Halvrek::UI::CanvasGroup* _popupCanvasGroup = nullptr;
    Engine::TweenManager* tweens = nullptr;
    Engine::TweenHandle sequence;
};

class PopupLobbyPanelMediatorUI final : public UI::BaseMediatorUI<PopupLobbyPanelViewUI>, public PopupLobbyPanel {
public:
    PopupLobbyPanelMediatorUI(PopupLobbyPanelViewUI& view, std::shared_ptr<LobbyConductorUI> conductor)
        : BaseMediatorUI(view), conductor_(std::move(conductor)) {}
    void Initialize() override;
    void Show() override {
        if (auto* view = View.Get()) view->Show();
    }
    void ProceedPopupAction(PopupAction action);

private:
    std::shared_ptr<LobbyConductorUI> conductor_;
};

// ---- the side menu of the main screen ----
// The menu's open and close clips on the object they move: the open clip shows it, the reverse and
// reset clips hide it, so a closed menu covers nothing and catches no touch.
class MenuPanelAnimationUI final : public Engine::Cloneable<MenuPanelAnimationUI>, public IAnimationPlayer {
public:
    static constexpr const char* OpenClip = "MenuAnimation_v2";
    static constexpr const char* CloseClip = "ReverseMenuAnimation";
    static constexpr const char* ResetClip = "ResetMenuAnimation";
    void SetEnabled(bool enabled) override { Component::SetEnabled(enabled); }
    void Play() override { Play(clip_.empty() ? std::string(ResetClip) : clip_); }
    void Play(const std::string& clip) override;
    void Rewind() override {}
    void Sample() override;
    void Stop() override { Sample(); }
    void SetSpeed(const std::string&, float) override {}
    [[nodiscard]] const std::string& PlayingClip() const { return clip_; }

private:
    std::string clip_;
};

class MenuLobbyPanelViewUI final : public Engine::Cloneable<MenuLobbyPanelViewUI> {
public:
    void Awake() override;
    void Start() override;
    // "Version" translated, a space and the application's version.
    void SetupMenu(const std::string& applicationVersion);
    void PlayMenuAnimation() { PlayAnimation("MenuAnimation_v2"); }
    void PlayReverseMenuAnimation() { PlayAnimation("ReverseMenuAnimation"); }
    void ResetMenuAnimation();
    void PlayAnimation(const std::string& animationName) {
        if (_animation) _animation->Play(animationName);
    }
    void BlockRaycast(bool isBlock) {
        if (_blurCanvasGroup) _blurCanvasGroup->blocksRaycasts = isBlock;
    }
    void SetActiveCompensationChangingGraphicsMessage(bool status) {
        for (Engine::GameObject* object : _changingGraphicsNotificationsGO) object->SetActive(status);
    }
    void UpdateButtonView() {}

    IAnimationPlayer* _animation = nullptr;
    Halvrek::UI::Text* _versionText = nullptr;
    Halvrek::UI::CanvasGroup* _blurCanvasGroup = nullptr;
    std::vector<MenuButton*> menuButtons;
    std::vector<Engine::GameObject*> _changingGraphicsNotificationsGO;
    Halvrek::UI::UIEvent<MenuAction> OnClickOpenPanel;
};

// ---- display widgets ----
class MessageDisplayUI final : public Engine::Cloneable<MessageDisplayUI>, public IInjectable, public IMessageDisplay {
public:
    void InjectDependencies(DI::DiContainer& container) override;
    void Awake() override { BindChild(transform(), "_MessageText", _MessageText); }
    void OnDestroy() override { KillTweens(); }
    // Shows the message: scale and position from 0, fades in and rises, then fades out and switches off.
    void ShowMessage(const std::string& message) override;

    Halvrek::UI::Text* _MessageText = nullptr;
    Engine::TweenManager* tweens = nullptr;
    Engine::TweenHandle sequence, fadeTween, localMoveTween;

private:
    void KillTweens();
};

// The small-card view of a reward notification (card views of the UI kit).
class ISmallCard {
public:
    virtual ~ISmallCard() = default;
    virtual void Setup(const std::string& card) = 0;
};

class NotificationPopUpUI final : public Engine::Cloneable<NotificationPopUpUI> {
public:
    static constexpr const char* Clip = "NotificationAnimation_v2";
    void Awake() override;
    void ShowSimpleMessage(const std::string& message);
    void ShowCards(const std::string& card, float amount);
    void ShowGold(float amount);
    // "+" and the amount in its shortest decimal form.
    [[nodiscard]] static std::string AmountText(float amount);

    ISmallCard* cardUi = nullptr;
    Engine::GameObject* cardObject = nullptr;
    Engine::GameObject* IconImage = nullptr;
    Halvrek::UI::Text* CountText = nullptr;
    Engine::GameObject* rightPlaceGo = nullptr;
    IAnimationPlayer* animation = nullptr;

private:
    void Play();
};

}  // namespace Halvrek::Client::Lobby
