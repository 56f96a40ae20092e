/*
 * Resolves tutorial assets through the frame and registers the classes they are loaded as.
 * FindTutorialSettings gives the battle's settings, and GetStep then turns a step id into one of
 * their steps.
 */
#include "sim/rules/settings/TutorialSettingsClasses.h"

#include "sim/rules/settings/BattleContentRegistration.h"
#include "sim/rules/settings/BotActionsPreset.h"
#include "sim/rules/settings/TutorialSettings.h"
#include "sim/rules/tutorial/TutorialSteps.h"
#include "sim/schema/frame/BattleFrame.h"

namespace Halvrek::Systems {

const BaseTutorialStep* TutorialSettings::GetStep(const SimKit::Frame& frame, int32_t stepId) const {
    // The negative test must precede the cast to size_t, where -1 would become a huge index. With
    // three steps, ids 0 to 2 pass and 3 gives nullptr.
    if (stepId < 0 || stepId >= static_cast<int32_t>(Steps.size())) return nullptr;
    return frame.FindAsset<BaseTutorialStep>(Steps[static_cast<size_t>(stepId)].Id);
}

const TutorialSettings* FindTutorialSettings(const SimKit::Frame& frame) {
    // The flag gates the lookup, so a Tutorial reference in the configuration has no effect in
    // other battles.
    if (!Globals(frame).IsTutorial) return nullptr;
    return frame.FindAsset<TutorialSettings>(GetRuntimeConfig(frame).Tutorial);
}

void RegisterTutorialSettingsClasses(BattleContent& content) {
    content.RegisterClass<TutorialSettings>();
    content.RegisterClass<FreeApplyCardTutorialStep>();
    content.RegisterClass<ApplyCardTutorialStep>();
    content.RegisterClass<SquadOrderMovementTutorialStep>();
    content.RegisterClass<SquadOrderAttackTutorialStep>();
    content.RegisterClass<SquadOrderDefenseTutorialStep>();
    content.RegisterClass<SquadCancelOrderTutorialStep>();
    content.RegisterClass<SquadInfoTutorialStep>();
    content.RegisterClass<PointInfoTutorialStep>();
    content.RegisterClass<DescriptionTutorialStep>();
    content.RegisterClass<SetPlayerArmyBotControlTutorialStep>();
}

}  // namespace Halvrek::Systems
