#pragma once
// The server's side of the hub contract: the method ids and the
// framing of the messages on the one duplex call. Client calls are [messageId, methodId, argument]
// (answered) or [methodId, argument] (not answered); the server writes answers
// [messageId, methodId, result], error answers [messageId, status, detail, error] and callbacks
// [methodId, argument]. Every value is one MessagePack value.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "meta/model/hub/HubMethodId.h"

namespace Halvrek::Server::Hub {

// The contract's method ids, shared with the client's hub: one table, so the two cannot drift apart.
namespace Methods = SharedLogic::Hub::HubMethods;
namespace Callbacks = SharedLogic::Hub::ReceiverMethods;
inline constexpr std::string_view ConnectMethod = SharedLogic::Hub::HubConnectMethod;

// gRPC status codes written in error answers.
enum class Status : int32_t { InvalidArgument = 3, FailedPrecondition = 9, Unimplemented = 12, Internal = 13 };

struct Call {
    std::optional<int32_t> messageId;  // none: the client awaits no answer
    int32_t methodId = 0;
    std::vector<uint8_t> argument;
};
struct Malformed {
    std::string reason;
};

// Untrusted bytes: anything but a well-formed call is Malformed, never thrown.
[[nodiscard]] std::variant<Call, Malformed> ReadCall(std::span<const uint8_t> bytes);
[[nodiscard]] std::vector<uint8_t> WriteAnswer(int32_t messageId, int32_t methodId, std::span<const uint8_t> result);
[[nodiscard]] std::vector<uint8_t> WriteErrorAnswer(int32_t messageId, Status status, std::string_view detail);
[[nodiscard]] std::vector<uint8_t> WriteCallback(int32_t methodId, std::span<const uint8_t> argument);

}  // namespace Halvrek::Server::Hub
