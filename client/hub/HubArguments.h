#pragma once
// The argument (or result) of a hub call as one MessagePack value: Nil without parameters, the
// value alone for one, and for two or more an array of the values in parameter order. Reading an
// array takes as many items as it holds, skips items beyond the parameter count and leaves missing
// trailing items at their defaults (none for a text, false, 0).
#include <cstdint>
#include <span>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/msgpack/Formatter.h"
#include "platform/msgpack/MessagePackReader.h"
#include "platform/msgpack/MessagePackSerializer.h"
#include "platform/msgpack/MessagePackWriter.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::Hub::HubArguments {

template <class... T>
[[nodiscard]] std::vector<uint8_t> Write(const T&... values) {
    Wire::MessagePackWriter w(64);
    const auto& options = Wire::SerializerOptions::Default();
    if constexpr (sizeof...(T) == 0) {
        w.WriteNil();
    } else if constexpr (sizeof...(T) == 1) {
        (Wire::Formatter<T>::Serialize(w, values, options), ...);
    } else {
        w.WriteArrayHeader(static_cast<uint32_t>(sizeof...(T)));
        (Wire::Formatter<T>::Serialize(w, values, options), ...);
    }
    return w.TakeBytes();
}

// Throws Wire::MessagePackSerializationException (or the reader's error) on bytes that do not read.
template <class... T>
[[nodiscard]] std::tuple<T...> Read(std::span<const uint8_t> bytes, const Wire::SerializerOptions& options =
                                                                        Wire::SerializerOptions::Default()) {
    Wire::MessagePackReader r(bytes, options.MaximumObjectGraphDepth);
    std::tuple<T...> out{};
    if constexpr (sizeof...(T) == 0) {
        r.Skip();
    } else if constexpr (sizeof...(T) == 1) {
        std::get<0>(out) =
            Wire::MessagePackSerializer::Deserialize<std::tuple_element_t<0, std::tuple<T...>>>(r, options);
    } else {
        Wire::DepthScope depth(r);
        const uint32_t n = r.ReadArrayHeader();
        [&]<size_t... I>(std::index_sequence<I...>) {
            ((I < n ? void(std::get<I>(out) = Wire::MessagePackSerializer::Deserialize<T>(r, options))
                    : void()),
             ...);
        }
        (std::index_sequence_for<T...>{});
        for (uint32_t i = sizeof...(T); i < n; ++i) r.Skip();
    }
    if (!r.End()) throw std::runtime_error("bytes after the argument");
    return out;
}

}  // namespace Halvrek::SharedLogic::Hub::HubArguments
