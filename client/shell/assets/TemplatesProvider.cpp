/*
 * Turns type names and codes into asset keys, loads the asset and converts it into a stored
 * template. Downloadable lookups go through LoadTemplate to TemplateOf, which runs the reader only
 * when the store has no downloadable template for the key; the built-in resource panels bypass
 * this path. Panels, views, battle marks and warm-ups also record their result by type name in
 * activeLinksToTemplates, from which ActiveLink and the battle mark lookup answer.
 */
#include "client/shell/assets/TemplatesProvider.h"

#include <algorithm>

#include "client/shell/util/StringExtensions.h"
#include "platform/log/EngineLog.h"

namespace Halvrek::Client {

namespace Text = Extensions::StringExtensions;

TemplatesProvider::TemplatesProvider(Tasks::FrameLoop& loop, RemoteAssetProvider& remoteAssetProvider, UI::TemplateStore& templates,
                                     TemplateReader reader)
    : loop_(&loop), remoteAssetProvider(&remoteAssetProvider), templates_(&templates), reader_(std::move(reader)) {}

std::string TemplatesProvider::ShortName(const std::string& dotted) {
    const auto dot = dotted.find_last_of('.');
    return dot == std::string::npos ? dotted : dotted.substr(dot + 1);
}

// "ShopMediatorUI" becomes "UI/Shop".
std::string TemplatesProvider::PanelKey(std::string_view mediatorTypeName) { return "UI/" + Text::RemoveMediatorUIPart(mediatorTypeName); }
std::string TemplatesProvider::ViewKey(std::string_view viewTypeName) { return "UI/" + Text::RemoveViewPart(viewTypeName); }

// A null asset gives a null template, so callers can pass on the result of a load without checking
// it. A key stored as built-in still goes to the reader, because only a downloadable source counts
// as already built.
const ObjectTemplate* TemplatesProvider::TemplateOf(const AssetRef& asset) {
    if (!asset) return nullptr;
    if (templates_->SourceOf(asset->key) != UI::TemplateSource::Downloadable) {
        // With no reader set, only keys the store already holds as downloadable can be answered.
        if (!reader_) return nullptr;
        // A reader that refuses the asset gives no builder: the key stays without a template.
        auto build = reader_(*asset);
        if (!build || !templates_->Add(asset->key, UI::TemplateSource::Downloadable, build)) return nullptr;
    }
    return templates_->Get(asset->key);
}

const ObjectTemplate* TemplatesProvider::LoadTemplate(const std::string& key, KeepObjectsType keepType) {
    return TemplateOf(remoteAssetProvider->LoadAssetByKey(key, keepType));
}

bool TemplatesProvider::TryGetUITemplate(std::string_view mediatorTypeName, const ObjectTemplate*& objectTemplate,
                                         KeepObjectsType memoryType) {
    const std::string key = PanelKey(mediatorTypeName);
    const bool builtIn = std::find(resourcePanelTypes.begin(), resourcePanelTypes.end(), mediatorTypeName) != resourcePanelTypes.end();
    // A resource panel has no fallback to downloadable content: if the store lacks the built-in
    // template the lookup fails, and memoryType plays no part.
    if (builtIn)
        objectTemplate = templates_->SourceOf(key) == UI::TemplateSource::BuiltIn ? templates_->Get(key) : nullptr;
    else
        objectTemplate = LoadTemplate(key, memoryType);
    // Returning before the map is written keeps the link from an earlier successful lookup.
    if (!objectTemplate) return false;
    activeLinksToTemplates[std::string(mediatorTypeName)] = objectTemplate;
    return true;
}

bool TemplatesProvider::TryGetUITemplateByType(std::string_view viewTypeName, const ObjectTemplate*& objectTemplate) {
    const std::string key = ViewKey(viewTypeName);
    objectTemplate = LoadTemplate(key, KeepObjectsType::DestroyOnClear);
    if (!objectTemplate) return false;
    Log::EngineLog::Info("Loaded UI asset: " + key);
    activeLinksToTemplates[std::string(viewTypeName)] = objectTemplate;
    return true;
}

std::string TemplatesProvider::MarkKey(std::string_view viewTypeName) { return MarksViewsPath + Text::RemoveViewPart(viewTypeName); }

bool TemplatesProvider::TryGetBattleMarkView(std::string_view viewTypeName, const ObjectTemplate*& objectTemplate) {
    // A failed warm-up leaves a null entry; the second test treats it as missing, so the template
    // is loaded again.
    if (const auto it = activeLinksToTemplates.find(viewTypeName); it != activeLinksToTemplates.end() && it->second) {
        objectTemplate = it->second;
        return true;
    }
    objectTemplate = LoadTemplate(MarkKey(viewTypeName), KeepObjectsType::KeepInMemory);
    if (!objectTemplate) return false;
    activeLinksToTemplates[std::string(viewTypeName)] = objectTemplate;
    return true;
}

bool TemplatesProvider::TryGetDraggableContainerUITemplate(const ObjectTemplate*& objectTemplate) {
    objectTemplate = LoadTemplate(DraggableContainerKey, KeepObjectsType::DestroyOnClear);
    return objectTemplate != nullptr;
}

bool TemplatesProvider::TryGet3DModelTemplate(const std::string& code, const ObjectTemplate*& objectTemplate) {
    // The code is used as the key unchanged, with no "UI/" prefix, and the result is not recorded
    // for ActiveLink.
    objectTemplate = LoadTemplate(code, KeepObjectsType::DestroyOnClear);
    return objectTemplate != nullptr;
}

bool TemplatesProvider::TryGetSceneFor3DUnit(const std::string& code, const ObjectTemplate*& objectTemplate) {
    objectTemplate = LoadTemplate(code, KeepObjectsType::DestroyOnClear);
    return objectTemplate != nullptr;
}

void TemplatesProvider::WarmTemplate(std::string_view mediatorTypeName, KeepObjectsType memoryType) {
    AssetHandle handle = remoteAssetProvider->LoadAssetByKeyAsyncNotSafe(PanelKey(mediatorTypeName), memoryType);
    std::weak_ptr<bool> alive = alive_;
    // The callback may run long after this call, so it owns a copy of the name instead of the
    // caller's view. The weak token expires with the provider, and a load that ends later then
    // touches nothing.
    handle.Completed([this, alive, name = std::string(mediatorTypeName)](const AssetHandle& done) {
        if (alive.lock()) activeLinksToTemplates[name] = TemplateOf(done.Result());
    });
}

// The name is taken by value so that the coroutine frame owns it across the wait. The provider
// must live until the task completes, since its members are used after resuming.
Tasks::Task<void> TemplatesProvider::WarmTemplateAsync(std::string mediatorTypeName, KeepObjectsType memoryType) {
    AssetHandle handle = remoteAssetProvider->LoadAssetByKeyAsyncNotSafe(PanelKey(mediatorTypeName), memoryType);
    auto finished = std::make_shared<bool>(false);
    // The callback shares ownership of the flag, so it can still write to it if the coroutine
    // frame has already been destroyed.
    handle.Completed([finished](const AssetHandle&) { *finished = true; });
    // The condition holds a plain pointer: the flag lives in this frame for the whole wait.
    const bool* done = finished.get();
    // A load that has already completed skips the wait and stores its result without suspending.
    if (!*done) co_await loop_->WaitUntil([done] { return *done; });
    activeLinksToTemplates[mediatorTypeName] = TemplateOf(handle.Result());
}

const ObjectTemplate* TemplatesProvider::ActiveLink(std::string_view typeName) const {
    auto it = activeLinksToTemplates.find(typeName);
    // Null means either that the name was never recorded or that its last warm-up failed.
    return it == activeLinksToTemplates.end() ? nullptr : it->second;
}

} // namespace Halvrek::Client
