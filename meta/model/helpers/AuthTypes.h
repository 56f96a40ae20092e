/*
 * Gives each sign-in provider a fixed 32-bit number, which ToAuthType also accepts as decimal
 * text.
 */
#pragma once
// Sign-in providers.
#include <cstdint>

namespace Halvrek::SharedLogic {

enum class AuthTypes : int32_t {
    Guest = 0,
    GooglePlayGames = 1,
    SignInWithApple = 2,
    AppleGameCenter = 3,
    Facebook = 4,
    VKontakte = 5,
    Quillbrook = 6,
};

} // namespace Halvrek::SharedLogic
