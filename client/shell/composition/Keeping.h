#pragma once
// Service construction helpers for the installers.
#include <memory>
#include <tuple>
#include <utility>

namespace Halvrek::Client {

// Lets go of the kept services last first, as members are destroyed: a later one may still call an
// earlier one while it ends (a scene object's last handlers reach the services it was given).
template <class Tuple, std::size_t... I>
void ReleaseLastFirst(Tuple& kept, std::index_sequence<I...>) {
    constexpr std::size_t n = sizeof...(I);
    (std::get<n - 1 - I>(kept).reset(), ...);
}

// Owns the object and keeps the services it refers to by reference alive until it is gone. The kept
// services are let go with the object, not when the last weak reference to it goes.
template <class T, class... Keep>
std::shared_ptr<T> Keeping(std::unique_ptr<T> object, std::shared_ptr<Keep>... keep) {
    return std::shared_ptr<T>(object.release(), [kept = std::make_tuple(std::move(keep)...)](T* p) mutable {
        delete p;
        ReleaseLastFirst(kept, std::index_sequence_for<Keep...>{});
    });
}

// Refers to an object owned elsewhere (an engine object that outlives the composition).
template <class T>
std::shared_ptr<T> Borrowed(T* object) {
    return std::shared_ptr<T>(std::shared_ptr<T>{}, object);
}

} // namespace Halvrek::Client
