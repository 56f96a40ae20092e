#pragma once
// "Describe a type once": a record lists its fields in one static table, in serialisation order,
//
//     struct Body {
//         FixedPoint Health;
//         EntityHandle LastDamager;
//         static constexpr auto Fields = FieldTable{Field{"Health", &Body::Health},
//                                                   Field{"LastDamager", &Body::LastDamager}};
//     };
//
// and the snapshot writer/reader, the checksum, the JSON binding of assets and event hashes are
// derived from that table. An entry may also be a bare member pointer (no name: no JSON binding).
// A derived record joins its base's table with its own: JoinFields(Base::Fields, FieldTable{...}).
//
// The table is a plain aggregate rather than std::tuple: the tuple's converting constructors,
// std::apply and std::tuple_cat cost trait checks per field in every file that includes a record,
// and there are hundreds of tables.
#include <cstddef>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Halvrek::SimKit {

template <class C, class M>
struct Field {
    std::string_view Name;
    M C::*Member;
};
template <class C, class M>
Field(std::string_view, M C::*) -> Field<C, M>;
template <class C, class M, size_t N>
Field(const char (&)[N], M C::*) -> Field<C, M>;

namespace Detail {
template <size_t I, class E>
struct FieldSlot {
    E Entry;
};
template <size_t I, class E>
constexpr const E& SlotEntry(const FieldSlot<I, E>& slot) {
    return slot.Entry;
}
}  // namespace Detail

// The entries of one table, in order: FieldTable{entry, ...}.
template <class Seq, class... E>
struct FieldTable;
template <size_t... I, class... E>
struct FieldTable<std::index_sequence<I...>, E...> : Detail::FieldSlot<I, E>... {
    static constexpr size_t Count = sizeof...(E);
};
template <class... E>
FieldTable(E...) -> FieldTable<std::index_sequence_for<E...>, E...>;

template <class... E>
using FieldList = FieldTable<std::index_sequence_for<E...>, E...>;

// The entries of a, then those of b.
template <size_t... I, class... A, size_t... J, class... B>
constexpr FieldList<A..., B...> JoinFields(const FieldTable<std::index_sequence<I...>, A...>& a,
                                           const FieldTable<std::index_sequence<J...>, B...>& b) {
    return {static_cast<const Detail::FieldSlot<I, A>&>(a).Entry...,
            static_cast<const Detail::FieldSlot<J, B>&>(b).Entry...};
}

// Entry I of a table.
template <size_t I, class Table>
constexpr const auto& FieldAt(const Table& table) {
    return Detail::SlotEntry<I>(table);
}

// fn(entry0, entry1, ...) over a table's entries.
template <class Fn, size_t... I, class... E>
constexpr decltype(auto) ApplyFields(Fn&& fn, const FieldTable<std::index_sequence<I...>, E...>& table) {
    return fn(static_cast<const Detail::FieldSlot<I, E>&>(table).Entry...);
}

template <class T>
concept HasFieldTable = requires { T::Fields; };

namespace Detail {
template <class E>
constexpr auto MemberOf(const E& e) {
    if constexpr (std::is_member_object_pointer_v<E>) {
        return e;
    } else {
        return e.Member;
    }
}
template <class E>
constexpr std::string_view NameOf(const E& e) {
    if constexpr (std::is_member_object_pointer_v<E>) {
        return {};
    } else {
        return e.Name;
    }
}
template <class Fn, size_t... I, class... E>
constexpr void EachField(Fn& fn, const FieldTable<std::index_sequence<I...>, E...>& table) {
    (fn(NameOf(static_cast<const FieldSlot<I, E>&>(table).Entry), MemberOf(static_cast<const FieldSlot<I, E>&>(table).Entry)),
     ...);
}
}  // namespace Detail

// Calls fn(name, memberPointer) for every field of T in table order.
template <class T, class Fn>
constexpr void ForEachField(Fn&& fn) {
    Detail::EachField(fn, T::Fields);
}

// Calls fn(name, value&) for every field of the object.
template <class T, class Fn>
constexpr void ForEachFieldOf(T& object, Fn&& fn) {
    using Plain = std::remove_const_t<T>;
    ForEachField<Plain>([&](std::string_view name, auto member) { fn(name, object.*member); });
}

template <class T>
inline constexpr size_t FieldCount = std::remove_cvref_t<decltype(T::Fields)>::Count;

}  // namespace Halvrek::SimKit
