#pragma once
// The expression of an emoji (byte-sized on the wire).
#include <cstdint>

namespace Halvrek::SharedLogics {

enum class EmojiType : uint8_t {
    Undefined = 0,
    Grinning = 1,
    Hushed = 2,
    Wink = 3,
    Anguished = 4,
    Angry = 5,
    KissingHeart = 6,
    Joy = 7,
    Sob = 8,
    HeartEyes = 9,
    Rage = 10,
};

}  // namespace Halvrek::SharedLogics
