#pragma once
// Bit-level serializer of commands, start data and frame snapshots.
//
// One Serialize call per field both reads and writes, depending on the buffer's mode, so a type's
// field order is the same in both directions by construction:
//
//     void Serialize(BitBuffer& b) { b.Serialize(SlotID); b.Serialize(HasTargetPosition);
//     b.Serialize(TargetPosition); }
//
// Layout. The stream is a sequence of bits; stream bit k is bit (k % 8) of byte k / 8, counting from the
// least significant bit. A value of n bits is written least significant bit first, so a 32-bit value that
// starts on a byte boundary appears as its little-endian bytes. Fields follow each other with no padding.
//
//     bool, FrameBool                      1 bit, 1 = true
//     int8_t/uint8_t, int16_t/uint16_t     8 / 16 bits
//     int32_t/uint32_t                     32 bits
//     int64_t/uint64_t                     64 bits: the low 32 bits, then the high 32 bits
//     FixedPoint                           its raw value as a 64-bit value
//     FixedVector2, FixedVector3           X, Y (, Z), each a FixedPoint: 128 / 192 bits
//     EntityHandle                         Index, then Version, 32 bits each
//     text (std::optional<std::string>)    1 bit that is 1 when absent (nothing follows); when present:
//                                          a 16-bit byte count, then the UTF-8 bytes, 8 bits each
//
// Errors. Reading past the end, a text whose byte count exceeds what is left, writing a text longer
// than 65535 bytes or writing past the capacity throws BitBufferError; the buffer never touches
// memory outside its bytes. Callers at the boundary (a peer's command, a participant's start data)
// catch it and reject that input as a whole.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/simkit/EntityHandle.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/FixedVector2.h"
#include "platform/simkit/FixedVector3.h"
#include "platform/simkit/FrameBool.h"

namespace Halvrek::SimKit {

class BitBufferError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class BitBuffer {
public:
    static constexpr size_t Unbounded = std::numeric_limits<size_t>::max();
    static constexpr size_t MaxTextBytes = 65535;

    // A buffer in writing mode; writing more than capacityBytes bytes throws.
    [[nodiscard]] static BitBuffer ForWriting(size_t capacityBytes = Unbounded);
    // A buffer in reading mode over a copy of the bytes; all of their bits are readable.
    [[nodiscard]] static BitBuffer ForReading(std::vector<uint8_t> bytes);
    [[nodiscard]] static BitBuffer ForReading(const uint8_t* data, size_t size);

    [[nodiscard]] bool IsWriting() const { return writing_; }
    [[nodiscard]] bool IsReading() const { return !writing_; }

    // Bits written so far (writing) or consumed so far (reading).
    [[nodiscard]] size_t BitPosition() const { return position_; }
    // Bits still readable (reading mode; 0 when writing).
    [[nodiscard]] size_t RemainingBits() const { return writing_ ? 0 : bytes_.size() * 8 - position_; }
    // The written bytes: ceil(bits / 8) bytes, unused high bits of the last byte zero. In reading mode, the
    // input.
    [[nodiscard]] const std::vector<uint8_t>& Bytes() const { return bytes_; }
    [[nodiscard]] std::vector<uint8_t> ToArray() const { return bytes_; }

    // The low bitCount bits (1 to 64) of value: written, or read into value (the other bits cleared).
    void SerializeBits(uint64_t& value, int bitCount);

    void Serialize(bool& value);
    void Serialize(FrameBool& value);
    void Serialize(int8_t& value);
    void Serialize(uint8_t& value);
    void Serialize(int16_t& value);
    void Serialize(uint16_t& value);
    void Serialize(int32_t& value);
    void Serialize(uint32_t& value);
    void Serialize(int64_t& value);
    void Serialize(uint64_t& value);
    void Serialize(FixedPoint& value);
    void Serialize(FixedVector2& value);
    void Serialize(FixedVector3& value);
    void Serialize(EntityHandle& value);
    // Text that may be absent (nullopt is written as the single bit 1).
    void Serialize(std::optional<std::string>& value);
    // Text that is always written as present; an absent text read here becomes empty.
    void Serialize(std::string& value);

    // A 32-bit element count for a list that follows, each element taking at least minBitsPerElement bits.
    // On reading, a negative count or one that cannot fit in what is left throws before the caller
    // allocates anything; on writing, a negative count throws.
    void SerializeCount(int32_t& count, size_t minBitsPerElement = 1);

    // Single-direction forms for code that only writes or only reads; they throw in the wrong mode.
    void WriteBits(uint64_t value, int bitCount);
    [[nodiscard]] uint64_t ReadBits(int bitCount);

private:
    BitBuffer(bool writing, std::vector<uint8_t> bytes, size_t capacityBytes);
    void Require(size_t bits) const;

    bool writing_;
    std::vector<uint8_t> bytes_;
    size_t position_ = 0;
    size_t capacityBytes_;
};

}  // namespace Halvrek::SimKit
