/*
 * Splits an incoming frame into a Call and builds the three outgoing frames. Arguments and results
 * pass through as encoded bytes, so this code needs no knowledge of any method's types. Outgoing
 * frames differ in array length: 3 for an answer, 4 for an error, 2 for a callback.
 */
#include "server/HubContract.h"

#include <exception>

#include "platform/msgpack/MessagePackReader.h"
#include "platform/msgpack/MessagePackWriter.h"

namespace Halvrek::Server::Hub {

std::variant<Call, Malformed> ReadCall(std::span<const uint8_t> bytes) {
    try {
        Wire::MessagePackReader r(bytes);
        const uint32_t n = r.ReadArrayHeader();
        Call c;
        // The length decides whether a message id comes first; with 2 elements it stays unset and
        // no answer is sent.
        if (n == 3)
            c.messageId = r.ReadInt32();
        else if (n != 2)
            return Malformed{"a call of " + std::to_string(n) + " elements"};
        c.methodId = r.ReadInt32();
        const auto raw = r.ReadRawValue();
        // Copied, so the call does not depend on the caller's buffer.
        c.argument.assign(raw.begin(), raw.end());
        if (!r.End()) return Malformed{"bytes after the call"};
        return c;
    } catch (const std::exception& e) {
        return Malformed{e.what()};
    }
}

std::vector<uint8_t> WriteAnswer(int32_t messageId, int32_t methodId, std::span<const uint8_t> result) {
    Wire::MessagePackWriter w(16 + result.size());
    w.WriteArrayHeader(3);
    w.WriteInt32(messageId);
    w.WriteInt32(methodId);
    // Already one encoded value, so it is spliced in raw.
    w.WriteRaw(result);
    return w.TakeBytes();
}

std::vector<uint8_t> WriteErrorAnswer(int32_t messageId, Status status, std::string_view detail) {
    Wire::MessagePackWriter w;
    w.WriteArrayHeader(4);
    w.WriteInt32(messageId);
    w.WriteInt32(static_cast<int32_t>(status));
    w.WriteString(detail);
    w.WriteString(status == Status::Internal ? "server error" : "request error");
    return w.TakeBytes();
}

std::vector<uint8_t> WriteCallback(int32_t methodId, std::span<const uint8_t> argument) {
    Wire::MessagePackWriter w(16 + argument.size());
    w.WriteArrayHeader(2);
    w.WriteInt32(methodId);
    w.WriteRaw(argument);
    return w.TakeBytes();
}

}  // namespace Halvrek::Server::Hub
