#include "tests/client/battlefield/sceneui/SceneUIRig.h"

namespace Halvrek::Client::Battle::Testing {

SceneUIRig::SceneUIRig() = default;
SceneUIRig::~SceneUIRig() = default;

void SceneUIRig::BindServices() {
    container.BindInstance<IViewTemplateLoader>(loader);
    container.BindInstance<IBattleLocationHeights>(loader);
    container.BindInstance(tweens);
}

void SceneUIRig::SetUp() {
    ViewsRig::SetUp();
    container.BindInstance<BattlePool>(pool);
    settings.OrderTrajectoryKey = "Main/Arrow";
    settings.TapEffectKey = "Main/Tap";
    settings.ReserveTargetPointKey = "Main/Reserve";
    settings._tutorial._targetPointHighlightKey = "TutorialPoint";
    settings._tutorial._squadViewRadiusPrefixKey = "TutorialRadius_";
    BattleLocationView view;
    view._code = world.activeScene().name();
    view._averageZHeight = 0.5f;
    view._mapBorderKey = "Main/Border";
    locations._views.push_back(view);
    Template<Border>("Main/Border");
    Template<ReserveTargetPoint>("Main/Reserve", [](Engine::GameObject& root, ReserveTargetPoint& marker) {
        marker._nameText = Ref(root, Child(root, "name").AddComponent<Halvrek::UI::Text>());
        marker._currentManaText = Ref(root, Child(root, "mana").AddComponent<Halvrek::UI::Text>());
        marker._targetManaText = Ref(root, Child(root, "cost").AddComponent<Halvrek::UI::Text>());
        marker._notEnoughManaCanvasGroup = Ref(root, Child(root, "warning").AddComponent<Halvrek::UI::CanvasGroup>());
        marker._squadObjects.push_back(Ref(root, Child(root, "squad").transform()));
        marker._spellObjects.push_back(Ref(root, Child(root, "spell").transform()));
    });
    Template<Effects::OrderProjectileTrajectory>("Main/Arrow", [](Engine::GameObject& root, Effects::OrderProjectileTrajectory& arrow) {
        arrow._targetPositionMarkerTransform = Ref(root, Child(root, "end").transform());
    });
    Template<Effects::TapEffect>("Main/Tap");
    templates.Add(SpawnHolderView::BuildingZoneTemplateKey, Halvrek::UI::TemplateSource::Downloadable, [](Engine::GameObject& root) {
        root.AddComponent<BuildingZoneView>()._key = SpawnHolderView::BuildingZoneTemplateKey;
    }, false);
    templates.Add("Views/Portal", Halvrek::UI::TemplateSource::Downloadable, [](Engine::GameObject& root) {
        root.AddComponent<SimEntityView>();
        root.AddComponent<FakeTroopView>().type = Troops::TroopType::Portal;
        root.AddComponent<SpawnHolderView>();
    }, false);
}

void SceneUIRig::TearDown() { manager.reset(); }

Engine::GameObject& SceneUIRig::Child(Engine::GameObject& root, const std::string& name) {
    Engine::GameObject& child = root.world().CreateGameObject(name);
    child.transform().SetParent(&root.transform());
    return child;
}

SimKit::Frame& SceneUIRig::BattleFrame(Systems::SquadSpawnType spawnType) {
    const int64_t id = battleSettingsId++;  // one asset per frame
    AddAsset<Systems::BattleSettings>(id)->Container.Hand.SquadSpawnType = spawnType;
    Systems::RegisterBattleComponents();
    auto context = std::make_shared<SimKit::SimulationContext>(std::vector<std::unique_ptr<SimKit::SimulationSystem>>{});
    context->SetGlobals<Systems::FrameGlobals>();
    context->SetAssets(assets);
    auto config = std::make_shared<Systems::RuntimeConfig>();
    config->BattleSettings = SimKit::SimAssetId{id};
    context->SetRuntimeConfig(std::shared_ptr<const Systems::RuntimeConfig>(config));
    frame = std::make_unique<SimKit::Frame>(context);
    return *frame;
}

BattleSceneUIManager& SceneUIRig::MakeManager() {
    manager = std::make_unique<BattleSceneUIManager>(BattleSceneUIManager::Services{
        *container.Hub(), frames, troops, game, settings, &locations, effects, *pool, *loader, world, nullptr});
    manager->Initialize();
    return *manager;
}

std::shared_ptr<Troops::TroopData> SceneUIRig::AddTroop(const std::string& code, int32_t team, Mathf::Vector3 at) {
    Engine::GameObject& object = world.CreateGameObject(code);
    object.AddComponent<TroopBanner>();
    auto& view = object.AddComponent<FakeTroopView>();
    view.position = at;
    troops.list.push_back(std::make_shared<Troops::TroopData>(view, code, team, troops.localTeam, 0));
    return troops.list.back();
}

}  // namespace Halvrek::Client::Battle::Testing
