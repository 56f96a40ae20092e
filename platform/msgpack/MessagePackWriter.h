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

#include "platform/msgpack/DateTime.h"
#include "platform/msgpack/MessagePackCode.h"

namespace Halvrek::Wire {

// Where a streaming writer hands its bytes, a block at a time and in order.
class MessagePackSink {
public:
    virtual void Consume(std::span<const uint8_t> bytes) = 0;

protected:
    ~MessagePackSink() = default;
};

// Buffered: the bytes build up in a vector, grown in steps without zero-filling each value.
// Streaming (given a sink): the bytes pass through a fixed block to the sink; Flush() hands over
// the rest. Bytes()/TakeBytes() belong to the buffered form only.
class MessagePackWriter {
public:
    static constexpr size_t StreamBlockSize = 4096;

    MessagePackWriter() = default;
    explicit MessagePackWriter(size_t reserve) { Grow(reserve); }
    explicit MessagePackWriter(MessagePackSink& sink) : sink_(&sink) {
        buffer_.resize(StreamBlockSize);
        Reset();
    }
    MessagePackWriter(const MessagePackWriter&) = delete;
    MessagePackWriter& operator=(const MessagePackWriter&) = delete;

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
        if (static_cast<size_t>(end_ - cur_) < bytes.size()) {
            WriteRawSlow(bytes);
            return;
        }
        std::memcpy(cur_, bytes.data(), bytes.size());
        cur_ += bytes.size();
    }

    [[nodiscard]] const std::vector<uint8_t>& Bytes() const {
        Trim();
        return buffer_;
    }
    [[nodiscard]] std::vector<uint8_t> TakeBytes() {
        Trim();
        std::vector<uint8_t> out = std::move(buffer_);
        buffer_.clear();
        Reset();
        return out;
    }
    // Bytes written so far (in the streaming form, including those already handed to the sink).
    [[nodiscard]] size_t Size() const { return handed_ + static_cast<size_t>(cur_ - begin_); }
    void Clear() {
        handed_ = 0;
        cur_ = begin_;
    }
    // Hands the block's bytes to the sink (streaming form; nothing otherwise).
    void Flush();

private:
    // Room for n more bytes at cur_.
    uint8_t* Room(size_t n) {
        if (static_cast<size_t>(end_ - cur_) < n) [[unlikely]] MakeRoom(n);
        uint8_t* p = cur_;
        cur_ += n;
        return p;
    }
    void Put(uint8_t b) { *Room(1) = b; }
    void Put2(uint8_t a, uint8_t b) {
        uint8_t* p = Room(2);
        p[0] = a;
        p[1] = b;
    }
    void PutBE(uint8_t code, uint64_t v, int width) {
        uint8_t* p = Room(1 + static_cast<size_t>(width));
        p[0] = code;
        for (int i = 0; i < width; ++i) p[1 + i] = static_cast<uint8_t>(v >> (8 * (width - 1 - i)));
    }
    void PutBEOnly(uint64_t v, int width) {
        uint8_t* p = Room(static_cast<size_t>(width));
        for (int i = 0; i < width; ++i) p[i] = static_cast<uint8_t>(v >> (8 * (width - 1 - i)));
    }

    void MakeRoom(size_t n);
    void WriteRawSlow(std::span<const uint8_t> bytes);
    // Buffered form: capacity for at least `total` bytes, keeping those written.
    void Grow(size_t total);
    // Cuts the vector to the bytes written (the buffered form keeps it at full capacity while writing).
    void Trim() const;
    void Reset() {
        begin_ = cur_ = buffer_.data();
        end_ = begin_ + buffer_.size();
    }

    // Buffered form: bytes [begin_, cur_) of buffer_ are written, buffer_.size() is the room.
    mutable std::vector<uint8_t> buffer_;
    mutable uint8_t* begin_ = nullptr;
    mutable uint8_t* cur_ = nullptr;
    mutable uint8_t* end_ = nullptr;
    MessagePackSink* sink_ = nullptr;
    size_t handed_ = 0;
};

} // namespace Halvrek::Wire
