#pragma once
// The MessagePack forms of the records the hub carries, read and written under the default
// serializer options. The record formatters are heavy templates: they are instantiated once, in the
// payload sources of this folder, for exactly the types listed there; other sources call these.
#include <cstdint>
#include <span>
#include <vector>

namespace Halvrek::SharedLogic::Hub {

// Throws Wire::MessagePackSerializationException on bytes that do not read as T.
template <class T>
[[nodiscard]] T ReadPayload(std::span<const uint8_t> bytes);
template <class T>
[[nodiscard]] std::vector<uint8_t> WritePayload(const T& value);

}  // namespace Halvrek::SharedLogic::Hub
