/*
 * Defines the services and binds them where their types are complete, so that callers can resolve
 * and use them through plain functions while knowing only the declarations.
 */
#include "tests/platform/di/DeclaredOnlyServices.h"

namespace Halvrek::DI::DeclaredOnly {

class ICounter {
public:
    virtual ~ICounter() = default;
    virtual int Next() = 0;
};

class Counter final : public ICounter {
public:
    explicit Counter(int start) : value_(start) {}
    // Increments first, so a counter started at 40 returns 41 from its first call.
    int Next() override { return ++value_; }
    [[nodiscard]] int Value() const { return value_; }

private:
    int value_;
};

class Unbound {};

// Its one dependency stays unbound, which makes starting the container report an error.
struct NeedsUnbound {
    explicit NeedsUnbound(std::shared_ptr<Unbound> unbound) : unbound(std::move(unbound)) {}
    std::shared_ptr<Unbound> unbound;
};

void BindNeedsUnbound(DiContainer& container) { container.Bind<NeedsUnbound>().AsSingle().WithArguments<Unbound>(); }

void BindCounter(DiContainer& container, int start) {
    container.BindInterfacesAndSelfTo<Counter, ICounter>().AsSingle().FromMethod(
        [start](DiContainer&) { return std::make_shared<Counter>(start); });
}

int Count(ICounter& counter) { return counter.Next(); }
int Value(const Counter& counter) { return counter.Value(); }

} // namespace Halvrek::DI::DeclaredOnly
