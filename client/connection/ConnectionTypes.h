#pragma once
// The connection services' vocabulary: problem kinds, result names and the signals they fire.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "client/meta/ExecutorServices.h"
#include "client/shell/util/ShellSignals.h"
#include "meta/model/MetaModelForward.h"

namespace Halvrek::Client::Network {

using Client::ServerCommunicationResult;
using Meta::ConnectionProblem;

// Every kind of reported problem, by its number (the executor's enum names only the ones it reports).
namespace Problems {
inline constexpr ConnectionProblem BundleDownloadError = static_cast<ConnectionProblem>(0);
inline constexpr ConnectionProblem CheckConnectionFailed = static_cast<ConnectionProblem>(1);
inline constexpr ConnectionProblem LoadModelError = static_cast<ConnectionProblem>(2);
inline constexpr ConnectionProblem ReloadModelProblem = static_cast<ConnectionProblem>(3);
inline constexpr ConnectionProblem ConnectToMetaHubFailed = static_cast<ConnectionProblem>(4);
inline constexpr ConnectionProblem TryReconnectToMetaHubError = static_cast<ConnectionProblem>(5);
inline constexpr ConnectionProblem ReconnectToMetaHubFailed = static_cast<ConnectionProblem>(6);
inline constexpr ConnectionProblem ExecuteCommandException = static_cast<ConnectionProblem>(7);
inline constexpr ConnectionProblem CommandsNotApproved = static_cast<ConnectionProblem>(8);
inline constexpr ConnectionProblem CommandsApprovedRequestProblem = static_cast<ConnectionProblem>(9);
}  // namespace Problems

// The enumerator's name; the number for a value outside the list.
[[nodiscard]] std::string ProblemName(ConnectionProblem problem);
[[nodiscard]] std::string_view ResultName(ServerCommunicationResult result);

// A reported problem, for the analytics front end.
struct ConnectionStatusInfoCollectorSignal {
    ConnectionStatusInfoCollectorSignal(ConnectionProblem problemType, std::string message)
        : ProblemType(problemType), Message(std::move(message)) {}
    ConnectionProblem ProblemType;
    std::string Message;
};

// A rewarded ad opened (true) or closed (false).
struct OnAdsStatusChangeSignal {
    bool IsShow = false;
};

}  // namespace Halvrek::Client::Network

namespace Halvrek::Meta {

using MetaModelRef = std::shared_ptr<SharedLogic::MetaModels::MetaModel>;

// A model has been installed; client views rebuild from it.
struct MetaModelUpdatedSignal {
    MetaModelRef metaModel;
};
// A model arrived from the server (pushed, or fetched after a reconnect), to be compared and installed.
struct MetaModelReloadedSignal {
    MetaModelRef metaModel;
};
// Asks the command executor to run the saved, not yet approved transactions again on the model.
struct RestoreNotApprovedTransactionListSignal {
    MetaModelRef metaModel;
};

}  // namespace Halvrek::Meta
