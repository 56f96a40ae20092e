#pragma once
// Reads an enumeration value from a reward code: a member name, matched exactly, or a decimal
// integer taken as the value even when no member has it; surrounding blanks are ignored. Anything
// else is an argument error (RewardCodeError).
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Halvrek::SharedLogic::MetaModels::Commands {

class RewardCodeError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

namespace RewardCodeParser {

// A signed 32-bit decimal with optional sign and surrounding blanks; none for anything else.
[[nodiscard]] std::optional<int32_t> TryParseInt32(std::string_view text);

// `names` lists the member names by value (0, 1, ...).
template <class E, class Names>
[[nodiscard]] E ParseEnum(const std::optional<std::string>& code, const Names& names) {
    if (code) {
        std::string_view t = *code;
        while (!t.empty() && (t.front() == ' ' || t.front() == '\t' || t.front() == '\n' || t.front() == '\r')) t.remove_prefix(1);
        while (!t.empty() && (t.back() == ' ' || t.back() == '\t' || t.back() == '\n' || t.back() == '\r')) t.remove_suffix(1);
        for (size_t i = 0; i < names.size(); ++i)
            if (names[i] == t) return static_cast<E>(static_cast<int32_t>(i));
        if (const auto n = TryParseInt32(t)) return static_cast<E>(*n);
    }
    throw RewardCodeError("reward code names no value of the expected kind: " + code.value_or("(null)"));
}

}  // namespace RewardCodeParser
}  // namespace Halvrek::SharedLogic::MetaModels::Commands
