#pragma once
// The dependency container: one per scope (the application, then one per loaded scene), each child
// resolving from its parents whatever it does not bind itself. C++ has no reflection, so a binding
// names its contracts (the service itself and the interfaces listed) and how the service is built
// (default constructor, WithArguments<Deps...> constructor injection, a method, an instance or a
// getter on another service). Declared dependencies are checked when the scope starts: a missing one is
// reported as an error naming the type and the scope, and nothing is created.
// Contracts are keyed by the type of a pointer to them, which is complete whatever the type is: a file
// that only resolves a service and passes it on needs its declaration, not its definition.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/di/Lifecycle.h"
#include "platform/signals/SignalHub.h"
#include "platform/tasks/FrameLoop.h"
#include "platform/msgpack/TypeName.h"

namespace Halvrek::DI {

class ResolutionException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <size_t N>
struct FixedString {
    char value[N]{};
    constexpr FixedString(const char (&text)[N]) { std::copy_n(text, N, value); }
    [[nodiscard]] constexpr std::string_view View() const { return {value, N - 1}; }
};

// Dependency markers for WithArguments: a plain type T is injected as std::shared_ptr<T>.
template <class I>
struct All {}; // std::vector<std::shared_ptr<I>>: every binding of I in the scope and its parents
template <class T, FixedString Name>
struct Id {}; // the value T bound under the id Name

class DiContainer;

class IInstaller {
public:
    virtual ~IInstaller() = default;
    virtual void InstallBindings(DiContainer& container) = 0;
};

namespace Detail {

// The key of a contract (top-level const ignored, as typeid does) and its name in error texts.
template <class T>
std::type_index Key() {
    return typeid(std::remove_cv_t<T>*);
}
std::string PointeeName(const std::type_info& pointer);
template <class T>
std::string NameOf() {
    return PointeeName(typeid(std::remove_cv_t<T>*));
}

struct Provider {
    std::string concreteName;
    std::function<std::shared_ptr<void>(DiContainer&)> create; // the concrete object, type-erased
    bool holdsInstance = true;                                  // false for a getter: built on each request
    bool eager = false;
    bool lifecycle = false; // bound under its interfaces and implementing a lifecycle operation
    bool creating = false;
    std::shared_ptr<void> instance;
    // Plain function pointers keep each bound type's cost low at compile time.
    IInitializable* (*asInitializable)(void*) = nullptr;
    ITickable* (*asTickable)(void*) = nullptr;
    ILateTickable* (*asLateTickable)(void*) = nullptr;
    IDisposable* (*asDisposable)(void*) = nullptr;
    // Declared dependencies: (type, id, name), or a list (never missing).
    struct Dependency {
        std::type_index type;
        std::string id;
        std::string name;
    };
    std::vector<Dependency> dependencies;
};

struct Binding {
    std::type_index contract;
    std::string id;
    std::shared_ptr<Provider> provider;
    std::shared_ptr<void> (*upcast)(const std::shared_ptr<void>&); // concrete -> contract
};

template <class T>
std::shared_ptr<void> MakeDefault(DiContainer&) {
    return std::make_shared<T>();
}
template <class T, class Contract>
std::shared_ptr<void> Upcast(const std::shared_ptr<void>& p) {
    if constexpr (std::is_same_v<T, Contract>)
        return p;
    else
        return std::static_pointer_cast<Contract>(std::static_pointer_cast<T>(p));
}
template <class T, class To>
To* CastTo(void* p) {
    return static_cast<To*>(static_cast<T*>(p));
}

template <class D>
struct DependencyTraits {
    using Argument = std::shared_ptr<D>;
    static Argument Resolve(DiContainer& c);
    static std::optional<Provider::Dependency> Describe() {
        return Provider::Dependency{Key<D>(), "", NameOf<D>()};
    }
};
template <class I>
struct DependencyTraits<All<I>> {
    using Argument = std::vector<std::shared_ptr<I>>;
    static Argument Resolve(DiContainer& c);
    static std::optional<Provider::Dependency> Describe() { return std::nullopt; }
};
template <class T, FixedString Name>
struct DependencyTraits<Id<T, Name>> {
    using Argument = T;
    static Argument Resolve(DiContainer& c);
    static std::optional<Provider::Dependency> Describe() {
        return Provider::Dependency{Key<T>(), std::string(Name.View()),
                                    NameOf<T>() + " \"" + std::string(Name.View()) + "\""};
    }
};

template <class T, class... Deps>
std::shared_ptr<void> MakeWith(DiContainer& c);

} // namespace Detail

// Chains the modifiers of one binding statement.
template <class T>
class BindingBuilder {
public:
    BindingBuilder(DiContainer& container, std::shared_ptr<Detail::Provider> provider, size_t first, size_t count)
        : container_(&container), provider_(std::move(provider)), first_(first), count_(count) {}

    // One instance for the type in this scope, shared by every binding of it that says AsSingle.
    BindingBuilder& AsSingle();
    // One instance for this binding.
    BindingBuilder& AsCached() { return *this; }
    // Created when the scope starts, even if nobody asks for it.
    BindingBuilder& NonLazy() {
        provider_->eager = true;
        return *this;
    }
    BindingBuilder& WithId(std::string_view id);
    BindingBuilder& FromInstance(std::shared_ptr<T> instance) {
        provider_->instance = std::move(instance);
        provider_->create = nullptr;
        return *this;
    }
    BindingBuilder& FromMethod(std::function<std::shared_ptr<T>(DiContainer&)> method) {
        provider_->create = [m = std::move(method)](DiContainer& c) { return std::shared_ptr<void>(m(c)); };
        return *this;
    }
    // No instance is held: each request resolves Source and reads the value from it at that moment.
    template <class Source>
    BindingBuilder& FromGetter(std::function<T(Source&)> getter);
    // Constructor injection: T(Arguments of Deps...), each dependency resolved in this scope.
    template <class... Deps>
    BindingBuilder& WithArguments() {
        provider_->create = &Detail::MakeWith<T, Deps...>;
        provider_->dependencies.clear();
        (AddDependency(Detail::DependencyTraits<Deps>::Describe()), ...);
        return *this;
    }

private:
    void AddDependency(std::optional<Detail::Provider::Dependency> d) {
        if (d) provider_->dependencies.push_back(std::move(*d));
    }
    DiContainer* container_;
    std::shared_ptr<Detail::Provider> provider_;
    size_t first_, count_; // this statement's bindings in the container's list
};

// Builds a new object on each Create, with its dependencies resolved from the scope it was bound in.
template <class T, class... Params>
class Factory {
public:
    using Method = std::function<std::shared_ptr<T>(DiContainer&, Params...)>;
    Factory(DiContainer& container, Method method) : container_(&container), method_(std::move(method)) {}
    std::shared_ptr<T> Create(Params... params) { return method_(*container_, std::forward<Params>(params)...); }

private:
    DiContainer* container_;
    Method method_;
};

class DiContainer {
public:
    // A scope named for its errors; a scene scope passes the application's container as parent.
    DiContainer(Tasks::FrameLoop& loop, std::string scopeName, DiContainer* parent = nullptr);
    ~DiContainer();
    DiContainer(const DiContainer&) = delete;
    DiContainer& operator=(const DiContainer&) = delete;

    [[nodiscard]] const std::string& ScopeName() const { return scopeName_; }
    [[nodiscard]] DiContainer* Parent() const { return parent_; }
    [[nodiscard]] Tasks::FrameLoop& Loop() const { return *loop_; }
    [[nodiscard]] bool Started() const { return started_; }

    // Installers: Install runs one now (inside another's InstallBindings); AddInstaller queues one for Start.
    void Install(IInstaller& installer) { installer.InstallBindings(*this); }
    template <class I, class... Args>
    void Install(Args&&... args) {
        I installer(std::forward<Args>(args)...);
        installer.InstallBindings(*this);
    }
    void AddInstaller(std::shared_ptr<IInstaller> installer) { installers_.push_back(std::move(installer)); }

    // The scope's signal hub, chained to the nearest parent scope's hub.
    Signals::SignalHub& InstallSignalHub();
    [[nodiscard]] Signals::SignalHub* Hub() const;

    // Reachable by its own type only.
    template <class T>
    BindingBuilder<T> Bind() {
        return BindContracts<T, T>(false);
    }
    // Reachable by its own type and each listed interface; takes part in the lifecycle.
    template <class T, class... Interfaces>
    BindingBuilder<T> BindInterfacesAndSelfTo() {
        return BindContracts<T, T, Interfaces...>(true);
    }
    template <class T, class... Interfaces>
    BindingBuilder<T> BindInterfacesTo() {
        return BindContracts<T, Interfaces...>(true);
    }
    template <class T>
    BindingBuilder<T> BindInstance(T value) {
        auto builder = Bind<T>();
        builder.FromInstance(std::make_shared<T>(std::move(value)));
        return builder;
    }
    template <class T>
    BindingBuilder<T> BindInstance(std::shared_ptr<T> instance) {
        auto builder = Bind<T>();
        builder.FromInstance(std::move(instance));
        return builder;
    }
    // Each instance under its own type.
    template <class... Ts>
    void BindInstances(std::shared_ptr<Ts>... instances) {
        (BindInstance<Ts>(std::move(instances)), ...);
    }
    template <class T, class... Params>
    void BindFactory(typename Factory<T, Params...>::Method method) {
        BindInstance(std::make_shared<Factory<T, Params...>>(*this, std::move(method)));
    }

    // The one binding of T (with the id) in the nearest scope that has any; throws ResolutionException
    // naming the type and the scope when there is none or more than one.
    template <class T>
    [[nodiscard]] std::shared_ptr<T> Resolve(std::string_view id = {}) {
        return std::static_pointer_cast<T>(ResolveErased(typeid(std::remove_cv_t<T>*), id));
    }
    template <class T>
    [[nodiscard]] std::shared_ptr<T> TryResolve(std::string_view id = {}) {
        return HasBinding<T>(id) ? Resolve<T>(id) : nullptr;
    }
    template <class T>
    [[nodiscard]] T ResolveValue(std::string_view id) {
        return *Resolve<T>(id);
    }
    // Every binding of T in this scope, then in the parents.
    template <class T>
    [[nodiscard]] std::vector<std::shared_ptr<T>> ResolveAll() {
        std::vector<std::shared_ptr<T>> all;
        for (auto& p : ResolveAllErased(Detail::Key<T>())) all.push_back(std::static_pointer_cast<T>(p));
        return all;
    }
    // Builds a T that is not bound, injecting its dependencies from this scope.
    template <class T, class... Deps>
    [[nodiscard]] std::shared_ptr<T> Instantiate() {
        return std::make_shared<T>(Detail::DependencyTraits<Deps>::Resolve(*this)...);
    }

    // Runs the queued installers, checks the declared dependencies, creates the eager services and
    // those that take part in the lifecycle (in binding order), calls every Initialize, and hooks Tick
    // and LateTick to the frame loop. On failure nothing is created and the errors are returned.
    [[nodiscard]] std::vector<std::string> Start();
    // Calls every Dispose (in reverse creation order), unhooks, and releases the instances. Also on destruction.
    void End();

    // Whether T (with the id) is bound here or in a parent scope; T may be only declared.
    template <class T>
    [[nodiscard]] bool HasBinding(std::string_view id = {}) const {
        return HasBindingErased(Detail::Key<T>(), id);
    }
    // Services created so far in this scope (for diagnostics and tests).
    [[nodiscard]] size_t CreatedCount() const { return created_.size(); }

private:
    template <class>
    friend class BindingBuilder;

    template <class T, class... Contracts>
    BindingBuilder<T> BindContracts(bool interfaces);
    [[nodiscard]] bool HasBindingErased(std::type_index type, std::string_view id) const;
    // The type's name is made only for an error: demangling it on every resolve cost a view's injection more
    // than the lookup.
    std::shared_ptr<void> ResolveErased(const std::type_info& pointer, std::string_view id);
    std::vector<std::shared_ptr<void>> ResolveAllErased(std::type_index type);
    std::shared_ptr<void> Get(Detail::Provider& provider);

    Tasks::FrameLoop* loop_;
    std::string scopeName_;
    DiContainer* parent_;
    std::vector<std::shared_ptr<IInstaller>> installers_;
    std::vector<Detail::Binding> bindings_;
    std::map<std::type_index, std::shared_ptr<Detail::Provider>> singles_;
    std::vector<Detail::Provider*> created_;   // creation order
    std::vector<Detail::Provider*> lifecycle_; // binding order, started ones
    std::shared_ptr<Signals::SignalHub> hub_;
    std::vector<ITickable*> tickables_;
    std::vector<ILateTickable*> lateTickables_;
    Tasks::FrameHook tickHook_, lateTickHook_;
    bool started_ = false;
    bool ended_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// ---- templates ----

template <class T, class... Contracts>
BindingBuilder<T> DiContainer::BindContracts(bool interfaces) {
    auto provider = std::make_shared<Detail::Provider>();
    provider->concreteName = Detail::NameOf<T>();
    if constexpr (std::is_default_constructible_v<T>)
        provider->create = &Detail::MakeDefault<T>;
    if (interfaces) {
        if constexpr (std::is_base_of_v<IInitializable, T>) {
            provider->asInitializable = &Detail::CastTo<T, IInitializable>;
            provider->lifecycle = true;
        }
        if constexpr (std::is_base_of_v<ITickable, T>) {
            provider->asTickable = &Detail::CastTo<T, ITickable>;
            provider->lifecycle = true;
        }
        if constexpr (std::is_base_of_v<ILateTickable, T>) {
            provider->asLateTickable = &Detail::CastTo<T, ILateTickable>;
            provider->lifecycle = true;
        }
        if constexpr (std::is_base_of_v<IDisposable, T>) {
            provider->asDisposable = &Detail::CastTo<T, IDisposable>;
            provider->lifecycle = true;
        }
    }
    const size_t first = bindings_.size();
    static_assert(((std::is_base_of_v<Contracts, T> || std::is_same_v<Contracts, T>) && ...),
                  "a service can be bound only under its own type and its bases");
    (bindings_.push_back(Detail::Binding{Detail::Key<Contracts>(), "", provider, &Detail::Upcast<T, Contracts>}), ...);
    return BindingBuilder<T>(*this, provider, first, sizeof...(Contracts));
}

template <class T>
BindingBuilder<T>& BindingBuilder<T>::AsSingle() {
    auto& singles = container_->singles_;
    auto it = singles.find(Detail::Key<T>());
    if (it == singles.end()) {
        singles.emplace(Detail::Key<T>(), provider_);
    } else if (it->second != provider_) {
        // Share the first single's instance; keep the stronger creation marks.
        it->second->eager = it->second->eager || provider_->eager;
        it->second->lifecycle = it->second->lifecycle || provider_->lifecycle;
        for (size_t i = first_; i < first_ + count_; ++i) container_->bindings_[i].provider = it->second;
        provider_ = it->second;
    }
    return *this;
}

template <class T>
BindingBuilder<T>& BindingBuilder<T>::WithId(std::string_view id) {
    for (size_t i = first_; i < first_ + count_; ++i) container_->bindings_[i].id = std::string(id);
    return *this;
}

template <class T>
template <class Source>
BindingBuilder<T>& BindingBuilder<T>::FromGetter(std::function<T(Source&)> getter) {
    provider_->holdsInstance = false;
    provider_->instance.reset();
    provider_->create = [g = std::move(getter)](DiContainer& c) {
        return std::shared_ptr<void>(std::make_shared<T>(g(*c.Resolve<Source>())));
    };
    provider_->dependencies = {{Detail::Key<Source>(), "", Detail::NameOf<Source>()}};
    return *this;
}

namespace Detail {
template <class D>
typename DependencyTraits<D>::Argument DependencyTraits<D>::Resolve(DiContainer& c) {
    return c.Resolve<D>();
}
template <class I>
typename DependencyTraits<All<I>>::Argument DependencyTraits<All<I>>::Resolve(DiContainer& c) {
    return c.ResolveAll<I>();
}
template <class T, FixedString Name>
typename DependencyTraits<Id<T, Name>>::Argument DependencyTraits<Id<T, Name>>::Resolve(DiContainer& c) {
    return c.ResolveValue<T>(Name.View());
}
template <class T, class... Deps>
std::shared_ptr<void> MakeWith(DiContainer& c) {
    return std::make_shared<T>(DependencyTraits<Deps>::Resolve(c)...);
}
} // namespace Detail

} // namespace Halvrek::DI
