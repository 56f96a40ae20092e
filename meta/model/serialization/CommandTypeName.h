#pragma once
// Command classes travel by their assembly-qualified name: the full class name followed by the
// shared-logic library's fixed suffix. For AddGoldCommand that is 130 bytes, always a str8 string.
#include <string>
#include <string_view>

namespace Halvrek::SharedLogic::MetaModels::CommandTypeName {

inline constexpr std::string_view AssemblySuffix =
    ", Halvrek.SharedLogic, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
static_assert(AssemblySuffix.size() == 76);

// "Halvrek.SharedLogic.MetaModels.Commands.AddGoldCommand" -> the name with the suffix.
[[nodiscard]] inline std::string AssemblyQualified(std::string_view fullName) {
    std::string out(fullName);
    out += AssemblySuffix;
    return out;
}

} // namespace Halvrek::SharedLogic::MetaModels::CommandTypeName
