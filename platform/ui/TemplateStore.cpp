/*
 * Keeps prebuilt object trees in a private world and copies them into the live one on request. Add
 * builds a tree under its key, Instantiate finds it through Get and clones it, and
 * ClearDownloadable drops the downloadable ones. The map holds plain pointers to roots that the
 * private world owns, so an entry and its object have to go together.
 */
#include "platform/ui/TemplateStore.h"

namespace Halvrek::UI {

bool TemplateStore::IsBuiltInKey(std::string_view key) {
    return key == ModalPanel || key == RestartGameLoadingPanel || key == StartLoadingPanel || key == UIRoot;
}

// The store's world runs on idleLoop_, which is declared first so that it is built before the
// world and destroyed after it.
TemplateStore::TemplateStore(Engine::World& live)
    : live_(&live), idleLoop_(std::make_unique<Tasks::FrameLoop>()), store_(std::make_unique<Engine::World>(*idleLoop_)) {}

TemplateStore::~TemplateStore() = default;

bool TemplateStore::Add(const std::string& key, TemplateSource source,
                        const std::function<void(Engine::GameObject& root)>& build, bool rect) {
    if (IsBuiltInKey(key) != (source == TemplateSource::BuiltIn)) return false;
    // Adding a key again replaces its tree, so a pointer taken from Get earlier must not be kept
    // across the call.
    if (auto it = templates_.find(key); it != templates_.end()) {
        store_->Destroy(*it->second.root);
        templates_.erase(it);
        store_->FreeDestroyed();
    }
    const auto slash = key.find_last_of('/');
    std::string name = slash == std::string::npos ? key : key.substr(slash + 1);
    Engine::GameObject& root = rect ? store_->CreateUIObject(std::move(name)) : store_->CreateGameObject(std::move(name));
    if (build) build(root);
    ++builds_;
    templates_.emplace(key, Entry{source, &root});
    return true;
}

std::optional<TemplateSource> TemplateStore::SourceOf(std::string_view key) const {
    auto it = templates_.find(key);
    if (it == templates_.end()) return std::nullopt;
    return it->second.source;
}

const Engine::GameObject* TemplateStore::Get(std::string_view key) const {
    auto it = templates_.find(key);
    return it == templates_.end() ? nullptr : it->second.root;
}

Engine::GameObject* TemplateStore::Instantiate(std::string_view key, Engine::Transform* parent) {
    const Engine::GameObject* original = Get(key);
    if (!original) return nullptr;
    return &live_->Instantiate(*original, parent);
}

void TemplateStore::ClearDownloadable() {
    for (auto it = templates_.begin(); it != templates_.end();) {
        if (it->second.source == TemplateSource::Downloadable) {
            store_->Destroy(*it->second.root);
            it = templates_.erase(it);
        } else {
            ++it;
        }
    }
    store_->FreeDestroyed();
}

} // namespace Halvrek::UI
