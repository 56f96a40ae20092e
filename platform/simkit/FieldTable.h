#pragma once
// "Describe a type once": a record lists its fields in one static table, in serialisation order,
//
//     struct Body {
//         FixedPoint Health;
//         EntityHandle LastDamager;
//         static constexpr auto Fields = std::tuple{Field{"Health", &Body::Health},
//                                                   Field{"LastDamager", &Body::LastDamager}};
//     };
//
// and the snapshot writer/reader, the checksum, the JSON binding of assets and event hashes are
// derived from that table. An entry may also be a bare member pointer (no name: no JSON binding).
#include <cstddef>
#include <string_view>
#include <tuple>
#include <type_traits>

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
}  // namespace Detail

// Calls fn(name, memberPointer) for every field of T in table order.
template <class T, class Fn>
constexpr void ForEachField(Fn&& fn) {
    std::apply([&](const auto&... entry) { (fn(Detail::NameOf(entry), Detail::MemberOf(entry)), ...); }, T::Fields);
}

// Calls fn(name, value&) for every field of the object.
template <class T, class Fn>
constexpr void ForEachFieldOf(T& object, Fn&& fn) {
    using Plain = std::remove_const_t<T>;
    ForEachField<Plain>([&](std::string_view name, auto member) { fn(name, object.*member); });
}

template <class T>
inline constexpr size_t FieldCount = std::tuple_size_v<std::remove_cvref_t<decltype(T::Fields)>>;

}  // namespace Halvrek::SimKit
