#pragma once
// The hub client tests' fixture: the client over a real gRPC connection to the test server, and the
// failure of a call that should fail. One class for every file of the client's tests (one test suite,
// one fixture).
#include <gtest/gtest.h>

#include "tests/client/hub/support/HubTestSupport.h"

namespace Halvrek::Testing {

// The exception a failed call carries; a test failure when the call did not fail.
template <class T>
Rpc::RpcException ErrorOf(const Rpc::Pending<T>& p) {
    try {
        (void)p.Get();
    } catch (const Rpc::RpcException& e) {
        return e;
    }
    ADD_FAILURE() << "the call did not fail with an RpcException";
    return Rpc::RpcException(Rpc::StatusCode::OK, "");
}

class HubClientTest : public HubServerFixture {};

}  // namespace Halvrek::Testing
