#pragma once
// Lifecycle calls for real services whose Initialize, Tick or Dispose is a plain member: the hook takes part
// in the scope's lifecycle and passes the call on, so the service itself stays free of the container.
#include <memory>

#include "platform/di/DiContainer.h"
#include "platform/di/Lifecycle.h"

namespace Halvrek::Client {

template <class T>
class InitializeHook final : public DI::IInitializable {
public:
    explicit InitializeHook(std::shared_ptr<T> service) : service_(std::move(service)) {}
    void Initialize() override { service_->Initialize(); }

private:
    std::shared_ptr<T> service_;
};

template <class T>
class TickHook final : public DI::ITickable {
public:
    explicit TickHook(std::shared_ptr<T> service) : service_(std::move(service)) {}
    void Tick() override { service_->Tick(); }

private:
    std::shared_ptr<T> service_;
};

template <class T>
class DisposeHook final : public DI::IDisposable {
public:
    explicit DisposeHook(std::shared_ptr<T> service) : service_(std::move(service)) {}
    void Dispose() override { service_->Dispose(); }

private:
    std::shared_ptr<T> service_;
};

// Binds the hooks of a service bound as T: each is made when the scope starts (binding order).
template <class T>
void BindInitializeHook(DI::DiContainer& container) {
    container.BindInterfacesTo<InitializeHook<T>, DI::IInitializable>().AsSingle().FromMethod(
        [](DI::DiContainer& c) { return std::make_shared<InitializeHook<T>>(c.Resolve<T>()); });
}
template <class T>
void BindTickHook(DI::DiContainer& container) {
    container.BindInterfacesTo<TickHook<T>, DI::ITickable>().AsSingle().FromMethod(
        [](DI::DiContainer& c) { return std::make_shared<TickHook<T>>(c.Resolve<T>()); });
}
template <class T>
void BindDisposeHook(DI::DiContainer& container) {
    container.BindInterfacesTo<DisposeHook<T>, DI::IDisposable>().AsSingle().FromMethod(
        [](DI::DiContainer& c) { return std::make_shared<DisposeHook<T>>(c.Resolve<T>()); });
}

} // namespace Halvrek::Client
