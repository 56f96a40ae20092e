#pragma once
// Two helpers of the tutorials: the locker switches a lobby element off while the battle tutorials
// are not completed; the pointing hand glides from one point to another again and again.
#include <memory>
#include <optional>

#include "client/lobby/tutorial/TutorialLobbyPanel.h"
#include "client/quests/TutorialDirector.h"
#include "client/shell/assets/TemplatesFactory.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client::Tutorial {

// On a screen's template: a copy takes the lock type and its own widgets, and the director and hub from
// the screen's container when the screen is made.
class LobbyTutorialLockerUI : public Engine::Component, public IInjectable {
public:
    enum class LockType : int32_t { Disable = 0, CanvasAlphaAndInteractable = 1, ButtonInteractable = 2 };
    LockType _lockType = LockType::Disable;
    ::Halvrek::UI::CanvasGroup* _canvasGroup = nullptr;
    ::Halvrek::UI::Button* _button = nullptr;

    LobbyTutorialLockerUI() = default;
    LobbyTutorialLockerUI(const LobbyTutorialLockerUI& other)
        : Engine::Component(other), _lockType(other._lockType), _canvasGroup(other._canvasGroup), _button(other._button) {}
    LobbyTutorialLockerUI& operator=(const LobbyTutorialLockerUI&) = delete;
    [[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<LobbyTutorialLockerUI>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(_canvasGroup);
        map.Remap(_button);
    }
    void InjectDependencies(DI::DiContainer& container) override;

    // Given when the element is created, before it is enabled.
    void Setup(const TutorialDirector& tutorialDirector, Signals::SignalHub& signalBus);
    void OnEnable() override;
    void OnDestroy() override { unlockSubscription_.Dispose(); }
    [[nodiscard]] bool IsLocked() const { return isLocked; }

private:
    void Lock(bool status);
    const TutorialDirector* tutorialDirector_ = nullptr;
    bool isLocked = false;
    bool isSubscribedToUnlock = false;
    Signals::SignalSubscription unlockSubscription_;
};

// The lobby tutorial's overlay finds it as its drag hand (a component on the overlay's "_handMovement"
// object); a copy made from a template takes the settings and the picture, not a running glide.
class TutorialHandUI : public Engine::Component, public Lobby::ITutorialHand {
public:
    TutorialHandUI() = default;
    TutorialHandUI(const TutorialHandUI& other);
    [[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<TutorialHandUI>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

    // The world's loop when none is given.
    Tasks::FrameLoop* loop = nullptr;
    Engine::GameObject* _handImageGO = nullptr;
    float screenWidth = 1920;
    float animationLength = 1;  // the press clip's length
    float clipTime = 0;         // where the press clip stands

    void Awake() override { maxSpeed = screenWidth / 4.5f; }
    void Initialize(Engine::Vector3 start, Engine::Vector3 end) override;
    void Disable() override;
    void OnDestroy() override { Stop(); }
    [[nodiscard]] bool IsMoving() const { return movement_.has_value() && !movement_->IsCompleted(); }

    float maxSpeed = 0;
    Engine::Vector3 currentVelocity{};
    Engine::Vector3 startPosition{}, endPosition{};

private:
    void Stop();
    Tasks::Task<void> Move(Tasks::CancellationToken token);
    std::unique_ptr<Tasks::CancellationTokenSource> cancellation_;
    std::optional<Tasks::Task<void>> movement_;
};

}  // namespace Halvrek::Client::Tutorial
