#pragma once
// The client's one gate to downloadable content. Each loaded asset is loaded once per key and pool and
// kept in one of two pools: the scene pool (released when the lobby or a battle scene ends) or the
// application pool (released when the application scope ends). Assets are the catalog's byte objects,
// handed out as shared, never copied. Main thread only.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/shell/assets/AssetReference.h"
#include "platform/di/Lifecycle.h"
#include "platform/engine/ContentCatalog.h"
#include "platform/engine/SceneManager.h"
#include "platform/tasks/Task.h"

namespace Halvrek::Client {

enum class KeepObjectsType : int32_t { DestroyOnClear = 0, KeepInMemory = 1 };

// One loaded asset object: its key and its bytes.
struct Asset {
    std::string key;
    std::string bytes;
};
using AssetRef = std::shared_ptr<const Asset>;


// The handle of one load: of one asset by key, or of every asset under a key or label.
class AssetHandle {
public:
    AssetHandle() = default;
    [[nodiscard]] bool IsValid() const { return state_ != nullptr; }
    [[nodiscard]] bool IsDone() const { return state_ && state_->done; }
    [[nodiscard]] bool Failed() const { return state_ && state_->done && state_->failed; }
    // The loaded asset of a single load (none while loading or after a failure).
    [[nodiscard]] AssetRef Result() const { return state_ ? state_->asset : nullptr; }
    // The loaded assets of a label load, in index order (empty while loading).
    [[nodiscard]] const std::vector<AssetRef>& Results() const;
    [[nodiscard]] const Engine::CatalogError& Error() const;
    // Runs on the main thread once the handle is done (at once when it is done already).
    void Completed(std::function<void(const AssetHandle&)> callback);
    // Finishes the load now and returns its result.
    AssetRef WaitForCompletion();
    // Drops this reference; the handle becomes invalid.
    void Release() { state_.reset(); }
    friend bool operator==(const AssetHandle& a, const AssetHandle& b) { return a.state_ == b.state_; }

private:
    friend class RemoteAssetProvider;
    struct State {
        bool label = false;
        bool done = false;
        bool failed = false;
        size_t remaining = 0;
        std::vector<Engine::CatalogHandle> loads;
        AssetRef asset;
        std::vector<AssetRef> assets; // label loads, as the index lists them
        std::vector<AssetRef> slots;  // label loads while loading, one per entry
        Engine::CatalogError error;
        std::vector<std::function<void(const AssetHandle&)>> completed;
    };
    explicit AssetHandle(std::shared_ptr<State> state) : state_(std::move(state)) {}
    static void Finish(const std::shared_ptr<State>& state);
    std::shared_ptr<State> state_;
};

class RemoteAssetProvider final : public DI::IDisposable {
public:
    // The scene of a downloaded scene asset, built from its bytes.
    using SceneReader = std::function<Engine::SceneManager::SceneBuilder(const Asset&)>;
    // The priority of a downloaded scene's load.
    static constexpr int ScenePriority = 100;

    RemoteAssetProvider(Tasks::FrameLoop& loop, Engine::ContentCatalog& catalog, Engine::SceneManager& scenes,
                        SceneReader sceneReader = {});

    // Completes when the catalog has initialised (at once when it has already); a failed initialisation
    // fails the task.
    Tasks::Task<void> Initialize();
    // Completes when the downloaded scene under the key has loaded (replacing every loaded scene).
    Tasks::Task<void> LoadSceneByKeyAsync(std::string key);

    AssetRef LoadAssetByKey(const std::string& key, KeepObjectsType keepType);
    AssetHandle LoadAssetByKeyAsync(const std::string& key, KeepObjectsType keepType);
    AssetHandle LoadAssetByKeyAsyncNotSafe(const std::string& key, KeepObjectsType keepType);
    AssetRef LoadAssetByReference(const AssetReference& reference);
    // Every asset under the key or label; an empty optional for none.
    std::optional<std::vector<AssetRef>> LoadAssetsByKey(const std::string& keyOrLabel, KeepObjectsType keepType);
    void LoadAssetsByKeyAsyncNotSafe(const std::string& keyOrLabel, KeepObjectsType keepType);
    void ReleaseHandle(AssetHandle handle);
    void ClearMemory();
    void ForceClearAllMemory();
    void Dispose() override { ForceClearAllMemory(); }

    // The bookkeeping, for callers that check what is held.
    [[nodiscard]] const std::vector<AssetRef>& LoadedInstances(KeepObjectsType keepType) const { return loadedInstances_.at(keepType); }
    [[nodiscard]] const std::map<std::string, AssetHandle>& LoadedAssetHandlers(KeepObjectsType keepType) const {
        return loadedAssetHandlers_.at(keepType);
    }

private:
    // How many stored assets answer to the key: its own entry and the entries under it as a label.
    [[nodiscard]] size_t LocationCount(std::string_view keyOrLabel) const;
    AssetHandle StartLoad(const std::string& key, std::function<void(const AssetRef&)> loaded);
    AssetHandle StartLabelLoad(const std::string& label, std::function<void(const AssetRef&)> each);
    const AssetHandle* Cached(KeepObjectsType keepType, const std::string& key) const;
    // Loads the key now and keeps the asset in the pool; a failure is logged and gives nullptr.
    AssetRef LoadAndKeep(const std::string& key, KeepObjectsType keepType);
    void ReleasePool(KeepObjectsType keepType);

    Tasks::FrameLoop* loop_;
    Engine::ContentCatalog* catalog_;
    Engine::SceneManager* scenes_;
    SceneReader sceneReader_;
    std::map<KeepObjectsType, std::vector<AssetRef>> loadedInstances_;
    std::map<KeepObjectsType, std::map<std::string, AssetHandle>> loadedAssetHandlers_;
};

} // namespace Halvrek::Client
