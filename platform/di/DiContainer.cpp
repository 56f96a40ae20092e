/*
 * Resolves bindings by contract type and id through a chain of scopes, and runs the life of the
 * objects they build. Start runs the installers, checks declared dependencies, builds the eager
 * and lifecycle objects, initializes them and hooks their ticks into the frame loop; End takes
 * this down again. Providers that keep their instance are recorded as they are built, which later
 * gives the release order. A scope holds plain pointers to its loop and parent, so both must
 * outlive it.
 */
#include "platform/di/DiContainer.h"

#include <set>

namespace Halvrek::DI {

namespace Detail {
// Contracts are identified by the type of a pointer to them, so the trailing '*' is cut for
// messages.
std::string PointeeName(const std::type_info& pointer) {
    std::string name = Wire::DottedTypeName(pointer);
    if (!name.empty() && name.back() == '*') name.pop_back();
    return name;
}
} // namespace Detail

DiContainer::DiContainer(Tasks::FrameLoop& loop, std::string scopeName, DiContainer* parent)
    : loop_(&loop), scopeName_(std::move(scopeName)), parent_(parent) {}

DiContainer::~DiContainer() { End(); }

// A second call returns the same hub. The enclosing hub is looked up only once, here, so a
// parent's hub has to be installed earlier to be linked.
Signals::SignalHub& DiContainer::InstallSignalHub() {
    if (!hub_) {
        hub_ = std::make_shared<Signals::SignalHub>(*loop_, scopeName_, parent_ ? parent_->Hub() : nullptr);
        BindInstance<Signals::SignalHub>(hub_);
    }
    return *hub_;
}

Signals::SignalHub* DiContainer::Hub() const {
    for (const DiContainer* c = this; c; c = c->parent_)
        if (c->hub_) return c->hub_.get();
    return nullptr;
}

// Tells only whether a binding exists here or above; it builds nothing and does not report
// duplicates.
bool DiContainer::HasBindingErased(std::type_index type, std::string_view id) const {
    for (const DiContainer* c = this; c; c = c->parent_)
        for (const auto& b : c->bindings_)
            if (b.contract == type && b.id == id) return true;
    return false;
}

// A held instance is returned before ended_ is tested, so a Dispose called from End can still
// reach objects already built, but cannot have new ones built.
std::shared_ptr<void> DiContainer::Get(Detail::Provider& provider) {
    if (provider.instance) return provider.instance;
    if (!provider.create)
        throw ResolutionException("no way to build " + provider.concreteName + " in scope " + scopeName_ +
                                  " (bind it with WithArguments, FromMethod or FromInstance)");
    if (ended_) throw ResolutionException("scope " + scopeName_ + " has ended; cannot build " + provider.concreteName);
    if (provider.creating)
        throw ResolutionException("circular dependency while building " + provider.concreteName + " in scope " +
                                  scopeName_);
    // If A needs B and B needs A, the second request for A finds this flag set and throws instead
    // of recursing without end.
    provider.creating = true;
    std::shared_ptr<void> made;
    try {
        made = provider.create(*this);
    } catch (...) {
        // Without the reset, a later attempt after a failed build would be reported as a circular
        // dependency.
        provider.creating = false;
        throw;
    }
    provider.creating = false;
    // Without holdsInstance each request runs create again and the container keeps no reference to
    // the result.
    if (!provider.holdsInstance) return made;
    provider.instance = made;
    // Recorded after create returns, so dependencies built during that call stand earlier in the
    // list and are released later than the object using them.
    created_.push_back(&provider);
    return made;
}

// The nearest scope with a match wins and hides those above it. Ambiguity is judged within that
// one scope.
std::shared_ptr<void> DiContainer::ResolveErased(const std::type_info& pointer, std::string_view id) {
    const std::type_index type(pointer);
    for (DiContainer* c = this; c; c = c->parent_) {
        const Detail::Binding* match = nullptr;
        size_t count = 0;
        for (const auto& b : c->bindings_) {
            if (b.contract == type && b.id == id) {
                // Two bindings that share a provider are no conflict: providers P, P count 1,
                // while P, Q count 2 and are refused.
                if (!match || b.provider != match->provider) ++count;
                if (!match) match = &b;
            }
        }
        if (count > 1)
            throw ResolutionException("more than one binding of " + Detail::PointeeName(pointer) + " in scope " +
                                      c->scopeName_);
        if (match) {
            // The upcast is copied because building may add bindings and move the list that match
            // points into. The owning scope c does the building, so a parent's object takes its
            // dependencies from the parent, not from the child that asked.
            const auto upcast = match->upcast;
            return upcast(c->Get(*match->provider));
        }
    }
    std::string what = "no binding of " + Detail::PointeeName(pointer);
    if (!id.empty()) what += " with id \"" + std::string(id) + "\"";
    throw ResolutionException(what + " in scope " + scopeName_ + (parent_ ? " or its parents" : ""));
}

// Unlike the single lookup, nothing is hidden: this scope's objects come first, then each
// parent's. Bindings with an id are skipped, and no match gives an empty list.
std::vector<std::shared_ptr<void>> DiContainer::ResolveAllErased(std::type_index type) {
    std::vector<std::shared_ptr<void>> all;
    for (DiContainer* c = this; c; c = c->parent_) {
        // Bindings are looked up by index: building one may add to this list (an installer's factory).
        for (size_t i = 0; i < c->bindings_.size(); ++i) {
            if (c->bindings_[i].contract != type || !c->bindings_[i].id.empty()) continue;
            auto provider = c->bindings_[i].provider;
            auto upcast = c->bindings_[i].upcast;
            all.push_back(upcast(c->Get(*provider)));
        }
    }
    return all;
}

// Works once; later calls return an empty list and do nothing. When errors are returned, no object
// has been initialized and no tick is hooked.
std::vector<std::string> DiContainer::Start() {
    std::vector<std::string> errors;
    if (started_) return errors;
    started_ = true;
    auto installers = std::move(installers_);
    installers_.clear();
    for (auto& installer : installers) installer->InstallBindings(*this);

    // Declared dependencies must be bound in this scope or above.
    std::set<const Detail::Provider*> checked;
    for (const auto& b : bindings_) {
        // A provider bound under several contracts is checked once, so its missing dependencies
        // are not listed repeatedly.
        if (!checked.insert(b.provider.get()).second) continue;
        for (const auto& d : b.provider->dependencies)
            if (!HasBindingErased(d.type, d.id))
                errors.push_back("no binding of " + d.name + " (needed by " + b.provider->concreteName +
                                 ") in scope " + scopeName_ + (parent_ ? " or its parents" : ""));
    }
    if (!errors.empty()) return errors;

    std::vector<Detail::Provider*>& lifecycle = lifecycle_;
    std::set<const Detail::Provider*> seen;
    try {
        // Goes by index and rereads the size, since building an object may add bindings; those are
        // then visited too.
        for (size_t i = 0; i < bindings_.size(); ++i) {
            auto provider = bindings_[i].provider;
            if (!seen.insert(provider.get()).second) continue;
            if (provider->eager || provider->lifecycle) Get(*provider);
            if (provider->lifecycle) lifecycle.push_back(provider.get());
        }
    } catch (const ResolutionException& e) {
        // Nothing was initialized, so nothing is to be disposed. Objects already built stay held
        // until End.
        lifecycle_.clear();
        errors.push_back(e.what());
        return errors;
    }
    for (auto* p : lifecycle) {
        void* object = p->instance.get();
        if (p->asTickable) tickables_.push_back(p->asTickable(object));
        if (p->asLateTickable) lateTickables_.push_back(p->asLateTickable(object));
    }
    // All lifecycle objects exist by now, so an Initialize may use the others. The hooks come
    // afterwards, so the loop ticks no object before this pass is done.
    for (auto* p : lifecycle)
        if (p->asInitializable) p->asInitializable(p->instance.get())->Initialize();
    // A Tick may end (or destroy) this scope: iterate a copy and stop once the scope is gone.
    if (!tickables_.empty())
        tickHook_ = loop_->AddHook(Tasks::FrameStage::Update, [this, alive = alive_] {
            const auto list = tickables_;
            for (auto* t : list) {
                if (!*alive) return;
                t->Tick();
            }
        });
    if (!lateTickables_.empty())
        lateTickHook_ = loop_->AddHook(Tasks::FrameStage::LateUpdate, [this, alive = alive_] {
            const auto list = lateTickables_;
            for (auto* t : list) {
                if (!*alive) return;
                t->LateTick();
            }
        });
    return errors;
}

void DiContainer::End() {
    if (ended_) return;
    // Set first, so that a Dispose calling End again returns at once.
    ended_ = true;
    *alive_ = false;
    // The hooks go before any Dispose, so the loop cannot tick a disposed object.
    tickHook_.Reset();
    lateTickHook_.Reset();
    tickables_.clear();
    lateTickables_.clear();
    // Disposes in reverse binding order while the instances are still held, so a Dispose can still
    // use the other objects.
    for (auto it = lifecycle_.rbegin(); it != lifecycle_.rend(); ++it) {
        Detail::Provider* p = *it;
        if (p->asDisposable && p->instance) p->asDisposable(p->instance.get())->Dispose();
    }
    lifecycle_.clear();
    // Release in reverse creation order; the hub (and its subscriptions) last.
    for (auto it = created_.rbegin(); it != created_.rend(); ++it) (*it)->instance.reset();
    // created_ and lifecycle_ hold plain pointers to providers that the bindings share ownership
    // of, so both are emptied before bindings_.
    created_.clear();
    bindings_.clear();
    singles_.clear();
    hub_.reset();
}

} // namespace Halvrek::DI
