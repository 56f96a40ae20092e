#pragma once
// The kit's view side on the client: the component that binds a scene object to one simulation entity,
// the base of per-object view scripts, and reading of frame lists from a frame the client only reads.
#include <cstring>
#include <memory>
#include <vector>

#include "client/battlefield/views/BattleSession.h"
#include "client/battlefield/views/SimEventDispatcher.h"
#include "client/shell/assets/TemplatesFactory.h"
#include "platform/engine/GameObject.h"
#include "platform/simkit/EntityHandle.h"
#include "platform/simkit/Frame.h"
#include "platform/simkit/SimulationSession.h"

namespace Halvrek::Client::Battle {

class SimEntityView final : public Engine::Cloneable<SimEntityView> {
public:
    SimKit::EntityHandle EntityRef;  // none until the entity-view updater binds it
};

// A copy of a frame-heap list; empty when the handle names no such list in the frame.
template <class T>
[[nodiscard]] std::vector<T> ReadFrameList(const SimKit::Frame& frame, SimKit::FrameListPtr<T> list) {
    std::vector<T> out;
    if (!frame.Heap().IsValid(list.Ref, sizeof(T))) return out;
    out.resize(frame.Heap().Count(list.Ref));
    if (!out.empty()) std::memcpy(out.data(), frame.Heap().Data(list.Ref), out.size() * sizeof(T));
    return out;
}

// Subscriptions a view holds; a copy (a clone of a template) starts with none.
class ViewSubscriptions {
public:
    ViewSubscriptions() = default;
    ViewSubscriptions(const ViewSubscriptions&) {}
    ViewSubscriptions& operator=(const ViewSubscriptions&) { return *this; }
    void Add(SimEventSubscription s) { list_.push_back(std::make_shared<SimEventSubscription>(std::move(s))); }
    void Clear() { list_.clear(); }
    [[nodiscard]] size_t Count() const { return list_.size(); }

private:
    std::vector<std::shared_ptr<SimEventSubscription>> list_;
};

// Base of the battlefield's view scripts: gets the running session and the event dispatcher when its
// object is instantiated through TemplatesFactory, and once per rendered frame while a battle runs
// hands the running session to the script.
template <class Derived>
class SimulationCallbacks : public Engine::Behaviour<Derived>, public IInjectable {
public:
    void InjectDependencies(DI::DiContainer& container) final {
        session_ = container.Resolve<IBattleSession>();
        dispatcher_ = container.Resolve<SimEventDispatcher>();
        ResolveDependency(container);
    }
    void Update() override {
        if (!session_) return;
        if (SimKit::SimulationSession* session = session_->RunningSession()) OnUpdateView(*session);
    }

protected:
    virtual void ResolveDependency(DI::DiContainer&) {}
    virtual void OnUpdateView(SimKit::SimulationSession& game) = 0;
    // The entity of the object's binding, none without one.
    [[nodiscard]] SimKit::EntityHandle Entity() const {
        const auto* view = this->gameObject().template GetComponent<SimEntityView>();
        return view == nullptr ? SimKit::EntityHandle{} : view->EntityRef;
    }
    [[nodiscard]] SimEventDispatcher* Dispatcher() const { return dispatcher_.get(); }
    [[nodiscard]] IBattleSession* Session() const { return session_.get(); }

private:
    std::shared_ptr<IBattleSession> session_;
    std::shared_ptr<SimEventDispatcher> dispatcher_;
};

}  // namespace Halvrek::Client::Battle
