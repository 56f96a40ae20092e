#pragma once
// The lobby tutorial overlay: darkens the lobby, shows the step's description, lifts the step's
// interface elements above the darkening, points at them with a tapping or a dragging hand, and
// reports taps on the overlay and clicks on the lifted button. The lobby tutorial runner drives it
// through the step signals.
#include <memory>
#include <string>
#include <vector>

#include "client/lobby/conductor/LobbyConductorForward.h"
#include "client/lobby/conductor/LobbyScreenFaces.h"
#include "client/shell/contracts/ClientSignals.h"
#include "client/shell/assets/TemplatesFactory.h"
#include "client/ui/MediatorUI.h"
#include "client/ui/ViewLink.h"
#include "platform/engine/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client::Lobby {

enum class StepItemActionType : int32_t { Simple = 0, Click = 1, Drag = 2 };

struct StepItem {
    bool _isLocked = false;
    StepItemActionType _actionType = StepItemActionType::Simple;
    Engine::Transform* _transform = nullptr;
    Mathf::Vector3 _dragPosition{};
};

using Client::StartStepLobbyTutorialSignal;
struct HighlightElementsLobbyTutorialSignal {
    std::vector<StepItem> Items;
};
using Client::FinishStepLobbyTutorialSignal;
using Client::OnClickButtonLobbyTutorialSignal;
using Client::OnTapLobbyTutorialSignal;

// A clickable that reports a pointer event and the pressed input button (UI kit).
class ISelectableExtension {
public:
    virtual ~ISelectableExtension() = default;
    virtual int AddClickListener(std::function<void()> onClick) = 0;
    virtual void RemoveClickListener(int id) = 0;
};

// The tutorial's dragging hand (tutorial services).
class ITutorialHand {
public:
    virtual ~ITutorialHand() = default;
    virtual void Initialize(Mathf::Vector3 startPosition, Mathf::Vector3 endPosition) = 0;
    virtual void Disable() = 0;
};

class TutorialLobbyPanelViewUI final : public Engine::Cloneable<TutorialLobbyPanelViewUI, UI::BaseViewUI>, public IInjectable {
public:
    struct ActiveItem {
        Engine::Transform* transform = nullptr;
        Engine::Transform* originalParent = nullptr;
        Engine::GameObject* currentParent = nullptr;
        size_t originalSiblingIndex = 0;
        Halvrek::UI::Button* button = nullptr;
        ISelectableExtension* selectableExtension = nullptr;
        int listener = 0;
        [[nodiscard]] bool CanAddClickListener() const { return button || selectableExtension; }
    };

    void InjectDependencies(DI::DiContainer& container) override;
    void Awake() override { Bind(); }
    void Bind();
    void OnDestroy() override {
        if (canvasAlphaSequence) canvasAlphaSequence->Kill();
    }

    void Fade(bool status);
    void DisableLockActions(bool status);
    void ShowDescription(const std::string& code);
    void ShowPanel(bool status);
    void HighlightActiveItems(const std::vector<StepItem>& items);
    void HideActiveItems();
    void HideHands();
    void OnTapPanel() {
        if (OnTapPanelAction) OnTapPanelAction();
    }
    void OnClickButton() {
        if (OnClickButtonAction) OnClickButtonAction();
    }

    Halvrek::UI::CanvasGroup* _canvasGroup = nullptr;
    Engine::Transform* _lockedElementsRoot = nullptr;
    Engine::Transform* _activeElementsRoot = nullptr;
    Engine::GameObject* _fadeGO = nullptr;
    Engine::Transform* _stepDescriptionsRoot = nullptr;
    ITutorialHand* _handMovement = nullptr;
    Engine::GameObject* _handMovementObject = nullptr;
    Engine::GameObject* _handTap = nullptr;
    std::function<void()> OnTapPanelAction, OnClickButtonAction;
    Engine::TweenManager* tweens = nullptr;
    Engine::TweenHandle canvasAlphaSequence;
    std::vector<ActiveItem> activeItems;

private:
    void AddClickListener(ActiveItem& item);
    void RemoveClickListener(ActiveItem& item);
    // The overlay's tap area (a button named "_tapArea") reports its presses as taps on the panel.
    UI::ViewOnce tapBound_;
};

class TutorialLobbyPanelMediatorUI final : public UI::BaseMediatorUI<TutorialLobbyPanelViewUI>, public TutorialLobbyPanel {
public:
    TutorialLobbyPanelMediatorUI(TutorialLobbyPanelViewUI& view, std::shared_ptr<Signals::SignalHub> signalBus,
                                 std::shared_ptr<LobbyConductorUI> conductor)
        : BaseMediatorUI(view), hub_(std::move(signalBus)), conductor_(std::move(conductor)) {}
    void Initialize() override;
    void Dispose() override;

private:
    void OnStartStep(const StartStepLobbyTutorialSignal& signal);
    void OnHighlight(const HighlightElementsLobbyTutorialSignal& signal);
    void OnFinishStep();

    std::shared_ptr<Signals::SignalHub> hub_;
    std::shared_ptr<LobbyConductorUI> conductor_;
    std::vector<Signals::SignalSubscription> subscriptions_;
};

}  // namespace Halvrek::Client::Lobby
