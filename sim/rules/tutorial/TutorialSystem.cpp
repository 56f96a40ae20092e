/*
 * Runs the tutorial as a small state machine over the Tutorial singleton: StepId names the current
 * step and StepIsActive tells whether it has started. Update and OnSquadDead start a step through
 * StartStep; the other action handlers ask the active step whether the action finishes it and then
 * call CompleteStep, which moves to the next enabled step or finishes. Raised signals can re-enter
 * these methods while a step is still executing. Finishing destroys the singleton, so no pointer
 * to it may be used after a call that can finish.
 */
#include "sim/rules/tutorial/TutorialSystem.h"

#include "sim/rules/battle/Time.h"
#include "sim/rules/settings/CardSettings.h"
#include "sim/rules/settings/PrototypeAssetRefs.h"
#include "sim/rules/settings/TutorialSettings.h"
#include "sim/rules/tutorial/TutorialSteps.h"
#include "sim/schema/components/Team.h"
#include "sim/schema/components/Troop.h"
#include "sim/schema/frame/BattleFrame.h"
#include "sim/schema/frame/events/EventCompleteStepTutorial.h"
#include "sim/schema/frame/events/EventLockPlayerActionsTutorial.h"
#include "sim/schema/frame/signals/ISignalInitializeBotAgentAdjustPlayerLevel.h"
#include "sim/schema/frame/signals/ISignalPauseBattle.h"
#include "sim/schema/frame/signals/ISignalResumeBattle.h"

namespace Halvrek::Systems {

using SimKit::EntityHandle;
using SimKit::Frame;

namespace {

const TutorialSettings* Settings(const Frame& frame) {
    return frame.FindAsset<TutorialSettings>(GetRuntimeConfig(frame).Tutorial);
}

// A troop whose card settings cannot be found gives an empty code, and the caller carries on with
// that.
std::string CardCodeOf(Frame& frame, const Troop& troop) {
    const CardSettings* card = frame.FindAsset<CardSettings>(troop.Settings.Id);
    return card != nullptr ? card->Code : std::string();
}

}  // namespace

bool TutorialSystem::TryGetCurrentStep(Frame& frame, const BaseTutorialStep*& step) {
    step = nullptr;
    const Tutorial* tutorial = frame.TryGetSingletonPointer<Tutorial>();
    const TutorialSettings* settings = Settings(frame);
    if (tutorial == nullptr || settings == nullptr) return false;
    step = settings->GetStep(frame, tutorial->StepId);
    return step != nullptr;
}

void TutorialSystem::StartTutorial(Frame& frame) {
    const auto* refs = frame.FindAsset<PrototypeAssetRefs>(GetRuntimeConfig(frame).PrototypeAssetRefs);
    const SimKit::EntityTemplate* entityTemplate = refs != nullptr ? frame.FindAsset<SimKit::EntityTemplate>(refs->Tutorial.Id) : nullptr;
    const EntityHandle entity = entityTemplate != nullptr ? frame.Create(*entityTemplate) : frame.Create();
    // The template may already bring the component; it is added only when missing, so the pointer
    // fetched next is valid in both cases.
    if (!frame.Has<Tutorial>(entity)) frame.Add(entity, Tutorial{});
    Tutorial* tutorial = frame.TryGetPointer<Tutorial>(entity);
    tutorial->StepId = 0;
    tutorial->StepIsActive = SimKit::FrameBool(false);
    tutorial->TimeLastStep = Time::GetCurrentTime(frame);
    // Has to come last: with no enabled step the tutorial finishes here and its entity is gone.
    SkipDisabledStepsOrFinish(frame, *tutorial);
}

void TutorialSystem::Update(Frame& frame, TutorialFilter& filter) {
    if (Globals(frame).BattleController.State != BattleState::Running) return;
    Tutorial* tutorial = filter.Get<Tutorial>();
    if (tutorial->StepIsActive) return;
    const BaseTutorialStep* step = nullptr;
    if (!TryGetCurrentStep(frame, step)) return;
    // With TimeLastStep 10 and DelayStart 3, the step can start from time 13 on, as exactly 3 is
    // no longer less than the delay.
    if (Time::GetCurrentTime(frame) - tutorial->TimeLastStep < step->DelayStart) return;
    if (!step->CanStart(frame)) return;
    StartStep(frame, *tutorial, *step);
}

void TutorialSystem::StartStep(Frame& frame, Tutorial& tutorial, const BaseTutorialStep& step) {
    // Set before anything is raised: the handlers accept an action only for an active step, so a
    // signal from Execute that came back earlier would not complete it.
    tutorial.StepIsActive = SimKit::FrameBool(true);
    if (step.OnStartLockPlayerActions) frame.Events().Raise<EventLockPlayerActionsTutorial>(SimKit::FrameBool(true));
    // Read before Execute, which may advance StepId and so change the answer.
    const bool automatic = IsAutomaticExecuteCurrentStep(frame, tutorial);
    if (step.IsPlayer && !automatic) {
        frame.Signals().Raise(&ISignalPauseBattle::PauseBattle);
        step.Start(frame);
        step.OnStart(frame);
        return;
    }
    // The tutorial entity may be gone once Execute's signal completed the last step: no access after it.
    if (!step.Execute(frame)) CompleteStep(frame, step, automatic);
}

void TutorialSystem::CompleteStep(Frame& frame, const BaseTutorialStep& step, bool isAutomaticExecute) {
    Tutorial* tutorial = frame.TryGetSingletonPointer<Tutorial>();
    if (tutorial == nullptr) return;
    // Mirrors the condition under which StartStep paused the battle and showed the step.
    if (step.IsPlayer && !isAutomaticExecute) {
        frame.Events().Raise<EventCompleteStepTutorial>(step.Code);
        frame.Signals().Raise(&ISignalResumeBattle::ResumeBattle);
    }
    // Fetched again because a handler of the resume signal may have removed the tutorial or moved
    // its component.
    tutorial = frame.TryGetSingletonPointer<Tutorial>();
    if (tutorial == nullptr) return;
    tutorial->StepId += 1;
    // Until the next step starts, further actions find no active step, so one tap cannot complete
    // two steps.
    tutorial->StepIsActive = SimKit::FrameBool(false);
    tutorial->TimeLastStep = Time::GetCurrentTime(frame);
    if (step.OnCompleteUnlockPlayerActions) frame.Events().Raise<EventLockPlayerActionsTutorial>(SimKit::FrameBool(false));
    SkipDisabledStepsOrFinish(frame, *tutorial);
}

// The argument must be the singleton's component, not a copy: TryGetCurrentStep reads StepId from
// the singleton, and the loop moves on only because it sees the increments made here. With five
// steps of which 3 and 4 are disabled, completing step 2 takes StepId from 3 to 5, which reaches
// count and finishes the tutorial.
void TutorialSystem::SkipDisabledStepsOrFinish(Frame& frame, Tutorial& tutorial) {
    const TutorialSettings* settings = Settings(frame);
    const int32_t count = settings != nullptr ? static_cast<int32_t>(settings->Steps.size()) : 0;
    const BaseTutorialStep* step = nullptr;
    while (TryGetCurrentStep(frame, step) && step->IsDisabled) tutorial.StepId += 1;
    // Without settings count is 0, so the tutorial finishes at once.
    if (tutorial.StepId >= count) FinishTutorial(frame);
}

bool TutorialSystem::IsAutomaticExecuteCurrentStep(Frame& frame, const Tutorial& tutorial) {
    const TutorialSettings* settings = Settings(frame);
    // The bound is inclusive: with AutomaticExecuteSteps 2, steps 0, 1 and 2 are automatic.
    return settings != nullptr && tutorial.StepId <= settings->AutomaticExecuteSteps;
}

void TutorialSystem::FinishTutorial(Frame& frame) {
    frame.Signals().Raise(&ISignalInitializeBotAgentAdjustPlayerLevel::InitializeBotAgentAdjustPlayerLevel, 1);
    SystemDisable(frame, SystemId::TutorialSystem);
    // Destroyed last; references to the Tutorial still held by callers are invalid from here on,
    // so they only return.
    const EntityHandle entity = frame.GetSingletonEntity<Tutorial>();
    if (!entity.IsNone()) frame.Destroy(entity);
}

// Only a started step completes: an action before the step was shown (a tap during its delay, an early
// card play) must not skip it.
bool TutorialSystem::TryGetActiveStep(Frame& frame, const BaseTutorialStep*& step) {
    const Tutorial* tutorial = frame.TryGetSingletonPointer<Tutorial>();
    // When this is false, step may still point to a current step that has not started, so callers
    // go by the result and not by the pointer.
    return TryGetCurrentStep(frame, step) && tutorial != nullptr && tutorial->StepIsActive;
}

void TutorialSystem::OnCardApplied(Frame& frame, int32_t playerIndex, const std::string& code) {
    const BaseTutorialStep* step = nullptr;
    if (TryGetActiveStep(frame, step) && step->TryCompleteByApplyCard(playerIndex, code)) CompleteStep(frame, *step, false);
}

void TutorialSystem::TapTutorialStep(Frame& frame) {
    const BaseTutorialStep* step = nullptr;
    if (TryGetActiveStep(frame, step) && step->TryCompleteByTap()) CompleteStep(frame, *step, false);
}

void TutorialSystem::OnSetSquadOrder(Frame& frame, EntityHandle entityRef, OrderType orderType, EntityHandle /*targetEntityRef*/) {
    const BaseTutorialStep* step = nullptr;
    if (!TryGetActiveStep(frame, step)) return;
    const Team* team = frame.TryGetPointer<Team>(entityRef);
    const Troop* troop = frame.TryGetPointer<Troop>(entityRef);
    if (team == nullptr || troop == nullptr) return;
    if (step->TryCompleteByOrder(team->ID, CardCodeOf(frame, *troop), orderType)) CompleteStep(frame, *step, false);
}

void TutorialSystem::ActivateArmyBotControl(Frame& frame, int32_t playerIndex, SimKit::FrameBool status) {
    const BaseTutorialStep* step = nullptr;
    if (TryGetActiveStep(frame, step) && step->TryCompleteBySetPlayerArmyBotControl(playerIndex, static_cast<bool>(status))) {
        CompleteStep(frame, *step, false);
    }
}

// Uses the current step rather than the active one, since the death is what starts it. The place
// is stored only if that step accepts the death; earlier deaths are not remembered. DelayStart is
// tested in Update, not here.
void TutorialSystem::OnSquadDead(Frame& frame, EntityHandle squadEntity) {
    const Team* team = frame.TryGetPointer<Team>(squadEntity);
    const Troop* troop = frame.TryGetPointer<Troop>(squadEntity);
    if (team == nullptr || troop == nullptr) return;
    const BaseTutorialStep* step = nullptr;
    if (!TryGetCurrentStep(frame, step)) return;
    const int32_t teamId = team->ID;
    const SimKit::FixedVector3 position = troop->Position;
    const auto type = teamId == 0 ? TutorialCanStartStepSignalType::AllySquadDeath : TutorialCanStartStepSignalType::OpponentSquadDeath;
    if (!step->CanStartThroughSignal(type, CardCodeOf(frame, *troop))) return;
    // Not null, as TryGetCurrentStep has found the singleton and nothing since then removes it.
    Tutorial* tutorial = frame.TryGetSingletonPointer<Tutorial>();
    if (teamId == 0) {
        tutorial->DeadAllySquadLastPosition = position;
    } else {
        tutorial->DeadOpponentSquadLastPosition = position;
    }
    StartStep(frame, *tutorial, *step);
}

}  // namespace Halvrek::Systems
