/*
 * Encodes MessagePack items big-endian into one block of memory that the begin, cursor and end
 * pointers track. An item reserves its bytes at the cursor, and when they don't fit, the buffered
 * form enlarges the vector while the streaming form empties the block into its sink. After any
 * resize the pointers must be set again, since the vector may have moved. A streaming caller has
 * to end with Flush(), or the last partial block stays behind.
 */
#include "platform/msgpack/MessagePackWriter.h"

#include <algorithm>
#include <bit>

namespace Halvrek::Wire {

using namespace MessagePackCode;

// Const because Bytes() is: the buffer and its pointers are mutable. Does nothing when streaming,
// where the block must keep its size.
void MessagePackWriter::Trim() const {
    if (sink_ || buffer_.empty()) return;
    const size_t written = static_cast<size_t>(cur_ - begin_);
    buffer_.resize(written);  // shrinking keeps the storage
    begin_ = buffer_.data();
    cur_ = end_ = begin_ + written;  // the next write widens it again
}

void MessagePackWriter::Grow(size_t total) {
    // Taken as an offset before the resize, which may invalidate the old pointers.
    const size_t written = static_cast<size_t>(cur_ - begin_);
    if (total <= buffer_.size()) return;
    // Zero-fills once per growth, not once per value.
    buffer_.resize(std::max({total, buffer_.size() * 2, size_t{256}}));
    begin_ = buffer_.data();
    cur_ = begin_ + written;
    end_ = begin_ + buffer_.size();
}

void MessagePackWriter::Flush() {
    if (!sink_) return;
    const size_t n = static_cast<size_t>(cur_ - begin_);
    if (n) sink_->Consume(std::span<const uint8_t>(begin_, n));
    // Moves the count from the cursor to handed_, so Size() gives the same answer before and after
    // a flush.
    handed_ += n;
    cur_ = begin_;
}

void MessagePackWriter::MakeRoom(size_t n) {
    if (sink_) {
        Flush();
        if (static_cast<size_t>(end_ - cur_) >= n) return;
        buffer_.resize(n);  // a single item larger than the block
        Reset();
        return;
    }
    Grow(static_cast<size_t>(cur_ - begin_) + n);
}

void MessagePackWriter::WriteRawSlow(std::span<const uint8_t> bytes) {
    if (sink_) {
        // Pending bytes go first to keep the stream in order. A payload of 4096 bytes or more then
        // goes to the sink uncopied; a smaller one fits the emptied block.
        Flush();
        if (bytes.size() >= StreamBlockSize) {
            sink_->Consume(bytes);
            handed_ += bytes.size();
            return;
        }
    } else {
        Grow(static_cast<size_t>(cur_ - begin_) + bytes.size());
    }
    std::memcpy(cur_, bytes.data(), bytes.size());
    cur_ += bytes.size();
}

void MessagePackWriter::WriteInt64(int64_t v) {
    if (v >= 0) {
        WriteUInt64(static_cast<uint64_t>(v));
    } else if (v >= -32) {
        // The low byte of -32 to -1 is 0xE0 to 0xFF, which is itself the one-byte negative form.
        Put(static_cast<uint8_t>(v));
    } else if (v >= INT8_MIN) {
        Put2(Int8, static_cast<uint8_t>(v));
    } else if (v >= INT16_MIN) {
        // -200 becomes 0xFF38, sent as FF then 38.
        PutBE(Int16, static_cast<uint16_t>(v), 2);
    } else if (v >= INT32_MIN) {
        PutBE(Int32, static_cast<uint32_t>(v), 4);
    } else {
        PutBE(Int64, static_cast<uint64_t>(v), 8);
    }
}

void MessagePackWriter::WriteUInt64(uint64_t v) {
    if (v <= MaxFixInt) Put(static_cast<uint8_t>(v));
    else if (v <= UINT8_MAX) Put2(UInt8, static_cast<uint8_t>(v));
    else if (v <= UINT16_MAX) PutBE(UInt16, v, 2);
    else if (v <= UINT32_MAX) PutBE(UInt32, v, 4);
    else PutBE(UInt64, v, 8);
}

void MessagePackWriter::WriteFloat32(float value) { PutBE(Float32, std::bit_cast<uint32_t>(value), 4); }

void MessagePackWriter::WriteFloat64(double value) { PutBE(Float64, std::bit_cast<uint64_t>(value), 8); }

void MessagePackWriter::WriteStringHeader(uint32_t n) {
    // The short form keeps the length in the code's low five bits, hence the limit of 31.
    if (n <= 31) Put(static_cast<uint8_t>(MinFixStr | n));
    else if (n <= UINT8_MAX) Put2(Str8, static_cast<uint8_t>(n));
    else if (n <= UINT16_MAX) PutBE(Str16, n, 2);
    else PutBE(Str32, n, 4);
}

void MessagePackWriter::WriteString(std::string_view utf8) {
    WriteStringHeader(static_cast<uint32_t>(utf8.size()));
    WriteRaw(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(utf8.data()), utf8.size()));
}

void MessagePackWriter::WriteBinHeader(uint32_t n) {
    // bin has no one-byte header, so even empty data takes two bytes.
    if (n <= UINT8_MAX) Put2(Bin8, static_cast<uint8_t>(n));
    else if (n <= UINT16_MAX) PutBE(Bin16, n, 2);
    else PutBE(Bin32, n, 4);
}

void MessagePackWriter::WriteBinary(std::span<const uint8_t> bytes) {
    WriteBinHeader(static_cast<uint32_t>(bytes.size()));
    WriteRaw(bytes);
}

void MessagePackWriter::WriteMapHeader(uint32_t n) {
    // n counts key/value pairs, so 2n items must follow.
    if (n <= 15) Put(static_cast<uint8_t>(MinFixMap | n));
    else if (n <= UINT16_MAX) PutBE(Map16, n, 2);
    else PutBE(Map32, n, 4);
}

void MessagePackWriter::WriteArrayHeader(uint32_t n) {
    if (n <= 15) Put(static_cast<uint8_t>(MinFixArray | n));
    else if (n <= UINT16_MAX) PutBE(Array16, n, 2);
    else PutBE(Array32, n, 4);
}

void MessagePackWriter::WriteExtensionHeader(int8_t type, uint32_t length) {
    const auto t = static_cast<uint8_t>(type);
    switch (length) {
        case 1: Put2(FixExt1, t); return;
        case 2: Put2(FixExt2, t); return;
        case 4: Put2(FixExt4, t); return;
        case 8: Put2(FixExt8, t); return;
        case 16: Put2(FixExt16, t); return;
        default: break;
    }
    if (length <= UINT8_MAX) {
        Put2(Ext8, static_cast<uint8_t>(length));
    } else if (length <= UINT16_MAX) {
        PutBE(Ext16, length, 2);
    } else {
        PutBE(Ext32, length, 4);
    }
    // In these forms the type follows the length; the fixed forms above imply the length by their
    // code.
    Put(t);
}

void MessagePackWriter::WriteTimestamp(DateTime value) {
    if (value.Kind() == DateTimeKind::Local) value = value.ToUniversalTime();
    const int64_t ticks = value.Ticks();
    // Dividing before subtracting the epoch keeps the fraction non-negative: half a second before
    // 1970 gives seconds -1 and nanoseconds 500000000.
    const int64_t seconds = ticks / TimeSpan::TicksPerSecond - DateTime::UnixEpochSeconds;
    const uint32_t nanoseconds = static_cast<uint32_t>(ticks % TimeSpan::TicksPerSecond) * 100;
    if (seconds >= 0 && (static_cast<uint64_t>(seconds) >> 34) == 0) {
        const uint64_t data64 = (uint64_t{nanoseconds} << 34) | static_cast<uint64_t>(seconds);
        // True only for zero nanoseconds and seconds below 2^32, because the nanoseconds start at
        // bit 34.
        if ((data64 >> 32) == 0) {
            Put2(FixExt4, static_cast<uint8_t>(TimestampExtensionType));
            PutBEOnly(data64, 4);
        } else {
            Put2(FixExt8, static_cast<uint8_t>(TimestampExtensionType));
            PutBEOnly(data64, 8);
        }
        return;
    }
    Put(Ext8);
    // 12 is the payload length: 4 bytes of nanoseconds, then 8 of signed seconds, which covers
    // dates before 1970.
    Put2(12, static_cast<uint8_t>(TimestampExtensionType));
    PutBEOnly(nanoseconds, 4);
    PutBEOnly(static_cast<uint64_t>(seconds), 8);
}

} // namespace Halvrek::Wire
