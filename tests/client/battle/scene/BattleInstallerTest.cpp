// The battle scope built by its two installers under an application scope that binds the ports.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <typeindex>

#include "BattleScopeKit.h"
#include "client/battle/scene/installer/BattleScenePorts.h"
#include "client/battle/scene/installer/UnitEffectPorts.h"
#include "client/battle/hud/BattleStatisticsCollector.h"
#include "client/ui/UIFactory.h"
#include "client/shell/assets/ObjectsFactory.h"
#include "client/battle/assets/BattlePool.h"
#include "client/battle/assets/BattleProviders.h"
#include "client/battle/assets/BattleResourceWarmer.h"
#include "client/battle/assets/BattleUICardFactory.h"
#include "client/battle/hand/HandController.h"
#include "client/battle/input/CameraControl.h"
#include "client/battle/input/TouchControl.h"
#include "client/battle/scene/BattleEntryPoint.h"
#include "client/battle/scene/BattleField.h"
#include "client/battle/scene/BattleUILinks.h"
#include "client/battle/screen/BattleConductorUI.h"
#include "client/battlefield/animals/AnimalFactory.h"
#include "client/battlefield/animals/BattleAnimalDirector.h"
#include "client/battlefield/effects/AmbientEffects.h"
#include "client/battlefield/effects/VisualEffectProvider.h"
#include "client/battlefield/scene/GroundDirector.h"
#include "client/battlefield/sceneui/BattleSceneUIManager.h"
#include "client/battlefield/ui/BattleMarks.h"
#include "client/battlefield/buildings/BuildingViews.h"
#include "client/battlefield/ui/HealthChangeNumbers.h"
#include "client/battlefield/ui/TroopIndicators.h"
#include "client/battle/hud/HudWidgets.h"
#include "client/shell/settings/ClientSettingsAssets.h"
#include "platform/engine/World.h"

namespace Halvrek::Client::Battle::Testing {
namespace {

// Starts a battle scope under an application scope and checks what its container hands out. RowOf
// packs a contract and the class expected behind it into a Row of deferred lookups, which lets one
// table mix many contract types and be walked by two plain loops. The other tests compare the
// battle's factories with the application's and drive the scene's template loads. Each test builds
// its own rig and requires StartBattle to return no errors before it resolves anything.
struct Row {
    const char* service;
    std::function<const void*()> resolve;     // the contract's object, as the concrete type's address
    std::function<std::type_index()> dynamic;  // the concrete type behind the contract
    std::type_index expected;
};

// Nothing is resolved here: both lambdas resolve when they are called. They hold the container by
// reference and the identifier as a view, so the container and the identifier's text must outlive
// the row.
template <class Contract, class Real>
Row RowOf(DI::DiContainer& c, const char* name, std::string_view id = {}) {
    // The cast gives null when the object behind the contract is not a Real, which is what the
    // null check in the test looks for. It also turns an interface pointer into the address of the
    // whole Real object.
    return Row{name, [&c, id] { return static_cast<const void*>(dynamic_cast<const Real*>(c.Resolve<Contract>(id).get())); },
               [&c, id]() -> std::type_index {
                   // Keeps the service alive while the reference below is in use.
                   const auto service = c.Resolve<Contract>(id);
                   const Contract& resolved = *service;
                   // For a polymorphic contract, typeid on a reference names the class of the
                   // actual object: the ITroopRegistry row yields BattleManager, not the
                   // interface.
                   return typeid(resolved);
               }, typeid(Real)};
}

TEST(BattleInstallerTest, EveryServiceResolvesToItsRealClassOnceUnderEachOfItsContracts) {
    BattleScopeRig rig;
    const auto errors = rig.StartBattle();
    // The message is evaluated only when the assertion fails, and then the list has a first error
    // to print.
    ASSERT_TRUE(errors.empty()) << errors.front();
    DI::DiContainer& b = *rig.battle;
    // A class with several contracts has a row for each of them: BattleManager appears under its
    // own name, as ITroopRegistry and as IArmyModel. A new binding gets a row with the contract
    // first and the real class second.
    const std::vector<Row> table{
        RowOf<Screens::BattleConductorUI, Screens::BattleConductorUI>(b, "BattleConductorUI"),
        RowOf<TouchControl, TouchControl>(b, "TouchControl"),
        RowOf<Effects::VisualEffectProvider, Effects::VisualEffectProvider>(b, "VisualEffectProvider"),
        RowOf<BattleField, BattleField>(b, "BattleField"),
        RowOf<BattleUILinks, BattleUILinks>(b, "BattleUILinks"),
        RowOf<BattleRewardManager, BattleRewardManager>(b, "BattleRewardManager"),
        RowOf<BattleManager, BattleManager>(b, "BattleManager"),
        RowOf<Troops::ITroopRegistry, BattleManager>(b, "ITroopRegistry"),
        RowOf<IArmyModel, BattleManager>(b, "IArmyModel"),
        RowOf<IBattleStatisticsCollector, Statistics::BattleStatisticsCollector>(b, "IBattleStatisticsCollector"),
        RowOf<BattleSceneUIManager, BattleSceneUIManager>(b, "BattleSceneUIManager"),
        RowOf<IOrderScene, BattleSceneUIManager>(b, "IOrderScene"),
        RowOf<ICardPlaySceneUI, BattleSceneUIManager>(b, "ICardPlaySceneUI"),
        RowOf<OrderManager, OrderManager>(b, "OrderManager"),
        RowOf<OrderEfficiencyManager, OrderEfficiencyManager>(b, "OrderEfficiencyManager"),
        RowOf<TemplatesFactory, TemplatesFactory>(b, "TemplatesFactory"),
        RowOf<BattleUICardFactory, BattleUICardFactory>(b, "BattleUICardFactory"),
        RowOf<ISpellViews, SpellsViewDirector>(b, "ISpellViews"),
        RowOf<AmbientDirector, AmbientDirector>(b, "AmbientDirector"),
        RowOf<BattleMarksDirector, BattleMarksDirector>(b, "BattleMarksDirector"),
        RowOf<IHealthChangeMarks, BattleMarksDirector>(b, "IHealthChangeMarks"),
        RowOf<HealthChangeViewController, HealthChangeViewController>(b, "HealthChangeViewController"),
        RowOf<ITroopHealthChanges, HealthChangeViewController>(b, "ITroopHealthChanges"),
        RowOf<CameraControl, CameraControl>(b, "CameraControl"),
        RowOf<UI::UIFactory, UI::UIFactory>(b, "UIFactory"),
        RowOf<UI::DirectorUI, UI::DirectorUI>(b, "DirectorUI"),
        RowOf<ObjectsFactory, ObjectsFactory>(b, "ObjectsFactory"),
        RowOf<BattlePool, BattlePool>(b, "BattlePool"),
        RowOf<BaseSceneObjectsPool, BattlePool>(b, "BaseSceneObjectsPool"),
        RowOf<IHandTutorialLock, HandController>(b, "IHandTutorialLock"),
        RowOf<Hud::FlagStatusesController, Hud::FlagStatusesController>(b, "FlagStatusesController"),
        RowOf<IDeckWarmer, BattleResourceWarmer>(b, "IDeckWarmer"),
        RowOf<BattleUnitProvider, BattleUnitProvider>(b, "BattleUnitProvider"),
        RowOf<BattleProjectileProvider, BattleProjectileProvider>(b, "BattleProjectileProvider"),
        RowOf<BattleVfxProvider, BattleVfxProvider>(b, "BattleVfxProvider"),
        RowOf<BattleAuraProvider, BattleAuraProvider>(b, "BattleAuraProvider"),
        RowOf<IUnitVfxProvider, WarmedUnitEffects>(b, "IUnitVfxProvider"),
        RowOf<IBodyVFXControllers, BuildingEffectControllers>(b, "IBodyVFXControllers"),
        RowOf<IBattleWarmState, BattleWarmerState>(b, "IBattleWarmState"),
        RowOf<IBattleRunState, BattleManagerRunState>(b, "IBattleRunState"),
        RowOf<IBattleAuraProvider, ResourceProviderPort<IBattleAuraProvider>>(b, "IBattleAuraProvider"),
        RowOf<BattleClientReadyTracker, BattleClientReadyTracker>(b, "BattleClientReadyTracker"),
        RowOf<AnimalFactory, AnimalFactory>(b, "AnimalFactory"),
        RowOf<IAnimalProvider, BattleAnimalDirector>(b, "IAnimalProvider"),
        RowOf<ITroopIndicationProvider, TroopIndicatorDirector>(b, "ITroopIndicationProvider"),
        RowOf<GroundDirector, GroundDirector>(b, "GroundDirector"),
        RowOf<IEntityViewTemplates, EntityKindTemplates>(b, "IEntityViewTemplates"),
        RowOf<IBattlePresentationCues, BattleSceneCues>(b, "IBattlePresentationCues"),
    };
    // The types must match exactly. A class derived from the expected one would pass the cast in
    // resolve but fail here.
    for (const Row& r : table) EXPECT_EQ(r.dynamic(), r.expected) << r.service;
    for (const Row& r : table) {
        EXPECT_NE(r.resolve(), nullptr) << r.service;
        // Two lookups of one contract must give one address, so the scope shares a single object
        // instead of building one per request.
        EXPECT_EQ(r.resolve(), r.resolve()) << r.service;
    }
    // The scene root under its identifier is the battle's own scene object.
    EXPECT_EQ(b.Resolve<Engine::Transform>("Battle")->gameObject().name(), "Battle");
}

TEST(BattleInstallerTest, TheReBoundFactoriesAreTheBattlesOwnAndTheApplicationKeepsItsOwn) {
    BattleScopeRig rig;
    ASSERT_TRUE(rig.StartBattle().empty());
    DI::DiContainer& b = *rig.battle;
    // Pointers are compared, not types: both scopes offer the same contract, and a battle lookup
    // answered by the application's binding would give equal pointers.
    EXPECT_NE(b.Resolve<TemplatesFactory>(), rig.app.Resolve<TemplatesFactory>());
    EXPECT_NE(b.Resolve<UI::UIFactory>(), rig.app.Resolve<UI::UIFactory>());
    EXPECT_NE(b.Resolve<UI::DirectorUI>(), rig.app.Resolve<UI::DirectorUI>());
    EXPECT_NE(b.Resolve<ObjectsFactory>(), rig.app.Resolve<ObjectsFactory>());
    // The battle's templates factory injects from the battle scope.
    auto& object = rig.rig.world.CreateGameObject("probe");
    // The probe reports the scope it was injected from. Both factories get the same game object,
    // so the different answers come from the factories and not from where the component sits.
    EXPECT_EQ(b.Resolve<TemplatesFactory>()->InstantiateComponent<ScopeProbe>(object).scope, "Battle");
    EXPECT_EQ(rig.app.Resolve<TemplatesFactory>()->InstantiateComponent<ScopeProbe>(object).scope, "ProjectContext");
}

// The views' warmer reads through the scene's templates: every asynchronous load answers, a key the
// content lacks at once with none, a content key with its template once loaded.
TEST(BattleInstallerTest, TheScenesTemplatesAnswerEveryAsyncLoadAndAKeyTheContentLacksAtOnceWithNone) {
    BattleScopeRig rig;
    ASSERT_TRUE(rig.StartBattle().empty());
    auto templates = rig.battle->Resolve<SceneTemplates>();
    // An entry means that the load has answered, even when the answer is null, so the count tells
    // "answered with none" from "not answered yet".
    std::map<std::string, const Engine::GameObject*> answers;
    for (const char* key : {"Views/NoSuchView", "Views/Army"})
        templates->LoadTemplateAsync(key, [&answers, key](const Engine::GameObject* loaded) { answers[key] = loaded; });
    // No frame has run since the request, so this answer must have come during the
    // LoadTemplateAsync call itself. The count is asserted before the value is read because
    // operator[] would insert a null for an unanswered key, and the next check would then pass.
    ASSERT_EQ(answers.count("Views/NoSuchView"), 1u);
    EXPECT_EQ(answers["Views/NoSuchView"], nullptr);
    // Steps at most ten frames, 0.16 seconds in total, and stops as soon as the template arrives.
    // A load that does not answer fails the assertion below instead of hanging the test.
    for (int i = 0; i < 10 && answers.count("Views/Army") == 0; ++i) rig.rig.Frame(0.016);
    ASSERT_EQ(answers.count("Views/Army"), 1u);
    EXPECT_NE(answers["Views/Army"], nullptr);
    // The asynchronous load hands out the very template that a direct Get returns, not a copy of
    // it.
    EXPECT_EQ(answers["Views/Army"], rig.templates.Get("Views/Army"));
}

}  // namespace
}  // namespace Halvrek::Client::Battle::Testing
