#pragma once
// TutorialSystem: walks the steps of the battle's tutorial settings. It starts each step once its delay
// has passed and it can start, pauses the battle while a step waits for the human, lets the opponent's
// steps play themselves, completes steps on the matching card play, tap, order or bot-control switch,
// and at the end hands the opponent to its AI. All its state is the Tutorial singleton.
#include "platform/simkit/Frame.h"
#include "sim/schema/components/Tutorial.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalActivateArmyBotControl.h"
#include "sim/schema/frame/signals/ISignalOnCardApplied.h"
#include "sim/schema/frame/signals/ISignalOnSetSquadOrder.h"
#include "sim/schema/frame/signals/ISignalOnSquadDead.h"
#include "sim/schema/frame/signals/ISignalStartTutorial.h"
#include "sim/schema/frame/signals/ISignalTapTutorialStep.h"

namespace Halvrek::Systems {

class BaseTutorialStep;
class TutorialSettings;

using TutorialFilter = SimKit::Filter<Tutorial>;

class TutorialSystem : public SimKit::FilteredSystem<TutorialFilter>,
                       public ISignalStartTutorial,
                       public ISignalTapTutorialStep,
                       public ISignalOnCardApplied,
                       public ISignalActivateArmyBotControl,
                       public ISignalOnSetSquadOrder,
                       public ISignalOnSquadDead {
public:
    static constexpr SystemId Id = SystemId::TutorialSystem;
    void Update(SimKit::Frame& frame, TutorialFilter& filter) override;
    void StartTutorial(SimKit::Frame& frame) override;
    void TapTutorialStep(SimKit::Frame& frame) override;
    void OnCardApplied(SimKit::Frame& frame, int32_t playerIndex, const std::string& code) override;
    void ActivateArmyBotControl(SimKit::Frame& frame, int32_t playerIndex, SimKit::FrameBool status) override;
    void OnSetSquadOrder(SimKit::Frame& frame, SimKit::EntityHandle entityRef, OrderType orderType,
                         SimKit::EntityHandle targetEntityRef) override;
    void OnSquadDead(SimKit::Frame& frame, SimKit::EntityHandle squadEntity) override;

private:
    static bool TryGetCurrentStep(SimKit::Frame& frame, const BaseTutorialStep*& step);
    static bool TryGetActiveStep(SimKit::Frame& frame, const BaseTutorialStep*& step);
    static void StartStep(SimKit::Frame& frame, Tutorial& tutorial, const BaseTutorialStep& step);
    static void CompleteStep(SimKit::Frame& frame, const BaseTutorialStep& step, bool isAutomaticExecute);
    // Skips disabled steps and finishes the tutorial when none is left.
    static void SkipDisabledStepsOrFinish(SimKit::Frame& frame, Tutorial& tutorial);
    static bool IsAutomaticExecuteCurrentStep(SimKit::Frame& frame, const Tutorial& tutorial);
    static void FinishTutorial(SimKit::Frame& frame);
};

}  // namespace Halvrek::Systems
