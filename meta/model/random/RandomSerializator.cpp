/*
 * Stores a generator as a fixed sequence of tagged records and reads exactly that sequence back.
 * Two streams are nested: InnerStream packs the seed array, BytesToText turns those bytes into
 * UTF-8 text, and Write places the text in the outer stream beside the two indices. Read runs the
 * same path backwards through TextToBytes and ParseInnerStream. Writer and reader must list the
 * same fields in the same order, so a change to one side needs the matching change to the other.
 */
#include "meta/model/random/RandomSerializator.h"

#include <cstring>

#include "platform/msgpack/MessagePackSerializationException.h"
#include "platform/msgpack/Utf8.h"

namespace Halvrek::SharedLogic {
namespace {

using Wire::MessagePackErrorKind;
using Wire::MessagePackSerializationException;

// These tags are written by Out and demanded by In, so changing a value makes states stored
// earlier unreadable.
constexpr uint8_t SerializedStreamHeader = 0x00;
constexpr uint8_t ClassWithMembersAndTypes = 0x05;
constexpr uint8_t BinaryObjectString = 0x06;
constexpr uint8_t MemberReference = 0x09;
constexpr uint8_t MessageEnd = 0x0B;
constexpr uint8_t BinaryLibrary = 0x0C;
constexpr uint8_t ArraySinglePrimitive = 0x0F;
constexpr uint8_t BinaryTypePrimitive = 0, BinaryTypeString = 1, BinaryTypeClass = 4;
constexpr uint8_t PrimitiveInt32 = 8;
// Shares one numbering with the objects of the outer stream: 1 is the container, 2 the library, 3
// the serializator and 4 the string.
constexpr int32_t LibraryId = 2;
// 17 bytes of header, 10 of array record start, 56 * 4 = 224 of entries and 1 end byte make 252.
constexpr size_t InnerStreamSize = 252;

// Does not return, so the readers below can treat the code after a failed check as unreachable.
[[noreturn]] void Fail(const char* what) {
    throw MessagePackSerializationException(MessagePackErrorKind::InvalidData,
                                            std::string("Not a stored random state: ") + what);
}

class Out {
public:
    explicit Out(size_t reserve) { bytes.reserve(reserve); }
    void Byte(uint8_t b) { bytes.push_back(b); }
    // Low byte first, whatever the host's byte order: 1 becomes 01 00 00 00 and -1 becomes FF FF
    // FF FF.
    void Int32(int32_t v) {
        const auto u = static_cast<uint32_t>(v);
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(u >> (8 * i)));
    }
    // Prefixes the byte length in groups of 7 bits, lowest first, with the top bit set while more
    // follow: 300 becomes AC 02. The loop tests at the end so that an empty string still writes
    // its single 0 byte.
    void String(std::string_view s) {
        uint32_t n = static_cast<uint32_t>(s.size());
        do {
            uint8_t b = n & 0x7F;
            n >>= 7;
            if (n) b |= 0x80;
            bytes.push_back(b);
        } while (n);
        bytes.insert(bytes.end(), s.begin(), s.end());
    }
    void Header() {
        Byte(SerializedStreamHeader);
        Int32(1);  // root id
        Int32(-1); // header id
        Int32(1);  // major version
        Int32(0);  // minor version
    }
    std::vector<uint8_t> bytes;
};

// A cursor over borrowed bytes, which must outlive it and the spans String returns. Reads check
// the remaining length first, so pos never passes data.size().
class In {
public:
    explicit In(std::span<const uint8_t> d) : data(d) {}
    uint8_t Byte() {
        if (pos >= data.size()) Fail("truncated");
        return data[pos++];
    }
    int32_t Int32() {
        // Subtracting cannot wrap because pos is at most the size.
        if (data.size() - pos < 4) Fail("truncated");
        uint32_t u = 0;
        for (int i = 0; i < 4; ++i) u |= uint32_t{data[pos + i]} << (8 * i);
        pos += 4;
        return static_cast<int32_t>(u);
    }
    std::span<const uint8_t> String() {
        uint32_t n = 0;
        for (int shift = 0;; shift += 7) {
            // Allows five length bytes, at shifts 0 to 28. A sixth would shift a 32-bit value by
            // 35, which is undefined.
            if (shift > 28) Fail("bad string length");
            const uint8_t b = Byte();
            n |= uint32_t{b & 0x7Fu} << shift;
            if (!(b & 0x80)) break;
        }
        // Must come before subspan, which does not check its bounds.
        if (data.size() - pos < n) Fail("truncated");
        auto s = data.subspan(pos, n);
        pos += n;
        return s;
    }
    void Expect(uint8_t b, const char* what) {
        if (Byte() != b) Fail(what);
    }
    void ExpectInt(int32_t v, const char* what) {
        if (Int32() != v) Fail(what);
    }
    void ExpectString(std::string_view s, const char* what) {
        const auto got = String();
        // The sizes are compared first so memcmp stays within both buffers, and it is skipped for
        // empty strings, whose pointer may be null.
        if (got.size() != s.size() || (got.size() && std::memcmp(got.data(), s.data(), s.size()) != 0)) Fail(what);
    }
    void Header() {
        Expect(SerializedStreamHeader, "header record");
        ExpectInt(1, "root id");
        ExpectInt(-1, "header id");
        ExpectInt(1, "major version");
        ExpectInt(0, "minor version");
    }
    bool End() const { return pos == data.size(); }

    std::span<const uint8_t> data;
    size_t pos = 0;
};

// Writes at p (room for 4 bytes), returns the end.
char* AppendUtf8(char* p, uint32_t cp) {
    // Picks the shortest form for the code point, for example 0x100 becomes C4 80. Surrogates are
    // not tested here; BytesToText sorts them out before calling.
    if (cp < 0x80) {
        *p++ = static_cast<char>(cp);
    } else if (cp < 0x800) {
        *p++ = static_cast<char>(0xC0 | (cp >> 6));
        *p++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        *p++ = static_cast<char>(0xE0 | (cp >> 12));
        *p++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        *p++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        *p++ = static_cast<char>(0xF0 | (cp >> 18));
        *p++ = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        *p++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        *p++ = static_cast<char>(0x80 | (cp & 0x3F));
    }
    return p;
}

bool IsHigh(uint32_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool IsLow(uint32_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

} // namespace

std::vector<uint8_t> RandomSerializator::InnerStream(const std::array<int32_t, 56>& seedArray) {
    Out o(InnerStreamSize);
    o.Header();
    o.Byte(ArraySinglePrimitive);
    o.Int32(1);  // object id
    o.Int32(56); // length
    o.Byte(PrimitiveInt32);
    // Entry 0 is stored too, although draws skip it, so the array keeps its full length.
    for (int32_t v : seedArray) o.Int32(v);
    o.Byte(MessageEnd);
    return o.bytes;
}

std::array<int32_t, 56> RandomSerializator::ParseInnerStream(std::span<const uint8_t> inner) {
    In in(inner);
    in.Header();
    in.Expect(ArraySinglePrimitive, "array record");
    in.ExpectInt(1, "array object id");
    in.ExpectInt(56, "array length");
    in.Expect(PrimitiveInt32, "array element type");
    std::array<int32_t, 56> out{};
    for (auto& v : out) v = in.Int32();
    in.Expect(MessageEnd, "inner message end");
    // With the checks above, this leaves one acceptable layout, differing only in the entries.
    if (!in.End()) Fail("bytes after the inner stream");
    return out;
}

std::string RandomSerializator::BytesToText(std::span<const uint8_t> bytes) {
    const size_t units = bytes.size() / 2;
    // At most 3 bytes a unit (a pair of units takes 4), and 3 for an odd trailing byte.
    std::string out(3 * units + 3, '\0');
    char* const begin = out.data();
    char* p = begin;
    // Takes the high byte first, so the stream's opening bytes 00 01 form the unit 0x0001.
    // TextToBytes must put bytes back in the same order.
    auto unit = [&](size_t i) { return uint32_t{bytes[2 * i]} << 8 | bytes[2 * i + 1]; };
    for (size_t i = 0; i < units; ++i) {
        const uint32_t u = unit(i);
        if (IsHigh(u) && i + 1 < units && IsLow(unit(i + 1))) {
            // Joins a surrogate pair into one code point: D83D DE00 gives 0x1F600. The extra
            // increment steps over the low half just used.
            p = AppendUtf8(p, 0x10000 + ((u - 0xD800) << 10) + (unit(i + 1) - 0xDC00));
            ++i;
        } else if (IsHigh(u) || IsLow(u)) {
            // UTF-8 cannot carry a lone surrogate, so the replacement character stands in and its
            // two bytes read back as FF FD. One unit still yields one unit, so the length check in
            // Read holds.
            p = AppendUtf8(p, 0xFFFD);
        } else {
            p = AppendUtf8(p, u);
        }
    }
    if (bytes.size() % 2) p = AppendUtf8(p, 0xFFFD); // an odd trailing byte; the inner stream is always even
    out.resize(static_cast<size_t>(p - begin));
    return out;
}

std::vector<uint8_t> RandomSerializator::TextToBytes(std::string_view text) {
    // The decoder below reads continuation bytes without testing bounds or validity, so it depends
    // on this step giving well-formed UTF-8.
    const std::string clean = Wire::Utf8::Sanitize(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    std::vector<uint8_t> out;
    auto put = [&](uint32_t u) {
        out.push_back(static_cast<uint8_t>(u >> 8));
        out.push_back(static_cast<uint8_t>(u & 0xFF));
    };
    const auto* p = reinterpret_cast<const uint8_t*>(clean.data());
    size_t i = 0;
    while (i < clean.size()) {
        uint32_t cp;
        const uint8_t b = p[i];
        // The lead byte alone decides how many bytes the sequence takes.
        if (b < 0x80) {
            cp = b;
            i += 1;
        } else if (b < 0xE0) {
            cp = (uint32_t{b} & 0x1F) << 6 | (p[i + 1] & 0x3F);
            i += 2;
        } else if (b < 0xF0) {
            cp = (uint32_t{b} & 0x0F) << 12 | (uint32_t{p[i + 1]} & 0x3F) << 6 | (p[i + 2] & 0x3F);
            i += 3;
        } else {
            cp = (uint32_t{b} & 0x07) << 18 | (uint32_t{p[i + 1]} & 0x3F) << 12 | (uint32_t{p[i + 2]} & 0x3F) << 6 |
                 (p[i + 3] & 0x3F);
            i += 4;
        }
        // Reverses the joining in BytesToText: 0x1F600 leaves 0xF600, whose upper bits give D83D
        // and lower ten bits DE00.
        if (cp >= 0x10000) {
            put(0xD800 + ((cp - 0x10000) >> 10));
            put(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            put(cp);
        }
    }
    return out;
}

std::vector<uint8_t> RandomSerializator::Write(const MetaRandom& random) {
    const std::string text = BytesToText(InnerStream(random.SeedArray));
    Out o(512 + text.size());  // the fixed records are under 300 bytes
    o.Header();
    o.Byte(BinaryLibrary);
    o.Int32(LibraryId);
    o.String(LibraryName);
    // The root: RandomContainer with one class-typed member.
    o.Byte(ClassWithMembersAndTypes);
    // Matches the root id in the header, which marks this record as the top object.
    o.Int32(1);
    o.String(ContainerClassName);
    o.Int32(1);
    o.String("serializator");
    o.Byte(BinaryTypeClass);
    o.String(SerializatorClassName);
    o.Int32(LibraryId);
    o.Int32(LibraryId);
    // Points ahead to object 3, the record written next, instead of nesting it here.
    o.Byte(MemberReference);
    o.Int32(3);
    // The serializator's three named entries.
    o.Byte(ClassWithMembersAndTypes);
    o.Int32(3);
    o.String(SerializatorClassName);
    o.Int32(3);
    o.String("_seedArr");
    o.String("_inext");
    o.String("_inextp");
    // The type tags follow the order of the names. Just the two primitives need a further code for
    // their kind, so two codes follow for three members.
    o.Byte(BinaryTypeString);
    o.Byte(BinaryTypePrimitive);
    o.Byte(BinaryTypePrimitive);
    o.Byte(PrimitiveInt32);
    o.Byte(PrimitiveInt32);
    o.Int32(LibraryId);
    o.Byte(BinaryObjectString);
    o.Int32(4);
    // Values come in the same member order: the text, then the two indices.
    o.String(text);
    o.Int32(random.inext);
    o.Int32(random.inextp);
    o.Byte(MessageEnd);
    return o.bytes;
}

// Accepts just the layout Write produces and stops at the first mismatch. The target is assigned
// after the last check, so a failure leaves the generator as it was.
void RandomSerializator::Read(std::span<const uint8_t> stream, MetaRandom& into) {
    In in(stream);
    in.Header();
    in.Expect(BinaryLibrary, "library record");
    in.ExpectInt(LibraryId, "library id");
    in.ExpectString(LibraryName, "library name");
    in.Expect(ClassWithMembersAndTypes, "container record");
    in.ExpectInt(1, "container object id");
    in.ExpectString(ContainerClassName, "container class");
    in.ExpectInt(1, "container member count");
    in.ExpectString("serializator", "container member name");
    in.Expect(BinaryTypeClass, "container member type");
    in.ExpectString(SerializatorClassName, "container member class");
    // The first id belongs to the member's class, the second to the container itself.
    in.ExpectInt(LibraryId, "container member library");
    in.ExpectInt(LibraryId, "container library");
    in.Expect(MemberReference, "member reference");
    in.ExpectInt(3, "member reference id");
    in.Expect(ClassWithMembersAndTypes, "serializator record");
    in.ExpectInt(3, "serializator object id");
    in.ExpectString(SerializatorClassName, "serializator class");
    in.ExpectInt(3, "serializator member count");
    in.ExpectString("_seedArr", "member _seedArr");
    in.ExpectString("_inext", "member _inext");
    in.ExpectString("_inextp", "member _inextp");
    in.Expect(BinaryTypeString, "_seedArr type");
    in.Expect(BinaryTypePrimitive, "_inext type");
    in.Expect(BinaryTypePrimitive, "_inextp type");
    in.Expect(PrimitiveInt32, "_inext primitive");
    in.Expect(PrimitiveInt32, "_inextp primitive");
    in.ExpectInt(LibraryId, "serializator library");
    in.Expect(BinaryObjectString, "string record");
    in.ExpectInt(4, "string object id");
    // Still a view into the stream; TextToBytes makes the copy.
    const auto text = in.String();
    const int32_t inext = in.Int32();
    const int32_t inextp = in.Int32();
    in.Expect(MessageEnd, "message end");
    if (!in.End()) Fail("bytes after the stream");

    const std::vector<uint8_t> inner =
        TextToBytes(std::string_view(reinterpret_cast<const char*>(text.data()), text.size()));
    // Reports damaged text by its length before the inner fields are parsed.
    if (inner.size() != InnerStreamSize) Fail("seed array text of the wrong length");
    const auto seeds = ParseInnerStream(inner);
    // Indices outside the array would make the next draw read out of bounds.
    if (inext < 0 || inext > 55 || inextp < 0 || inextp > 55) Fail("generator index out of range");
    into.SeedArray = seeds;
    into.inext = inext;
    into.inextp = inextp;
}

} // namespace Halvrek::SharedLogic
