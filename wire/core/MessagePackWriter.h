#pragma once
// Appends MessagePack items to a growing byte buffer. Every form is fixed: the model hash is taken over
// these bytes, so the writer never picks "another valid encoding" of a value.
//   Write{Int32,Int64,UInt64,Byte}: the shortest form (non-negative values always take the unsigned forms).
//   Write*Fixed: one fixed form whatever the value (the untagged values of command transactions).
//   WriteFloat32 is always 0xCA, WriteFloat64 always 0xCB, even for whole values.
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "wire/core/DateTime.h"
#include "wire/core/MessagePackCode.h"

namespace Halvrek::Wire {

class MessagePackWriter {
public:
    MessagePackWriter() = default;
    explicit MessagePackWriter(size_t reserve) { buffer_.reserve(reserve); }

    void WriteNil() { Put(MessagePackCode::Nil); }
    void WriteBool(bool value) { Put(value ? MessagePackCode::True : MessagePackCode::False); }

    void WriteInt32(int32_t value) { WriteInt64(value); }
    void WriteInt64(int64_t value);
    void WriteUInt64(uint64_t value);
    void WriteByte(uint8_t value) {
        if (value <= MessagePackCode::MaxFixInt) Put(value);
        else Put2(MessagePackCode::UInt8, value);
    }

    void WriteUInt8Fixed(uint8_t v) { Put2(MessagePackCode::UInt8, v); }
    void WriteInt8Fixed(int8_t v) { Put2(MessagePackCode::Int8, static_cast<uint8_t>(v)); }
    void WriteUInt16Fixed(uint16_t v) { PutBE(MessagePackCode::UInt16, v, 2); }
    void WriteInt16Fixed(int16_t v) { PutBE(MessagePackCode::Int16, static_cast<uint16_t>(v), 2); }
    void WriteUInt32Fixed(uint32_t v) { PutBE(MessagePackCode::UInt32, v, 4); }
    void WriteInt32Fixed(int32_t v) { PutBE(MessagePackCode::Int32, static_cast<uint32_t>(v), 4); }
    void WriteUInt64Fixed(uint64_t v) { PutBE(MessagePackCode::UInt64, v, 8); }
    void WriteInt64Fixed(int64_t v) { PutBE(MessagePackCode::Int64, static_cast<uint64_t>(v), 8); }

    void WriteFloat32(float value);
    void WriteFloat64(double value);

    // str with the shortest header for the UTF-8 byte count; no terminator.
    void WriteString(std::string_view utf8);
    void WriteString(const std::string& utf8) { WriteString(std::string_view(utf8)); }
    void WriteString(const char* utf8) { WriteString(std::string_view(utf8)); }
    // nil for no value.
    void WriteString(const std::optional<std::string>& utf8) {
        if (utf8) WriteString(std::string_view(*utf8));
        else WriteNil();
    }
    void WriteStringHeader(uint32_t byteCount);

    void WriteBinary(std::span<const uint8_t> bytes);
    void WriteBinary(const std::vector<uint8_t>& bytes) { WriteBinary(std::span<const uint8_t>(bytes)); }
    void WriteBinary(const std::optional<std::vector<uint8_t>>& bytes) {
        if (bytes) WriteBinary(std::span<const uint8_t>(*bytes));
        else WriteNil();
    }
    void WriteBinHeader(uint32_t byteCount);

    void WriteMapHeader(uint32_t count);
    void WriteArrayHeader(uint32_t count);
    void WriteExtensionHeader(int8_t type, uint32_t length);

    // The timestamp extension in its 32-, 64- or 96-bit form; a local value is first taken to UTC.
    void WriteTimestamp(DateTime value);

    // Bytes copied unchanged: pre-encoded keys, or a value encoded elsewhere.
    void WriteRaw(std::span<const uint8_t> bytes) {
        if (bytes.empty()) return;
        const size_t at = buffer_.size();
        buffer_.resize(at + bytes.size());
        std::memcpy(buffer_.data() + at, bytes.data(), bytes.size());
    }

    [[nodiscard]] const std::vector<uint8_t>& Bytes() const { return buffer_; }
    [[nodiscard]] std::vector<uint8_t> TakeBytes() { return std::move(buffer_); }
    [[nodiscard]] size_t Size() const { return buffer_.size(); }
    void Clear() { buffer_.clear(); }

private:
    void Put(uint8_t b) { buffer_.push_back(b); }
    void Put2(uint8_t a, uint8_t b) {
        buffer_.push_back(a);
        buffer_.push_back(b);
    }
    void PutBE(uint8_t code, uint64_t v, int width) {
        const size_t at = buffer_.size();
        buffer_.resize(at + 1 + width);
        uint8_t* p = buffer_.data() + at;
        p[0] = code;
        for (int i = 0; i < width; ++i) p[1 + i] = static_cast<uint8_t>(v >> (8 * (width - 1 - i)));
    }
    void PutBEOnly(uint64_t v, int width) {
        const size_t at = buffer_.size();
        buffer_.resize(at + width);
        uint8_t* p = buffer_.data() + at;
        for (int i = 0; i < width; ++i) p[i] = static_cast<uint8_t>(v >> (8 * (width - 1 - i)));
    }

    std::vector<uint8_t> buffer_;
};

} // namespace Halvrek::Wire
