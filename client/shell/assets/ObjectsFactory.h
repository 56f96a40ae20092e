#pragma once
// Creates plain objects through the dependency container. A constructor's dependencies are listed as
// for the container's constructor injection; given arguments fill the parameters of their own types and
// the container resolves the rest. Main thread only.
#include <memory>
#include <tuple>
#include <type_traits>

#include "platform/di/DiContainer.h"

namespace Halvrek::Client {

class ObjectsFactory {
public:
    explicit ObjectsFactory(DI::DiContainer& container) : container_(&container) {}

    // A new T(dependencies...), every one from the container.
    template <class T, class... Deps>
    std::shared_ptr<T> Instantiate() {
        return container_->Instantiate<T, Deps...>();
    }
    // A new T(dependencies...), a dependency whose argument type is among the given arguments taken from them.
    template <class T, class... Deps, class... Given>
    std::shared_ptr<T> Instantiate(Given... given) {
        std::tuple<Given...> arguments(std::move(given)...);
        return std::make_shared<T>(Pick<Deps>(arguments)...);
    }

private:
    template <class D, class Tuple>
    typename DI::Detail::DependencyTraits<D>::Argument Pick(Tuple& arguments) {
        using Argument = typename DI::Detail::DependencyTraits<D>::Argument;
        if constexpr (HasType<Argument, Tuple>::value)
            return std::get<Argument>(arguments);
        else
            return DI::Detail::DependencyTraits<D>::Resolve(*container_);
    }
    template <class A, class Tuple>
    struct HasType;
    template <class A, class... Ts>
    struct HasType<A, std::tuple<Ts...>> : std::bool_constant<(std::is_same_v<A, Ts> || ...)> {};

    DI::DiContainer* container_;
};

} // namespace Halvrek::Client
