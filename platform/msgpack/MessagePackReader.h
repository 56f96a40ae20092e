#pragma once
// A cursor over one MessagePack byte span. Reads follow the peers' rules exactly: which forms each
// target accepts, integer range checks, the header-size guards (a map header claiming more entries than
// half the remaining bytes, an array header claiming more elements than the remaining bytes, are refused
// before any entry is read), and the error texts. Every failure throws MessagePackSerializationException.
//
// Depth: DepthStep counts one nesting level of records, lists and maps. Besides the options' limit the
// reader refuses nesting beyond HardDepthLimit, a bound far above real data (the meta model nests about
// ten levels) that keeps hostile input from exhausting the stack.
//
// Size: the array and map headers of one reader may claim at most ElementBudget elements in all (a map
// entry counts as two). A decoded element takes many times its one input byte, so without a bound a few
// megabytes of nils or empty arrays would become gigabytes; real models and settings roots stay far below.
// The element count alone does not bound memory (one empty map becomes a whole default record), so the
// formatters also charge what they build takes in memory: each record, each block a list reserves as
// it grows (the old block lives on while its elements move), each text and byte array past the inline
// size and each boxed value, every heap block with the allocator's own overhead: at most
// MemoryPerInputByte times the input's size plus MemoryFloor.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/msgpack/DateTime.h"
#include "platform/msgpack/MessagePackCode.h"
#include "platform/msgpack/MessagePackSerializationException.h"
#include "platform/msgpack/SerializerOptions.h"

namespace Halvrek::Wire {

struct ExtensionHeader {
    int8_t Type = 0;
    uint32_t Length = 0;
};

class MessagePackReader {
public:
    static constexpr int32_t HardDepthLimit = 256;
    static constexpr uint64_t ElementBudget = uint64_t{1} << 21;
    static constexpr uint64_t MemoryPerInputByte = 64;
    static constexpr uint64_t MemoryFloor = uint64_t{1} << 20;
    static constexpr uint64_t AllocationOverhead = 16;
    static constexpr size_t InlineTextBytes = 15;

    explicit MessagePackReader(std::span<const uint8_t> data,
                               int32_t maximumDepth = SerializerOptions::DefaultMaximumObjectGraphDepth)
        : data_(data), depthLimit_(maximumDepth < HardDepthLimit ? maximumDepth : HardDepthLimit) {}
    // The reader only views its input: a temporary buffer would be gone before the first read.
    explicit MessagePackReader(std::vector<uint8_t>&&, int32_t = 0) = delete;

    [[nodiscard]] size_t Position() const { return pos_; }
    [[nodiscard]] size_t Remaining() const { return data_.size() - pos_; }
    [[nodiscard]] bool End() const { return pos_ >= data_.size(); }
    [[nodiscard]] int32_t Depth() const { return depth_; }
    [[nodiscard]] int32_t DepthLimit() const { return depthLimit_; }

    // The next byte, not consumed.
    [[nodiscard]] uint8_t PeekCode() const;
    void Advance() { Need(1), ++pos_; }
    // Consumes a nil and says so; leaves anything else in place.
    bool TryReadNil();
    [[nodiscard]] bool NextIsNil() const { return !End() && data_[pos_] == MessagePackCode::Nil; }
    void ReadNil();

    void DepthStep();
    void DepthLeave() { --depth_; }
    // Counts memory a decoded value takes; throws once the input's allowance is spent.
    void Charge(uint64_t bytes) {
        built_ += bytes;
        if (built_ > MemoryPerInputByte * data_.size() + MemoryFloor) ThrowMemoryBound();
    }
    [[nodiscard]] uint64_t Built() const { return built_; }
    // One heap block of `bytes`, with what the allocator keeps beside it.
    void ChargeBlock(uint64_t bytes) { Charge(bytes + AllocationOverhead); }
    // A text's heap block, when it is too long to live inside the string.
    void ChargeText(const std::string& text) {
        if (text.size() > InlineTextBytes) ChargeBlock(text.capacity() + 1);
    }

    uint32_t ReadMapHeader();
    uint32_t ReadArrayHeader();
    // A str of any form, its raw bytes; a nil in place of a key gives the empty key.
    std::span<const uint8_t> ReadKey();
    // Consumes one whole value with everything inside it.
    void Skip();
    // The bytes of the next whole value, consumed.
    std::span<const uint8_t> ReadRawValue();

    bool ReadBool();
    int32_t ReadInt32();
    int64_t ReadInt64();
    uint64_t ReadUInt64();
    uint32_t ReadUInt32();
    int16_t ReadInt16();
    uint16_t ReadUInt16();
    int8_t ReadSByte();
    // Any integer below 256; a negative one gives its low byte (-1 reads as 255).
    uint8_t ReadByte();
    // 0xCA, 0xCB narrowed, or any integer converted.
    float ReadFloat32();
    // 0xCB, 0xCA widened, or any integer converted.
    double ReadFloat64();
    // nil gives no value; any str form gives the text. Malformed UTF-8 is replaced by U+FFFD per
    // maximal subpart, as the peers' decoders do, so a re-encoded text matches theirs.
    std::optional<std::string> ReadString();
    // nil gives no value; bin8/16/32 and also fixstr, str16 and str32 give the bytes; str8 is refused.
    std::optional<std::vector<uint8_t>> ReadBytes();
    ExtensionHeader ReadExtensionHeader();
    // An extension of type -1 with 4, 8 or 12 data bytes; the result has kind UTC.
    DateTime ReadTimestamp();
    std::span<const uint8_t> ReadRawBytes(size_t count);

    [[noreturn]] static void ThrowUnexpectedCode(uint8_t code);
    [[noreturn]] static void ThrowEndOfData();
    [[noreturn]] static void ThrowOverflow();
    [[noreturn]] void ThrowMemoryBound() const;

private:
    void Need(size_t n) const {
        if (data_.size() - pos_ < n) ThrowEndOfData();
    }
    uint64_t ReadBE(int width);
    // Any integer form, as a 128-bit value so every range check is exact.
    __int128 ReadInteger();
    uint32_t ReadStrLengthOrThrow(uint8_t code);
    void Spend(uint64_t elements);

    std::span<const uint8_t> data_;
    size_t pos_ = 0;
    int32_t depth_ = 0;
    int32_t depthLimit_;
    uint64_t elements_ = 0;
    uint64_t built_ = 0;
};

// How many elements to reserve for a count read from input: the header guards bound the count by the
// remaining bytes, not by memory, so a hostile header must not turn into one huge allocation up front.
[[nodiscard]] inline size_t ReserveFor(uint32_t count) { return count < 4096 ? count : 4096; }

// Raises the depth on construction and gives it back on every way out.
class DepthScope {
public:
    explicit DepthScope(MessagePackReader& reader) : reader_(reader) { reader_.DepthStep(); }
    ~DepthScope() { reader_.DepthLeave(); }
    DepthScope(const DepthScope&) = delete;
    DepthScope& operator=(const DepthScope&) = delete;

private:
    MessagePackReader& reader_;
};

} // namespace Halvrek::Wire
