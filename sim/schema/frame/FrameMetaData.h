#pragma once
// The kit's bookkeeping slot in the frame globals. Our kit keeps its bookkeeping (tick number,
// player count, tick length, enabled systems) in the frame's own state, so the record is empty and
// adds nothing to snapshots.
#include <cstdint>

namespace Halvrek::Systems {

struct FrameMetaData {
    [[nodiscard]] static constexpr int32_t GetHash() { return 1277; }
    bool operator==(const FrameMetaData&) const = default;
};

}  // namespace Halvrek::Systems
