/*
 * Shows one card's 3D unit on a stage in front of a separate viewer camera, driven by lobby
 * signals. Start subscribes the handlers; showing a card swaps the cameras, creates the objects
 * and allows turning, which Update then applies every frame until the model is moved aside or
 * hidden. The flag canRotate decides whether Update or the tweens own the model root's rotation.
 * Clip playback runs in coroutines that hold references instead of relying on this, because the
 * objects may go while a clip is playing.
 */
#include "client/ui/lobby/Lobby3DModelViewer.h"

#include <algorithm>

#include "client/shell/scenes/SceneHelpers.h"

namespace Halvrek::Client::Lobby {

void Lobby3DModelController::PlayAnimation(bool isUpgradeAnimation) {
    for (const auto& link : _animators) {
        auto* animator = link.IsSet() ? link.Get(*this) : nullptr;
        // With three links and the second unset, just the first animator plays.
        if (!animator) return;
        animator->Play(isUpgradeAnimation ? "Upgrade" : "Idle");
    }
}

// Copies the authored fields and the services and leaves the runtime state at its defaults. The
// original's signal handlers capture its own this, so a copy has to subscribe for itself in Start.
Lobby3DModelViewerDirector::Lobby3DModelViewerDirector(const Lobby3DModelViewerDirector& other)
    : Behaviour(other), _modelViewerCamera(other._modelViewerCamera), _modelRootTransform(other._modelRootTransform),
      _sceneRootTransform(other._sceneRootTransform), _modelRootGO(other._modelRootGO), _upgradeAnimation(other._upgradeAnimation),
      _startPosition(other._startPosition), _endPosition(other._endPosition), _startUnitScale(other._startUnitScale),
      _endUnitScale(other._endUnitScale), _defaultResolution(other._defaultResolution), _defaultCameraSize(other._defaultCameraSize),
      rotateSpeed(other.rotateSpeed), services_(other.services_) {}

void Lobby3DModelViewerDirector::Start() {
    if (auto* hub = services_.signalBus) {
        subscriptions_.push_back(hub->Subscribe<ShowCard3DModelSignal>(
            std::function<void(const ShowCard3DModelSignal&)>([this](const auto& s) { OnShowCard3DModel(s); })));
        subscriptions_.push_back(hub->Subscribe<HideCard3DModelSignal>(std::function<void()>([this] { OnHideCard3DModel(); })));
        subscriptions_.push_back(hub->Subscribe<Show3DCardUpgradeSignal>(std::function<void()>([this] { OnShow3DCardUpgrade(); })));
        subscriptions_.push_back(hub->Subscribe<Change3DModelPositionSignal>(
            std::function<void(const Change3DModelPositionSignal&)>([this](const auto& s) { Change3DModelPosition(s); })));
        subscriptions_.push_back(hub->Subscribe<ShowPerkUpgradeSignal>(std::function<void()>([this] { OnShowPerkUpgrade(); })));
    }
    // The default 1624 by 750 gives about 2.165. It is computed even without a signal bus, and
    // SetupCameraSize depends on it.
    defaultAspect = _defaultResolution.x / _defaultResolution.y;
}

void Lobby3DModelViewerDirector::OnShowCard3DModel(const ShowCard3DModelSignal& signal) {
    // Remembered so that hiding the card can switch this same camera back on.
    mainCamera = world().MainCamera();
    if (auto* camera = mainCamera.Get()) camera->SetEnabled(false);
    cardCode = signal.Code;
    // Cleared before the lookup, so an unknown code falls back to angle 0 instead of using the
    // previous card's.
    card = nullptr;
    if (services_.cardsDirector) services_.cardsDirector->TryGetCard(cardCode, card);
    const ObjectTemplate* model = nullptr;
    const ObjectTemplate* stage = nullptr;
    if (services_.templatesProvider) {
        services_.templatesProvider->TryGet3DModelTemplate(ModelPath + signal.Code, model);
        services_.templatesProvider->TryGetSceneFor3DUnit(
            ScenePath + std::string(SharedLogic::Source::GameSettings::CardsSettings::EnumName(signal.Nation)), stage);
    }
    if (stage) {
        Engine::GameObject& created = world().Instantiate(*stage, _sceneRootTransform.Get());
        sceneGO = &created;
        if (auto* controller = created.GetComponent<SceneFor3DModelController>(); controller && card) controller->SetupLight(card->CardRarity());
        created.SetActive(true);
    }
    if (model) {
        Engine::GameObject& created = world().Instantiate(*model, _modelRootTransform.Get());
        modelGO = &created;
        created.SetActive(true);
    }
    // Needs card to be set already. Without smoothing this changes just currentAngle, and the next
    // Update turns the root to it.
    ResetRotation(false, false);
    if (auto* camera = _modelViewerCamera.Get()) camera->gameObject().SetActive(true);
    if (auto* root = _modelRootGO.Get()) root->SetActive(true);
    canRotate = true;
    SetupCameraSize();
}

void Lobby3DModelViewerDirector::Update() {
    if (!canRotate) return;
    auto* root = _modelRootTransform.Get();
    const auto& input = world().input;
    const float dt = world().loop().DeltaTime();
    if (input.GetMouseButton(0)) {
        // Scaled by frame time: an axis value of 1 at speed 1.5 over 0.02 seconds adds 0.02 * 150
        // = 3. The stored angle is applied negated around Y.
        currentAngle += dt * (input.GetAxis("Mouse X") * rotateSpeed * 100);
        if (root) root->SetLocalEulerAngles({0, -currentAngle, 0});
    }
    if (input.GetKey(Engine::KeyCode::Q)) currentAngle += rotateSpeed * 25 * dt;
    if (input.GetKey(Engine::KeyCode::E)) currentAngle -= rotateSpeed * 25 * dt;
    if (root) root->SetLocalEulerAngles({0, -currentAngle, 0});
}

// The smooth form turns the root with a 0.1 second tween, first killing any earlier one so that
// two never compete. For a card angle of 30, moving aside tweens to -50 while currentAngle becomes
// 30; the extra 20 is left out, so returning tweens to -30 and agrees with what Update writes
// next.
void Lobby3DModelViewerDirector::ResetRotation(bool isSmoothReset, bool isChangedPosition) {
    const float angle = card ? card->View()._3DUnitAngle : 0.0f;
    if (isSmoothReset && services_.tweens)
        if (auto* root = _modelRootTransform.Get()) {
            if (rotationTween) rotationTween->Kill(false);
            rotationTween = services_.tweens->DOLocalRotate(*root, {0, -(isChangedPosition ? angle + 20 : angle), 0}, 0.1f);
        }
    currentAngle = angle;
}

void Lobby3DModelViewerDirector::SetupCameraSize() {
    auto* camera = _modelViewerCamera.Get();
    if (!camera || world().screen.height <= 0) return;
    const float aspect = static_cast<float>(world().screen.width) / static_cast<float>(world().screen.height);
    // Screens near 16:9 take the authored size as it is. The formula below would give them about
    // 18.3 instead of 15.
    if (aspect >= 1.7f && aspect <= 1.8f) {
        camera->orthographicSize = _defaultCameraSize;
        return;
    }
    // Narrower views get a larger size so the model still fits across: at aspect 1.333 it is 15 *
    // 2.165 / 1.333, about 24.4. Wider ones would fall below the default and are clamped to it.
    // The default must not exceed 50, since std::clamp requires ordered bounds.
    camera->orthographicSize = std::clamp(_defaultCameraSize * (defaultAspect / camera->aspect()), _defaultCameraSize, 50.0f);
}

void Lobby3DModelViewerDirector::Change3DModelPosition(const Change3DModelPositionSignal& signal) {
    // An unfinished move is stopped first, otherwise both sequences would write the same position
    // and scale.
    if (changeOfPositionSequence) changeOfPositionSequence->Kill(false);
    changeOfPositionSequence = nullptr;
    // Turning is off while the model stands aside; Update would otherwise overwrite the rotation
    // tween every frame.
    canRotate = !signal.Change;
    ResetRotation(true, signal.Change);
    const Engine::Vector3 position = signal.Change ? _endPosition : _startPosition;
    const float scale = signal.Change ? _endUnitScale : _startUnitScale;
    auto* tweens = services_.tweens;
    auto* rootGO = _modelRootGO.Get();
    auto* root = _modelRootTransform.Get();
    if (!tweens) return;
    changeOfPositionSequence = tweens->Sequence();
    if (rootGO) {
        auto move = tweens->DOLocalMove(rootGO->transform(), position, 0.3f);
        move->ease = Engine::Ease::OutBack;
        changeOfPositionSequence->Join(move);
    }
    if (root) {
        auto grow = tweens->DOScale(*root, scale, 0.3f);
        grow->ease = Engine::Ease::OutBack;
        changeOfPositionSequence->Join(grow);
    }
}

// Undoes the show in both directions: main camera back on, viewer camera and model root off. The
// created objects are destroyed, while the roots they hung under stay for the next card. Each
// reference is checked, so pieces that were never created are skipped.
void Lobby3DModelViewerDirector::OnHideCard3DModel() {
    if (auto* camera = mainCamera.Get()) camera->SetEnabled(true);
    if (services_.lobbyConductorUI)
        if (auto* canvas = services_.lobbyConductorUI->UIRootCanvas()) canvas->renderMode = Halvrek::UI::RenderMode::ScreenSpaceOverlay;
    if (auto* model = modelGO.Get()) world().Destroy(*model);
    if (auto* scene = sceneGO.Get()) world().Destroy(*scene);
    modelGO = nullptr;
    sceneGO = nullptr;
    if (auto* camera = _modelViewerCamera.Get()) camera->gameObject().SetActive(false);
    if (auto* root = _modelRootGO.Get()) root->SetActive(false);
    canRotate = false;
}

Tasks::Task<void> Lobby3DModelViewerDirector::UpgradeRoutine() {
    // Taken before the first wait, along with the animation and the loop, so that nothing after a
    // wait goes through this, which may be destroyed by then.
    Engine::Ref<Lobby3DModelViewerDirector> self(this);
    Engine::Ref<Engine::Animation> animation = _upgradeAnimation;
    Tasks::FrameLoop& loop = world().loop();
    if (auto* a = animation.Get()) {
        a->gameObject().SetActive(true);
        a->SetEnabled(true);
        a->Play();
    }
    while (animation.Get() && animation.Get()->isPlaying()) co_await loop.NextFrame();
    if (auto* a = animation.Get()) {
        a->SetEnabled(false);
        a->gameObject().SetActive(false);
    }
    if (auto* director = self.Get()) director->upgradeRunning = false;
}

void Lobby3DModelViewerDirector::OnShow3DCardUpgrade() {
    // Set before the routine starts: with no animation to wait for, the routine runs to its end
    // without suspending and clears the flag there.
    upgradeRunning = true;
    UpgradeRoutine().Forget();
    if (auto* model = modelGO.Get())
        if (auto* controller = model->GetComponent<Lobby3DModelController>()) controller->PlayAnimation(true);
}

// Plays on the stage's controller, unlike the card upgrade, which animates the model. Nothing
// happens when no stage is shown.
void Lobby3DModelViewerDirector::OnShowPerkUpgrade() {
    if (auto* scene = sceneGO.Get())
        if (auto* controller = scene->GetComponent<SceneFor3DModelController>()) controller->PlayUnlockPerkAnimation();
}

} // namespace Halvrek::Client::Lobby

namespace Halvrek::Lobby {

void LobbyCameraDirector::PlayAnimation(const std::string& animName) {
    animRoutine = true;
    Routine(animName).Forget();
}

// The name is taken by value so the coroutine's frame owns its copy, independent of the caller's
// string.
Tasks::Task<void> LobbyCameraDirector::Routine(std::string animName) {
    Engine::Ref<LobbyCameraDirector> self(this);
    Engine::Ref<Engine::Animation> animation = _animation;
    Tasks::FrameLoop& loop = world().loop();
    if (auto* a = animation.Get()) {
        a->SetEnabled(true);
        // The wait below ends when the clip stops playing, so the clip must not loop.
        a->wrapMode = Engine::WrapMode::Once;
        a->Play(animName);
    }
    while (animation.Get() && animation.Get()->isPlaying()) co_await loop.NextFrame();
    if (auto* a = animation.Get()) a->SetEnabled(false);
    if (auto* director = self.Get()) director->animRoutine = false;
}

} // namespace Halvrek::Lobby
