#pragma once
// 256-byte inline text: at most 127 UTF-16 units. In a snapshot: the byte count as 16 bits, then
// exactly that many bytes.
#include "platform/simkit/SnapshotSerializer.h"
#include "sim/schema/components/FixedString.h"

namespace Halvrek::Systems {

using FixedString256 = FixedString<256, 1091>;
static_assert(sizeof(FixedString256) == 256);
static_assert(FixedString256::CapacityUnits == 127);

}  // namespace Halvrek::Systems

namespace Halvrek::SimKit {

template <>
struct SnapshotTraits<Systems::FixedString256> {
    static void Serialize(SnapshotSerializer& s, Systems::FixedString256& value) {
        // A broken count must neither write past the text nor read into the rest of the record.
        if (!s.Reading()) CheckCount(value.ByteCount);
        s.Serialize(value.ByteCount);
        if (s.Reading()) {
            CheckCount(value.ByteCount);
            value.Bytes.fill(0);
        }
        for (uint16_t i = 0; i < value.ByteCount; ++i) s.Serialize(value.Bytes[i]);
    }

private:
    static void CheckCount(uint16_t count) {
        if (count >= 255 || (count & 1u) != 0) {
            throw BitBufferError("FixedString256 byte count " + std::to_string(count) + " is out of range");
        }
    }
};

}  // namespace Halvrek::SimKit
