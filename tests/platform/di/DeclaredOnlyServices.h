#pragma once
// Services that the container test binds in DeclaredOnlyServices.cpp, where they are defined, and resolves
// in DeclaredOnlyTests.cpp, where they are only declared (the file is compiled on its own, never batched
// with the other).
#include <memory>
#include <string>

#include "platform/di/DiContainer.h"

namespace Halvrek::DI::DeclaredOnly {

class Counter;
class ICounter;
class Unbound;

// Binds Counter under itself and ICounter, the counter starting at start.
void BindCounter(DiContainer& container, int start);
// Binds a service built with an Unbound, which nobody binds.
void BindNeedsUnbound(DiContainer& container);
// Counts once on the counter and returns the new count.
int Count(ICounter& counter);
int Value(const Counter& counter);

} // namespace Halvrek::DI::DeclaredOnly
