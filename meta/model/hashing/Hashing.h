#pragma once
// The model hash: Base64 (standard alphabet, padded: 28 characters) of the SHA-1 of an object's
// MessagePack bytes under the default serializer options. Nothing is cached: every call serialises,
// straight into the digest through the writer's fixed block (no whole-model buffer).
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/msgpack/MessagePackSerializer.h"

namespace Halvrek::SharedLogic::Hashing {

// The empty text for empty bytes.
[[nodiscard]] std::string GenerateHash(std::span<const uint8_t> bytes);
[[nodiscard]] inline std::string GenerateHash(const std::vector<uint8_t>& bytes) {
    return GenerateHash(std::span<const uint8_t>(bytes));
}
// The empty text for no bytes.
[[nodiscard]] inline std::string GenerateHash(const std::optional<std::vector<uint8_t>>& bytes) {
    return bytes ? GenerateHash(std::span<const uint8_t>(*bytes)) : std::string();
}

// SHA-1 fed block by block; Finish gives the hash text (the empty text when nothing was fed).
class Sha1Sink final : public Wire::MessagePackSink {
public:
    Sha1Sink();
    ~Sha1Sink();
    Sha1Sink(const Sha1Sink&) = delete;
    Sha1Sink& operator=(const Sha1Sink&) = delete;
    void Consume(std::span<const uint8_t> bytes) override;
    [[nodiscard]] std::string Finish();

private:
    void* context_;
    size_t fed_ = 0;
};

template <class T>
[[nodiscard]] std::vector<uint8_t> SerializeObject(const T& obj) {
    return Wire::MessagePackSerializer::Serialize(obj);
}

template <class T>
    requires(!std::is_convertible_v<const T&, std::span<const uint8_t>>)
[[nodiscard]] std::string GenerateHash(const T& obj) {
    Sha1Sink sink;
    Wire::MessagePackWriter writer(sink);
    Wire::MessagePackSerializer::Serialize(writer, obj);
    writer.Flush();
    return sink.Finish();
}

// The empty text for a null object.
template <class T>
[[nodiscard]] std::string GenerateHash(const T* obj) {
    return obj ? GenerateHash(*obj) : std::string();
}

// Equal hash texts; two nulls are equal.
template <class T>
[[nodiscard]] bool CompareObjects(const T* a, const T* b) {
    return GenerateHash(a) == GenerateHash(b);
}
template <class T>
[[nodiscard]] bool CompareObjects(const T& a, const T& b) {
    return GenerateHash(a) == GenerateHash(b);
}

} // namespace Halvrek::SharedLogic::Hashing
