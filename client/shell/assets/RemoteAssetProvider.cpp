/*
 * Loads catalog content and remembers each load by key in one of two pools. StartLoad and
 * StartLabelLoad start the catalog loads and fill a State shared by all copies of an AssetHandle;
 * when the last load ends, Finish marks the state done and runs the waiting callbacks. Each pool
 * has two sides, a list of loaded assets and a map of handles, and the public methods look in the
 * map before starting anything. Blocking methods use the same load path and then wait on the
 * handle. Releasing drops the provider's references, so an asset lives on while others share it.
 */
#include "client/shell/assets/RemoteAssetProvider.h"

#include <algorithm>
#include <stdexcept>

#include "client/shell/util/Logger.h"
#include "platform/log/EngineLog.h"

namespace Halvrek::Client {
namespace {

// Shared empty values, so that the accessors returning references have something to refer to when
// a handle has no state.
const std::vector<AssetRef> NoAssets;
const Engine::CatalogError NoError;

// Joins the chain in its order with colons, as in "Loading 'ui' failed: No entry has this key or
// label".
std::string FailureText(const Engine::CatalogError& error) {
    std::string text;
    for (const auto& link : error.chain) text += (text.empty() ? "" : ": ") + link;
    return text.empty() ? "The load failed" : text;
}

void LogNoLocation(const std::string& key) { Log::EngineLog::Info("Unable to load Asset with Address: " + key); }

} // namespace

// The reference points into the shared state and holds only while some handle keeps that state
// alive.
const std::vector<AssetRef>& AssetHandle::Results() const { return state_ ? state_->assets : NoAssets; }
const Engine::CatalogError& AssetHandle::Error() const { return state_ ? state_->error : NoError; }

// On a handle without state the callback is dropped and never runs. Otherwise it runs before this
// call returns if the load is done, or later from Finish, in the order of registration.
void AssetHandle::Completed(std::function<void(const AssetHandle&)> callback) {
    if (!state_) return;
    if (state_->done) {
        callback(*this);
        return;
    }
    state_->completed.push_back(std::move(callback));
}

// Gives nullptr for a failed load and also for a label load, whose assets are read through
// Results.
AssetRef AssetHandle::WaitForCompletion() {
    if (!state_) return nullptr;
    // Completion callbacks may drop the last handle and they clear the load list, so the state is
    // held here and the loop walks a copy.
    auto keep = state_;
    for (auto& load : std::vector<Engine::CatalogHandle>(keep->loads)) load.WaitForCompletion();
    return keep->asset;
}

void AssetHandle::Finish(const std::shared_ptr<State>& state) {
    if (state->done) return;
    // Set before the callbacks run, so one that calls Completed again is served at once and a
    // second Finish does nothing.
    state->done = true;
    if (state->label) {
        // One failed entry leaves the whole result list empty, even when other slots were filled.
        if (!state->failed)
            for (auto& asset : state->slots)
                if (asset) state->assets.push_back(asset);
        state->slots.clear();
    }
    // Moved out of the state so that whatever the callbacks captured is freed when this call ends,
    // including handles to this same state.
    auto callbacks = std::move(state->completed);
    AssetHandle handle(state);
    for (auto& callback : callbacks) callback(handle);
}

RemoteAssetProvider::RemoteAssetProvider(Tasks::FrameLoop& loop, Engine::ContentCatalog& catalog, Engine::SceneManager& scenes,
                                         SceneReader sceneReader)
    : loop_(&loop), catalog_(&catalog), scenes_(&scenes), sceneReader_(std::move(sceneReader)) {
    // Both pools must exist from the start because the const lookups use at(), which throws for a
    // missing key. The entries are later cleared but never erased, so references to a pool's list
    // stay valid for load callbacks.
    for (auto type : {KeepObjectsType::DestroyOnClear, KeepObjectsType::KeepInMemory}) {
        loadedInstances_[type];
        loadedAssetHandlers_[type];
    }
}

Tasks::Task<void> RemoteAssetProvider::Initialize() {
    // Once initialised the catalog keeps its index: loads still running refer to its entries.
    if (catalog_->initialized()) co_return;
    const Engine::CatalogError error = catalog_->Initialize();
    if (error.kind != Engine::CatalogErrorKind::None) throw std::runtime_error(FailureText(error));
}

// The key is taken by value because the coroutine still needs it after its waits. The asset bytes
// are loaded first, then turned into a builder, and the scene load starts last; a failure in
// either load throws and so fails the task.
Tasks::Task<void> RemoteAssetProvider::LoadSceneByKeyAsync(std::string key) {
    Engine::CatalogHandle content = catalog_->LoadAssetAsync(key);
    co_await loop_->WaitUntil([&content] { return content.IsDone(); });
    if (content.Status() != Engine::HandleStatus::Succeeded) throw std::runtime_error(FailureText(content.Error()));
    Engine::SceneManager::SceneBuilder builder;
    // The Asset is a temporary that ends with this statement, so the builder must not keep a
    // reference to it. Without a reader the builder stays empty.
    if (sceneReader_) builder = sceneReader_(Asset{key, content.Result()});
    content.Release();
    auto op = scenes_->LoadSceneAsync(key, std::move(builder), Engine::LoadSceneMode::Single);
    // The operation is owned by the coroutine frame during the wait, so the raw pointer stays
    // valid.
    const Engine::AsyncOperation* raw = op.get();
    co_await loop_->WaitUntil([raw] { return raw->isDone(); });
    if (op->failed()) throw std::runtime_error(op->error());
}

// Gives 0 until the catalog is initialised, which makes the checked loads refuse every key not yet
// cached. Two entries labelled "ui" plus an unlabelled entry with the key "ui" count as 3; if that
// entry is one of the two, the count stays 2.
size_t RemoteAssetProvider::LocationCount(std::string_view keyOrLabel) const {
    if (!catalog_->initialized()) return 0;
    auto entries = catalog_->WithLabel(keyOrLabel);
    const Engine::CatalogEntry* own = catalog_->Locate(keyOrLabel);
    if (own && std::find(entries.begin(), entries.end(), own) == entries.end()) entries.push_back(own);
    return entries.size();
}

// Looks in the one pool only, and a hit may still be loading or have failed. The pointer is valid
// until that pool entry is erased.
const AssetHandle* RemoteAssetProvider::Cached(KeepObjectsType keepType, const std::string& key) const {
    const auto& pool = loadedAssetHandlers_.at(keepType);
    auto it = pool.find(key);
    return it == pool.end() ? nullptr : &it->second;
}

AssetHandle RemoteAssetProvider::StartLoad(const std::string& key, std::function<void(const AssetRef&)> loaded) {
    auto state = std::make_shared<AssetHandle::State>();
    state->remaining = 1;
    // Registered before the handle is handed out, so the provider's bookkeeping runs ahead of any
    // callback a caller adds. It is skipped on failure.
    if (loaded)
        state->completed.push_back([loaded = std::move(loaded)](const AssetHandle& done) {
            if (!done.Failed()) loaded(done.Result());
        });
    Engine::CatalogHandle load = catalog_->LoadAssetAsync(key);
    // Stored before the callback below is registered, since that callback clears the list.
    state->loads.push_back(load);
    // Held weakly: a handle dropped before its load ends is not kept alive by the catalog.
    std::weak_ptr<AssetHandle::State> weak = state;
    load.Completed([weak, key](const Engine::CatalogHandle& done) {
        auto s = weak.lock();
        if (!s) return;
        if (done.Status() == Engine::HandleStatus::Succeeded) {
            s->asset = std::make_shared<const Asset>(Asset{key, done.Result()});
        } else {
            s->failed = true;
            s->error = done.Error();
        }
        s->loads.clear();
        AssetHandle::Finish(s);
    });
    return AssetHandle(state);
}

// Starts one load per entry and finishes when the last has ended. Each success is passed on as it
// arrives, before it is known whether the whole label load will succeed.
AssetHandle RemoteAssetProvider::StartLabelLoad(const std::string& label, std::function<void(const AssetRef&)> each) {
    auto state = std::make_shared<AssetHandle::State>();
    state->label = true;
    std::vector<const Engine::CatalogEntry*> entries;
    if (catalog_->initialized()) {
        entries = catalog_->WithLabel(label);
        const Engine::CatalogEntry* own = catalog_->Locate(label);
        if (own && std::find(entries.begin(), entries.end(), own) == entries.end()) entries.push_back(own);
        // Slot numbers follow this order, so the results keep it whatever order the loads finish
        // in.
        std::sort(entries.begin(), entries.end()); // index order
    }
    // Also reached when the catalog is not initialised. The handle comes back already done and
    // failed, so callbacks added to it run at once.
    if (entries.empty()) {
        state->failed = true;
        state->error = {Engine::CatalogErrorKind::Protocol, {"Loading '" + label + "' failed", "No entry has this key or label"}, {}};
        AssetHandle::Finish(state);
        return AssetHandle(state);
    }
    state->remaining = entries.size();
    state->slots.resize(entries.size());
    std::vector<Engine::CatalogHandle> loads;
    for (size_t i = 0; i < entries.size(); ++i) loads.push_back(catalog_->LoadAssetAsync(entries[i]->key));
    // The state gets its own copy because the last callback clears that list, while the loop below
    // still walks the local one.
    state->loads = loads;
    std::weak_ptr<AssetHandle::State> weak = state;
    for (size_t i = 0; i < loads.size(); ++i) {
        const std::string key = entries[i]->key;
        loads[i].Completed([weak, key, i, each](const Engine::CatalogHandle& done) {
            auto s = weak.lock();
            if (!s || s->done) return;
            if (done.Status() == Engine::HandleStatus::Succeeded) {
                s->slots[i] = std::make_shared<const Asset>(Asset{key, done.Result()});
                if (each) each(s->slots[i]);
            } else if (!s->failed) {
                // Only the first error is kept, but failed loads count down too. With three
                // entries and one failure, remaining goes 3, 2, 1, 0, and the handle then finishes
                // as failed.
                s->failed = true;
                s->error = done.Error();
            }
            if (--s->remaining == 0) {
                s->loads.clear();
                AssetHandle::Finish(s);
            }
        });
    }
    return AssetHandle(state);
}

// Both sides of the pool are written only after success, so a failed key is not cached here and
// the next call tries again.
AssetRef RemoteAssetProvider::LoadAndKeep(const std::string& key, KeepObjectsType keepType) {
    AssetHandle handle = StartLoad(key, {});
    AssetRef asset = handle.WaitForCompletion();
    if (handle.Failed() || !asset) {
        Logger::LogError(FailureText(handle.Error()));
        return nullptr;
    }
    loadedInstances_[keepType].push_back(asset);
    loadedAssetHandlers_[keepType][key] = handle;
    return asset;
}

AssetRef RemoteAssetProvider::LoadAssetByKey(const std::string& key, KeepObjectsType keepType) {
    if (const AssetHandle* cached = Cached(keepType, key)) {
        // A copy, because callbacks run by the wait could erase the pool entry. The cached load
        // may have been started by an async call and still be running.
        AssetHandle handle = *cached;
        return handle.IsDone() ? handle.Result() : handle.WaitForCompletion();
    }
    if (LocationCount(key) == 0) {
        LogNoLocation(key);
        return nullptr;
    }
    return LoadAndKeep(key, keepType);
}

// Uses the scene pool and skips the location check, so a key that cannot be loaded is logged as an
// error by LoadAndKeep.
AssetRef RemoteAssetProvider::LoadAssetByReference(const AssetReference& reference) {
    const std::string& key = reference.RuntimeKey;
    constexpr auto keepType = KeepObjectsType::DestroyOnClear;
    if (const AssetHandle* cached = Cached(keepType, key)) return cached->Result();
    return LoadAndKeep(key, keepType);
}

AssetHandle RemoteAssetProvider::LoadAssetByKeyAsync(const std::string& key, KeepObjectsType keepType) {
    if (const AssetHandle* cached = Cached(keepType, key)) return *cached;
    if (LocationCount(key) == 0) {
        LogNoLocation(key);
        // An invalid handle: it never becomes done, and callbacks added to it never run.
        return {};
    }
    return LoadAssetByKeyAsyncNotSafe(key, keepType);
}

AssetHandle RemoteAssetProvider::LoadAssetByKeyAsyncNotSafe(const std::string& key, KeepObjectsType keepType) {
    if (const AssetHandle* cached = Cached(keepType, key)) return *cached;
    auto& kept = loadedInstances_[keepType];
    AssetHandle handle = StartLoad(key, [&kept](const AssetRef& asset) { kept.push_back(asset); });
    // Cached while still loading, so a second request shares this load. A failed handle stays
    // cached as well, until it is released or its pool is cleared.
    loadedAssetHandlers_[keepType][key] = handle;
    return handle;
}

// An empty optional means that nothing answers to the key or that some entry failed to load; only
// a successful handle is cached.
std::optional<std::vector<AssetRef>> RemoteAssetProvider::LoadAssetsByKey(const std::string& keyOrLabel, KeepObjectsType keepType) {
    if (const AssetHandle* cached = Cached(keepType, keyOrLabel)) return cached->Results();
    if (LocationCount(keyOrLabel) == 0) {
        LogNoLocation(keyOrLabel);
        return std::nullopt;
    }
    auto& kept = loadedInstances_[keepType];
    AssetHandle handle = StartLabelLoad(keyOrLabel, [&kept](const AssetRef& asset) { kept.push_back(asset); });
    handle.WaitForCompletion();
    if (handle.Failed()) {
        Logger::LogError(keyOrLabel + " : " + FailureText(handle.Error()));
        return std::nullopt;
    }
    loadedAssetHandlers_[keepType][keyOrLabel] = handle;
    return handle.Results();
}

void RemoteAssetProvider::LoadAssetsByKeyAsyncNotSafe(const std::string& keyOrLabel, KeepObjectsType keepType) {
    if (Cached(keepType, keyOrLabel)) return;
    auto& kept = loadedInstances_[keepType];
    // Cached at once, whatever the outcome, so repeated calls during the load start nothing new.
    loadedAssetHandlers_[keepType][keyOrLabel] = StartLabelLoad(keyOrLabel, [&kept](const AssetRef& asset) { kept.push_back(asset); });
}

// Taken by value because the pool entry it may have come from is erased below. Other copies of the
// handle stay valid and keep the state alive.
void RemoteAssetProvider::ReleaseHandle(AssetHandle handle) {
    if (!handle.IsValid()) return;
    // A label load's result is its list, which no kept list holds; only single loads leave one.
    if (AssetRef asset = handle.Result()) {
        for (auto type : {KeepObjectsType::DestroyOnClear, KeepObjectsType::KeepInMemory}) {
            auto& kept = loadedInstances_[type];
            auto it = std::find(kept.begin(), kept.end(), asset);
            // Removes one occurrence from the first pool that has it; the same asset object is not
            // searched for further.
            if (it != kept.end()) {
                kept.erase(it);
                break;
            }
        }
    }
    // Matched by the handle itself: handles still loading (or failed) share an empty result.
    for (auto& [type, pool] : loadedAssetHandlers_) {
        auto it = std::find_if(pool.begin(), pool.end(), [&handle](const auto& entry) { return entry.second == handle; });
        if (it != pool.end()) pool.erase(it);
    }
    handle.Release();
}

// A load still running is abandoned if the pool held its last handle: the state goes, and the
// catalog callback then finds nothing to fill.
void RemoteAssetProvider::ReleasePool(KeepObjectsType keepType) {
    loadedInstances_[keepType].clear();
    for (auto& [key, handle] : loadedAssetHandlers_[keepType])
        if (handle.IsValid()) handle.Release();
    loadedAssetHandlers_[keepType].clear();
}

void RemoteAssetProvider::ClearMemory() {
    Log::EngineLog::Info("Clearing downloadable-asset memory of the scene pool");
    ReleasePool(KeepObjectsType::DestroyOnClear);
}

// Empties the application pool too, so it belongs at the end of the application scope; Dispose
// calls it. Repeating it is harmless, as both pools are then empty.
void RemoteAssetProvider::ForceClearAllMemory() {
    ReleasePool(KeepObjectsType::DestroyOnClear);
    ReleasePool(KeepObjectsType::KeepInMemory);
}

} // namespace Halvrek::Client
