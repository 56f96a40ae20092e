#pragma once
// The engine's state: scene objects, the scenes they belong to, the devices (screen, input, render
// settings, device facts, audio output) and the per-frame hooks of the components, run by the frame loop:
// Start and Update in Update, LateUpdate in LateUpdate, freeing destroyed objects at the end of the frame.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Devices.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/TreeScan.h"
#include "platform/tasks/FrameLoop.h"

namespace Halvrek::Engine {

class Camera;
class AudioOutput;

class Scene {
public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
    [[nodiscard]] const std::string& name() const { return name_; }
    // -1 for scenes outside the installed list: the one of the objects that survive scene loads, downloaded ones.
    [[nodiscard]] int buildIndex() const { return buildIndex_; }
    [[nodiscard]] bool isLoaded() const { return loaded_; }

private:
    friend class World;
    friend class SceneManager;
    std::string name_;
    int buildIndex_;
    bool loaded_ = true;
};

class World {
public:
    explicit World(Tasks::FrameLoop& loop);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    [[nodiscard]] Tasks::FrameLoop& loop() const { return *loop_; }

    // A new active root object in the active scene.
    GameObject& CreateGameObject(std::string name = "New Game Object");
    // The same with a rectangle transform (UI objects).
    GameObject& CreateUIObject(std::string name = "New Game Object");
    // A copy of the object and its descendants with every cloneable component, named "<name>(Clone)";
    // under the parent when given, else a root of the active scene.
    GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);

    // Destroys the object and its descendants: OnDisable and OnDestroy run now, the memory goes at the end
    // of the frame. Destroying twice does nothing.
    void Destroy(GameObject& object);
    // Moves a root object (the root of the given one) into the scene that survives scene loads.
    void DontDestroyOnLoad(GameObject& object);

    // Live (not destroyed) objects, in creation order.
    [[nodiscard]] std::vector<GameObject*> Objects() const;
    [[nodiscard]] GameObject* Find(std::string_view name) const;
    [[nodiscard]] size_t ObjectCount() const;

    // Moves whenever an object or a component comes or goes or an object changes its parent: a cache of
    // what the tree holds (the interface's canvases, the sound's sources) is good while this stays. No two
    // worlds of the process share a value, so a cache kept outside the world cannot mistake a new world
    // at a freed one's address for it.
    [[nodiscard]] uint64_t structureVersion() const { return structureVersion_; }
    // Brings a cache of what the objects hold up to the tree: nothing while the tree keeps its shape; else
    // each(o, add) for every live object created since the cache's last scan and for every one given a
    // component since (its earlier finds dropped first), and the finds of the objects destroyed since
    // dropped; add(value) keeps one find of o. A cache new, of another world, or so far behind that the
    // world no longer knows what changed since, is built from every live object. The finds stay in
    // creation order, as a walk of every object would give them; each must not change the tree. Returns
    // whether the tree had changed (a cache of where its finds sit looks again then).
    template <class T, class Each>
    bool Rescan(TreeFinds<T>& finds, Each&& each) const {
        if (finds.built_ && finds.world_ == worldId_ && finds.structure_ == structureVersion_) return false;
        using Entry = typename TreeFinds<T>::Entry;
        std::vector<Entry>& entries = finds.entries_;
        size_t from = 0;  // the first object the scan has not seen
        if (!finds.built_ || finds.world_ != worldId_ || finds.structure_ < touchedFloor_) {
            entries.clear();
        } else {
            std::vector<Entry> found;
            for (const uint64_t serial : TouchedSince(finds.structure_, finds.lastSerial_)) {
                const auto first = std::partition_point(entries.begin(), entries.end(), [&](const Entry& e) { return e.serial < serial; });
                const auto last = std::partition_point(first, entries.end(), [&](const Entry& e) { return e.serial == serial; });
                const auto at = entries.erase(first, last) - entries.begin();
                GameObject* o = LiveBySerial(serial);
                if (!o) continue;
                found.clear();
                each(o, [&](T value) { found.push_back({serial, std::move(value)}); });
                entries.insert(entries.begin() + at, found.begin(), found.end());
            }
            from = FirstAfter(finds.lastSerial_);
        }
        for (size_t i = from; i < objects_.size(); ++i) {
            GameObject* o = objects_[i].get();
            if (!o->destroyed_) each(o, [&](T value) { entries.push_back({o->serial_, std::move(value)}); });
        }
        finds.world_ = worldId_;
        finds.structure_ = structureVersion_;
        finds.lastSerial_ = nextSerial_ - 1;
        finds.built_ = true;
        return true;
    }
    // One such cache, kept with the world (the canvas layout's own).
    struct TreeCache {
        virtual ~TreeCache() = default;
    };
    [[nodiscard]] std::unique_ptr<TreeCache>& canvasCache() const { return canvasCache_; }

    // The first enabled camera on an active object tagged "MainCamera".
    [[nodiscard]] Camera* MainCamera() const;

    // Runs OnApplicationFocus on every live behaviour.
    void SetApplicationFocus(bool hasFocus);
    [[nodiscard]] bool applicationFocused() const { return focused_; }
    // Runs OnApplicationPause on every live behaviour when the application goes to (true) or comes back
    // from (false) the background.
    void SetApplicationPaused(bool paused);
    [[nodiscard]] bool applicationPaused() const { return paused_; }
    // Runs OnApplicationQuit on every live behaviour, once, as the application is about to end.
    void QuitApplication();
    [[nodiscard]] bool applicationQuitting() const { return quitting_; }

    [[nodiscard]] Scene& activeScene() const { return *activeScene_; }
    [[nodiscard]] Scene& persistentScene() const { return *persistent_; }

    ScreenState screen;
    InputState input;
    RenderSettings renderSettings;
    DeviceInfo device;
    Vector3 gravity{0, -9.81f, 0};  // the physics gravity
    [[nodiscard]] AudioOutput& audio() const { return *audio_; }

    // Runs one pass of the hooks (the frame loop calls these).
    void RunUpdate();
    void RunLateUpdate();
    void FreeDestroyed();

private:
    friend class SceneManager;
    friend class GameObject;
    friend class Transform;
    friend class Component;
    GameObject& Create(std::string name, bool rect);
    void DestroyTree(GameObject& object);
    void SetScene(GameObject& root, Scene* scene);
    // Unloads the active scene's objects and makes a new active scene.
    Scene& ReplaceActiveScene(std::string name, int buildIndex);
    template <class Hook>
    void ForEachLiveComponent(Hook&& hook);
    struct FrameEntry {
        Component* component;
        uint64_t serial;  // its object's (the list's order is the objects' creation order)
        size_t index;     // its place on its object
    };
    void BuildFrameLists();
    // Brings the lists to what BuildFrameLists would give, from the components woken since and the entries
    // whose components went to sleep, without walking every object.
    void SyncFrameLists();
    void Woke(Component* c);
    void UpdateOne(Component* c);
    void LateUpdateOne(Component* c);
    template <class Each>
    void RunFrameList(const std::vector<FrameEntry>& list, Each&& each);

    Tasks::FrameLoop* loop_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* activeScene_ = nullptr;
    Scene* persistent_ = nullptr;
    std::unique_ptr<AudioOutput> audio_;
    bool focused_ = true;
    bool paused_ = false;
    bool quitting_ = false;
    bool freeing_ = false;
    size_t destroyedCount_ = 0;
    uint64_t structureVersion_ = 0;
    uint64_t worldId_ = 0;
    uint64_t nextSerial_ = 1;  // the next created object's place in the creation order
    // The objects destroyed or given a component, by the structure version that change took, oldest
    // first; a scan from before touchedFloor_ may have missed some (the oldest are let go).
    struct Touch {
        uint64_t version;
        uint64_t serial;
    };
    std::vector<Touch> touched_;
    uint64_t touchedFloor_ = 0;
    void Touched(const GameObject& o);
    // The serials at or below upTo touched after the version, ascending, each once.
    [[nodiscard]] std::vector<uint64_t> TouchedSince(uint64_t version, uint64_t upTo) const;
    [[nodiscard]] GameObject* LiveBySerial(uint64_t serial) const;
    // The place in objects_ of the first object created after that serial.
    [[nodiscard]] size_t FirstAfter(uint64_t serial) const;
    mutable std::unique_ptr<TreeCache> canvasCache_;
    // The components the frame's passes may have to call, as of frameListsVersion_.
    std::vector<FrameEntry> updateList_, lateList_;
    uint64_t frameListsVersion_ = 0;
    uint64_t wakeVersion_ = 0;  // moves whenever a component becomes live
    uint64_t frameListsWakes_ = 0;
    bool frameListsBuilt_ = false;
    std::vector<Component*> woken_;  // became live since the lists were brought up to date
    mutable TreeFinds<Camera*> cameras_;  // for MainCamera
    Tasks::FrameHook updateHook_, lateHook_, endHook_;
};

} // namespace Halvrek::Engine
