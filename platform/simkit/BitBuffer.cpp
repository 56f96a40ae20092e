/*
 * Packs values into a stream of bits and reads them back, with one set of Serialize calls for both
 * directions. When writing, bits gather in the 64-bit pending_ word, full words go to bytes_ at
 * committed_, Grow extends that storage and Materialize appends the leftover bits. When reading,
 * position_ moves along in_, and ReadTail takes over near the end of the input. Failures leave as
 * BitBufferError.
 */
#include "platform/simkit/BitBuffer.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <type_traits>

static_assert(std::endian::native == std::endian::little, "the bit stream is read in little-endian words");

namespace Halvrek::SimKit {

BitBuffer::BitBuffer(bool writing, std::vector<uint8_t> bytes, size_t capacityBytes)
    : writing_(writing), bytes_(std::move(bytes)), capacityBytes_(capacityBytes) {
    if (!writing_) {
        in_ = bytes_.data();
        inSize_ = bytes_.size();
    }
}

BitBuffer BitBuffer::ForWriting(size_t capacityBytes) {
    return BitBuffer(true, {}, capacityBytes);
}

BitBuffer BitBuffer::ForReading(std::vector<uint8_t> bytes) {
    // Taken before the move: arguments have no fixed evaluation order, so calling size() beside
    // std::move could see an emptied vector.
    const size_t size = bytes.size();
    return BitBuffer(false, std::move(bytes), size);
}

BitBuffer BitBuffer::ForReadingView(const uint8_t* data, size_t size) {
    BitBuffer b(false, {}, size);
    // Copy and move point in_ at bytes_ unless view_ is set, and a view's bytes_ starts out empty.
    b.view_ = true;
    b.in_ = size == 0 ? nullptr : data;
    b.inSize_ = size;
    return b;
}

BitBuffer BitBuffer::ForReading(const uint8_t* data, size_t size) {
    return ForReading(size == 0 ? std::vector<uint8_t>{} : std::vector<uint8_t>(data, data + size));
}

// Callers check before they advance position_, so a read refused here consumes nothing.
void BitBuffer::Require(size_t bits) const {
    if (bits > RemainingBits())
        throw BitBufferError(fmt::format("bit buffer: reading {} bits at bit {} runs past the end ({} bits)",
                                         bits, position_, inSize_ * 8));
}

void BitBuffer::FailWrongMode(bool writing) {
    throw BitBufferError(writing ? "bit buffer: write on a reading buffer" : "bit buffer: read on a writing buffer");
}

void BitBuffer::FailBitCount(int bitCount) {
    throw BitBufferError(fmt::format("bit buffer: bad bit count {}", bitCount));
}

// WriteBatch and WriteBytes pass at most 64 here, so the message can name fewer bits than the call
// asked for.
void BitBuffer::FailCapacity(int bitCount) const {
    throw BitBufferError(fmt::format("bit buffer: writing {} bits at bit {} exceeds the capacity of {} bytes", bitCount,
                                     position_, capacityBytes_));
}

// Gathers just the bytes that hold the value, since loading two whole words would pass the end. An
// unaligned 64-bit value spans nine bytes, hence the 128-bit accumulator: at bit 13, start is 1,
// offset 5 and endBytes 10. ReadBits masks off the surplus high bits.
uint64_t BitBuffer::ReadTail(size_t start, unsigned offset, int bitCount) const {
    const size_t endBytes = (position_ + static_cast<size_t>(bitCount) + 7) / 8;
    unsigned __int128 gathered = 0;
    for (size_t i = 0; i < endBytes - start; ++i) gathered |= static_cast<unsigned __int128>(in_[start + i]) << (8 * i);
    return static_cast<uint64_t>(gathered >> offset);
}

void BitBuffer::Grow() {
    // Within the reserved room in steps of a quarter: every byte grown into is zeroed first, so the
    // size should end near what is written (doubling overshoots by up to as much again).
    // Every call grows (a batch grows until its bytes fit) and leaves room for the next word.
    const size_t size = bytes_.size();
    const size_t room = bytes_.capacity();
    const size_t step = size < room ? std::min(room, size + std::max<size_t>(size / 4, 4096)) : std::max<size_t>(2 * size, 256);
    // The second term matters when little room is reserved: with 4 bytes reserved and none used,
    // step is 4, but a word needs 8.
    bytes_.resize(std::max(step, committed_ + 8));
}

void BitBuffer::Materialize() const {
    // Drops the unused growth and any tail an earlier call appended. committed_ and pending_ stay
    // as they are, so writing can go on and the next word overwrites the tail.
    bytes_.resize(committed_);
    const unsigned tail = (pendingBits_ + 7) / 8;
    for (unsigned i = 0; i < tail; ++i) bytes_.push_back(static_cast<uint8_t>(pending_ >> (8 * i)));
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
        // One absence bit, a 16-bit count, then the bytes: "abc" takes 17 + 24 = 41 bits. Checking
        // the total first means a text that does not fit leaves nothing half written.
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
    // Checked before the string is allocated; value is still untouched if this throws.
    if (count * 8 > RemainingBits())
        throw BitBufferError(fmt::format("bit buffer: text of {} bytes at bit {} runs past the end ({} bits)",
                                         count, position_, inSize_ * 8));
    std::string text(count, '\0');
    for (size_t i = 0; i < count; ++i) text[i] = static_cast<char>(ReadBits(8));
    value = std::move(text);
}

void BitBuffer::Serialize(std::string& value) {
    if (writing_) {
        // An engaged optional even for an empty string, which therefore takes 17 bits, not the
        // single absence bit.
        std::optional<std::string> text = value;
        Serialize(text);
        return;
    }
    std::optional<std::string> text;
    Serialize(text);
    value = text ? std::move(*text) : std::string{};
}

// When reading, the 32-bit count is already consumed, so the bits left exclude it.
void BitBuffer::FailCount(int32_t count) const {
    if (count < 0) throw BitBufferError(fmt::format("bit buffer: negative element count {}", count));
    throw BitBufferError(fmt::format("bit buffer: {} elements cannot fit in the {} bits left", count, RemainingBits()));
}

}  // namespace Halvrek::SimKit
