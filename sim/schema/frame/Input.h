#pragma once
// The per-player input of a tick. It has no fields: players act only through commands, so reading
// it consumes no bits and writing it writes nothing.
#include <cstdint>

namespace Halvrek::Systems {

struct Input {
    [[nodiscard]] static constexpr int32_t GetHash() { return 1259; }
    bool operator==(const Input&) const = default;
};

}  // namespace Halvrek::Systems
