#pragma once
// Reusable scene objects per template key. A free instance is inactive, sits under the pool's 3D node
// or its UI root and waits in its key's queue; instances are handed out first in, first out, and come
// back through their own ReturnToPool event. The pool never destroys single instances: they go with
// its root. Main thread only.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "client/shell/assets/TemplatesFactory.h"
#include "client/shell/util/Logger.h"
#include "platform/engine/GameObject.h"
#include "platform/msgpack/TypeName.h"

namespace Halvrek::Client {

class IPoolableGO;

// The pooled object's give-back event; a copy (an instance made from a template) starts with no handlers.
class ReturnToPoolEvent {
public:
    ReturnToPoolEvent() = default;
    ReturnToPoolEvent(const ReturnToPoolEvent&) {}
    ReturnToPoolEvent& operator=(const ReturnToPoolEvent&) { return *this; }
    int Subscribe(std::function<void(IPoolableGO&)> handler) {
        handlers_.emplace_back(next_, std::move(handler));
        return next_++;
    }
    void Unsubscribe(int id) { std::erase_if(handlers_, [id](const auto& h) { return h.first == id; }); }
    void Raise(IPoolableGO& object) {
        auto handlers = handlers_;
        for (auto& [id, handler] : handlers) handler(object);
    }
    [[nodiscard]] size_t HandlerCount() const { return handlers_.size(); }

private:
    std::vector<std::pair<int, std::function<void(IPoolableGO&)>>> handlers_;
    int next_ = 1;
};

// What a pooled scene object offers to the pool.
class IPoolableGO {
public:
    virtual ~IPoolableGO() = default;
    // The template's key; an instance may carry the copy mark "(Clone)" in it.
    [[nodiscard]] virtual std::string Key() const = 0;
    [[nodiscard]] virtual bool IsUIElement() const = 0;
    // Called once by the pool right after the instance is made.
    virtual void Setup() = 0;
    // Gives the object back: raises ReturnToPool with itself.
    virtual void Dispose() = 0;
    virtual ReturnToPoolEvent& ReturnToPool() = 0;
    virtual void ChangeParent(Engine::Transform* parent) = 0;
    virtual void SetActive(bool active) = 0;
    virtual Engine::GameObject& GetSceneObject() = 0;
};

// A pooled component whose key is its object's name (a template's root is named after its key).
template <class Derived>
class PooledBehaviour : public Engine::Behaviour<Derived>, public IPoolableGO {
public:
    [[nodiscard]] std::string Key() const override { return this->gameObject().name(); }
    [[nodiscard]] bool IsUIElement() const override {
        return dynamic_cast<const Engine::RectTransform*>(&this->gameObject().transform()) != nullptr;
    }
    void Setup() override {}
    void Dispose() override { returnToPool_.Raise(*this); }
    ReturnToPoolEvent& ReturnToPool() override { return returnToPool_; }
    void ChangeParent(Engine::Transform* parent) override { this->gameObject().transform().SetParent(parent); }
    void SetActive(bool active) override { this->gameObject().SetActive(active); }
    Engine::GameObject& GetSceneObject() override { return this->gameObject(); }

private:
    ReturnToPoolEvent returnToPool_;
};

class BaseSceneObjectsPool {
public:
    static constexpr size_t InitialKeyCapacity = 6;
    static constexpr const char* DefaultNodeName = "3D_Pool";

    // Builds a pool of the given kind with its root, "3D_Pool" node and UI root.
    template <class TPool, class... Args>
    static std::shared_ptr<TPool> Create(TemplatesFactory& templatesFactory, Args&&... args) {
        auto pool = std::make_shared<TPool>(templatesFactory, std::forward<Args>(args)...);
        static_cast<BaseSceneObjectsPool&>(*pool).Construct(ShortName(Wire::DottedTypeName(typeid(TPool))));
        return pool;
    }

    explicit BaseSceneObjectsPool(TemplatesFactory& templatesFactory) : templatesFactory(&templatesFactory) {}
    BaseSceneObjectsPool(const BaseSceneObjectsPool&) = delete;
    BaseSceneObjectsPool& operator=(const BaseSceneObjectsPool&) = delete;
    virtual ~BaseSceneObjectsPool();

    // A free or new instance of the template, active under the parent.
    template <class T>
    T* GetSceneObject(T& objectTemplate, Engine::Transform* parent) {
        const std::string key = objectTemplate.Key();
        auto it = freeGO.find(key);
        if (it == freeGO.end() || it->second.empty()) {
            AddOneMore(objectTemplate);
            it = freeGO.find(key);
            if (it == freeGO.end() || it->second.empty()) return nullptr;
        }
        IPoolableGO* instance = it->second.front();
        it->second.pop_front();
        instance->ChangeParent(parent);
        T* typed = dynamic_cast<T*>(instance);
        // A template reached through its pooled interface alone is enabled through its component.
        if constexpr (requires { typed->SetEnabled(true); }) {
            if (typed) typed->SetEnabled(true);
        } else if (auto* component = dynamic_cast<Engine::Component*>(instance)) {
            component->SetEnabled(true);
        }
        instance->SetActive(true);
        return typed;
    }
    template <class T>
    bool TryGetSceneObject(T& objectTemplate, Engine::Transform* parent, T*& instance) {
        instance = GetSceneObject(objectTemplate, parent);
        return instance != nullptr;
    }
    // Makes count new free instances at once.
    template <class T>
    void WarmSceneObjectsWithoutDelay(T& objectTemplate, int count) {
        for (int i = 0; i < count; ++i) AddOneMore(objectTemplate);
        Logger::LogPool("Pool warmed to " + std::to_string(FreeCount(objectTemplate.Key())) + " for " +
                        Wire::DottedTypeName(typeid(T)));
    }
    // Makes one new free instance.
    template <class T>
    void AddOneMore(T& objectTemplate) {
        if (!RootAlive()) return;
        T* instance = templatesFactory->InstantiateTemplate<T>(objectTemplate.GetSceneObject(), &GetTransform(objectTemplate));
        if (!instance) return;
        instance->SetActive(false);
        freeGO[objectTemplate.Key()].push_back(instance);
        std::weak_ptr<bool> alive = alive_;
        instance->ReturnToPool().Subscribe([this, alive](IPoolableGO& returned) {
            if (alive.lock()) ReturnToPool(returned);
        });
        instance->Setup();
    }

    // Takes an instance back into its template key's queue.
    void ReturnToPool(IPoolableGO& instance);
    // The parent of free instances of its kind: the UI root for UI elements, "3D_Pool" otherwise.
    Engine::Transform& GetTransform(const IPoolableGO& instance);
    void UpdateUiStatistics() {}
    // Destroys the root with everything under it.
    virtual void Dispose();
    // Whether the root survives scene loads.
    [[nodiscard]] virtual bool IsGlobal() const = 0;

    [[nodiscard]] size_t FreeCount(const std::string& key) const;
    [[nodiscard]] Engine::GameObject* Root() const { return rootTransform ? &rootTransform->gameObject() : nullptr; }

protected:
    TemplatesFactory* templatesFactory;
    Engine::Transform* defaultTransform = nullptr;
    Engine::Transform* canvasTransform = nullptr;
    Engine::Transform* rootTransform = nullptr;
    std::map<std::string, std::deque<IPoolableGO*>> freeGO;

private:
    void Construct(std::string rootName);
    static std::string ShortName(const std::string& dotted);
    [[nodiscard]] static std::string WithoutCloneMark(std::string key);
    [[nodiscard]] bool RootAlive() const { return rootTransform && !rootLife_.expired() && *rootLife_.lock(); }

    std::weak_ptr<const bool> rootLife_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace Halvrek::Client
