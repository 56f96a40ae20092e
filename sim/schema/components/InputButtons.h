#pragma once
#include <cstdint>

namespace Halvrek::Systems {

// The per-player input has no buttons: players act through commands only. Stored, serialised and compared as its 32-bit value.
enum class InputButtons : int32_t {};

}  // namespace Halvrek::Systems
