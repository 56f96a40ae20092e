#pragma once
// The framing of hub messages, one MessagePack value per transport message:
//   client: [messageId, methodId, argument]  a call awaiting an answer
//           [methodId, argument]             a call without an awaited answer
//   server: [messageId, methodId, result]    an answer
//           [messageId, status, detail, error]  an error answer
//           [methodId, argument]             a callback
// Readers take untrusted bytes: anything else (another arity, ids that are not 32-bit integers,
// a cut or malformed value, bytes after the value) is refused with a reason, never thrown.
// A refused answer keeps its message id when that much read, so that its call can fail.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace Halvrek::SharedLogic::Hub {

struct HubAnswer {
    int32_t messageId = 0;
    int32_t methodId = 0;
    std::vector<uint8_t> result;  // one whole MessagePack value
};
struct HubErrorAnswer {
    int32_t messageId = 0;
    int32_t statusCode = 0;
    std::optional<std::string> detail;
    std::optional<std::string> error;
};
struct HubCallback {
    int32_t methodId = 0;
    std::vector<uint8_t> argument;
};
struct HubCall {
    std::optional<int32_t> messageId;  // none: no answer awaited
    int32_t methodId = 0;
    std::vector<uint8_t> argument;
};
struct HubRefused {
    std::string reason;
    // The message id when the message read as an answer or error answer as far as its id.
    std::optional<int32_t> messageId;
};

using ServerMessage = std::variant<HubAnswer, HubErrorAnswer, HubCallback, HubRefused>;
using ClientMessage = std::variant<HubCall, HubRefused>;

// `argument` is one whole MessagePack value (see HubArguments).
[[nodiscard]] std::vector<uint8_t> WriteCall(int32_t messageId, int32_t methodId,
                                             std::span<const uint8_t> argument);
[[nodiscard]] std::vector<uint8_t> WriteFireAndForget(int32_t methodId, std::span<const uint8_t> argument);
[[nodiscard]] std::vector<uint8_t> WriteAnswer(int32_t messageId, int32_t methodId,
                                               std::span<const uint8_t> result);
[[nodiscard]] std::vector<uint8_t> WriteErrorAnswer(int32_t messageId, int32_t statusCode,
                                                    std::string_view detail, std::string_view error);
[[nodiscard]] std::vector<uint8_t> WriteCallback(int32_t methodId, std::span<const uint8_t> argument);

[[nodiscard]] ServerMessage ReadServerMessage(std::span<const uint8_t> bytes);
[[nodiscard]] ClientMessage ReadClientMessage(std::span<const uint8_t> bytes);

}  // namespace Halvrek::SharedLogic::Hub
