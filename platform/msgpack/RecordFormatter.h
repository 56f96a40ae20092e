#pragma once
// Records described once by a key table; writing and reading both follow from it.
//
//   struct ExperienceModel {
//       int32_t points = 0;
//       static constexpr auto MessagePackKeys() {
//           return Halvrek::Wire::MapRecord(Halvrek::Wire::Key<"points">(&ExperienceModel::points));
//       }
//   };
//
// or, outside the type:  template <> struct Halvrek::Wire::RecordKeys<X> { static constexpr auto Get() {...} };
//
// Map form (MapRecord): a map of every member, always all of them, in table order, each key written as
// its pre-encoded bytes. Array form (ArrayRecord with Index<i>): element i is the member with index i,
// nil where no member has it. Reading: a depth step, every member set to its zero value (constructor
// defaults are overwritten, as the peers' generated readers do), then each key matched by exact bytes;
// unknown keys are skipped with their whole value, a repeated key keeps the last value. A record held
// by value is a value-type record: writing never emits nil and reading nil fails with
// "typecode is null, struct not supported". Nullable records are held in std::optional or a Box.
// See platform/msgpack/FORMATTERS.md.
#include <array>
#include <cstring>
#include <span>
#include <string_view>
#include <tuple>
#include <utility>
#include <type_traits>

#include "platform/msgpack/Formatter.h"

namespace Halvrek::Wire {

template <size_t N>
struct FixedString {
    char value[N]{};
    constexpr FixedString(const char (&s)[N]) {
        for (size_t i = 0; i < N; ++i) value[i] = s[i];
    }
    [[nodiscard]] constexpr size_t size() const { return N - 1; }
};

// The complete MessagePack string of a key: shortest str header, then the UTF-8 bytes.
template <FixedString Name>
struct EncodedKey {
    static constexpr auto Text = Name;
    static constexpr size_t Length = Name.size();
    static_assert(Length <= 65535, "key too long");
    static constexpr size_t HeaderSize = Length <= 31 ? 1 : (Length <= 255 ? 2 : 3);
    static constexpr std::array<uint8_t, HeaderSize + Length> Bytes = [] {
        std::array<uint8_t, HeaderSize + Length> out{};
        if constexpr (HeaderSize == 1) {
            out[0] = static_cast<uint8_t>(0xA0 | Length);
        } else if constexpr (HeaderSize == 2) {
            out[0] = 0xD9;
            out[1] = static_cast<uint8_t>(Length);
        } else {
            out[0] = 0xDA;
            out[1] = static_cast<uint8_t>(Length >> 8);
            out[2] = static_cast<uint8_t>(Length & 0xFF);
        }
        for (size_t i = 0; i < Length; ++i) out[HeaderSize + i] = static_cast<uint8_t>(Name.value[i]);
        return out;
    }();
    // The key's UTF-8 bytes without the header, as the reader hands keys over.
    [[nodiscard]] static constexpr std::span<const uint8_t> Name_() { return {Bytes.data() + HeaderSize, Length}; }
};

// The fields of a table: a plain aggregate rather than std::tuple, whose converting constructors
// cost a trait check per field per candidate, and key tables hold long types. Visit with ApplyFields.
namespace Detail {
template <size_t I, class F>
struct FieldSlot {
    F value;
};
template <class Seq, class... F>
struct FieldListOf;
template <size_t... I, class... F>
struct FieldListOf<std::index_sequence<I...>, F...> : FieldSlot<I, F>... {};
} // namespace Detail

template <class... F>
using FieldList = Detail::FieldListOf<std::index_sequence_for<F...>, F...>;

// fn(field0, field1, ...) over a table's fields.
template <class Fn, size_t... I, class... F>
constexpr decltype(auto) ApplyFields(Fn&& fn, const Detail::FieldListOf<std::index_sequence<I...>, F...>& list) {
    return fn(static_cast<const Detail::FieldSlot<I, F>&>(list).value...);
}

template <class C, class M, class Fmt, class KeyT>
struct MapField {
    using Class = C;
    using Member = M;
    using FormatterType = Fmt;
    using KeyType = KeyT;
    M C::*member;
};

template <class C, class M, class Fmt, int I>
struct IndexField {
    using Class = C;
    using Member = M;
    using FormatterType = Fmt;
    static constexpr int Index = I;
    M C::*member;
};

// Key<"name">(&T::member) or, with a formatter other than Formatter<M>, Key<"name", MyFormatter>(&T::member).
template <FixedString Name, class Fmt = void, class C, class M>
constexpr auto Key(M C::*member) {
    using F = std::conditional_t<std::is_void_v<Fmt>, Formatter<M>, Fmt>;
    return MapField<C, M, F, EncodedKey<Name>>{member};
}

template <int I, class Fmt = void, class C, class M>
constexpr auto Index(M C::*member) {
    static_assert(I >= 0, "array-form indexes start at 0");
    using F = std::conditional_t<std::is_void_v<Fmt>, Formatter<M>, Fmt>;
    return IndexField<C, M, F, I>{member};
}

namespace Detail {
// No two members of one table may share a key: the second would never be read.
template <class... Fields>
constexpr bool UniqueKeys() {
    constexpr size_t n = sizeof...(Fields);
    if constexpr (n < 2) {
        return true;
    } else {
        const std::string_view names[n] = {std::string_view(Fields::KeyType::Text.value, Fields::KeyType::Length)...};
        for (size_t i = 0; i < n; ++i)
            for (size_t j = i + 1; j < n; ++j)
                if (names[i] == names[j]) return false;
        return true;
    }
}
template <class... Fields>
constexpr bool UniqueIndexes() {
    constexpr size_t n = sizeof...(Fields);
    if constexpr (n < 2) {
        return true;
    } else {
        const int indexes[n] = {Fields::Index...};
        for (size_t i = 0; i < n; ++i)
            for (size_t j = i + 1; j < n; ++j)
                if (indexes[i] == indexes[j]) return false;
        return true;
    }
}
} // namespace Detail

template <class... Fields>
struct MapTable {
    static_assert(Detail::UniqueKeys<Fields...>(), "a key table names one key twice");
    FieldList<Fields...> fields;
    static constexpr size_t Count = sizeof...(Fields);
};

template <class... Fields>
struct ArrayTable {
    static_assert(Detail::UniqueIndexes<Fields...>(), "an array-form table gives one index twice");
    FieldList<Fields...> fields;
    static constexpr int Length = [] {
        int m = -1;
        ((m = Fields::Index > m ? Fields::Index : m), ...);
        return m + 1;
    }();
};

template <class... Fields>
constexpr MapTable<Fields...> MapRecord(Fields... fields) {
    return {{{fields}...}};
}

// A derived record: its own members first, then its base's table.
template <class... Base, class... Own>
constexpr MapTable<Own..., Base...> ExtendMapRecord(const MapTable<Base...>& base, Own... own) {
    return ApplyFields([&](const Base&... inherited) { return MapTable<Own..., Base...>{{{own}..., {inherited}...}}; },
                       base.fields);
}

template <class... Fields>
constexpr ArrayTable<Fields...> ArrayRecord(Fields... fields) {
    return {{{fields}...}};
}

// External key table, for types that cannot carry MessagePackKeys() themselves.
template <class T>
struct RecordKeys;

template <class T>
concept HasExternalKeys = requires { RecordKeys<T>::Get(); };
template <class T>
concept HasMemberKeys = requires { T::MessagePackKeys(); };
template <class T>
concept Record = std::is_class_v<T> && (HasExternalKeys<T> || HasMemberKeys<T>);

template <class T>
constexpr auto KeyTableOf() {
    if constexpr (HasExternalKeys<T>) return RecordKeys<T>::Get();
    else return T::MessagePackKeys();
}

// How a record is made before its members are assigned on reading. Specialise for a record that has to
// come from a particular constructor.
template <class T>
struct RecordFactory {
    static T Create() { return T{}; }
};

template <class M>
M ZeroValueOf();

template <class T>
void ZeroMembers(T& obj) {
    static constexpr auto table = KeyTableOf<T>();
    ApplyFields([&](const auto&... f) { ((obj.*(f.member) = ZeroValueOf<typename std::remove_cvref_t<decltype(f)>::Member>()), ...); },
               table.fields);
}

// The value a member keeps when its key is absent: 0, false, null, the zero date, and for a record
// held by value that record with every member at its zero value.
template <class M>
M ZeroValueOf() {
    if constexpr (Record<M>) {
        M value = RecordFactory<M>::Create();
        ZeroMembers(value);
        return value;
    } else {
        return M{};
    }
}

namespace Detail {

template <class F>
inline bool KeyEquals(std::span<const uint8_t> key) {
    constexpr auto name = F::KeyType::Name_();
    return key.size() == name.size() && (name.empty() || std::memcmp(key.data(), name.data(), name.size()) == 0);
}

template <class T, class F>
inline bool TryReadKeyed(const F& f, std::span<const uint8_t> key, MessagePackReader& r, T& obj,
                         const SerializerOptions& o) {
    if (!KeyEquals<F>(key)) return false;
    obj.*(f.member) = F::FormatterType::Deserialize(r, o);
    return true;
}

template <class T, class F>
inline bool TryReadIndexed(const F& f, int index, MessagePackReader& r, T& obj, const SerializerOptions& o) {
    if (F::Index != index) return false;
    obj.*(f.member) = F::FormatterType::Deserialize(r, o);
    return true;
}

template <class T, class F>
inline bool TryWriteIndexed(const F& f, int index, MessagePackWriter& w, const T& obj, const SerializerOptions& o) {
    if (F::Index != index) return false;
    F::FormatterType::Serialize(w, obj.*(f.member), o);
    return true;
}

template <class T, class... Fields>
void WriteMap(MessagePackWriter& w, const T& value, const SerializerOptions& o, const MapTable<Fields...>& table) {
    w.WriteMapHeader(static_cast<uint32_t>(sizeof...(Fields)));
    ApplyFields(
        [&](const auto&... f) {
            ((w.WriteRaw(std::span<const uint8_t>(std::remove_cvref_t<decltype(f)>::KeyType::Bytes)),
              std::remove_cvref_t<decltype(f)>::FormatterType::Serialize(w, value.*(f.member), o)),
             ...);
        },
        table.fields);
}

template <class T, class... Fields>
void WriteArray(MessagePackWriter& w, const T& value, const SerializerOptions& o, const ArrayTable<Fields...>& table) {
    constexpr int length = ArrayTable<Fields...>::Length;
    w.WriteArrayHeader(static_cast<uint32_t>(length));
    for (int i = 0; i < length; ++i) {
        const bool wrote = ApplyFields([&](const auto&... f) { return (TryWriteIndexed(f, i, w, value, o) || ...); },
                                      table.fields);
        if (!wrote) w.WriteNil();
    }
}

template <class T, class... Fields>
void ReadMapInto(MessagePackReader& r, T& obj, const SerializerOptions& o, const MapTable<Fields...>& table) {
    const uint32_t n = r.ReadMapHeader();
    for (uint32_t i = 0; i < n; ++i) {
        const auto key = r.ReadKey();
        const bool matched =
            ApplyFields([&](const auto&... f) { return (TryReadKeyed(f, key, r, obj, o) || ...); }, table.fields);
        if (!matched) r.Skip();
    }
}

template <class T, class... Fields>
void ReadArrayInto(MessagePackReader& r, T& obj, const SerializerOptions& o, const ArrayTable<Fields...>& table) {
    const uint32_t n = r.ReadArrayHeader();
    for (uint32_t i = 0; i < n; ++i) {
        const int index = i > 0x7fffffffu ? -1 : static_cast<int>(i);
        const bool matched =
            ApplyFields([&](const auto&... f) { return (TryReadIndexed(f, index, r, obj, o) || ...); }, table.fields);
        if (!matched) r.Skip();
    }
}

template <class X>
struct IsMapTable : std::false_type {};
template <class... F>
struct IsMapTable<MapTable<F...>> : std::true_type {};

} // namespace Detail

// The record formatter. Nullable holders (std::optional, Box) deal with nil before calling it.
// Its members are defined out of the class (so not inline): a big record can be compiled once in its
// own .cpp (`template struct RecordFormatter<X>;`) and declared `extern template struct
// RecordFormatter<X>;` in its header, and no other file then compiles the formatters below it again.
// The key table is evaluated inside the members, so naming the class, as `extern template` does, costs nothing.
template <class T>
struct RecordFormatter {
    static void Serialize(MessagePackWriter& w, const T& value, const SerializerOptions& o);
    static T Deserialize(MessagePackReader& r, const SerializerOptions& o);
};

template <class T>
void RecordFormatter<T>::Serialize(MessagePackWriter& w, const T& value, const SerializerOptions& o) {
    static constexpr auto Table = KeyTableOf<T>();
    if constexpr (Detail::IsMapTable<std::remove_cvref_t<decltype(Table)>>::value) Detail::WriteMap(w, value, o, Table);
    else Detail::WriteArray(w, value, o, Table);
}

template <class T>
T RecordFormatter<T>::Deserialize(MessagePackReader& r, const SerializerOptions& o) {
    if (r.NextIsNil()) {
        r.Advance();
        throw MessagePackSerializationException(MessagePackErrorKind::NilForValueRecord,
                                                "typecode is null, struct not supported");
    }
    static constexpr auto Table = KeyTableOf<T>();
    DepthScope depth(r);
    r.Charge(sizeof(T));
    T obj = RecordFactory<T>::Create();
    ZeroMembers(obj);
    if constexpr (Detail::IsMapTable<std::remove_cvref_t<decltype(Table)>>::value) Detail::ReadMapInto(r, obj, o, Table);
    else Detail::ReadArrayInto(r, obj, o, Table);
    return obj;
}

template <Record T>
struct Formatter<T> : RecordFormatter<T> {};

} // namespace Halvrek::Wire
