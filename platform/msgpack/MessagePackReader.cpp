/*
 * Decodes values from a byte span by peeking at the lead byte, choosing a branch by its form, and
 * then moving the cursor past what was read. Multi-byte numbers go through ReadBE, and integer
 * targets share ReadInteger, with a range check afterwards. All reads share one position, so
 * values must be asked for in the order they were written. Array and map headers also draw on an
 * element total that is never refunded, while nesting and built memory are counted only when
 * callers report them. A failed read throws and does not rewind the cursor.
 */
#include "platform/msgpack/MessagePackReader.h"

#include <bit>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "platform/msgpack/Utf8.h"

namespace Halvrek::Wire {

using namespace MessagePackCode;

// The code is printed in decimal with its format name, so 0xc0 gives "Unexpected msgpack code 192
// (nil) encountered."
void MessagePackReader::ThrowUnexpectedCode(uint8_t code) {
    throw MessagePackSerializationException(
        MessagePackErrorKind::UnexpectedCode,
        fmt::format("Unexpected msgpack code {} ({}) encountered.", code, FormatName(code)));
}

void MessagePackReader::ThrowEndOfData() {
    throw MessagePackSerializationException(MessagePackErrorKind::EndOfData, "Unexpected end of msgpack data.");
}

void MessagePackReader::ThrowOverflow() {
    throw MessagePackSerializationException(MessagePackErrorKind::Overflow, "Arithmetic operation resulted in an overflow.");
}

// Throws at the end of input, so a caller that has peeked may step over that one byte without
// another bounds check.
uint8_t MessagePackReader::PeekCode() const {
    Need(1);
    return data_[pos_];
}

// At the end of input this returns false instead of throwing; the read that follows then reports
// the missing data.
bool MessagePackReader::TryReadNil() {
    if (NextIsNil()) {
        ++pos_;
        return true;
    }
    return false;
}

void MessagePackReader::ReadNil() {
    const uint8_t code = PeekCode();
    if (code != Nil) ThrowUnexpectedCode(code);
    ++pos_;
}

void MessagePackReader::DepthStep() {
    // Tested before the increment, so a refused step leaves the depth unchanged. That matches
    // DepthScope, whose destructor does not run when its constructor throws. With a limit of 2,
    // two nested levels pass and the third throws.
    if (depth_ >= depthLimit_) {
        throw MessagePackSerializationException(
            MessagePackErrorKind::DepthExceeded,
            fmt::format("This msgpack sequence has an object graph that exceeds the maximum depth allowed of {}.",
                        depthLimit_));
    }
    ++depth_;
}

// Big-endian: bytes 01 02 give 1 * 256 + 2 = 258. The result is zero-extended, so callers reading
// a signed form must cast it to that width themselves. Need covers the full width before the loop
// indexes the data.
uint64_t MessagePackReader::ReadBE(int width) {
    Need(static_cast<size_t>(width));
    uint64_t v = 0;
    for (int i = 0; i < width; ++i) v = (v << 8) | data_[pos_ + i];
    pos_ += static_cast<size_t>(width);
    return v;
}

// Returns a view into the input, not a copy, so it must not outlive the input buffer. A count of
// zero gives an empty span.
std::span<const uint8_t> MessagePackReader::ReadRawBytes(size_t count) {
    Need(count);
    auto out = data_.subspan(pos_, count);
    pos_ += count;
    return out;
}

// The bound matches the one in Charge and must change with it. For 100 bytes of input it is 64 *
// 100 + 1048576 = 1054976.
void MessagePackReader::ThrowMemoryBound() const {
    throw MessagePackSerializationException(
        MessagePackErrorKind::InvalidData,
        fmt::format("This msgpack sequence of {} bytes would build more than {} bytes of values.", data_.size(),
                    MemoryPerInputByte * data_.size() + MemoryFloor));
}

// The total runs over the reader's whole life, so sibling containers add up just as nested ones
// do.
void MessagePackReader::Spend(uint64_t elements) {
    elements_ += elements;
    if (elements_ > ElementBudget) {
        throw MessagePackSerializationException(
            MessagePackErrorKind::InvalidData,
            fmt::format("This msgpack sequence holds more than the {} arrays and map elements a message may have.",
                        ElementBudget));
    }
}

uint32_t MessagePackReader::ReadMapHeader() {
    const uint8_t code = PeekCode();
    uint64_t count;
    if (code >= MinFixMap && code <= MaxFixMap) {
        ++pos_;
        // No bytes follow for the count here; 0x82 & 0x0F gives 2 entries.
        count = code & 0x0F;
    } else if (code == Map16) {
        ++pos_;
        count = ReadBE(2);
    } else if (code == Map32) {
        ++pos_;
        count = ReadBE(4);
    } else {
        ThrowUnexpectedCode(code);
    }
    // Every entry needs at least a key byte and a value byte.
    if (count > Remaining() / 2) ThrowEndOfData();
    // Charged only after the size guard has passed: with 3 bytes left, a claim of 2 entries fails
    // there because 3 / 2 is 1. The count is 64 bits wide, so doubling a 32-bit claim cannot wrap.
    Spend(2 * count);
    return static_cast<uint32_t>(count);
}

uint32_t MessagePackReader::ReadArrayHeader() {
    const uint8_t code = PeekCode();
    uint64_t count;
    if (code >= MinFixArray && code <= MaxFixArray) {
        ++pos_;
        count = code & 0x0F;
    } else if (code == Array16) {
        ++pos_;
        count = ReadBE(2);
    } else if (code == Array32) {
        ++pos_;
        count = ReadBE(4);
    } else {
        ThrowUnexpectedCode(code);
    }
    // The smallest element is one byte, so a count above the remaining bytes can never be
    // satisfied. A count equal to them passes, as in an array made up of nils.
    if (count > Remaining()) ThrowEndOfData();
    Spend(count);
    return static_cast<uint32_t>(count);
}

// Expects the code just peeked at the current position and consumes it with its length bytes, but
// not the text. The length is not compared with the remaining input here; ReadRawBytes does that.
uint32_t MessagePackReader::ReadStrLengthOrThrow(uint8_t code) {
    if (code >= MinFixStr && code <= MaxFixStr) {
        ++pos_;
        return code & 0x1F;
    }
    switch (code) {
        case Str8: ++pos_; return static_cast<uint32_t>(ReadBE(1));
        case Str16: ++pos_; return static_cast<uint32_t>(ReadBE(2));
        case Str32: ++pos_; return static_cast<uint32_t>(ReadBE(4));
        default: ThrowUnexpectedCode(code);
    }
}

// The span views the input and its bytes are not checked as UTF-8. A nil and a zero-length str
// both come back empty, so the caller cannot tell them apart.
std::span<const uint8_t> MessagePackReader::ReadKey() {
    const uint8_t code = PeekCode();
    if (code == Nil) {
        ++pos_;
        return {};
    }
    const uint32_t n = ReadStrLengthOrThrow(code);
    return ReadRawBytes(n);
}

std::optional<std::string> MessagePackReader::ReadString() {
    const uint8_t code = PeekCode();
    if (code == Nil) {
        ++pos_;
        return std::nullopt;
    }
    const uint32_t n = ReadStrLengthOrThrow(code);
    const auto bytes = ReadRawBytes(n);
    // Both paths return an owned string, and the cursor is already past the raw bytes, so
    // repairing the text does not affect where the next value starts.
    if (Utf8::IsValid(bytes)) return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return Utf8::Sanitize(bytes);
}

std::optional<std::vector<uint8_t>> MessagePackReader::ReadBytes() {
    const uint8_t code = PeekCode();
    uint64_t n;
    if (code == Nil) {
        ++pos_;
        return std::nullopt;
    } else if (code == Bin8) {
        ++pos_;
        n = ReadBE(1);
    } else if (code == Bin16 || code == Str16) {
        ++pos_;
        n = ReadBE(2);
    } else if (code == Bin32 || code == Str32) {
        ++pos_;
        n = ReadBE(4);
    } else if (code >= MinFixStr && code <= MaxFixStr) {
        ++pos_;
        n = code & 0x1F;
    } else {
        ThrowUnexpectedCode(code); // str8 included: the peers' byte-array reader does not take it
    }
    const auto bytes = ReadRawBytes(static_cast<size_t>(n));
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

bool MessagePackReader::ReadBool() {
    const uint8_t code = PeekCode();
    if (code == True || code == False) {
        ++pos_;
        return code == True;
    }
    ThrowUnexpectedCode(code);
}

// 128 bits hold both the lowest int64 and the highest uint64, so one return type serves every form
// without loss.
__int128 MessagePackReader::ReadInteger() {
    const uint8_t code = PeekCode();
    if (code <= MaxFixInt) {
        ++pos_;
        return code;
    }
    if (code >= MinNegativeFixInt) {
        ++pos_;
        // The cast restores the sign: 0xff becomes -1, not 255.
        return static_cast<int8_t>(code);
    }
    switch (code) {
        case UInt8: ++pos_; return static_cast<__int128>(ReadBE(1));
        case UInt16: ++pos_; return static_cast<__int128>(ReadBE(2));
        case UInt32: ++pos_; return static_cast<__int128>(ReadBE(4));
        case UInt64: ++pos_; return static_cast<__int128>(ReadBE(8));
        // ReadBE does not extend the sign, so each signed form is cast to its own width first: d0
        // 80 is read as 128 and becomes -128. The unsigned forms above must stay without such a
        // cast.
        case Int8: ++pos_; return static_cast<int8_t>(ReadBE(1));
        case Int16: ++pos_; return static_cast<int16_t>(ReadBE(2));
        case Int32: ++pos_; return static_cast<int32_t>(ReadBE(4));
        case Int64: ++pos_; return static_cast<int64_t>(ReadBE(8));
        default: ThrowUnexpectedCode(code);
    }
}

namespace {
template <class T>
T Narrow(__int128 v) {
    // Compares before converting, so nothing is silently truncated. Only the value counts, not its
    // width on the wire: 5 sent as uint 64 fits an int8_t, while 300 in any form overflows it, as
    // does -1 for an unsigned target.
    if (v < static_cast<__int128>(std::numeric_limits<T>::min()) ||
        v > static_cast<__int128>(std::numeric_limits<T>::max())) {
        MessagePackReader::ThrowOverflow();
    }
    return static_cast<T>(v);
}
} // namespace

int32_t MessagePackReader::ReadInt32() { return Narrow<int32_t>(ReadInteger()); }
int64_t MessagePackReader::ReadInt64() { return Narrow<int64_t>(ReadInteger()); }
uint64_t MessagePackReader::ReadUInt64() { return Narrow<uint64_t>(ReadInteger()); }
uint32_t MessagePackReader::ReadUInt32() { return Narrow<uint32_t>(ReadInteger()); }
int16_t MessagePackReader::ReadInt16() { return Narrow<int16_t>(ReadInteger()); }
uint16_t MessagePackReader::ReadUInt16() { return Narrow<uint16_t>(ReadInteger()); }
int8_t MessagePackReader::ReadSByte() { return Narrow<int8_t>(ReadInteger()); }

// Does not use Narrow because the two ends differ: 256 throws, but -300 is accepted and reads as
// 212.
uint8_t MessagePackReader::ReadByte() {
    const __int128 v = ReadInteger();
    if (v >= 256) ThrowOverflow();
    if (v < 0) {
        // A negative value keeps only its low byte; below the 64-bit range cannot occur.
        return static_cast<uint8_t>(static_cast<uint64_t>(static_cast<int64_t>(v)));
    }
    return static_cast<uint8_t>(v);
}

float MessagePackReader::ReadFloat32() {
    const uint8_t code = PeekCode();
    if (code == Float32) {
        ++pos_;
        return std::bit_cast<float>(static_cast<uint32_t>(ReadBE(4)));
    }
    if (code == Float64) {
        ++pos_;
        const double d = std::bit_cast<double>(ReadBE(8));
        // Narrowed as IEEE rounding does (the peers' conversion): beyond the largest float by half a
        // step or more is infinity, below that the largest float; converting such a value directly is undefined.
        constexpr double infinityFrom = 0x1.ffffffp+127;
        constexpr float inf = std::numeric_limits<float>::infinity();
        constexpr float max = std::numeric_limits<float>::max();
        // This test must come before the next one, which also matches these values. 1e39 becomes
        // infinity, while 3.4028235e38, just above the largest float, is brought down to it. NaN
        // fails both comparisons and reaches the plain cast.
        if (std::fabs(d) >= infinityFrom) return d < 0 ? -inf : inf;
        if (std::fabs(d) > max) return d < 0 ? -max : max;
        return static_cast<float>(d);
    }
    // The lead byte has not been consumed, so ReadInteger peeks at it again and refuses any code
    // that is not an integer.
    const __int128 v = ReadInteger();
    // Splitting by sign picks a 64-bit type that holds the value exactly: negatives come from
    // int64 at the lowest, the rest reach up to the uint64 maximum.
    return v < 0 ? static_cast<float>(static_cast<int64_t>(v)) : static_cast<float>(static_cast<uint64_t>(v));
}

double MessagePackReader::ReadFloat64() {
    const uint8_t code = PeekCode();
    if (code == Float64) {
        ++pos_;
        return std::bit_cast<double>(ReadBE(8));
    }
    if (code == Float32) {
        ++pos_;
        return static_cast<double>(std::bit_cast<float>(static_cast<uint32_t>(ReadBE(4))));
    }
    const __int128 v = ReadInteger();
    return v < 0 ? static_cast<double>(static_cast<int64_t>(v)) : static_cast<double>(static_cast<uint64_t>(v));
}

// Stops before the data bytes, which the caller must read or skip. The ext forms store the length
// ahead of the type, so c7 0c ff means 12 data bytes of type -1. The length is not checked against
// the input here.
ExtensionHeader MessagePackReader::ReadExtensionHeader() {
    const uint8_t code = PeekCode();
    uint32_t length;
    switch (code) {
        case FixExt1: ++pos_; length = 1; break;
        case FixExt2: ++pos_; length = 2; break;
        case FixExt4: ++pos_; length = 4; break;
        case FixExt8: ++pos_; length = 8; break;
        case FixExt16: ++pos_; length = 16; break;
        case Ext8: ++pos_; length = static_cast<uint32_t>(ReadBE(1)); break;
        case Ext16: ++pos_; length = static_cast<uint32_t>(ReadBE(2)); break;
        case Ext32: ++pos_; length = static_cast<uint32_t>(ReadBE(4)); break;
        default: ThrowUnexpectedCode(code);
    }
    const auto type = static_cast<int8_t>(ReadBE(1));
    return {type, length};
}

DateTime MessagePackReader::ReadTimestamp() {
    const ExtensionHeader header = ReadExtensionHeader();
    if (header.Type != TimestampExtensionType) {
        throw MessagePackSerializationException(MessagePackErrorKind::InvalidExtension,
                                                fmt::format("Extension TypeCode is invalid. typeCode: {}", header.Type));
    }
    __int128 seconds;
    uint64_t nanoseconds;
    // The layout follows from the data length, not from the lead byte, so ext 8 with length 4 is
    // read just like fixext 4.
    switch (header.Length) {
        case 4:
            seconds = static_cast<__int128>(ReadBE(4));
            nanoseconds = 0;
            break;
        case 8: {
            const uint64_t data64 = ReadBE(8);
            // The upper 30 bits are nanoseconds and the lower 34 are seconds: (500 << 34) | 1
            // gives 500 nanoseconds and 1 second.
            nanoseconds = data64 >> 34;
            seconds = static_cast<__int128>(data64 & ((uint64_t{1} << 34) - 1));
            break;
        }
        case 12:
            nanoseconds = ReadBE(4);
            // Here the nanoseconds come first, and the seconds are signed, which lets this layout
            // express moments before 1970.
            seconds = static_cast<int64_t>(ReadBE(8));
            break;
        default:
            throw MessagePackSerializationException(
                MessagePackErrorKind::InvalidExtension,
                fmt::format("Timestamp extension of {} data bytes; 4, 8 or 12 expected.", header.Length));
    }
    // Calculated in 128 bits because the seconds can be any int64 and the multiplication would
    // overflow 64 bits. A tick is 100 nanoseconds and the remainder is dropped: 1550 nanoseconds
    // add 15 ticks.
    const __int128 ticks = static_cast<__int128>(DateTime::UnixEpochTicks) + seconds * TimeSpan::TicksPerSecond +
                           static_cast<__int128>(nanoseconds / 100);
    if (ticks < 0 || ticks > DateTime::MaxTicks) {
        throw MessagePackSerializationException(MessagePackErrorKind::InvalidExtension,
                                                "Timestamp lies outside the representable date range.");
    }
    // The optional is dereferenced without a test, so the range check has to stay ahead of this
    // line.
    return *DateTime::TryFromTicks(static_cast<int64_t>(ticks), DateTimeKind::Utc);
}

void MessagePackReader::Skip() {
    // Iterative: a count of values still to skip instead of recursion, so nesting costs no stack.
    uint64_t pending = 1;
    // For 92 01 c0 the count goes from 1 to 0, the array header raises it to 2, and the two
    // elements bring it back to 0. DepthStep is not called, so the depth limit plays no part in
    // skipping.
    while (pending > 0) {
        --pending;
        const uint8_t code = PeekCode();
        if (code <= MaxFixInt || code >= MinNegativeFixInt || code == Nil || code == True || code == False) {
            ++pos_;
            continue;
        }
        if ((code >= MinFixMap && code <= MaxFixMap) || code == Map16 || code == Map32) {
            // Using the ordinary header read keeps the size guard and the element budget in force
            // for skipped containers too.
            pending += 2 * uint64_t{ReadMapHeader()};
            continue;
        }
        if ((code >= MinFixArray && code <= MaxFixArray) || code == Array16 || code == Array32) {
            pending += ReadArrayHeader();
            continue;
        }
        if ((code >= MinFixStr && code <= MaxFixStr) || code == Str8 || code == Str16 || code == Str32) {
            const uint32_t n = ReadStrLengthOrThrow(code);
            ReadRawBytes(n);
            continue;
        }
        // These cases step over the lead byte themselves before reading a length or payload. The
        // extension case must not, because ReadExtensionHeader peeks at that byte and consumes it.
        switch (code) {
            case Bin8: ++pos_; ReadRawBytes(ReadBE(1)); break;
            case Bin16: ++pos_; ReadRawBytes(ReadBE(2)); break;
            case Bin32: ++pos_; ReadRawBytes(ReadBE(4)); break;
            case UInt8: case Int8: ++pos_; ReadRawBytes(1); break;
            case UInt16: case Int16: ++pos_; ReadRawBytes(2); break;
            case UInt32: case Int32: case Float32: ++pos_; ReadRawBytes(4); break;
            case UInt64: case Int64: case Float64: ++pos_; ReadRawBytes(8); break;
            case FixExt1: case FixExt2: case FixExt4: case FixExt8: case FixExt16:
            case Ext8: case Ext16: case Ext32: {
                const ExtensionHeader h = ReadExtensionHeader();
                ReadRawBytes(h.Length);
                break;
            }
            default: ThrowUnexpectedCode(code); // 0xC1
        }
    }
}

// The span starts at the value's lead byte, so it is a complete encoding that can be decoded again
// or copied as it stands. It views the input and shares its lifetime.
std::span<const uint8_t> MessagePackReader::ReadRawValue() {
    const size_t start = pos_;
    Skip();
    return data_.subspan(start, pos_ - start);
}

} // namespace Halvrek::Wire
