#include "platform/simkit/BitBuffer.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <type_traits>

static_assert(std::endian::native == std::endian::little, "the bit stream is read in little-endian words");

namespace Halvrek::SimKit {

BitBuffer::BitBuffer(bool writing, std::vector<uint8_t> bytes, size_t capacityBytes)
    : writing_(writing), bytes_(std::move(bytes)), capacityBytes_(capacityBytes) {}

BitBuffer BitBuffer::ForWriting(size_t capacityBytes) {
    return BitBuffer(true, {}, capacityBytes);
}

BitBuffer BitBuffer::ForReading(std::vector<uint8_t> bytes) {
    const size_t size = bytes.size();
    return BitBuffer(false, std::move(bytes), size);
}

BitBuffer BitBuffer::ForReading(const uint8_t* data, size_t size) {
    return ForReading(size == 0 ? std::vector<uint8_t>{} : std::vector<uint8_t>(data, data + size));
}

void BitBuffer::Require(size_t bits) const {
    if (bits > RemainingBits())
        throw BitBufferError(fmt::format("bit buffer: reading {} bits at bit {} runs past the end ({} bits)",
                                         bits, position_, bytes_.size() * 8));
}

namespace {
// The failures, out of line: every value of a snapshot goes through the checks below.
[[noreturn]] [[gnu::cold]] [[gnu::noinline]] void Fail(const char* what) { throw BitBufferError(what); }
[[noreturn]] [[gnu::cold]] [[gnu::noinline]] void FailBitCount(int bitCount) {
    throw BitBufferError(fmt::format("bit buffer: bad bit count {}", bitCount));
}
[[noreturn]] [[gnu::cold]] [[gnu::noinline]] void FailCapacity(int bitCount, size_t position, size_t capacity) {
    throw BitBufferError(
        fmt::format("bit buffer: writing {} bits at bit {} exceeds the capacity of {} bytes", bitCount, position, capacity));
}
}  // namespace

void BitBuffer::WriteBits(uint64_t value, int bitCount) {
    if (!writing_) Fail("bit buffer: write on a reading buffer");
    if (bitCount < 1 || bitCount > 64) FailBitCount(bitCount);
    const size_t endBits = position_ + static_cast<size_t>(bitCount);
    const size_t endBytes = (endBits + 7) / 8;
    if (endBytes > capacityBytes_) FailCapacity(bitCount, position_, capacityBytes_);
    if (bitCount < 64) value &= (uint64_t{1} << bitCount) - 1;
    // The value shifted to its place spans at most nine bytes; the bytes past the old end start at
    // zero and the unused high bits of the last byte are zero, so each byte is ORed in once.
    const size_t start = position_ / 8;
    while (bytes_.size() < endBytes) bytes_.push_back(0);
    const auto offset = static_cast<unsigned>(position_ % 8);
    const uint64_t low = value << offset;  // the ninth byte, if any, holds what is shifted out
    uint8_t* out = bytes_.data() + start;
    const size_t n = endBytes - start;
    for (size_t i = 0; i < n && i < 8; ++i) out[i] |= static_cast<uint8_t>(low >> (8 * i));
    if (n == 9) out[8] |= static_cast<uint8_t>(value >> (64 - offset));
    position_ = endBits;
}

uint64_t BitBuffer::ReadBits(int bitCount) {
    if (writing_) Fail("bit buffer: read on a writing buffer");
    if (bitCount < 1 || bitCount > 64) FailBitCount(bitCount);
    if (static_cast<size_t>(bitCount) > RemainingBits()) Require(static_cast<size_t>(bitCount));
    const size_t start = position_ / 8;
    const size_t endBytes = (position_ + static_cast<size_t>(bitCount) + 7) / 8;
    const uint8_t* in = bytes_.data() + start;
    const auto offset = static_cast<unsigned>(position_ % 8);
    uint64_t value = 0;
    if (start + 16 <= bytes_.size()) {
        // Two little-endian words cover any 64 bits at any offset (the stream's byte order is the host's).
        uint64_t low = 0, high = 0;
        std::memcpy(&low, in, 8);
        std::memcpy(&high, in + 8, 8);
        value = offset == 0 ? low : (low >> offset) | (high << (64 - offset));
    } else {
        unsigned __int128 gathered = 0;
        for (size_t i = 0; i < endBytes - start; ++i) gathered |= static_cast<unsigned __int128>(in[i]) << (8 * i);
        value = static_cast<uint64_t>(gathered >> offset);
    }
    if (bitCount < 64) value &= (uint64_t{1} << bitCount) - 1;
    position_ += static_cast<size_t>(bitCount);
    return value;
}

void BitBuffer::SerializeBits(uint64_t& value, int bitCount) {
    if (writing_)
        WriteBits(value, bitCount);
    else
        value = ReadBits(bitCount);
}

namespace {
template <typename T>
void SerializeInteger(BitBuffer& buffer, T& value) {
    using U = std::make_unsigned_t<T>;
    constexpr int bits = static_cast<int>(sizeof(T) * 8);
    uint64_t raw = static_cast<U>(value);
    buffer.SerializeBits(raw, bits);
    if (buffer.IsReading()) value = static_cast<T>(static_cast<U>(raw));
}
}  // namespace

void BitBuffer::Serialize(bool& value) {
    uint64_t raw = value ? 1 : 0;
    SerializeBits(raw, 1);
    value = raw != 0;
}
void BitBuffer::Serialize(FrameBool& value) {
    bool b = value;
    Serialize(b);
    if (!writing_) value = FrameBool(b);
}
void BitBuffer::Serialize(int8_t& value) {
    SerializeInteger(*this, value);
}
void BitBuffer::Serialize(uint8_t& value) {
    SerializeInteger(*this, value);
}
void BitBuffer::Serialize(int16_t& value) {
    SerializeInteger(*this, value);
}
void BitBuffer::Serialize(uint16_t& value) {
    SerializeInteger(*this, value);
}
void BitBuffer::Serialize(int32_t& value) {
    SerializeInteger(*this, value);
}
void BitBuffer::Serialize(uint32_t& value) {
    SerializeInteger(*this, value);
}
// 64-bit values go as the low 32 bits then the high 32 bits; with the low-bit-first layout that is
// the same stream as one 64-bit field, written in two steps to keep the order explicit.
void BitBuffer::Serialize(uint64_t& value) {
    uint64_t low = value & 0xFFFFFFFFu;
    uint64_t high = value >> 32;
    SerializeBits(low, 32);
    SerializeBits(high, 32);
    if (!writing_) value = low | (high << 32);
}
void BitBuffer::Serialize(int64_t& value) {
    uint64_t raw = static_cast<uint64_t>(value);
    Serialize(raw);
    if (!writing_) value = static_cast<int64_t>(raw);
}
void BitBuffer::Serialize(FixedPoint& value) {
    Serialize(value.RawValue);
}
void BitBuffer::Serialize(FixedVector2& value) {
    Serialize(value.X);
    Serialize(value.Y);
}
void BitBuffer::Serialize(FixedVector3& value) {
    Serialize(value.X);
    Serialize(value.Y);
    Serialize(value.Z);
}
void BitBuffer::Serialize(EntityHandle& value) {
    Serialize(value.Index);
    Serialize(value.Version);
}

void BitBuffer::Serialize(std::optional<std::string>& value) {
    if (writing_) {
        if (value && value->size() > MaxTextBytes)
            throw BitBufferError(
                fmt::format("bit buffer: text of {} bytes exceeds {} bytes", value->size(), MaxTextBytes));
        const size_t bits = value ? 17 + value->size() * 8 : 1;
        if ((position_ + bits + 7) / 8 > capacityBytes_)
            throw BitBufferError(
                fmt::format("bit buffer: a text of {} bits at bit {} exceeds the capacity of {} bytes", bits,
                            position_, capacityBytes_));
        WriteBits(value ? 0 : 1, 1);
        if (!value) return;
        WriteBits(value->size(), 16);
        for (const char c : *value) WriteBits(static_cast<uint8_t>(c), 8);
        return;
    }
    if (ReadBits(1) != 0) {
        value.reset();
        return;
    }
    const auto count = static_cast<size_t>(ReadBits(16));
    if (count * 8 > RemainingBits())
        throw BitBufferError(fmt::format("bit buffer: text of {} bytes at bit {} runs past the end ({} bits)",
                                         count, position_, bytes_.size() * 8));
    std::string text(count, '\0');
    for (size_t i = 0; i < count; ++i) text[i] = static_cast<char>(ReadBits(8));
    value = std::move(text);
}

void BitBuffer::Serialize(std::string& value) {
    if (writing_) {
        std::optional<std::string> text = value;
        Serialize(text);
        return;
    }
    std::optional<std::string> text;
    Serialize(text);
    value = text ? std::move(*text) : std::string{};
}

void BitBuffer::SerializeCount(int32_t& count, size_t minBitsPerElement) {
    if (writing_ && count < 0)
        throw BitBufferError(fmt::format("bit buffer: negative element count {}", count));
    Serialize(count);
    if (writing_) return;
    if (count < 0) throw BitBufferError(fmt::format("bit buffer: negative element count {}", count));
    if (minBitsPerElement > 0 && static_cast<size_t>(count) > RemainingBits() / minBitsPerElement)
        throw BitBufferError(
            fmt::format("bit buffer: {} elements cannot fit in the {} bits left", count, RemainingBits()));
}

}  // namespace Halvrek::SimKit
