/*
 * Turns the flag component of the simulation into materials, bars, clips and signals. The first
 * update that finds the component loads the model and builds the signal controller; later ones
 * redraw the look and then report the status. Looks that depend on the current state are set on
 * each pass, while clips start on changes, found by comparing with the values remembered from
 * earlier passes. Clips run as coroutines on the world's loop, and the point mark runs as a tween
 * sequence.
 */
#include "client/battlefield/buildings/FlagView.h"

#include <string>

#include "client/battlefield/views/BattleSignals.h"
#include "client/battlefield/views/FrameValues.h"
#include "client/shell/contracts/ClientSignals.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Camera.h"
#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UITweens.h"
#include "sim/schema/frame/FrameGlobals.h"
#include "sim/schema/frame/events/EventFlagBroughtWinPoint.h"

namespace Halvrek::Client::Battle {

using namespace Halvrek::Systems;

namespace {

// Takes null so that the result of a child lookup can be passed straight in.
void SetActive(Engine::Transform* t, bool active) {
    if (t != nullptr) t->gameObject().SetActive(active);
}

}  // namespace

// The status signal goes out on each call, the capture signal on a change of owner alone. The
// remembered owner starts at -1, so a flag first seen with owner -1 reports no capture, while one
// first seen with owner 1 does. A fall from 1 back to -1 counts as a change too and is sent with
// owner -1.
void FlagSignalController::Update(const Flag& flag) {
    if (!signalBus) return;
    signalBus->Fire(UpdateFlagStatusSignal{flag.Type, flag.IdOwner, flag.IdInvader, static_cast<bool>(flag.IsStruggle)});
    if (flag.IdOwner == lastOwnerID) return;
    signalBus->Fire(OnFlagCapturedSignal{flagId, flag.IdOwner, localPlayerId});
    lastOwnerID = flag.IdOwner;
}

void FlagView::ResolveDependency(DI::DiContainer& container) {
    registry = container.TryResolve<Troops::ITroopRegistry>();
    assets = container.TryResolve<IViewTemplateLoader>();
    signalBus = container.TryResolve<Signals::SignalHub>();
    flags = container.TryResolve<IBattleFlags>();
    tweens = container.TryResolve<Engine::TweenManager>();
    if (flags) flags->AddFlag(*this);
}

void FlagView::UpdateFromFrame(const SimKit::Frame& frame) {
    const SimKit::EntityHandle entity = Entity();
    if (entity.IsNone()) return;
    const auto* flag = frame.TryGetPointer<Flag>(entity);
    if (flag == nullptr) return;
    if (!isInitialized) {
        // The initialising update ends here, so the first look and the first signals come with the
        // next one.
        Initialize(frame, entity);
        return;
    }
    UpdateUI(*flag);
    if (signalController) signalController->Update(*flag);
}

void FlagView::Initialize(const SimKit::Frame& frame, SimKit::EntityHandle entity) {
    const BattleMode mode = frame.Global<FrameGlobals>().BattleMode;
    isWinPointsBattleMode = mode == BattleMode::WinPoints || mode == BattleMode::AutoBattle;
    // A missing template leaves links empty. UpdateUI then returns at once, but the signal
    // controller is still created, so status and captures are reported without a model.
    const Engine::GameObject* modelTemplate = assets ? assets->LoadTemplateByKey(isWinPointsBattleMode ? _swordInStoneTemplateKey : _flagTemplateKey) : nullptr;
    if (modelTemplate != nullptr) {
        Engine::GameObject& model = world().Instantiate(*modelTemplate, &transform());
        model.transform().SetLocalPosition({});
        model.transform().SetLocalRotation(Engine::Matrix3{});
        links = Engine::Ref<FlagLinks>(model.GetComponent<FlagLinks>());
    }
    signalController = std::make_unique<FlagSignalController>(signalBus, LocalTeam(), entity.Index);
    if (isWinPointsBattleMode) {
        // Subscribed here and not earlier because the mode is known only once a frame has been
        // read; isInitialized keeps it to one subscription.
        if (Dispatcher() != nullptr)
            events.Add(Dispatcher()->Subscribe<EventFlagBroughtWinPoint>([this](const EventFlagBroughtWinPoint& e, const SimKit::SessionEvent&) {
                if (e.EntityRef == Entity() && !Entity().IsNone()) OnPointBrought();
            }));
        if (FlagLinks* l = links.Get()) {
            const auto sides = ResolveAll(l->gameObject(), l->AnimData()._rootSwordInStoneGO);
            // Shows the local side's sword until the first change of owner picks a side.
            if (!sides.empty()) SetActive(sides[0], true);
            // Turns the sword against the flag object's own yaw: a flag placed at 90 degrees gives
            // the sword a local yaw of -90, so the two cancel out.
            if (Engine::Transform* sword = l->UI()._rootSwordInStoneTransform.Resolve(l->gameObject()))
                sword->SetLocalEulerAngles({0, -transform().eulerAngles().y, 0});
        }
    }
    isInitialized = true;
}

void FlagView::UpdateUI(const Flag& flag) {
    FlagLinks* l = links.Get();
    if (l == nullptr) return;
    const Engine::GameObject& model = l->gameObject();
    const auto& ui = l->UI();
    const auto& anim = l->AnimData();
    const auto& projector = l->Projector();
    const int32_t local = LocalTeam();
    const bool struggle = static_cast<bool>(flag.IsStruggle);
    // Needs a real owner and a different real invader: owner 0 with invader 1 counts, owner -1
    // with invader 1 does not, as nobody holds the flag yet.
    const bool invadedByOther = flag.IdOwner >= 0 && flag.IdInvader >= 0 && flag.IdInvader != flag.IdOwner;

    for (Engine::Transform* t : ResolveAll(model, ui._struggleGO)) SetActive(t, struggle || invadedByOther);

    // A struggle wins over ownership, so a contested flag shows the struggle cloth even while a
    // team owns it.
    if (Engine::MeshRenderer* cloth = ui._flagMeshRenderer.Resolve(model))
        cloth->sharedMaterial = struggle               ? ui._struggleFlagMaterial
                                : flag.IdOwner >= 0   ? ui._teamFlagMaterial[flag.IdOwner == local ? 0 : 1]
                                                       : ui._neutralFlagMaterial;

    const float progress = ToFloat(flag.Progress);
    // Both ends are excluded, so the bar is hidden at 0 and at 1. The root around it has a wider
    // rule: with invader 1 and progress 0 the root shows while the bar stays hidden.
    const bool progressVisible = progress > 0 && progress < 1;
    SetActive(ui._captureRoot.Resolve(model), (flag.IdInvader >= 0 && progress < 1) || struggle || progressVisible);
    if (UI::Image* bar = ui._captureProgressImage.Resolve(model)) {
        bar->gameObject().SetActive(progressVisible);
        if (progressVisible) {
            bar->SetFillAmount(progress);
            // Coloured by the team the progress belongs to, which is a separate field from the
            // flag's owner.
            bar->color = ui._captureProgressTeamColors[flag.IdOwnerProgress == local ? 0 : 1];
            if (UI::Text* timer = ui._captureTimerText.Resolve(model)) {
                timer->gameObject().SetActive(flag.TimeLeft > 0);
                if (flag.TimeLeft > 0) timer->text = std::to_string(flag.TimeLeft) + "s";
            }
        }
    }

    if (invadedByOther) {
        // Starts the contest clip once per invasion; the else branch clears the mark so that the
        // next invasion plays it again.
        if (!lastIsShowStruggle) {
            lastIsShowStruggle = true;
            if (Engine::Animation* player = anim._struggleAnimation.Resolve(model)) routines.On(world().loop()).Start(PlayUntilStopped(player, {}, false));
        }
    } else {
        lastIsShowStruggle = false;
    }

    // The remembered owner starts at -1, so a flag that begins neutral plays nothing here, while
    // one that begins owned plays its transition on the first pass.
    if (flag.IdOwner != lastFlagIdOwner) {
        if (flag.IdOwner >= 0) {
            PlayFlagAnimation(flag.IdOwner == local ? anim._transitionToBlueStateAnimCode : anim._transitionToRedStateAnimCode,
                              anim._captureFlagAnimationSpeed, true);
        } else {
            for (UI::Image* image : ResolveAll(model, projector._radiusImage)) image->color = projector._neutralColor;
            for (UI::Image* image : ResolveAll(model, projector._radiusAlphaImage)) {
                image->color = projector._neutralColor;
                // Keeps the neutral tint but makes this set of rings fully transparent.
                image->color.a = 0;
            }
            PlayFlagAnimation(anim._transitionToNeutralStateAnimCode, anim._captureFlagAnimationSpeed, true);
        }
        if (isWinPointsBattleMode) {
            // When the flag turns neutral, the side that just lost it is the one to animate: owner
            // -1 after owner 1 gives 1, so team 1's sword plays the deactivation clip. This reads
            // lastFlagIdOwner, which therefore must not be updated before this block.
            const int32_t considered = flag.IdOwner >= 0 ? flag.IdOwner : lastFlagIdOwner;
            const int32_t sideTeam = considered > 0 ? 1 : 0;
            const bool isLocalSide = sideTeam == local;
            const auto sides = ResolveAll(model, anim._rootSwordInStoneGO);
            if (sides.size() > 0) SetActive(sides[0], isLocalSide);
            if (sides.size() > 1) SetActive(sides[1], !isLocalSide);
            const auto players = ResolveAll(model, anim._swordInStoneAnimation);
            const size_t index = isLocalSide ? 0 : 1;
            if (index < players.size()) {
                auto& r = routines.On(world().loop());
                if (swordInStoneRoutine != 0) r.Stop(swordInStoneRoutine);
                swordInStoneRoutine = 0;
                const Tasks::StepRoutines::RoutineId id = r.Start(PlayUntilStopped(
                    players[index], flag.IdOwner >= 0 ? anim._activationSwordInStoneAnimCode : anim._deactivationSwordInStoneAnimCode, true));
                // A clip that ended before Start returned has already cleared the field. Storing
                // its id anyway would leave a nonzero value with nothing running, and
                // OnPointBrought would drop ticks until the next change of owner.
                if (r.IsRunning(id)) swordInStoneRoutine = id;
            }
        }
        lastFlagIdOwner = flag.IdOwner;
    }

    // The clips below answer a change of invader and are requested without high priority, so they
    // give way to a clip that is already playing.
    if (flag.IdInvader == lastFlagIdInvader) return;
    if (struggle != lastIsStruggle) {
        PlayFlagAnimation(anim._transitionToStruggleStateAnimCode, anim._captureFlagAnimationSpeed, false);
    } else if (flag.IdInvader < 0) {
        // No exit clip when the one who left is now the owner: after team 1 captures the flag, the
        // invader goes from 1 to -1 with owner 1, and the capture transition has already covered
        // it.
        if (lastFlagIdInvader != flag.IdOwner) PlayFlagAnimation(anim._exitFromTheFlagAreaAnimCode, 1, false);
    } else if (flag.IdInvader != flag.IdOwner && !lastIsStruggle) {
        PlayFlagAnimation(anim._entranceToTheFlagAreaAnimCode, 1, false);
    }
    lastFlagIdInvader = flag.IdInvader;
    lastIsStruggle = struggle;
}

void FlagView::PlayFlagAnimation(const std::string& animName, float speed, bool isHighPriority) {
    FlagLinks* l = links.Get();
    Engine::Animation* player = l == nullptr ? nullptr : l->AnimData()._flagAnimation.Resolve(l->gameObject());
    if (player == nullptr) return;
    if (player->isPlaying() && !isHighPriority) return;
    auto& r = routines.On(world().loop());
    // The earlier routine waits on the same player, so left running it would take the new clip for
    // its own and also disable the player at the end.
    if (flagClipRoutine != 0) r.Stop(flagClipRoutine);
    flagClipRoutine = r.Start(FlagClip(player, animName, speed));
}

Tasks::Task<void> FlagView::FlagClip(Engine::Animation* player, std::string clip, float speed) {
    // The player can be destroyed between frames, so the reference is tested again after each wait
    // instead of using the raw pointer. The clip name is a by-value parameter, so the coroutine
    // keeps its own copy across waits.
    Engine::Ref<Engine::Animation> ref(player);
    player->SetEnabled(true);
    player->speed = speed;
    player->Play(clip);
    while (ref && ref->isPlaying()) co_await world().loop().NextFrame();
    if (ref) ref->SetEnabled(false);
}

// Used for the contest, sword and tick clips; unlike FlagClip it leaves the player's speed as it
// is.
Tasks::Task<void> FlagView::PlayUntilStopped(Engine::Animation* player, std::string clip, bool forgetSword) {
    Engine::Ref<Engine::Animation> ref(player);
    player->SetEnabled(true);
    player->Play(clip);
    while (ref && ref->isPlaying()) co_await world().loop().NextFrame();
    if (ref) ref->SetEnabled(false);
    // Only the activation and deactivation clips pass true, since theirs is the id kept in
    // swordInStoneRoutine. A tick or contest clip must not clear it.
    if (forgetSword) swordInStoneRoutine = 0;
}

void FlagView::OnPointBrought() {
    FlagLinks* l = links.Get();
    // A tick is dropped, mark included, while a sword activation or deactivation plays, so it
    // cannot cut into that clip on the same player.
    if (l == nullptr || swordInStoneRoutine != 0) return;
    const auto& anim = l->AnimData();
    const auto sides = ResolveAll(l->gameObject(), anim._rootSwordInStoneGO);
    // Picks the sword by what is visible, not by the owner: index 0 if the local side's root is
    // active, otherwise 1.
    const size_t index = !sides.empty() && sides[0]->gameObject().activeInHierarchy() ? 0 : 1;
    const auto players = ResolveAll(l->gameObject(), anim._swordInStoneAnimation);
    if (index < players.size()) routines.On(world().loop()).Start(PlayUntilStopped(players[index], anim._tickSwordInStoneAnimCode, false));
    PlayTickMark();
}

void FlagView::PlayTickMark() {
    FlagLinks* l = links.Get();
    Engine::Transform* mark = l == nullptr ? nullptr : l->UI()._pointRectTransform.Resolve(l->gameObject());
    if (mark == nullptr) return;
    auto* group = mark->gameObject().GetComponent<UI::CanvasGroup>();
    mark->SetLocalScale({0, 0, 0});
    mark->SetLocalPosition({0, 125, 0});
    mark->gameObject().SetActive(true);
    if (group != nullptr) group->alpha = 0;
    // A point can arrive while the previous mark is still moving; two sequences would pull the
    // same transform in different directions.
    if (animationSequence) animationSequence->Kill(false);
    animationSequence.reset();
    if (!tweens) return;
    auto seq = tweens->Sequence();
    // The steps last 0.6 s of waiting, 0.4 s growing with a fade in, 0.3 s holding and 0.6 s
    // rising from 125 to 165 with a fade out, 1.9 s in all. Joined tweens run alongside the step
    // appended before them.
    seq->AppendInterval(0.6f);
    auto grow = tweens->DOScale(*mark, 1, 0.4f);
    grow->ease = Engine::Ease::OutBack;
    seq->Append(grow);
    if (group != nullptr) seq->Join(UI::DOFade(*tweens, *group, 1, 0.4f));
    seq->AppendInterval(0.3f);
    auto rise = tweens->DOLocalMove(*mark, {0, 165, 0}, 0.6f);
    rise->ease = Engine::Ease::OutCubic;
    seq->Append(rise);
    if (group != nullptr) seq->Join(UI::DOFade(*tweens, *group, 0, 0.6f));
    seq->Join(tweens->DOScale(*mark, 0.9f, 0.6f));
    Engine::Ref<Engine::Transform> markRef(mark);
    // Holds a checked reference because the model may be gone by the time the sequence ends.
    seq->AppendCallback([markRef] {
        if (Engine::Transform* t = markRef.Get()) {
            t->SetLocalPosition({0, 120, 0});
            t->gameObject().SetActive(false);
        }
    });
    animationSequence = seq;
}

void FlagView::Update() {
    SimulationCallbacks<FlagView>::Update();
    FlagLinks* l = links.Get();
    Engine::Transform* root = l == nullptr ? nullptr : l->UI()._root.Resolve(l->gameObject());
    const Engine::Camera* camera = world().MainCamera();
    if (root == nullptr || camera == nullptr) return;
    // Uses only the camera's yaw, so the panel turns towards the view but stays upright.
    const Engine::Matrix3 facing = Engine::Matrix3::FromEuler({0, camera->transform().eulerAngles().y, 0});
    // The wanted rotation is in world space, so the parent's is taken out first: with the parent
    // at yaw 30 and the camera at 90, the local yaw becomes 60.
    root->SetLocalRotation(root->parent() != nullptr ? root->parent()->rotation().Inverse() * facing : facing);
}

void FlagView::OnDestroy() {
    // The sequence was made by a tween manager that the view shares, so it is ended here by hand
    // and not left to act on a mark whose view is gone.
    if (animationSequence) animationSequence->Kill(false);
    animationSequence.reset();
}

}  // namespace Halvrek::Client::Battle
