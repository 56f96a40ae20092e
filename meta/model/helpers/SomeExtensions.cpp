/*
 * Turns text into a sign-in provider by dropping spaces at both ends, trying the names, and then
 * reading what is left as a signed decimal number.
 */
#include "meta/model/helpers/SomeExtensions.h"

#include <array>
#include <utility>

namespace Halvrek::SharedLogic::SomeExtensions {

AuthTypes ToAuthType(std::string_view text) {
    static constexpr std::array<std::pair<std::string_view, AuthTypes>, 7> names = {{
        {"Guest", AuthTypes::Guest},
        {"GooglePlayGames", AuthTypes::GooglePlayGames},
        {"SignInWithApple", AuthTypes::SignInWithApple},
        {"AppleGameCenter", AuthTypes::AppleGameCenter},
        {"Facebook", AuthTypes::Facebook},
        {"VKontakte", AuthTypes::VKontakte},
        {"Quillbrook", AuthTypes::Quillbrook},
    }};
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    for (const auto& [name, value] : names)
        if (name == text) return value;
    std::string_view digits = text;
    bool negative = false;
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    // Empty text, text of spaces alone and a lone sign all end here.
    if (digits.empty()) return AuthTypes::Guest;
    int64_t v = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return AuthTypes::Guest;
        v = v * 10 + (c - '0');
        // Tested after every digit so that long text cannot overflow v; the extra 1 lets
        // 2147483648 through, which a minus sign turns into INT32_MIN.
        if (v > int64_t{INT32_MAX} + 1) return AuthTypes::Guest;
    }
    if (negative) v = -v;
    // Without the minus sign, 2147483648 is still one too large and gives Guest.
    if (v > INT32_MAX || v < INT32_MIN) return AuthTypes::Guest;
    return static_cast<AuthTypes>(static_cast<int32_t>(v));
}

} // namespace Halvrek::SharedLogic::SomeExtensions
