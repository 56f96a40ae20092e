#pragma once
// The text of an enumeration value as the stack lookups compare it: the member name, or the
// value in decimal when the value names no member (so an out-of-range kind matches only the
// same out-of-range number, never a named kind).
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

namespace Halvrek::SharedLogic::MetaModels::ResourceModel {

// A kind enumeration usable for stack lookup: its namespace provides EnumName(value), giving the
// member name or the empty text.
template <class E>
concept NamedKind = std::is_enum_v<E> && requires(E e) {
    { EnumName(e) } -> std::convertible_to<std::string_view>;
};

template <NamedKind E>
[[nodiscard]] std::string KindName(E value) {
    const std::string_view name = EnumName(value);
    if (!name.empty()) return std::string(name);
    return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

}  // namespace Halvrek::SharedLogic::MetaModels::ResourceModel
