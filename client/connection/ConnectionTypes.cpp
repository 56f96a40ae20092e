/*
 * Turns problem kinds and communication results into text for the log and the signals; a value
 * outside either list still gives a text and no failure.
 */
#include "client/connection/ConnectionTypes.h"

namespace Halvrek::Client::Network {

std::string ProblemName(ConnectionProblem problem) {
    // A name's position is the problem's number, so the order must match the constants in
    // Problems: 4 gives "ConnectToMetaHubFailed" and 9 the last name, while 10 or -1 comes back as
    // digits.
    static constexpr const char* names[] = {
        "BundleDownloadError",        "CheckConnectionFailed",    "LoadModelError",
        "ReloadModelProblem",         "ConnectToMetaHubFailed",   "TryReconnectToMetaHubError",
        "ReconnectToMetaHubFailed",   "ExecuteCommandException",  "CommandsNotApproved",
        "CommandsApprovedRequestProblem"};
    const auto value = static_cast<int32_t>(problem);
    if (value >= 0 && value < static_cast<int32_t>(std::size(names))) return names[value];
    return std::to_string(value);
}

std::string_view ResultName(ServerCommunicationResult result) {
    switch (result) {
        case ServerCommunicationResult::Ok: return "Ok";
        case ServerCommunicationResult::ServerNotAvailable: return "ServerNotAvailable";
        case ServerCommunicationResult::WrongVersion: return "WrongVersion";
        case ServerCommunicationResult::InternetNotAvailable: return "InternetNotAvailable";
        case ServerCommunicationResult::NotEnoughSpaceOnDisk: return "NotEnoughSpaceOnDisk";
        case ServerCommunicationResult::ServerOnMaintenance: return "ServerOnMaintenance";
        case ServerCommunicationResult::Unknown: return "Unknown";
    }
    // Reached only by a value cast from outside the enumerators.
    return "Unknown";
}

}  // namespace Halvrek::Client::Network
