#pragma once
// Layout of the emoji decks.
#include <cstdint>

#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogics {

class EmojiDeckSettings {
public:
    // Wire members, in order.
    int32_t DeckCount = 0;
    int32_t SlotCount = 0;  // slots per deck

    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
        return MapRecord(Key<"DeckCount">(&EmojiDeckSettings::DeckCount),
                         Key<"SlotCount">(&EmojiDeckSettings::SlotCount));
    }

    friend bool operator==(const EmojiDeckSettings&, const EmojiDeckSettings&) = default;
};

}  // namespace Halvrek::SharedLogics
