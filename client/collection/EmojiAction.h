#pragma once
// The action of an emoji button, raised by the items of a generic deck strip and the emoji screens.
#include <cstdint>

namespace Halvrek::Client::Collection {

enum class EmojiAction : uint8_t {
    OnClickUse = 0,
    OnClickRemove = 1,
    OnClickShowEmojisInBattle = 2,
    OnClickHideEmojisInBattle = 3,
    OnClickBack = 4,
    OnClickHome = 5,
    OnClickGold = 6,
    OnClickGems = 7,
    OnClickBackground = 8,
    OnClickSort = 10,
};

}  // namespace Halvrek::Client::Collection
