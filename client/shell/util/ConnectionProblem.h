#pragma once
// Connection problems reported to the connection-status collector, by the start scene and by the
// command executor alike.
#include <cstdint>

namespace Halvrek::Client {

enum class ConnectionProblem : int32_t {
    BundleDownloadError = 0,
    CheckConnectionFailed = 1,
    LoadModelError = 2,
    ReloadModelProblem = 3,
    ConnectToMetaHubFailed = 4,
    TryReconnectToMetaHubError = 5,
    ReconnectToMetaHubFailed = 6,
    ExecuteCommandException = 7,
    CommandsNotApproved = 8,
    CommandsApprovedRequestProblem = 9,
};

} // namespace Halvrek::Client
