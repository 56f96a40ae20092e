/*
 * Collects the request paths the rig's server recorded, keeping their order, so sign-in tests can
 * compare them.
 */
#include "tests/client/app/composition/AuthServicesFixture.h"

#include "tests/support/LoopbackHttpServer.h"

namespace Halvrek::Client::Testing {

std::vector<std::string> AuthServicesTest::Paths() const {
    std::vector<std::string> paths;
    for (const auto& r : server.Requests()) paths.push_back(r.path);
    return paths;
}

} // namespace Halvrek::Client::Testing
