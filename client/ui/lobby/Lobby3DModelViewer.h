#pragma once
// The lobby's 3D card viewer: the card details screen fires lobby signals and this scene behaviour
// builds the card's unit on its nation's stage, turns it by dragging, moves it aside for a details
// view, plays its upgrade and perk animations and removes it. Also the model's animator behaviour and
// the lobby camera's clip player.
#include <memory>
#include <string>
#include <vector>

#include "client/shell/assets/TemplatesFactory.h"
#include "client/shell/assets/TemplatesProvider.h"
#include "client/ui/LobbyServices.h"
#include "client/ui/UIServices.h"
#include "client/ui/ViewLink.h"
#include "platform/engine/Animation.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Tweens.h"
#include "platform/signals/SignalHub.h"

namespace Halvrek::Client::Lobby {

struct ShowCard3DModelSignal {
    std::string Code;
    Cards::Nation Nation = Cards::Nation::Rome;
};
struct HideCard3DModelSignal {};
struct Show3DCardUpgradeSignal {};
struct ShowPerkUpgradeSignal {};
struct Change3DModelPositionSignal {
    bool Change = false;
};

class Lobby3DModelController final : public Engine::Cloneable<Lobby3DModelController> {
public:
    std::vector<UI::ViewLink<Engine::Animator>> _animators;
    // "Upgrade" or "Idle" on each animator up to the first empty one.
    void PlayAnimation(bool isUpgradeAnimation);
};

struct Lobby3DModelViewerServices {
    Signals::SignalHub* signalBus = nullptr;
    UI::ILobbyConductorUI* lobbyConductorUI = nullptr;
    TemplatesProvider* templatesProvider = nullptr;
    UI::ICardsLookup* cardsDirector = nullptr;
    Engine::TweenManager* tweens = nullptr;
};

class Lobby3DModelViewerDirector final : public Engine::Behaviour<Lobby3DModelViewerDirector> {
public:
    static constexpr const char* ModelPath = "LobbyModel/";
    static constexpr const char* ScenePath = "LobbyModel/3DScene/";

    Engine::Ref<Engine::Camera> _modelViewerCamera;
    Engine::Ref<Engine::Transform> _modelRootTransform;
    Engine::Ref<Engine::Transform> _sceneRootTransform;
    Engine::Ref<Engine::GameObject> _modelRootGO;
    Engine::Ref<Engine::Animation> _upgradeAnimation;
    Engine::Vector3 _startPosition, _endPosition;
    float _startUnitScale = 1, _endUnitScale = 1;
    Mathf::Vector2 _defaultResolution{1624, 750};
    float _defaultCameraSize = 15;
    float rotateSpeed = 1.5f;

    Lobby3DModelViewerDirector() = default;
    // A copy holds none of the original's subscriptions or shown objects.
    Lobby3DModelViewerDirector(const Lobby3DModelViewerDirector& other);
    void Inject(Lobby3DModelViewerServices services) { services_ = services; }

    void Start() override;
    void Update() override;

    void OnShowCard3DModel(const ShowCard3DModelSignal& signal);
    void OnHideCard3DModel();
    void Change3DModelPosition(const Change3DModelPositionSignal& signal);
    void ResetRotation(bool isSmoothReset, bool isChangedPosition);
    void SetupCameraSize();
    void OnShow3DCardUpgrade();
    void OnShowPerkUpgrade();

    [[nodiscard]] bool CanRotate() const { return canRotate; }
    [[nodiscard]] float CurrentAngle() const { return currentAngle; }
    [[nodiscard]] Engine::GameObject* ModelGO() const { return modelGO.Get(); }
    [[nodiscard]] Engine::GameObject* SceneGO() const { return sceneGO.Get(); }
    [[nodiscard]] bool UpgradeRunning() const { return upgradeRunning; }

private:
    Tasks::Task<void> UpgradeRoutine();
    Lobby3DModelViewerServices services_;
    Engine::Ref<Engine::GameObject> modelGO, sceneGO;
    bool upgradeRunning = false;
    bool canRotate = false;
    float currentAngle = 0;
    float defaultAspect = 1;
    std::string cardCode;
    Cards::Card* card = nullptr;
    Engine::Ref<Engine::Camera> mainCamera;
    Engine::TweenHandle changeOfPositionSequence, rotationTween;
    std::vector<Signals::SignalSubscription> subscriptions_;
};

} // namespace Halvrek::Client::Lobby

namespace Halvrek::Lobby {

// The lobby camera's clip player; nothing in the client starts it.
class LobbyCameraDirector final : public Engine::Behaviour<LobbyCameraDirector> {
public:
    Engine::Ref<Engine::Animation> _animation;
    LobbyCameraDirector() = default;
    LobbyCameraDirector(const LobbyCameraDirector& other) : Behaviour(other), _animation(other._animation) {}
    void PlayAnimation(const std::string& animName);
    [[nodiscard]] bool Running() const { return animRoutine; }

private:
    Tasks::Task<void> Routine(std::string animName);
    bool animRoutine = false;
};

} // namespace Halvrek::Lobby
