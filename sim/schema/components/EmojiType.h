#pragma once
#include <cstdint>

namespace Halvrek::Systems {

// Mood of an emoji. Stored, serialised and compared as its 32-bit value.
enum class EmojiType : int32_t {
    LaughPositive = 0,
    Angry = 1,
    SadDisappointed = 2,
    SurprisedWorried = 3,
    Kiss = 4,
    WinkSmirk = 5,
    Love = 6,
};

// The value as a component template stores it.
struct EmojiType_Prototype {
    int32_t Value = 0;
    constexpr operator EmojiType() const { return static_cast<EmojiType>(Value); }  // NOLINT: implicit on purpose
};

}  // namespace Halvrek::Systems
