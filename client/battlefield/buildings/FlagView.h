/*
 * Declares the flag's view with the three things it works through: a links component on the model
 * that names its parts, materials and clips, a small controller that turns flag states into
 * signals, and a port for the battle's list of flags. The view reads the links through a checked
 * reference and has to cope with their absence. Its remembered values and routine ids carry state
 * from one update to the next, so their order of change matters.
 */
#pragma once
// The view of a capture flag: loads the flag model (the sword in the stone in the win-points modes) and
// every rendered frame turns the flag's state into its look (cloth material, ring colours, capture bar
// and countdown, contest markers, state animations); it reports the flag's status and each change of
// owner through signals, and plays the point-brought tick in the win-points modes.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "client/battlefield/effects/BattleViewPorts.h"
#include "client/battlefield/effects/PooledObject.h"
#include "client/battlefield/views/ChildRef.h"
#include "client/battlefield/views/SimEntityView.h"
#include "client/battlefield/views/TroopData.h"
#include "platform/engine/Animation.h"
#include "platform/engine/LineRenderer.h"
#include "platform/engine/Tweens.h"
#include "platform/signals/SignalHub.h"
#include "platform/tasks/Task.h"
#include "platform/ui/Widgets.h"
#include "sim/schema/components/Flag.h"

namespace Halvrek::Client::Battle {

// Declared ahead because the port below takes the view by reference.
class FlagView;

// The battle's list of flags (the battle manager).
class IBattleFlags {
public:
    virtual ~IBattleFlags() = default;
    // Called while the view resolves its dependencies, so the flag handed over has no model yet
    // and IsInitialized is still false.
    virtual void AddFlag(FlagView& flag) = 0;
};

// Data set on the model template. Child references are resolved against the object that carries
// this component, so a lookup on an instance finds that instance's own parts; a lookup can give
// null, and the view checks for it.
class FlagLinks final : public Engine::Cloneable<FlagLinks> {
public:
    struct ProjectorData {
        ChildRefs<Halvrek::UI::Image> _radiusImage;
        ChildRefs<Halvrek::UI::Image> _radiusAlphaImage;
        Mathf::Color _neutralColor;
        std::vector<Mathf::Color> _teamColor;
    };
    struct UIData {
        ChildRef<Engine::Transform> _root;
        ChildRef<Engine::Transform> _rootSwordInStoneTransform;
        ChildRef<Engine::MeshRenderer> _flagMeshRenderer;
        std::string _neutralFlagMaterial;
        std::string _struggleFlagMaterial;
        // The view indexes this by comparing with the local team, not by team id: if the local
        // team is 1, team 1 uses element 0.
        std::array<std::string, 2> _teamFlagMaterial;  // [0] local team, [1] opponent
        ChildRef<Engine::Transform> _captureRoot;
        ChildRef<Halvrek::UI::Image> _captureProgressImage;
        // Same order as the cloth materials, chosen by the owner of the progress.
        std::array<Mathf::Color, 2> _captureProgressTeamColors;
        ChildRef<Halvrek::UI::Text> _captureTimerText;
        ChildRef<Engine::Transform> _pointRectTransform;  // carries a canvas group
        ChildRefs<Engine::Transform> _struggleGO;
    };
    struct AnimationsData {
        ChildRef<Engine::Animation> _flagAnimation;
        // Applies to the team, neutral and struggle transitions; the entrance and exit clips are
        // played at speed 1.
        float _captureFlagAnimationSpeed = 1;
        std::string _entranceToTheFlagAreaAnimCode;
        std::string _exitFromTheFlagAreaAnimCode;
        std::string _transitionToBlueStateAnimCode;
        std::string _transitionToRedStateAnimCode;
        std::string _transitionToNeutralStateAnimCode;
        std::string _transitionToStruggleStateAnimCode;
        ChildRef<Engine::Animation> _struggleAnimation;
        // May hold fewer than two entries; the view checks the size before using an index.
        ChildRefs<Engine::Transform> _rootSwordInStoneGO;      // [0] local side, [1] opponent side
        ChildRefs<Engine::Animation> _swordInStoneAnimation;  // same order
        std::string _activationSwordInStoneAnimCode;
        std::string _deactivationSwordInStoneAnimCode;
        std::string _tickSwordInStoneAnimCode;
    };
    ProjectorData _projector;
    UIData _ui;
    AnimationsData _animData;

    [[nodiscard]] const ProjectorData& Projector() const { return _projector; }
    [[nodiscard]] const UIData& UI() const { return _ui; }
    [[nodiscard]] const AnimationsData& AnimData() const { return _animData; }
};

// Keeps its own last owner, apart from the view's, so captures are reported even when there is no
// model to draw.
class FlagSignalController {
public:
    FlagSignalController(std::shared_ptr<Signals::SignalHub> signalBus, int32_t localPlayerId, int32_t flagId)
        : signalBus(std::move(signalBus)), localPlayerId(localPlayerId), flagId(flagId) {}
    void Update(const Systems::Flag& flag);

private:
    std::shared_ptr<Signals::SignalHub> signalBus;
    int32_t localPlayerId;
    int32_t flagId;
    // -1 stands for no owner, as in the view's own remembered ids.
    int32_t lastOwnerID = -1;
};

class FlagView final : public SimulationCallbacks<FlagView> {
public:
    std::string _flagTemplateKey;
    std::string _swordInStoneTemplateKey;

    FlagView() = default;
    // Copies the base and the two template keys alone. Model, subscriptions, routines and
    // remembered state start empty, so a clone initialises itself and does not drive the source's
    // model.
    FlagView(const FlagView& other)
        : SimulationCallbacks<FlagView>(other), _flagTemplateKey(other._flagTemplateKey), _swordInStoneTemplateKey(other._swordInStoneTemplateKey) {}

    // Does nothing until the entity exists and the frame holds its flag component; it can be
    // called on each update.
    void UpdateFromFrame(const SimKit::Frame& frame);
    // Plays a clip on the flag's clip player; a normal request is dropped while a clip plays.
    void PlayFlagAnimation(const std::string& animName, float speed, bool isHighPriority);
    [[nodiscard]] bool IsInitialized() const { return isInitialized; }
    [[nodiscard]] bool IsWinPointsBattleMode() const { return isWinPointsBattleMode; }
    // Null before initialisation, and afterwards too if no template was loaded or the model lacks
    // the component.
    [[nodiscard]] FlagLinks* Links() const { return links.Get(); }

    void Update() override;
    void OnDestroy() override;

protected:
    void ResolveDependency(DI::DiContainer& container) override;
    void OnUpdateView(SimKit::SimulationSession& game) override { UpdateFromFrame(game.VerifiedFrame()); }

private:
    void Initialize(const SimKit::Frame& frame, SimKit::EntityHandle entity);
    void UpdateUI(const Systems::Flag& flag);
    void OnPointBrought();
    void PlayTickMark();
    // Falls back to team 0 without a registry, so colours and sides are then shown as team 0 sees
    // them.
    [[nodiscard]] int32_t LocalTeam() const { return registry ? registry->GetLocalPlayerIdTeam() : 0; }
    Tasks::Task<void> FlagClip(Engine::Animation* player, std::string clip, float speed);
    Tasks::Task<void> PlayUntilStopped(Engine::Animation* player, std::string clip, bool forgetSword);

    std::shared_ptr<Troops::ITroopRegistry> registry;
    std::shared_ptr<IViewTemplateLoader> assets;
    std::shared_ptr<Signals::SignalHub> signalBus;
    std::shared_ptr<IBattleFlags> flags;
    std::shared_ptr<Engine::TweenManager> tweens;
    bool isInitialized = false;
    Engine::Ref<FlagLinks> links;
    std::unique_ptr<FlagSignalController> signalController;
    // What the last pass handled; UpdateUI compares against these to start a clip on a change and
    // not on each update. -1 means nobody.
    int32_t lastFlagIdOwner = -1;
    int32_t lastFlagIdInvader = -1;
    bool lastIsStruggle = false;
    bool lastIsShowStruggle = false;
    bool isWinPointsBattleMode = false;
    Effects::RoutineHost routines;
    // Id of the last flag clip started, 0 before the first; used to stop it when another takes
    // over.
    Tasks::StepRoutines::RoutineId flagClipRoutine = 0;
    // Nonzero while an activation or deactivation clip runs. The clip's own coroutine sets it back
    // to 0 at its end, and point ticks are ignored until then.
    Tasks::StepRoutines::RoutineId swordInStoneRoutine = 0;
    // The point mark's running sequence, kept so that a new mark or the view's destruction can
    // kill it.
    Engine::TweenHandle animationSequence;
    ViewSubscriptions events;
};

}  // namespace Halvrek::Client::Battle
