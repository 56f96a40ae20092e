#pragma once
// The sign-in tests' fixture: the composition rig on a device with a known id, the client made.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/client/app/composition/CompositionRig.h"

namespace Halvrek::Client::Testing {

struct AuthServicesTest : CompositionRig, ::testing::Test {
    void SetUp() override {
        world.device.deviceUniqueIdentifier = "device-5";
        Make();
    }
    DI::DiContainer& App() { return client->Application(); }
    // The paths the HTTP API was asked for, in order.
    std::vector<std::string> Paths() const;
};

} // namespace Halvrek::Client::Testing
