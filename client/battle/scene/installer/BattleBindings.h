#pragma once
// The battle installer's bindings, one function per service (or small group), defined across a few
// files so that no one file compiles every service; BattleInstaller calls them in binding order.
#include <memory>

#include "platform/di/DiContainer.h"

namespace Halvrek::Client::UI {
class ScreenTable;
}

namespace Halvrek::Client::Battle::Bindings {

// Battle-client core (BattleInstallerCore.cpp; the battle manager and its callbacks in
// BattleInstallerManager.cpp, the simulation side and the entry object in BattleInstallerSimulation.cpp).
void BindBattleField(DI::DiContainer& container);
void BindBattleUILinks(DI::DiContainer& container);
void BindBattleRewardManager(DI::DiContainer& container);
void BindBattleManager(DI::DiContainer& container);
void BindStatisticsCollector(DI::DiContainer& container);
void BindOrderManager(DI::DiContainer& container);
void BindOrderEfficiencyManager(DI::DiContainer& container);
void BindReadyTracker(DI::DiContainer& container);
// The event dispatcher, the simulation's and the entity views' updaters and the info store.
void BindSimulationSide(DI::DiContainer& container);
void BindSimulationCallbacks(DI::DiContainer& container);
void BindEntryPoint(DI::DiContainer& container);

// Assets, pools and providers (BattleInstallerAssets.cpp); the scene's templates, tweens and routines first.
void BindSceneTemplates(DI::DiContainer& container);
void BindVisualEffectProvider(DI::DiContainer& container);
void BindTemplatesFactory(DI::DiContainer& container);
void BindBattleUICardFactory(DI::DiContainer& container);
// Only when the application has the emoji director and the emoji views' settings (BattleInstallerEmoji.cpp).
void BindBattleUIEmojiFactory(DI::DiContainer& container);
void BindSceneRoot(DI::DiContainer& container);
void BindObjectsFactory(DI::DiContainer& container);
void BindBattlePool(DI::DiContainer& container);
void BindResourceWarmer(DI::DiContainer& container);
void BindProviders(DI::DiContainer& container);

// The battlefield's views (BattleInstallerViews.cpp, from the marks on BattleInstallerMarks.cpp).
void BindSceneUIManager(DI::DiContainer& container);
void BindSpellViews(DI::DiContainer& container);
void BindUnitEffects(DI::DiContainer& container);
void BindBuildingViews(DI::DiContainer& container);
void BindAmbientDirector(DI::DiContainer& container);
void BindMarks(DI::DiContainer& container);
void BindHealthChanges(DI::DiContainer& container);
void BindFlagStatuses(DI::DiContainer& container);
void BindAnimals(DI::DiContainer& container);
void BindTroopIndicators(DI::DiContainer& container);
void BindSelectionRings(DI::DiContainer& container);
void BindBattleTutorial(DI::DiContainer& container);
void BindGround(DI::DiContainer& container);
void BindPresentationCues(DI::DiContainer& container);

// The battle layer: its conductor, UI factory, director and screen table (BattleInstallerScreens.cpp).
void BindConductor(DI::DiContainer& container);
void BindUIFactory(DI::DiContainer& container);
// The battle's screens by mediator, for its UI factory (BattleInstallerPanels.cpp).
[[nodiscard]] std::shared_ptr<UI::ScreenTable> MakeScreenTable();
void BindDirectorUI(DI::DiContainer& container);

// Input and the hand (BattleInstallerInput.cpp).
void BindTouchControl(DI::DiContainer& container);
void BindCameraControl(DI::DiContainer& container);
void BindHandController(DI::DiContainer& container);

}  // namespace Halvrek::Client::Battle::Bindings
