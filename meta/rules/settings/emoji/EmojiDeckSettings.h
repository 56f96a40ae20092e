#pragma once
// Layout of the emoji decks.
#include <cstdint>

namespace Halvrek::SharedLogics {

class EmojiDeckSettings {
public:
    // Wire members, in order.
    int32_t DeckCount = 0;
    int32_t SlotCount = 0;  // slots per deck

    friend bool operator==(const EmojiDeckSettings&, const EmojiDeckSettings&) = default;
};

}  // namespace Halvrek::SharedLogics
