#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "meta/model/helpers/AuthTypes.h"

namespace Halvrek::SharedLogic::SomeExtensions {

// The member whose name equals the text (case-sensitive), or a decimal number taken as the value
// (also one without a name); Guest for no text or anything else.
[[nodiscard]] AuthTypes ToAuthType(std::string_view text);
[[nodiscard]] inline AuthTypes ToAuthType(const char* text) {
    return text ? ToAuthType(std::string_view(text)) : AuthTypes::Guest;
}
[[nodiscard]] inline AuthTypes ToAuthType(const std::optional<std::string>& text) {
    return text ? ToAuthType(std::string_view(*text)) : AuthTypes::Guest;
}

} // namespace Halvrek::SharedLogic::SomeExtensions
