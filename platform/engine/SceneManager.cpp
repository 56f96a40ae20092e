/*
 * Runs scene loads as operations that count frames and then swap the active scene. Every load
 * request returns an AsyncOperation; one that can start waits in the pending list, and the Update
 * hook calls Step to move each one on. When its frames are up, the scene is replaced, its builder
 * fills it, the scene-loaded listeners run, and only then is the operation finished. An unknown
 * scene gives an operation that has already finished with an error.
 */
#include "platform/engine/SceneManager.h"

#include <stdexcept>

#include "platform/log/EngineLog.h"

namespace Halvrek::Engine {

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> callback) {
    if (done_) {
        callback(*this);
        return;
    }
    completed_.push_back(std::move(callback));
}

void AsyncOperation::Finish() {
    done_ = true;
    // The list is moved out before the calls, so the loop does not depend on the member. A
    // callback registered from inside one of them runs at once, as done is already set.
    auto callbacks = std::move(completed_);
    for (auto& callback : callbacks) callback(*this);
}

SceneManager::SceneManager(World& world, int loadFrames) : world_(&world), loadFrames_(loadFrames < 1 ? 1 : loadFrames) {
    hook_ = world.loop().AddHook(Tasks::FrameStage::Update, [this] { Step(); });
}

void SceneManager::Install(std::string name, SceneBuilder builder) {
    installed_.push_back({std::move(name), std::move(builder)});
}

std::shared_ptr<AsyncOperation> SceneManager::Start(int index, std::string label) {
    auto op = std::make_shared<AsyncOperation>();
    if (index < 0 || index >= static_cast<int>(installed_.size())) {
        op->error_ = "Scene '" + label + "' couldn't be loaded because it has not been installed";
        Log::EngineLog::Error(op->error_);
        // Never queued, so a callback the caller adds afterwards runs at once and has to check
        // failed().
        op->Finish();
        return op;
    }
    op->sceneName_ = installed_[static_cast<size_t>(index)].name;
    op->buildIndex_ = index;
    pending_.push_back(op);
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode) {
    // When names repeat, the scene installed first wins.
    for (size_t i = 0; i < installed_.size(); ++i)
        if (installed_[i].name == name) return Start(static_cast<int>(i), name);
    return Start(-1, name);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode) {
    return Start(buildIndex, "#" + std::to_string(buildIndex));
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string name, SceneBuilder builder, LoadSceneMode) {
    auto op = std::make_shared<AsyncOperation>();
    // The build index stays -1, which tells Step to use the operation's own builder.
    op->sceneName_ = std::move(name);
    op->builder_ = std::move(builder);
    pending_.push_back(op);
    return op;
}

Tasks::Task<void> SceneManager::LoadSceneTask(std::string name, Tasks::CancellationToken token) {
    auto op = LoadSceneAsync(name);
    // The condition holds a plain pointer: op lives in this frame for the whole wait.
    const AsyncOperation* raw = op.get();
    // The token is given to the wait alone; the load stays in the pending list and is still
    // carried out.
    co_await world_->loop().WaitUntil([raw] { return raw->isDone(); }, Tasks::FrameStage::Update, token);
    if (op->failed()) throw std::runtime_error(op->error());
}

int SceneManager::AddSceneLoaded(std::function<void(Scene&, LoadSceneMode)> listener) {
    loaded_.emplace_back(nextListener_, std::move(listener));
    return nextListener_++;
}

void SceneManager::RemoveSceneLoaded(int id) {
    std::erase_if(loaded_, [id](const auto& entry) { return entry.first == id; });
}

void SceneManager::Step() {
    auto pending = pending_; // loads started from a callback run from the next frame on
    for (auto& op : pending) {
        // With 3 load frames, progress reads 0.3 and then 0.6, and the third Update activates the
        // scene.
        if (++op->framesDone_ < loadFrames_) {
            op->progress_ = 0.9f * static_cast<float>(op->framesDone_) / static_cast<float>(loadFrames_);
            continue;
        }
        // Taken out before the builder and callbacks run, so the operation is no longer pending
        // while they do.
        std::erase(pending_, op);
        op->progress_ = 0.9f;
        Scene& scene = world_->ReplaceActiveScene(op->sceneName_, op->buildIndex_);
        const auto& builder = op->buildIndex_ >= 0 ? installed_[static_cast<size_t>(op->buildIndex_)].builder : op->builder_;
        if (builder) builder(*world_, scene);
        // A copy, so listeners may subscribe or unsubscribe during the event; the change counts
        // from the next event on.
        auto listeners = loaded_;
        for (auto& [id, listener] : listeners) listener(scene, LoadSceneMode::Single);
        op->progress_ = 1.0f;
        op->Finish();
    }
}

} // namespace Halvrek::Engine
