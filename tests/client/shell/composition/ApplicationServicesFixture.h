#pragma once
// The application services' tests over a signed-in application, in ApplicationServicesTests.cpp and
// ApplicationServiceClassesTests.cpp (one fixture class for the one test suite).
#include "platform/tasks/Task.h"
#include "tests/client/shell/composition/CompositionRig.h"

namespace Halvrek::Client {

struct ApplicationServicesTest : Testing::SignedInApplicationTest {
    // Frames until the task ends, bounded in real time (the HTTP answers come from another thread).
    template <class T>
    bool Finish(Tasks::Task<T>& task, double limitSeconds = 15) {
        return FramesUntil([&] { return task.IsCompleted(); }, limitSeconds);
    }
};

} // namespace Halvrek::Client
