#include "platform/engine/World.h"

#include <algorithm>
#include <atomic>
#include <utility>
#include <vector>

#include "platform/engine/AudioOutput.h"
#include "platform/engine/Camera.h"
#include "platform/engine/CloneMap.h"
#include "platform/log/EngineLog.h"

namespace Halvrek::Engine {
namespace {
template <class F>
void Guarded(F&& hook) {
    try {
        hook();
    } catch (...) {
        // A failing hook is logged; the other objects still run, as each is independent.
        Log::EngineLog::Exception(std::current_exception());
    }
}
} // namespace

World::World(Tasks::FrameLoop& loop) : loop_(&loop), audio_(std::make_unique<AudioOutput>()) {
    static std::atomic<uint64_t> worlds{0};
    worldId_ = worlds.fetch_add(1) + 1;
    structureVersion_ = worldId_ << 32;
    scenes_.push_back(std::make_unique<Scene>("DontDestroyOnLoad", -1));
    persistent_ = scenes_.back().get();
    scenes_.push_back(std::make_unique<Scene>("Untitled", -1));
    activeScene_ = scenes_.back().get();
    updateHook_ = loop.AddHook(Tasks::FrameStage::Update, [this] { RunUpdate(); });
    lateHook_ = loop.AddHook(Tasks::FrameStage::LateUpdate, [this] { RunLateUpdate(); });
    endHook_ = loop.AddHook(Tasks::FrameStage::EndOfFrame, [this] {
        FreeDestroyed();
        input.EndFrame();
    });
}

World::~World() {
    // Components may reach other objects from OnDestroy: mark all first, then free.
    for (auto& o : objects_) *o->life_ = false;
    objects_.clear();
}

GameObject& World::Create(std::string name, bool rect) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name), rect));
    GameObject& o = *objects_.back();
    o.scene_ = activeScene_;
    o.serial_ = nextSerial_++;
    ++structureVersion_;
    return o;
}

GameObject& World::CreateGameObject(std::string name) { return Create(std::move(name), false); }
GameObject& World::CreateUIObject(std::string name) { return Create(std::move(name), true); }

// The whole tree and its components are copied before any copied component wakes, so a component
// that finds its widgets among its object's children on Awake finds the copies; before that, every copy
// points its references into the original tree at their copies.
GameObject& World::Instantiate(const GameObject& original, Transform* parent) {
    struct Cloner {
        World& world;
        std::vector<std::pair<const GameObject*, GameObject*>> copied;  // parents before their children
        CloneMap map;
        GameObject& Copy(const GameObject& from, Transform* parent, std::string name) {
            const bool rect = dynamic_cast<const RectTransform*>(&from.transform()) != nullptr;
            GameObject& to = world.Create(std::move(name), rect);
            to.tag = from.tag;
            to.layer = from.layer;
            to.activeSelf_ = from.activeSelf_;
            Transform& t = to.transform();
            t.localPosition_ = from.transform().localPosition_;
            t.localRotation_ = from.transform().localRotation_;
            t.localScale_ = from.transform().localScale_;
            if (rect) {
                auto& dst = static_cast<RectTransform&>(t);
                const auto& src = static_cast<const RectTransform&>(from.transform());
                dst.sizeDelta = src.sizeDelta;
                dst.pivot = src.pivot;
            }
            if (parent) t.SetParent(parent);
            copied.emplace_back(&from, &to);
            for (Transform* child : from.transform().children_)
                Copy(child->gameObject(), &t, child->gameObject().name());
            return to;
        }
        // Every copied component is on its object before the first one wakes (so a view finds its
        // copied widgets); then each remaps its references, and then each wakes and is enabled,
        // parents before children.
        void AttachComponents() {
            std::vector<Component*> added;
            for (const auto& [from, to] : copied) {
                map.objects_.emplace_back(from, to);
                map.components_.emplace_back(from->transform_, to->transform_);
                for (size_t i = 1; i < from->components_.size(); ++i)
                    if (auto copy = from->components_[i]->Clone()) {
                        copy->owner_ = to;
                        added.push_back(copy.get());
                        map.components_.emplace_back(from->components_[i].get(), copy.get());
                        to->components_.push_back(std::move(copy));
                    }
            }
            const auto byOriginal = [](const auto& a, const auto& b) { return std::less<>{}(a.first, b.first); };
            std::sort(map.objects_.begin(), map.objects_.end(), byOriginal);
            std::sort(map.components_.begin(), map.components_.end(), byOriginal);
            for (Component* c : added) c->RemapReferences(map);
            for (Component* c : added) {
                c->Awake();
                if (c->isActiveAndEnabled() && !c->live_) {
                    c->live_ = true;
                    world.Woke(c);
                    c->OnEnable();
                }
            }
        }
    };
    Cloner cloner{*this, {}, {}};
    // The copy joins its parent once the whole tree is copied: a parent inside the original tree would
    // otherwise take the copy among the children being copied, without end.
    GameObject& copy = cloner.Copy(original, nullptr, original.name() + "(Clone)");
    if (parent) copy.transform().SetParent(parent);
    cloner.AttachComponents();
    ++structureVersion_;
    return copy;
}

void World::DestroyTree(GameObject& o) {
    o.destroyed_ = true;
    ++structureVersion_;
    Touched(o);
    *o.life_ = false;
    ++destroyedCount_;
    for (auto& c : o.components_) {
        if (c->live_) {
            c->live_ = false;
            Guarded([&] { c->OnDisable(); });
        }
    }
    for (auto& c : o.components_) Guarded([&] { c->OnDestroy(); });
    for (Transform* child : o.transform_->children_)
        if (!child->gameObject().destroyed_) DestroyTree(child->gameObject());
}

void World::Destroy(GameObject& object) {
    if (object.destroyed_) return;
    DestroyTree(object);
    Transform& t = object.transform();
    if (t.parent_) {
        auto& siblings = t.parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), &t), siblings.end());
        t.parent_ = nullptr;
    }
}

void World::SetScene(GameObject& root, Scene* scene) {
    root.scene_ = scene;
    for (Transform* child : root.transform_->children_) SetScene(child->gameObject(), scene);
}

void World::DontDestroyOnLoad(GameObject& object) {
    GameObject* root = &object;
    while (root->transform_->parent_) root = &root->transform_->parent_->gameObject();
    SetScene(*root, persistent_);
}

std::vector<GameObject*> World::Objects() const {
    std::vector<GameObject*> out;
    out.reserve(objects_.size());
    for (const auto& o : objects_)
        if (!o->destroyed_) out.push_back(o.get());
    return out;
}

GameObject* World::Find(std::string_view name) const {
    for (const auto& o : objects_)
        if (!o->destroyed_ && o->activeInHierarchy() && o->name() == name) return o.get();
    return nullptr;
}

size_t World::ObjectCount() const { return objects_.size() - destroyedCount_; }

void World::Touched(const GameObject& o) {
    // Kept to a bound: a cache scanned before the oldest kept change walks the whole tree once.
    constexpr size_t Kept = 4096;
    if (touched_.size() >= 2 * Kept) {
        touchedFloor_ = touched_[Kept - 1].version;
        touched_.erase(touched_.begin(), touched_.begin() + Kept);
    }
    touched_.push_back({structureVersion_, o.serial_});
}

std::vector<uint64_t> World::TouchedSince(uint64_t version, uint64_t upTo) const {
    std::vector<uint64_t> serials;
    const auto from = std::partition_point(touched_.begin(), touched_.end(), [&](const Touch& t) { return t.version <= version; });
    for (auto it = from; it != touched_.end(); ++it)
        if (it->serial <= upTo) serials.push_back(it->serial);
    std::sort(serials.begin(), serials.end());
    serials.erase(std::unique(serials.begin(), serials.end()), serials.end());
    return serials;
}

GameObject* World::LiveBySerial(uint64_t serial) const {
    const size_t at = FirstAfter(serial - 1);
    if (at == objects_.size() || objects_[at]->serial_ != serial || objects_[at]->destroyed_) return nullptr;
    return objects_[at].get();
}

size_t World::FirstAfter(uint64_t serial) const {
    const auto it = std::partition_point(objects_.begin(), objects_.end(), [&](const auto& o) { return o->serial_ <= serial; });
    return static_cast<size_t>(it - objects_.begin());
}

Camera* World::MainCamera() const {
    // The objects with a camera, found again only when the tree changed: the drawing and every hit test
    // ask each frame.
    Rescan(cameras_, [](const GameObject* o, auto&& add) {
        if (auto* camera = o->GetComponent<Camera>()) add(camera);
    });
    for (const auto& [serial, camera] : cameras_.entries()) {
        const GameObject& o = camera->gameObject();
        if (o.destroyed_ || o.tag != "MainCamera" || !o.activeInHierarchy()) continue;
        if (camera->enabled()) return camera;
    }
    return nullptr;
}

template <class Hook>
void World::ForEachLiveComponent(Hook&& hook) {
    const size_t n = objects_.size();
    for (size_t i = 0; i < n; ++i) {
        GameObject* o = objects_[i].get();
        for (size_t k = 0; k < o->components_.size(); ++k) {
            Component* c = o->components_[k].get();
            if (c->live_) Guarded([&] { hook(*c); });
        }
    }
}

void World::SetApplicationFocus(bool hasFocus) {
    focused_ = hasFocus;
    ForEachLiveComponent([hasFocus](Component& c) { c.OnApplicationFocus(hasFocus); });
}

void World::SetApplicationPaused(bool paused) {
    paused_ = paused;
    ForEachLiveComponent([paused](Component& c) { c.OnApplicationPause(paused); });
}

void World::QuitApplication() {
    if (quitting_) return;
    quitting_ = true;
    ForEachLiveComponent([](Component& c) { c.OnApplicationQuit(); });
}

// Most components never need the frame once started (plain state), and pooled objects sleep: the frame walks a
// list of the live components that may need it (not yet started, or updating). Units spawning and dying change
// the tree every few frames, so the lists are mended from the wakes and sleeps since rather than rebuilt by a
// walk of every object; the order stays the objects' creation order, each object's components in place.
// When the tree changes or a component wakes during the pass, the rest of it walks every object from where
// the list had got to, as the whole walk would have.
void World::BuildFrameLists() {
    updateList_.clear();
    lateList_.clear();
    woken_.clear();
    for (size_t i = 0; i < objects_.size(); ++i) {
        const GameObject* o = objects_[i].get();
        for (size_t k = 1; k < o->components_.size(); ++k) {
            Component* c = o->components_[k].get();
            if (!c->live_) continue;
            const bool updates = c->WantsUpdate();
            if (updates || !c->started_) updateList_.push_back({c, o->serial_, k});
            if (updates) lateList_.push_back({c, o->serial_, k});
        }
    }
    frameListsVersion_ = structureVersion_;
    frameListsWakes_ = wakeVersion_;
    frameListsBuilt_ = true;
}

void World::Woke(Component* c) {
    if (!frameListsBuilt_) return;
    // A world whose frames do not run (or a burst of wakes) is cheaper rebuilt once than remembered.
    constexpr size_t Kept = 1 << 14;
    if (woken_.size() >= Kept) {
        woken_.clear();
        frameListsBuilt_ = false;
        return;
    }
    woken_.push_back(c);
}

void World::SyncFrameLists() {
    // A component asleep (disabled, deactivated, destroyed) is left out, as is a started one without per-frame
    // hooks; a component's WantsUpdate never changes.
    std::erase_if(updateList_, [](const FrameEntry& e) { return !e.component->live_ || (e.component->started_ && !e.component->WantsUpdate()); });
    std::erase_if(lateList_, [](const FrameEntry& e) { return !e.component->live_; });
    if (!woken_.empty()) {
        std::vector<FrameEntry> added;
        added.reserve(woken_.size());
        for (Component* c : woken_) {
            if (!c->live_) continue;
            const auto& on = c->owner_->components_;
            size_t k = 1;
            while (k < on.size() && on[k].get() != c) ++k;
            if (k < on.size()) added.push_back({c, c->owner_->serial_, k});
        }
        woken_.clear();
        const auto before = [](const FrameEntry& a, const FrameEntry& b) { return a.serial != b.serial ? a.serial < b.serial : a.index < b.index; };
        const auto same = [](const FrameEntry& a, const FrameEntry& b) { return a.component == b.component; };
        std::sort(added.begin(), added.end(), before);
        added.erase(std::unique(added.begin(), added.end(), same), added.end());
        // A component woken again while still listed (put to sleep and woken between two passes) is listed once.
        const auto mergeInto = [&](std::vector<FrameEntry>& list, auto&& wanted) {
            std::vector<FrameEntry> merged;
            merged.reserve(list.size() + added.size());
            auto it = list.begin();
            for (const FrameEntry& a : added) {
                if (!wanted(a.component)) continue;
                while (it != list.end() && before(*it, a)) merged.push_back(*it++);
                if (it != list.end() && it->component == a.component) continue;
                merged.push_back(a);
            }
            merged.insert(merged.end(), it, list.end());
            list = std::move(merged);
        };
        mergeInto(updateList_, [](const Component* c) { return c->WantsUpdate() || !c->started_; });
        mergeInto(lateList_, [](const Component* c) { return c->WantsUpdate(); });
    }
    frameListsVersion_ = structureVersion_;
    frameListsWakes_ = wakeVersion_;
}

void World::UpdateOne(Component* c) {
    if (!c->live_) return;
    if (!c->started_) {
        c->started_ = true;
        Guarded([&] { c->Start(); });
        if (!c->live_) return;
    }
    if (c->WantsUpdate()) Guarded([&] { c->Update(); });
}

void World::LateUpdateOne(Component* c) {
    if (c->live_ && c->started_ && c->WantsUpdate()) Guarded([&] { c->LateUpdate(); });
}

template <class Each>
void World::RunFrameList(const std::vector<FrameEntry>& list, Each&& each) {
    if (!frameListsBuilt_)
        BuildFrameLists();
    else if (frameListsVersion_ != structureVersion_ || frameListsWakes_ != wakeVersion_)
        SyncFrameLists();
    const size_t n = objects_.size();
    const uint64_t version = structureVersion_, wakes = wakeVersion_;
    for (size_t e = 0; e < list.size(); ++e) {
        const FrameEntry entry = list[e];
        each(entry.component);
        if (structureVersion_ == version && wakeVersion_ == wakes) continue;
        const size_t at = FirstAfter(entry.serial - 1);
        for (size_t i = at; i < n; ++i) {
            GameObject* o = objects_[i].get();
            for (size_t k = i == at ? entry.index + 1 : 1; k < o->components_.size(); ++k) each(o->components_[k].get());
        }
        return;
    }
}

void World::RunUpdate() {
    RunFrameList(updateList_, [this](Component* c) { UpdateOne(c); });
}

void World::RunLateUpdate() {
    RunFrameList(lateList_, [this](Component* c) { LateUpdateOne(c); });
}

void World::FreeDestroyed() {
    if (destroyedCount_ == 0) return;
    // The lists let go of the doomed components before they are freed.
    if (frameListsBuilt_) SyncFrameLists();
    // Unlink survivors from freed parents is not needed: a destroyed parent destroys its children.
    std::vector<std::unique_ptr<GameObject>> doomed;
    auto keep = std::stable_partition(objects_.begin(), objects_.end(), [](const auto& o) { return !o->destroyed_; });
    std::move(keep, objects_.end(), std::back_inserter(doomed));
    objects_.erase(keep, objects_.end());
    destroyedCount_ = 0;
    // The freed objects' finds went with their destruction: the caches see nothing new here.
    ++structureVersion_;
    doomed.clear();
}

Scene& World::ReplaceActiveScene(std::string name, int buildIndex) {
    Scene* old = activeScene_;
    const size_t n = objects_.size();
    for (size_t i = 0; i < n; ++i) {
        GameObject* o = objects_[i].get();
        if (!o->destroyed_ && o->scene_ == old && !o->transform_->parent_) Destroy(*o);
    }
    old->loaded_ = false;
    scenes_.push_back(std::make_unique<Scene>(std::move(name), buildIndex));
    activeScene_ = scenes_.back().get();
    return *activeScene_;
}

} // namespace Halvrek::Engine
