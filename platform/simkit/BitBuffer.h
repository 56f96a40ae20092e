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
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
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
    // A buffer in reading mode over bytes it does not copy: they must outlive the buffer.
    [[nodiscard]] static BitBuffer ForReadingView(const uint8_t* data, size_t size);

    BitBuffer(const BitBuffer& other) { *this = other; }
    BitBuffer(BitBuffer&& other) noexcept { *this = std::move(other); }
    BitBuffer& operator=(const BitBuffer& other) {
        if (this == &other) return *this;
        CopyState(other);
        bytes_ = other.bytes_;
        if (!view_) in_ = bytes_.data();
        return *this;
    }
    BitBuffer& operator=(BitBuffer&& other) noexcept {
        if (this == &other) return *this;
        CopyState(other);
        bytes_ = std::move(other.bytes_);
        if (!view_) in_ = bytes_.data();
        return *this;
    }
    ~BitBuffer() = default;

    [[nodiscard]] bool IsWriting() const { return writing_; }
    [[nodiscard]] bool IsReading() const { return !writing_; }

    // Bits written so far (writing) or consumed so far (reading).
    [[nodiscard]] size_t BitPosition() const { return position_; }
    // Bits still readable (reading mode; 0 when writing).
    [[nodiscard]] size_t RemainingBits() const { return writing_ ? 0 : inSize_ * 8 - position_; }
    // The written bytes: ceil(bits / 8) bytes, unused high bits of the last byte zero. In reading mode, the
    // input.
    [[nodiscard]] const std::vector<uint8_t>& Bytes() const {
        if (writing_) Materialize();
        if (view_ && bytes_.size() != inSize_) bytes_.assign(in_, in_ + inSize_);
        return bytes_;
    }
    [[nodiscard]] std::vector<uint8_t> ToArray() const { return Bytes(); }
    // The written bytes, moved out (the buffer is left empty); a copy of the input when reading.
    [[nodiscard]] std::vector<uint8_t> TakeBytes() {
        if (!writing_) return Bytes();
        Materialize();
        std::vector<uint8_t> out = std::move(bytes_);
        bytes_.clear();
        position_ = committed_ = 0;
        pending_ = 0;
        pendingBits_ = 0;
        return out;
    }
    // Room for this many written bytes before the storage grows.
    void Reserve(size_t bytes) { bytes_.reserve(bytes); }

    // The low bitCount bits (1 to 64) of value: written, or read into value (the other bits cleared).
    void SerializeBits(uint64_t& value, int bitCount) {
        if (writing_)
            WriteBits(value, bitCount);
        else
            value = ReadBits(bitCount);
    }

    void Serialize(bool& value) {
        uint64_t raw = value ? 1 : 0;
        SerializeBits(raw, 1);
        value = raw != 0;
    }
    void Serialize(FrameBool& value) {
        bool b = value;
        Serialize(b);
        if (!writing_) value = FrameBool(b);
    }
    void Serialize(int8_t& value) { SerializeInteger(value); }
    void Serialize(uint8_t& value) { SerializeInteger(value); }
    void Serialize(int16_t& value) { SerializeInteger(value); }
    void Serialize(uint16_t& value) { SerializeInteger(value); }
    void Serialize(int32_t& value) { SerializeInteger(value); }
    void Serialize(uint32_t& value) { SerializeInteger(value); }
    // 64-bit values go as the low 32 bits then the high 32 bits; with the low-bit-first layout that
    // is the same stream as one 64-bit field, written in two steps to keep the order explicit.
    void Serialize(uint64_t& value) {
        uint64_t low = value & 0xFFFFFFFFu;
        uint64_t high = value >> 32;
        SerializeBits(low, 32);
        SerializeBits(high, 32);
        if (!writing_) value = low | (high << 32);
    }
    void Serialize(int64_t& value) {
        auto raw = static_cast<uint64_t>(value);
        Serialize(raw);
        if (!writing_) value = static_cast<int64_t>(raw);
    }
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
    // Inline: a snapshot has a count per list.
    void SerializeCount(int32_t& count, size_t minBitsPerElement = 1) {
        if (writing_) {
            if (count < 0) FailCount(count);
            WriteBits(static_cast<uint32_t>(count), 32);
            return;
        }
        count = static_cast<int32_t>(static_cast<uint32_t>(ReadBits(32)));
        // count * minimum > left, without a division (the product of a 31-bit count and a minimum
        // below 2^32 fits in 64 bits).
        if (count < 0 || (minBitsPerElement >= (size_t{1} << 32)
                              ? count > 0 && static_cast<size_t>(count) > RemainingBits() / minBitsPerElement
                              : static_cast<uint64_t>(count) * minBitsPerElement > RemainingBits()))
            FailCount(count);
    }

    // Single-direction forms for code that only writes or only reads; they throw in the wrong mode.
    // Inline: every value of a snapshot comes through here.
    [[gnu::always_inline]] void WriteBits(uint64_t value, int bitCount) {
        if (!writing_) FailWrongMode(true);
        if (bitCount < 1 || bitCount > 64) FailBitCount(bitCount);
        if ((position_ + static_cast<size_t>(bitCount) + 7) / 8 > capacityBytes_) FailCapacity(bitCount);
        if (bitCount < 64) value &= (uint64_t{1} << bitCount) - 1;
        // Whole 64-bit words go to the bytes; the bits after the last whole word wait in pending_.
        pending_ |= value << pendingBits_;
        const unsigned total = pendingBits_ + static_cast<unsigned>(bitCount);
        if (total >= 64) {
            CommitWord(pending_);
            pending_ = pendingBits_ == 0 ? 0 : value >> (64 - pendingBits_);
            pendingBits_ = total - 64;
        } else {
            pendingBits_ = total;
        }
        position_ += static_cast<size_t>(bitCount);
    }
    [[nodiscard]] [[gnu::always_inline]] uint64_t ReadBits(int bitCount) {
        if (writing_) FailWrongMode(false);
        if (bitCount < 1 || bitCount > 64) FailBitCount(bitCount);
        if (static_cast<size_t>(bitCount) > RemainingBits()) Require(static_cast<size_t>(bitCount));
        const size_t start = position_ / 8;
        const auto offset = static_cast<unsigned>(position_ % 8);
        uint64_t value = 0;
        if (start + 16 <= inSize_) {
            // Two little-endian words cover any 64 bits at any offset (the stream's byte order is the host's).
            uint64_t low = 0, high = 0;
            std::memcpy(&low, in_ + start, 8);
            std::memcpy(&high, in_ + start + 8, 8);
            value = offset == 0 ? low : (low >> offset) | (high << (64 - offset));
        } else {
            value = ReadTail(start, offset, bitCount);
        }
        if (bitCount < 64) value &= (uint64_t{1} << bitCount) - 1;
        position_ += static_cast<size_t>(bitCount);
        return value;
    }

    // Writes of a known most bits with the state in registers: one capacity check and one growth
    // for the whole batch, none per value. Put gives the same bits as WriteBits.
    class Sink {
    public:
        [[gnu::always_inline]] void Put(uint64_t value, unsigned bitCount) {
            if (bitCount < 64) value &= (uint64_t{1} << bitCount) - 1;
            pending_ |= value << bits_;
            const unsigned total = bits_ + bitCount;
            if (total >= 64) {
                std::memcpy(out_, &pending_, 8);
                out_ += 8;
                pending_ = bits_ == 0 ? 0 : value >> (64 - bits_);
                bits_ = total - 64;
            } else {
                bits_ = total;
            }
        }
        [[gnu::always_inline]] void PutBytes(const void* data, size_t size) {
            const auto* p = static_cast<const std::byte*>(data);
            for (; size >= 8; size -= 8, p += 8) {
                uint64_t w;
                std::memcpy(&w, p, 8);
                const uint64_t word = pending_ | (w << bits_);
                std::memcpy(out_, &word, 8);
                out_ += 8;
                pending_ = bits_ == 0 ? 0 : w >> (64 - bits_);
            }
            if (size > 0) {
                uint64_t w = 0;
                std::memcpy(&w, p, size);
                Put(w, static_cast<unsigned>(8 * size));
            }
        }

    private:
        friend class BitBuffer;
        uint8_t* out_ = nullptr;
        uint64_t pending_ = 0;
        unsigned bits_ = 0;
    };
    template <class F>
    void WriteBatch(size_t maxBits, F&& write) {
        if (!writing_) FailWrongMode(true);
        if ((position_ + maxBits + 7) / 8 > capacityBytes_) FailCapacity(static_cast<int>(std::min<size_t>(maxBits, 64)));
        const size_t need = committed_ + (pendingBits_ + maxBits) / 64 * 8 + 8;
        while (bytes_.size() < need) Grow();
        Sink sink;
        sink.out_ = bytes_.data() + committed_;
        sink.pending_ = pending_;
        sink.bits_ = pendingBits_;
        write(sink);
        committed_ = static_cast<size_t>(sink.out_ - bytes_.data());
        pending_ = sink.pending_;
        pendingBits_ = sink.bits_;
        position_ = 8 * committed_ + pendingBits_;
    }
    // Reads of a known number of bits with the state in registers, when the stream holds them and
    // a word more (else the checked reads); Take gives the same values as ReadBits.
    class Source {
    public:
        [[gnu::always_inline]] uint64_t Take(unsigned bitCount) {
            const size_t start = position_ / 8;
            const auto offset = static_cast<unsigned>(position_ % 8);
            uint64_t low = 0;
            uint64_t high = 0;
            std::memcpy(&low, data_ + start, 8);
            std::memcpy(&high, data_ + start + 8, 8);
            uint64_t value = offset == 0 ? low : (low >> offset) | (high << (64 - offset));
            if (bitCount < 64) value &= (uint64_t{1} << bitCount) - 1;
            position_ += bitCount;
            return value;
        }
        // Whole bytes: a copy when the stream is at a byte boundary, else each word from two (the
        // batch has the stream's next 16 bytes at any point).
        [[gnu::always_inline]] void TakeBytes(void* out, size_t size) {
            auto* p = static_cast<std::byte*>(out);
            const uint8_t* from = data_ + position_ / 8;
            const auto offset = static_cast<unsigned>(position_ % 8);
            position_ += 8 * size;
            if (offset == 0) {
                std::memcpy(p, from, size);
                return;
            }
            for (; size >= 8; size -= 8, p += 8, from += 8) {
                uint64_t low = 0;
                std::memcpy(&low, from, 8);
                const uint64_t w = (low >> offset) | (static_cast<uint64_t>(from[8]) << (64 - offset));
                std::memcpy(p, &w, 8);
            }
            if (size > 0) {
                uint64_t low = 0;
                std::memcpy(&low, from, 8);
                const uint64_t w = (low >> offset) | (static_cast<uint64_t>(from[8]) << (64 - offset));
                std::memcpy(p, &w, size);
            }
        }

    private:
        friend class BitBuffer;
        const uint8_t* data_ = nullptr;
        size_t position_ = 0;
    };
    // False (nothing read) when fewer than bits + 128 bits are left: the caller reads value by value.
    template <class F>
    bool ReadBatch(size_t bits, F&& read) {
        if (writing_) FailWrongMode(false);
        if (bits + 128 > RemainingBits()) return false;
        Source source;
        source.data_ = in_;
        source.position_ = position_;
        read(source);
        position_ = source.position_;
        return true;
    }

    // Bytes as consecutive 8-bit values (the same bits as WriteBits of each byte), a word at a time.
    void WriteBytes(const void* data, size_t size) {
        if (!writing_) FailWrongMode(true);
        if ((position_ + 8 * size + 7) / 8 > capacityBytes_) FailCapacity(static_cast<int>(8 * std::min<size_t>(size, 8)));
        const auto* p = static_cast<const std::byte*>(data);
        for (; size >= 8; size -= 8, p += 8) {
            uint64_t w;
            std::memcpy(&w, p, 8);
            CommitWord(pending_ | (w << pendingBits_));
            pending_ = pendingBits_ == 0 ? 0 : w >> (64 - pendingBits_);
            position_ += 64;
        }
        if (size > 0) {
            uint64_t w = 0;
            std::memcpy(&w, p, size);
            WriteBits(w, static_cast<int>(8 * size));
        }
    }
    // Reads size bytes written as consecutive 8-bit values.
    void ReadBytes(void* data, size_t size) {
        if (writing_) FailWrongMode(false);
        if (8 * size > RemainingBits()) Require(8 * size);
        auto* p = static_cast<std::byte*>(data);
        const auto offset = static_cast<unsigned>(position_ % 8);
        const std::byte* from = reinterpret_cast<const std::byte*>(in_) + position_ / 8;
        if (offset == 0) {
            std::memcpy(p, from, size);
            position_ += 8 * size;
            return;
        }
        // Each word needs the byte after it too: the last (partial) word goes through ReadBits.
        for (; size >= 8 && position_ / 8 + 9 <= inSize_; size -= 8, p += 8, from += 8) {
            uint64_t low = 0;
            std::memcpy(&low, from, 8);
            const uint64_t w = (low >> offset) | (static_cast<uint64_t>(from[8]) << (64 - offset));
            std::memcpy(p, &w, 8);
            position_ += 64;
        }
        for (; size >= 8; size -= 8, p += 8) {
            const uint64_t w = ReadBits(64);
            std::memcpy(p, &w, 8);
        }
        if (size > 0) {
            const uint64_t w = ReadBits(static_cast<int>(8 * size));
            std::memcpy(p, &w, size);
        }
    }

private:
    BitBuffer(bool writing, std::vector<uint8_t> bytes, size_t capacityBytes);
    void Require(size_t bits) const;
    [[nodiscard]] uint64_t ReadTail(size_t start, unsigned offset, int bitCount) const;
    template <typename T>
    void SerializeInteger(T& value) {
        using U = std::make_unsigned_t<T>;
        uint64_t raw = static_cast<U>(value);
        SerializeBits(raw, static_cast<int>(sizeof(T) * 8));
        if (!writing_) value = static_cast<T>(static_cast<U>(raw));
    }
    // The storage runs ahead of the committed words (grown in steps); Materialize trims it.
    void CommitWord(uint64_t word) {
        if (bytes_.size() < committed_ + 8) Grow();
        std::memcpy(bytes_.data() + committed_, &word, 8);
        committed_ += 8;
    }
    void Grow();
    // The written bytes in full: the committed words, then the pending bits' bytes.
    void Materialize() const;
    [[noreturn]] static void FailWrongMode(bool writing);
    [[noreturn]] static void FailBitCount(int bitCount);
    [[noreturn]] void FailCapacity(int bitCount) const;
    [[noreturn]] void FailCount(int32_t count) const;

    void CopyState(const BitBuffer& other) {
        writing_ = other.writing_;
        view_ = other.view_;
        in_ = other.in_;
        inSize_ = other.inSize_;
        position_ = other.position_;
        capacityBytes_ = other.capacityBytes_;
        committed_ = other.committed_;
        pending_ = other.pending_;
        pendingBits_ = other.pendingBits_;
    }

    bool writing_ = true;
    // Reading: the input is in_[0 .. inSize_), bytes_ itself unless the buffer is a view.
    bool view_ = false;
    const uint8_t* in_ = nullptr;
    size_t inSize_ = 0;
    // Reading: the input (of a view: a copy made when Bytes() is asked). Writing: the committed
    // words, and after Bytes() the pending bytes too.
    mutable std::vector<uint8_t> bytes_;
    size_t position_ = 0;
    size_t capacityBytes_ = 0;
    size_t committed_ = 0;
    uint64_t pending_ = 0;
    unsigned pendingBits_ = 0;
};

}  // namespace Halvrek::SimKit
