// The scene UI rig: its services, manager and troops. The set-up with its templates and the battle frame
// compile in SceneUIRigSetUp.cpp and SceneUIRigFrame.cpp.
#include "tests/client/battlefield/sceneui/SceneUIRig.h"

namespace Halvrek::Client::Battle::Testing {

SceneUIRig::SceneUIRig() = default;
SceneUIRig::~SceneUIRig() = default;

void SceneUIRig::BindServices() {
    // The same loader goes under both interfaces, so a height changed on it is seen by whoever
    // resolves IBattleLocationHeights.
    container.BindInstance<IViewTemplateLoader>(loader);
    container.BindInstance<IBattleLocationHeights>(loader);
    container.BindInstance(tweens);
}

void SceneUIRig::TearDown() { manager.reset(); }

Engine::GameObject& SceneUIRig::Child(Engine::GameObject& root, const std::string& name) {
    // The object is created in the root's own world and then parented, so the caller needs no
    // world at hand.
    Engine::GameObject& child = root.world().CreateGameObject(name);
    child.transform().SetParent(&root.transform());
    return child;
}

BattleSceneUIManager& SceneUIRig::MakeManager() {
    // The new manager is constructed before the assignment destroys an earlier one, and Initialize
    // runs only once the old one is gone.
    manager = std::make_unique<BattleSceneUIManager>(BattleSceneUIManager::Services{
        *container.Hub(), frames, troops, game, settings, &locations, effects, *pool, *loader, world, nullptr});
    manager->Initialize();
    return *manager;
}

std::shared_ptr<Troops::TroopData> SceneUIRig::AddTroop(const std::string& code, int32_t team, Mathf::Vector3 at) {
    Engine::GameObject& object = world.CreateGameObject(code);
    // Banner and view share one object because FakeTroopView::Banner searches only its own.
    object.AddComponent<TroopBanner>();
    auto& view = object.AddComponent<FakeTroopView>();
    // Set before the TroopData is built over the view, so the troop is in place from the start.
    view.position = at;
    troops.list.push_back(std::make_shared<Troops::TroopData>(view, code, team, troops.localTeam, 0));
    return troops.list.back();
}

}  // namespace Halvrek::Client::Battle::Testing
