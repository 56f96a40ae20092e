#pragma once
// The installed scenes (a build list of names with their contents) and their loading: single mode
// only, so a load replaces every object of the active scene except those that survive scene loads.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/World.h"
#include "platform/tasks/Task.h"

namespace Halvrek::Engine {

// A load in progress: progress runs to 0.9 while loading and is 1 when done.
class AsyncOperation {
public:
    [[nodiscard]] float progress() const { return progress_; }
    [[nodiscard]] bool isDone() const { return done_; }
    // A load that could not start (unknown scene) is done at once and failed.
    [[nodiscard]] bool failed() const { return !error_.empty(); }
    [[nodiscard]] const std::string& error() const { return error_; }
    // Called when the load is done (at once when it is done already).
    void OnCompleted(std::function<void(AsyncOperation&)> callback);

private:
    friend class SceneManager;
    void Finish();
    std::string sceneName_;
    int buildIndex_ = -1;
    std::function<void(World&, Scene&)> builder_; // a scene outside the installed list
    int framesDone_ = 0;
    float progress_ = 0;
    bool done_ = false;
    std::string error_;
    std::vector<std::function<void(AsyncOperation&)>> completed_;
};

enum class LoadSceneMode : uint8_t { Single };

class SceneManager {
public:
    // The objects of a freshly created scene (runs with that scene active).
    using SceneBuilder = std::function<void(World&, Scene&)>;

    // Loads take this many Updates before the scene is activated.
    SceneManager(World& world, int loadFrames = 3);

    // Adds a scene to the installed list; its build index is its place in the list.
    void Install(std::string name, SceneBuilder builder);
    [[nodiscard]] int sceneCountInBuildSettings() const { return static_cast<int>(installed_.size()); }

    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // A scene that is not installed (one from downloadable content), made by the builder; build index -1.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string name, SceneBuilder builder, LoadSceneMode mode);
    // Awaits a load; a failed load throws std::runtime_error with its text.
    Tasks::Task<void> LoadSceneTask(std::string name, Tasks::CancellationToken token = {});

    [[nodiscard]] Scene& GetActiveScene() const { return world_->activeScene(); }

    // Subscribers of the scene-loaded event, in subscription order; the id removes one.
    int AddSceneLoaded(std::function<void(Scene&, LoadSceneMode)> listener);
    void RemoveSceneLoaded(int id);

private:
    void Step();
    std::shared_ptr<AsyncOperation> Start(int index, std::string label);

    struct Installed {
        std::string name;
        SceneBuilder builder;
    };
    World* world_;
    int loadFrames_;
    std::vector<Installed> installed_;
    std::vector<std::shared_ptr<AsyncOperation>> pending_;
    std::vector<std::pair<int, std::function<void(Scene&, LoadSceneMode)>>> loaded_;
    int nextListener_ = 1;
    Tasks::FrameHook hook_;
};

} // namespace Halvrek::Engine
