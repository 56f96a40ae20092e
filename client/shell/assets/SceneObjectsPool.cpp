/*
 * Parks free instances under an inactive root, queues them by template key and hands the whole
 * tree back to the world on disposal. Construct has to run first, because the parking nodes and
 * the root's life token come from it. Once the root is gone, returned instances are ignored.
 */
#include "client/shell/assets/SceneObjectsPool.h"

namespace Halvrek::Client {

BaseSceneObjectsPool::~BaseSceneObjectsPool() {
    // Instances may outlive the pool until their memory goes; their give-back must not reach it.
    *alive_ = false;
}

void BaseSceneObjectsPool::Construct(std::string rootName) {
    Engine::World& world = templatesFactory->World();
    Engine::GameObject& root = world.CreateGameObject(std::move(rootName));
    root.SetActive(false);
    rootTransform = &root.transform();
    rootLife_ = root.LifeToken();
    Engine::GameObject& node = world.CreateGameObject(DefaultNodeName);
    node.transform().SetParent(rootTransform);
    defaultTransform = &node.transform();
    Engine::Transform* uiRoot = nullptr;
    // Without a built-in UI root canvasTransform stays null, and GetTransform then parks UI
    // elements under the 3D node too.
    if (templatesFactory->TryCreateUIRoot(rootTransform, uiRoot)) canvasTransform = uiRoot;
    if (IsGlobal()) world.DontDestroyOnLoad(root);
}

void BaseSceneObjectsPool::ReturnToPool(IPoolableGO& instance) {
    if (!RootAlive()) return;
    instance.ChangeParent(&GetTransform(instance));
    // An instance named "Card(Clone)" joins the queue "Card", the key GetSceneObject takes from
    // the template.
    freeGO[WithoutCloneMark(instance.Key())].push_back(&instance);
    instance.SetActive(false);
}

Engine::Transform& BaseSceneObjectsPool::GetTransform(const IPoolableGO& instance) {
    if (instance.IsUIElement() && canvasTransform) return *canvasTransform;
    return *defaultTransform;
}

void BaseSceneObjectsPool::Dispose() {
    if (RootAlive()) templatesFactory->World().Destroy(rootTransform->gameObject());
    freeGO.clear();
    // Null pointers make RootAlive false, so a late return or AddOneMore does nothing.
    rootTransform = defaultTransform = canvasTransform = nullptr;
}

size_t BaseSceneObjectsPool::FreeCount(const std::string& key) const {
    auto it = freeGO.find(key);
    return it == freeGO.end() ? 0 : it->second.size();
}

std::string BaseSceneObjectsPool::ShortName(const std::string& dotted) {
    const auto dot = dotted.find_last_of('.');
    return dot == std::string::npos ? dotted : dotted.substr(dot + 1);
}

std::string BaseSceneObjectsPool::WithoutCloneMark(std::string key) {
    static constexpr std::string_view mark = "(Clone)";
    // The search restarts after each erase, so "Card(Clone)(Clone)" also ends as "Card".
    for (auto at = key.find(mark); at != std::string::npos; at = key.find(mark)) key.erase(at, mark.size());
    return key;
}

} // namespace Halvrek::Client
