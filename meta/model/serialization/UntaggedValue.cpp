/*
 * Holds one value of a closed set of kinds and turns it into MessagePack bytes and back. Writing
 * visits the stored kind and picks the marker from it; reading peeks at the marker and picks the
 * kind from that. Lists and maps recurse through the same two methods, element by element. The
 * kind is therefore part of the value: it decides the bytes, the comparison and what AsInteger
 * accepts.
 */
#include "meta/model/serialization/UntaggedValue.h"

#include <stdexcept>

namespace Halvrek::SharedLogic::MetaModels {

using Wire::MessagePackErrorKind;
using Wire::MessagePackSerializationException;
namespace Code = Wire::MessagePackCode;

// The variant's first alternative is std::monostate, so a value built from nothing or from nullptr
// is the null value.
UntaggedValue::UntaggedValue() noexcept = default;
UntaggedValue::UntaggedValue(std::nullptr_t) noexcept {}
UntaggedValue::UntaggedValue(bool v) : value_(v) {}
// Each integer width has its own constructor and keeps its own alternative, because Serialize
// chooses the marker by the stored type and not by the size of the number.
UntaggedValue::UntaggedValue(int8_t v) : value_(v) {}
UntaggedValue::UntaggedValue(uint8_t v) : value_(v) {}
UntaggedValue::UntaggedValue(int16_t v) : value_(v) {}
UntaggedValue::UntaggedValue(uint16_t v) : value_(v) {}
UntaggedValue::UntaggedValue(int32_t v) : value_(v) {}
UntaggedValue::UntaggedValue(uint32_t v) : value_(v) {}
UntaggedValue::UntaggedValue(int64_t v) : value_(v) {}
UntaggedValue::UntaggedValue(uint64_t v) : value_(v) {}
UntaggedValue::UntaggedValue(char16_t v) : value_(v) {}
UntaggedValue::UntaggedValue(float v) : value_(v) {}
UntaggedValue::UntaggedValue(double v) : value_(v) {}
UntaggedValue::UntaggedValue(Wire::DateTime v) : value_(v) {}
UntaggedValue::UntaggedValue(std::string v) : value_(std::move(v)) {}
// Without this overload a string literal would turn into a bool, since the built-in pointer
// conversion wins over the one to std::string. The pointer must not be null.
UntaggedValue::UntaggedValue(const char* v) : value_(std::string(v)) {}
UntaggedValue::UntaggedValue(std::vector<uint8_t> v) : value_(std::move(v)) {}
UntaggedValue::UntaggedValue(List v) : value_(std::move(v)) {}
UntaggedValue::UntaggedValue(Map v) : value_(std::move(v)) {}
UntaggedValue::UntaggedValue(Encoded v) : value_(std::move(v)) {}
UntaggedValue::UntaggedValue(Unsupported v) : value_(std::move(v)) {}
UntaggedValue::UntaggedValue(const UntaggedValue& other) = default;
UntaggedValue::UntaggedValue(UntaggedValue&& other) noexcept = default;
UntaggedValue& UntaggedValue::operator=(const UntaggedValue& other) = default;
UntaggedValue& UntaggedValue::operator=(UntaggedValue&& other) noexcept = default;
UntaggedValue::~UntaggedValue() = default;

// Variant comparison looks at the kind first, so an int32 of 1 and a uint8 of 1 differ. Maps
// compare pair by pair in stored order, so the same entries in another order are unequal.
bool operator==(const UntaggedValue& a, const UntaggedValue& b) { return a.value_ == b.value_; }

std::optional<int64_t> UntaggedValue::AsInteger() const {
    // A bool counts as integral in C++ and is excluded by hand; a char16_t is let through and
    // gives its code, so 'A' yields 65.
    return std::visit(
        [](const auto& v) -> std::optional<int64_t> {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, uint64_t>) {
                // Only uint64 can exceed the result type: 9223372036854775807 passes, one more
                // throws.
                if (v > static_cast<uint64_t>(INT64_MAX)) throw std::overflow_error("Arithmetic operation resulted in an overflow.");
                return static_cast<int64_t>(v);
            } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
                return static_cast<int64_t>(v);
            } else {
                return std::nullopt;
            }
        },
        value_);
}

void UntaggedValue::Serialize(Wire::MessagePackWriter& w, const Wire::SerializerOptions& o) const {
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            // Each branch matches one exact type, so no value is widened on the way. The character
            // is the exception: 'A' goes out as the plain number 65 and is read back as a uint8,
            // no longer equal to the original.
            if constexpr (std::is_same_v<T, std::monostate>) w.WriteNil();
            else if constexpr (std::is_same_v<T, bool>) w.WriteBool(v);
            else if constexpr (std::is_same_v<T, int8_t>) w.WriteInt8Fixed(v);
            else if constexpr (std::is_same_v<T, uint8_t>) w.WriteUInt8Fixed(v);
            else if constexpr (std::is_same_v<T, int16_t>) w.WriteInt16Fixed(v);
            else if constexpr (std::is_same_v<T, uint16_t>) w.WriteUInt16Fixed(v);
            else if constexpr (std::is_same_v<T, int32_t>) w.WriteInt32Fixed(v);
            else if constexpr (std::is_same_v<T, uint32_t>) w.WriteUInt32Fixed(v);
            else if constexpr (std::is_same_v<T, int64_t>) w.WriteInt64Fixed(v);
            else if constexpr (std::is_same_v<T, uint64_t>) w.WriteUInt64Fixed(v);
            else if constexpr (std::is_same_v<T, char16_t>) w.WriteUInt64(static_cast<uint16_t>(v));
            else if constexpr (std::is_same_v<T, float>) w.WriteFloat32(v);
            else if constexpr (std::is_same_v<T, double>) w.WriteFloat64(v);
            else if constexpr (std::is_same_v<T, Wire::DateTime>) w.WriteTimestamp(v);
            else if constexpr (std::is_same_v<T, std::string>) w.WriteString(std::string_view(v));
            else if constexpr (std::is_same_v<T, std::vector<uint8_t>>) w.WriteBinary(std::span<const uint8_t>(v));
            else if constexpr (std::is_same_v<T, Map>) {
                // The header counts pairs, not elements, so each pair must write exactly one key
                // and then one value. Duplicate keys are written as they stand.
                w.WriteMapHeader(static_cast<uint32_t>(v.size()));
                for (const auto& [key, value] : v) {
                    key.Serialize(w, o);
                    value.Serialize(w, o);
                }
            } else if constexpr (std::is_same_v<T, List>) {
                w.WriteArrayHeader(static_cast<uint32_t>(v.size()));
                for (const auto& e : v) e.Serialize(w, o);
            } else if constexpr (std::is_same_v<T, Encoded>) {
                // The bytes must form exactly one complete value; anything else would put the
                // count in an enclosing list or map header out of step with what follows.
                w.WriteRaw(std::span<const uint8_t>(v.Bytes));
            } else {
                // A kind added to the variant without a branch above stops the build here instead
                // of failing at run time.
                static_assert(std::is_same_v<T, Unsupported>);
                // Inside a list or map the header and earlier elements are already in the writer
                // when this throws, so its content is then incomplete.
                throw MessagePackSerializationException(MessagePackErrorKind::NotSupported,
                                                        "Not supported primitive object resolver. type:" + v.TypeName);
            }
        },
        value_);
}

UntaggedValue UntaggedValue::Deserialize(Wire::MessagePackReader& r, const Wire::SerializerOptions& o) {
    // Peeking leaves the marker in place, because the read methods called below consume it
    // themselves. Markers that carry a value or length in their own bits are tested as ranges
    // first; the switch takes the single-code ones.
    const uint8_t code = r.PeekCode();
    if (code <= Code::MaxFixInt) return UntaggedValue(static_cast<uint8_t>(r.ReadByte()));
    // No upper bound is needed, as the range runs to the top of a byte: FF is -1 and E0 is -32.
    if (code >= Code::MinNegativeFixInt) return UntaggedValue(r.ReadSByte());
    // The marker is already known to be a string, so the result is dereferenced without a test.
    if (code >= Code::MinFixStr && code <= Code::MaxFixStr) return UntaggedValue(*r.ReadString());
    if ((code >= Code::MinFixMap && code <= Code::MaxFixMap) || code == Code::Map16 || code == Code::Map32) {
        const uint32_t n = r.ReadMapHeader();
        // Lives until the branch returns, so it spans the recursive reads of the children, and a
        // nested container opens its own scope inside it.
        Wire::DepthScope depth(r);
        Map map;
        // The count comes from the input, so it passes through ReserveFor; this affects allocation
        // only, and the loop still reads all n entries.
        map.reserve(Wire::ReserveFor(n));
        for (uint32_t i = 0; i < n; ++i) {
            // Key and value are read in two statements because the evaluation order of two calls
            // in one argument list is not fixed, and a swap would exchange them.
            UntaggedValue key = Deserialize(r, o);
            UntaggedValue value = Deserialize(r, o);
            map.emplace_back(std::move(key), std::move(value));
        }
        return UntaggedValue(std::move(map));
    }
    if ((code >= Code::MinFixArray && code <= Code::MaxFixArray) || code == Code::Array16 || code == Code::Array32) {
        const uint32_t n = r.ReadArrayHeader();
        Wire::DepthScope depth(r);
        List list;
        list.reserve(Wire::ReserveFor(n));
        for (uint32_t i = 0; i < n; ++i) list.push_back(Deserialize(r, o));
        return UntaggedValue(std::move(list));
    }
    switch (code) {
        // Nil has no payload, but its marker must still be consumed or the next read would meet it
        // again.
        case Code::Nil: r.Advance(); return UntaggedValue();
        case Code::True:
        case Code::False: return UntaggedValue(r.ReadBool());
        case Code::UInt8: return UntaggedValue(r.ReadByte());
        case Code::UInt16: return UntaggedValue(r.ReadUInt16());
        case Code::UInt32: return UntaggedValue(r.ReadUInt32());
        case Code::UInt64: return UntaggedValue(r.ReadUInt64());
        case Code::Int8: return UntaggedValue(r.ReadSByte());
        case Code::Int16: return UntaggedValue(r.ReadInt16());
        case Code::Int32: return UntaggedValue(r.ReadInt32());
        case Code::Int64: return UntaggedValue(r.ReadInt64());
        case Code::Float32: return UntaggedValue(r.ReadFloat32());
        case Code::Float64: return UntaggedValue(r.ReadFloat64());
        case Code::Str8:
        case Code::Str16:
        case Code::Str32: return UntaggedValue(*r.ReadString());
        case Code::Bin8:
        case Code::Bin16:
        case Code::Bin32: return UntaggedValue(*r.ReadBytes());
        // A timestamp is the only extension with a kind here, so every extension marker goes to
        // ReadTimestamp.
        case Code::FixExt1: case Code::FixExt2: case Code::FixExt4: case Code::FixExt8: case Code::FixExt16:
        case Code::Ext8: case Code::Ext16: case Code::Ext32: return UntaggedValue(r.ReadTimestamp());
        // Only C1, which MessagePack never assigns, gets here. No return follows, so the call must
        // not come back.
        default: Wire::MessagePackReader::ThrowUnexpectedCode(code);
    }
}

} // namespace Halvrek::SharedLogic::MetaModels
