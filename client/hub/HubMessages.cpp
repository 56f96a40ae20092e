/*
 * Encodes and decodes the messages between client and hub, each a MessagePack array whose length
 * tells its kind. Towards the server, 3 elements are a call and 2 a call without an answer;
 * towards the client, 2 are a callback, 3 an answer and 4 an error. Lengths 2 and 3 occur in both
 * directions, so each side must use its own reader. Arguments and results pass through as already
 * encoded bytes, and input that does not parse comes back as HubRefused instead of an exception.
 */
#include "client/hub/HubMessages.h"

#include <exception>

#include "platform/msgpack/MessagePackReader.h"
#include "platform/msgpack/MessagePackWriter.h"

namespace Halvrek::SharedLogic::Hub {

namespace {

using Wire::MessagePackReader;
using Wire::MessagePackWriter;

// Copies the next value still encoded, so the message owns its bytes and does not depend on the
// receive buffer.
std::vector<uint8_t> Raw(MessagePackReader& r) {
    const auto v = r.ReadRawValue();
    return {v.begin(), v.end()};
}

void EndOfMessage(MessagePackReader& r) {
    if (!r.End()) throw std::runtime_error("bytes after the message");
}

}  // namespace

// The argument must be exactly one encoded value, Nil included: the header promises 3 elements,
// and empty bytes would leave the array one short.
std::vector<uint8_t> WriteCall(int32_t messageId, int32_t methodId, std::span<const uint8_t> argument) {
    // The array header takes 1 byte and each int32 at most 5, so the part before the argument
    // needs no more than 11 bytes.
    MessagePackWriter w(16 + argument.size());
    w.WriteArrayHeader(3);
    w.WriteInt32(messageId);
    w.WriteInt32(methodId);
    w.WriteRaw(argument);
    return w.TakeBytes();
}

std::vector<uint8_t> WriteFireAndForget(int32_t methodId, std::span<const uint8_t> argument) {
    MessagePackWriter w(16 + argument.size());
    w.WriteArrayHeader(2);
    w.WriteInt32(methodId);
    w.WriteRaw(argument);
    return w.TakeBytes();
}

std::vector<uint8_t> WriteAnswer(int32_t messageId, int32_t methodId, std::span<const uint8_t> result) {
    return WriteCall(messageId, methodId, result);
}

std::vector<uint8_t> WriteErrorAnswer(int32_t messageId, int32_t statusCode, std::string_view detail,
                                      std::string_view error) {
    MessagePackWriter w;
    w.WriteArrayHeader(4);
    w.WriteInt32(messageId);
    w.WriteInt32(statusCode);
    w.WriteString(detail);
    w.WriteString(error);
    return w.TakeBytes();
}

std::vector<uint8_t> WriteCallback(int32_t methodId, std::span<const uint8_t> argument) {
    return WriteFireAndForget(methodId, argument);
}

ServerMessage ReadServerMessage(std::span<const uint8_t> bytes) {
    // Declared outside the try so that the handler can still name the call. If an answer with id 7
    // breaks off in its result, the refusal carries 7 and that call can be failed; a broken
    // callback has no id to give.
    std::optional<int32_t> messageId;
    try {
        MessagePackReader r(bytes);
        const uint32_t n = r.ReadArrayHeader();
        if (n == 2) {
            HubCallback c;
            c.methodId = r.ReadInt32();
            c.argument = Raw(r);
            EndOfMessage(r);
            return c;
        }
        if (n == 3) {
            HubAnswer a;
            a.messageId = r.ReadInt32();
            messageId = a.messageId;
            a.methodId = r.ReadInt32();
            a.result = Raw(r);
            EndOfMessage(r);
            return a;
        }
        if (n == 4) {
            HubErrorAnswer e;
            e.messageId = r.ReadInt32();
            messageId = e.messageId;
            e.statusCode = r.ReadInt32();
            e.detail = r.ReadString();
            e.error = r.ReadString();
            EndOfMessage(r);
            return e;
        }
        return HubRefused{"a server message of " + std::to_string(n) + " elements", std::nullopt};
    } catch (const std::exception& e) {
        return HubRefused{e.what(), messageId};
    }
}

// Reads either client form. A message of 2 elements leaves messageId unset, which marks a call
// that expects no answer.
ClientMessage ReadClientMessage(std::span<const uint8_t> bytes) {
    try {
        MessagePackReader r(bytes);
        const uint32_t n = r.ReadArrayHeader();
        HubCall c;
        if (n == 3)
            c.messageId = r.ReadInt32();
        else if (n != 2)
            return HubRefused{"a client message of " + std::to_string(n) + " elements", std::nullopt};
        c.methodId = r.ReadInt32();
        c.argument = Raw(r);
        EndOfMessage(r);
        return c;
    } catch (const std::exception& e) {
        return HubRefused{e.what(), std::nullopt};
    }
}

}  // namespace Halvrek::SharedLogic::Hub
