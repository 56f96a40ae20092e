#pragma once
// The hub calls' fixture: the hubs director over a real hub server, and a task run to its end. One class
// for every file of the hub calls' tests (one test suite, one fixture).
#include "tests/client/connection/ConnectionTestSupport.h"

namespace Halvrek::Testing {

class HubCallsTest : public HubFixture {
protected:
    template <class T>
    T Run(Tasks::Task<T> task) {
        EXPECT_TRUE(PumpUntil([&] { return task.IsCompleted(); }));
        return task.GetResult();
    }
};

}  // namespace Halvrek::Testing
