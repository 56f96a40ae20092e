#pragma once
// A filter names one to six component types; iterating it visits, in ascending entity index, every
// entity that has all of them, with pointers to its components.
//
//     using MovingFilter = Filter<Transform, Motor>;
//     for (auto& f : frame.Filter<Transform, Motor>()) { f.Get<Motor>()->Speed += ...; }
//
// A FilteredSystem<MovingFilter> gets Update(frame, filter) once per matching entity. A filter may
// also be a struct deriving from Filter<...> (to carry a name of its own).
#include <tuple>

#include "platform/simkit/ComponentRegistry.h"
#include "platform/simkit/EntityHandle.h"

namespace Halvrek::SimKit {

template <class... Ts>
struct Filter {
    static_assert(sizeof...(Ts) >= 1 && sizeof...(Ts) <= 6, "a filter names one to six component types");
    using Components = ComponentTypeList<Ts...>;

    EntityHandle Entity;
    std::tuple<Ts*...> Pointers{};

    template <class T>
    [[nodiscard]] T* Get() const {
        return std::get<T*>(Pointers);
    }
};

namespace Detail {
template <class L>
struct FilterFor;
template <class... Ts>
struct FilterFor<ComponentTypeList<Ts...>> {
    using Type = Filter<Ts...>;
};
}  // namespace Detail

}  // namespace Halvrek::SimKit
