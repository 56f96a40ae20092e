#pragma once
// The dotted full name of a C++ type ("Halvrek.SharedLogic.MetaModels.MetaModel"), used in error texts.
// A type may name itself with `static constexpr std::string_view MessagePackTypeName = "...";`.
#include <string>
#include <string_view>
#include <typeinfo>

namespace Halvrek::Wire {

// Demangled name with "::" turned into ".".
[[nodiscard]] std::string DottedTypeName(const std::type_info& type);

template <class T>
[[nodiscard]] std::string TypeNameOf() {
    if constexpr (requires { T::MessagePackTypeName; }) {
        return std::string(T::MessagePackTypeName);
    } else {
        return DottedTypeName(typeid(T));
    }
}

} // namespace Halvrek::Wire
