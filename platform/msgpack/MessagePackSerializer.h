#pragma once
// Entry points: a whole value to bytes and back under serializer options (the process-wide default
// unless given). Reading wraps every error once as "Failed to deserialize <type> value." with the
// underlying error's text attached; no partly read value is ever returned.
#include <exception>
#include <span>
#include <vector>

#include "platform/msgpack/Formatter.h"
#include "platform/msgpack/MessagePackReader.h"
#include "platform/msgpack/MessagePackWriter.h"
#include "platform/msgpack/TypeName.h"

namespace Halvrek::Wire::MessagePackSerializer {

template <class T>
void Serialize(MessagePackWriter& writer, const T& value, const SerializerOptions& options = SerializerOptions::Default()) {
    Formatter<T>::Serialize(writer, value, options);
}

template <class T>
[[nodiscard]] std::vector<uint8_t> Serialize(const T& value, const SerializerOptions& options = SerializerOptions::Default()) {
    MessagePackWriter writer(256);
    Formatter<T>::Serialize(writer, value, options);
    return writer.TakeBytes();
}

// Reads one value from the reader's position, leaving the reader after it.
template <class T>
[[nodiscard]] T Deserialize(MessagePackReader& reader, const SerializerOptions& options = SerializerOptions::Default()) {
    try {
        return Formatter<T>::Deserialize(reader, options);
    } catch (const MessagePackSerializationException& e) {
        throw MessagePackSerializationException(MessagePackErrorKind::Wrapped,
                                                "Failed to deserialize " + TypeNameOf<T>() + " value.", e.what(),
                                                e.InnerKind());
    } catch (const std::exception& e) {
        throw MessagePackSerializationException(MessagePackErrorKind::Wrapped,
                                                "Failed to deserialize " + TypeNameOf<T>() + " value.", e.what(),
                                                MessagePackErrorKind::InvalidData);
    }
}

template <class T>
[[nodiscard]] T Deserialize(std::span<const uint8_t> bytes, const SerializerOptions& options = SerializerOptions::Default()) {
    MessagePackReader reader(bytes, options.MaximumObjectGraphDepth);
    return Deserialize<T>(reader, options);
}

} // namespace Halvrek::Wire::MessagePackSerializer
