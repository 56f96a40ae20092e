#pragma once
// Service construction helpers for the installers.
#include <memory>
#include <tuple>

namespace Halvrek::Client {

// Owns the object and keeps the services it refers to by reference alive until it is gone. The kept
// services are let go with the object, not when the last weak reference to it goes.
template <class T, class... Keep>
std::shared_ptr<T> Keeping(std::unique_ptr<T> object, std::shared_ptr<Keep>... keep) {
    return std::shared_ptr<T>(object.release(), [kept = std::make_tuple(std::move(keep)...)](T* p) mutable {
        delete p;
        kept = decltype(kept){};
    });
}

// Refers to an object owned elsewhere (an engine object that outlives the composition).
template <class T>
std::shared_ptr<T> Borrowed(T* object) {
    return std::shared_ptr<T>(std::shared_ptr<T>{}, object);
}

} // namespace Halvrek::Client
