#pragma once
// Text or picture emoji (byte-sized on the wire).
#include <cstdint>

namespace Halvrek::SharedLogics {

enum class EmojiGroup : uint8_t {
    Text = 0,
    Image = 1,
};

}  // namespace Halvrek::SharedLogics
