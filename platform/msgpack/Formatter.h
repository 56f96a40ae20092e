#pragma once
// Formatter<T>: how a value of type T is written and read. One stateless specialisation per type;
// nested values ask Formatter<Member> in turn, so the compile-time choice of specialisation plays the
// part of the resolver chain. A type with no specialisation does not compile.
//
// Built in here (the bytes of the value notation):
//   bool, integers (shortest form; int8/uint8/int16/... read back with range checks), float (0xCA),
//   double (0xCB), std::string (str; nil refused), std::vector<uint8_t> (bin; nil refused),
//   DateTime (timestamp extension), TimeSpan (ticks as a long), enumerations (their underlying integer:
//   int-backed as int, byte-backed as byte), std::optional<T> and Box-like holders (nil for none),
//   std::vector<T> (array), OrderedMap<K, V> (map). Records: RecordFormatter.h; envelopes:
//   PolymorphicEnvelope.h.
#include <algorithm>
#include <concepts>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/msgpack/DateTime.h"
#include "platform/msgpack/MessagePackReader.h"
#include "platform/msgpack/MessagePackWriter.h"
#include "platform/msgpack/OrderedMap.h"
#include "platform/msgpack/SerializerOptions.h"
#include "platform/msgpack/TimeSpan.h"

namespace Halvrek::Wire {

template <class T>
struct Formatter;

template <class T>
concept Formattable = requires(MessagePackWriter& w, MessagePackReader& r, const T& v, const SerializerOptions& o) {
    Formatter<T>::Serialize(w, v, o);
    { Formatter<T>::Deserialize(r, o) } -> std::same_as<T>;
};

// A nullable, deep-copying record holder such as the meta model's Box<T>: empty means nil.
template <class B>
concept BoxLike = requires(B b, const B cb) {
    { cb.HasValue() } -> std::convertible_to<bool>;
    b.Reset();
    *cb;
    b.Emplace(std::declval<std::remove_cvref_t<decltype(*cb)>&&>());
};

template <class T>
struct IsStdOptional : std::false_type {};
template <class T>
struct IsStdOptional<std::optional<T>> : std::true_type {};

#define HALVREK_WIRE_SIMPLE_FORMATTER(Type, WriteCall, ReadCall)                                            \
    template <>                                                                                             \
    struct Formatter<Type> {                                                                                \
        static void Serialize(MessagePackWriter& w, Type v, const SerializerOptions&) { w.WriteCall(v); }   \
        static Type Deserialize(MessagePackReader& r, const SerializerOptions&) { return r.ReadCall(); }   \
    };

HALVREK_WIRE_SIMPLE_FORMATTER(bool, WriteBool, ReadBool)
HALVREK_WIRE_SIMPLE_FORMATTER(uint8_t, WriteByte, ReadByte)
HALVREK_WIRE_SIMPLE_FORMATTER(int8_t, WriteInt32, ReadSByte)
HALVREK_WIRE_SIMPLE_FORMATTER(int16_t, WriteInt32, ReadInt16)
HALVREK_WIRE_SIMPLE_FORMATTER(uint16_t, WriteUInt64, ReadUInt16)
HALVREK_WIRE_SIMPLE_FORMATTER(int32_t, WriteInt32, ReadInt32)
HALVREK_WIRE_SIMPLE_FORMATTER(uint32_t, WriteUInt64, ReadUInt32)
HALVREK_WIRE_SIMPLE_FORMATTER(int64_t, WriteInt64, ReadInt64)
HALVREK_WIRE_SIMPLE_FORMATTER(uint64_t, WriteUInt64, ReadUInt64)
HALVREK_WIRE_SIMPLE_FORMATTER(float, WriteFloat32, ReadFloat32)
HALVREK_WIRE_SIMPLE_FORMATTER(double, WriteFloat64, ReadFloat64)
HALVREK_WIRE_SIMPLE_FORMATTER(DateTime, WriteTimestamp, ReadTimestamp)
#undef HALVREK_WIRE_SIMPLE_FORMATTER

template <>
struct Formatter<TimeSpan> {
    static void Serialize(MessagePackWriter& w, TimeSpan v, const SerializerOptions&) { w.WriteInt64(v.Ticks()); }
    static TimeSpan Deserialize(MessagePackReader& r, const SerializerOptions&) { return TimeSpan(r.ReadInt64()); }
};

// A text that cannot be null. Members that may be null on the wire are std::optional<std::string>.
template <>
struct Formatter<std::string> {
    static void Serialize(MessagePackWriter& w, const std::string& v, const SerializerOptions&) { w.WriteString(std::string_view(v)); }
    static std::string Deserialize(MessagePackReader& r, const SerializerOptions&) {
        if (r.NextIsNil()) MessagePackReader::ThrowUnexpectedCode(MessagePackCode::Nil);
        std::string text = *r.ReadString();
        r.ChargeText(text);
        return text;
    }
};

template <>
struct Formatter<std::optional<std::string>> {
    static void Serialize(MessagePackWriter& w, const std::optional<std::string>& v, const SerializerOptions&) {
        w.WriteString(v);
    }
    static std::optional<std::string> Deserialize(MessagePackReader& r, const SerializerOptions&) {
        std::optional<std::string> text = r.ReadString();
        if (text) r.ChargeText(*text);
        return text;
    }
};

// A byte array is MessagePack bin (not an array of integers).
template <>
struct Formatter<std::vector<uint8_t>> {
    static void Serialize(MessagePackWriter& w, const std::vector<uint8_t>& v, const SerializerOptions&) {
        w.WriteBinary(std::span<const uint8_t>(v));
    }
    static std::vector<uint8_t> Deserialize(MessagePackReader& r, const SerializerOptions&) {
        if (r.NextIsNil()) MessagePackReader::ThrowUnexpectedCode(MessagePackCode::Nil);
        std::vector<uint8_t> bytes = *r.ReadBytes();
        if (!bytes.empty()) r.ChargeBlock(bytes.capacity());
        return bytes;
    }
};

template <>
struct Formatter<std::optional<std::vector<uint8_t>>> {
    static void Serialize(MessagePackWriter& w, const std::optional<std::vector<uint8_t>>& v, const SerializerOptions&) {
        w.WriteBinary(v);
    }
    static std::optional<std::vector<uint8_t>> Deserialize(MessagePackReader& r, const SerializerOptions&) {
        std::optional<std::vector<uint8_t>> bytes = r.ReadBytes();
        if (bytes && !bytes->empty()) r.ChargeBlock(bytes->capacity());
        return bytes;
    }
};

// Enumerations travel as their underlying integer, unchecked against the names.
template <class E>
    requires std::is_enum_v<E>
struct Formatter<E> {
    using Underlying = std::underlying_type_t<E>;
    static void Serialize(MessagePackWriter& w, E v, const SerializerOptions& o) {
        Formatter<Underlying>::Serialize(w, static_cast<Underlying>(v), o);
    }
    static E Deserialize(MessagePackReader& r, const SerializerOptions& o) {
        return static_cast<E>(Formatter<Underlying>::Deserialize(r, o));
    }
};

// nil for no value; no depth is counted for a nil.
template <class T>
struct Formatter<std::optional<T>> {
    static void Serialize(MessagePackWriter& w, const std::optional<T>& v, const SerializerOptions& o) {
        if (v) Formatter<T>::Serialize(w, *v, o);
        else w.WriteNil();
    }
    static std::optional<T> Deserialize(MessagePackReader& r, const SerializerOptions& o) {
        if (r.TryReadNil()) return std::nullopt;
        return Formatter<T>::Deserialize(r, o);
    }
};

template <class B>
    requires(BoxLike<B> && !IsStdOptional<B>::value)
struct Formatter<B> {
    using Element = std::remove_cvref_t<decltype(*std::declval<const B&>())>;
    static void Serialize(MessagePackWriter& w, const B& v, const SerializerOptions& o) {
        if (v.HasValue()) Formatter<Element>::Serialize(w, *v, o);
        else w.WriteNil();
    }
    static B Deserialize(MessagePackReader& r, const SerializerOptions& o) {
        B out{};
        if (r.TryReadNil()) return out;
        r.ChargeBlock(sizeof(Element));  // the box's own block (a record charges its value as well)
        out.Emplace(Formatter<Element>::Deserialize(r, o));
        return out;
    }
};

// Lists and arrays: the element count, then every element by its own formatter. A list that may be
// null is std::optional<std::vector<T>>.
template <class T>
struct Formatter<std::vector<T>> {
    static void Serialize(MessagePackWriter& w, const std::vector<T>& v, const SerializerOptions& o) {
        w.WriteArrayHeader(static_cast<uint32_t>(v.size()));
        for (const auto& e : v) Formatter<T>::Serialize(w, e, o);
    }
    static std::vector<T> Deserialize(MessagePackReader& r, const SerializerOptions& o) {
        if (r.NextIsNil()) MessagePackReader::ThrowUnexpectedCode(MessagePackCode::Nil);
        const uint32_t n = r.ReadArrayHeader();
        DepthScope depth(r);
        std::vector<T> out;
        for (uint32_t i = 0; i < n; ++i) {
            if (out.size() == out.capacity()) {
                // The next block before it is taken; the old one is still held while the elements move.
                const size_t next = out.capacity() == 0 ? ReserveFor(n) : std::min<size_t>(n, out.capacity() * 2);
                r.ChargeBlock(next * sizeof(T));
                out.reserve(next);
            }
            out.push_back(Formatter<T>::Deserialize(r, o));
        }
        return out;
    }
};

// Dictionaries: entries in enumeration (first-insertion) order. A repeated key in the input is refused,
// as the peers' dictionaries refuse a second Add.
template <class K, class V>
struct Formatter<OrderedMap<K, V>> {
    static void Serialize(MessagePackWriter& w, const OrderedMap<K, V>& v, const SerializerOptions& o) {
        w.WriteMapHeader(static_cast<uint32_t>(v.size()));
        for (const auto& [key, value] : v) {
            Formatter<K>::Serialize(w, key, o);
            Formatter<V>::Serialize(w, value, o);
        }
    }
    static OrderedMap<K, V> Deserialize(MessagePackReader& r, const SerializerOptions& o) {
        if (r.NextIsNil()) MessagePackReader::ThrowUnexpectedCode(MessagePackCode::Nil);
        const uint32_t n = r.ReadMapHeader();
        DepthScope depth(r);
        OrderedMap<K, V> out;
        for (uint32_t i = 0; i < n; ++i) {
            // The entry with its share of the entries' growing block, and the index's node with its
            // copy of the key.
            r.Charge(2 * (sizeof(K) + sizeof(V)) + sizeof(K) + 64);
            K key = Formatter<K>::Deserialize(r, o);
            if constexpr (std::is_same_v<K, std::string>) r.ChargeText(key);  // the index's copy
            V value = Formatter<V>::Deserialize(r, o);
            if (!out.TryAdd(std::move(key), std::move(value))) {
                throw MessagePackSerializationException(MessagePackErrorKind::DuplicateKey,
                                                        "An item with the same key has already been added.");
            }
        }
        return out;
    }
};

} // namespace Halvrek::Wire
