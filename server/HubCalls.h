#pragma once
// The hub's methods on the server: each call's argument read, acted on, and its result written.
#include <cstdint>
#include <string>
#include <vector>

#include "server/HubContract.h"
#include "server/MetaService.h"

namespace Halvrek::Server {

class HubServer;

struct HubReply {
    bool ok = true;
    std::vector<uint8_t> result;  // one MessagePack value
    Hub::Status status = Hub::Status::Internal;
    std::string detail;
};

// Runs one call of the session's user; never throws (a failure is an error reply).
[[nodiscard]] HubReply HandleHubCall(MetaService& service, HubServer& hub, ModelSession& session, const Hub::Call& call);

}  // namespace Halvrek::Server
