#pragma once
// Action buttons: a button carries an authored action value and raises one typed event with it when
// clicked, so a screen subscribes once to the buttons of a kind and dispatches on the value. Also the
// signal-raising navigation button and the pressed-button animation.
#include <cstdint>
#include <memory>

#include "client/shell/assets/TemplatesFactory.h"
#include "client/ui/ViewLink.h"
#include "platform/engine/Tweens.h"
#include "platform/signals/SignalHub.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::UI::Common::Navigation {
enum class UINavigationAction : int32_t {
    OnClickBack = 0, OnClickHome = 1, OnClickCancel = 2, OnClickConfirm = 3, OnClickMenu = 4, OnClickGold = 5, OnClickGem = 6
};
} // namespace Halvrek::UI::Common::Navigation

namespace Halvrek::UI::Common::Buttons {
enum class BattleMainPanelButtonAction : int32_t {
    ConfirmConcede = 0, CancelConcedePopup = 1, OpenConcedePopup = 2, ArmyBotControl = 3, SetBattleSpeed = 4, BuyAutoBattle = 5,
    SkipBuyAutoBattle = 6
};
enum class NavigationButtonType : int32_t { Back = 0, Home = 1 };
} // namespace Halvrek::UI::Common::Buttons

namespace Halvrek::UI::Common::Results {
enum class ResultsAction : int32_t {
    OnClickLobby = 0, OnClickFightMore = 1, OnClickNextQuest = 2, OnClickPreviousQuest = 3, OnCliclLoot = 4, OnClickArmies = 5,
    OnClickStats = 6, OnClickAddFriend = 7
};
} // namespace Halvrek::UI::Common::Results

namespace Halvrek::Client::UI::Lobby::Buttons {
enum class DeckHeaderAction : uint8_t { OnClickPreset = 0, OnClickMenu = 1, OnClickCopy = 2, OnClickPaste = 3, OnClickClear = 4 };
} // namespace Halvrek::Client::UI::Lobby::Buttons

namespace Halvrek::Client::UI {

// The shared part of the action buttons. `_button` unset means the button on the button's own object.
// The click listener is added once the button is found: when the behaviour is created, or at its start
// for a button on a child that a template copy adds later.
template <class TAction>
class ActionButton : public Engine::Component {
public:
    ViewLink<Halvrek::UI::Button> _button;
    TAction _action{};

    ActionButton() = default;
    ActionButton(const ActionButton& other) : Engine::Component(other), _button(other._button), _action(other._action) {}

    void Awake() override { Listen(); }
    void Start() override { Listen(); }
    void OnDestroy() override {
        if (auto* button = listened_.Get()) button->onClick.RemoveListener(listener_.id);
    }
    // Raises the event with the action.
    void ButtonClick() { Event().Invoke(_action); }
    [[nodiscard]] Halvrek::UI::Button* TargetButton() const {
        return _button.IsSet() ? _button.Get(*this) : gameObject().template GetComponent<Halvrek::UI::Button>();
    }

protected:
    virtual ViewEvent<TAction>& Event() = 0;

private:
    void Listen() {
        if (listened_.Get()) return;
        Halvrek::UI::Button* button = TargetButton();
        if (!button) return;
        listener_.id = button->onClick.AddListener([this] { ButtonClick(); });
        listened_ = button;
    }
    Engine::Ref<Halvrek::UI::Button> listened_;
    ListenerSlot listener_;
};

} // namespace Halvrek::Client::UI

namespace Halvrek::UI::Common::Navigation {
class NavigationButton final : public Engine::Cloneable<NavigationButton, Client::UI::ActionButton<UINavigationAction>> {
public:
    Client::UI::ViewEvent<UINavigationAction> NavigationActions;

protected:
    Client::UI::ViewEvent<UINavigationAction>& Event() override { return NavigationActions; }
};
} // namespace Halvrek::UI::Common::Navigation

namespace Halvrek::UI::Common::Buttons {
class BattleMainPanelButton final : public Engine::Cloneable<BattleMainPanelButton, Client::UI::ActionButton<BattleMainPanelButtonAction>> {
public:
    Client::UI::ViewEvent<BattleMainPanelButtonAction> OnMainPanelButtonActions;

protected:
    Client::UI::ViewEvent<BattleMainPanelButtonAction>& Event() override { return OnMainPanelButtonActions; }
};

struct NavigationButtonClickSignal {
    NavigationButtonType clickType = NavigationButtonType::Back;
};

// Fires NavigationButtonClickSignal with its type when its own object's button is clicked.
class UINavigationButton final : public Engine::Behaviour<UINavigationButton>, public Client::IInjectable {
public:
    NavigationButtonType buttonType = NavigationButtonType::Back;

    UINavigationButton() = default;
    UINavigationButton(const UINavigationButton& other) : Behaviour(other), buttonType(other.buttonType), signalBus(other.signalBus) {}
    void InjectDependencies(DI::DiContainer& container) override;
    void SetSignalHub(Signals::SignalHub& hub) { signalBus = &hub; }
    void Start() override;

private:
    Halvrek::UI::Button* _button = nullptr;
    Signals::SignalHub* signalBus = nullptr;
};

// The pressed-button animation: uniform scale steps with in-out cubic easing on its own transform.
class TweenedButton final : public Engine::Behaviour<TweenedButton>, public Client::IInjectable {
public:
    float buttonDownScale = 0.48f;
    float buttonUpScale_1 = 0.52f;
    float buttonUpScale_2 = 0.5f;
    Halvrek::UI::UIEvent<> CompleteClickAnimation;

    TweenedButton() = default;
    TweenedButton(const TweenedButton& other);
    void InjectDependencies(DI::DiContainer& container) override;
    void SetTweenManager(Engine::TweenManager& tweens) { tweenManager = &tweens; }

    void ButtonDown();
    void ButtonUp();
    void ButtonClick();
    // Kills the remembered sequences without completing them.
    void OnDestroy() override;

    [[nodiscard]] const Engine::TweenHandle& DownSequence() const { return downSequence; }
    [[nodiscard]] const Engine::TweenHandle& UpSequence() const { return upSequence; }
    [[nodiscard]] const Engine::TweenHandle& ClickSequence() const { return clickSequence; }

private:
    Engine::TweenHandle Scale(float end, float duration);
    Engine::TweenManager* tweenManager = nullptr;
    Engine::TweenHandle downSequence, upSequence, clickSequence;
};
} // namespace Halvrek::UI::Common::Buttons

namespace Halvrek::UI::Common::Results {
class ResultsButton final : public Engine::Cloneable<ResultsButton, Client::UI::ActionButton<ResultsAction>> {
public:
    Client::UI::ViewEvent<ResultsAction> OnResultsActions;

protected:
    Client::UI::ViewEvent<ResultsAction>& Event() override { return OnResultsActions; }
};
} // namespace Halvrek::UI::Common::Results

namespace Halvrek::Client::UI::Lobby::Buttons {
class DeckHeaderButton final : public Engine::Cloneable<DeckHeaderButton, ActionButton<DeckHeaderAction>> {
public:
    ViewEvent<DeckHeaderAction> OnClickDeckHeaderAction;

protected:
    ViewEvent<DeckHeaderAction>& Event() override { return OnClickDeckHeaderAction; }
};
} // namespace Halvrek::Client::UI::Lobby::Buttons
