#pragma once
#include <cstdint>

namespace Halvrek::SimKit {

// Handle of a list in the frame heap: 4 bytes, the zero value means no list.
// Low 24 bits: slot number + 1; high 8 bits: the slot's generation, so a handle kept after its
// list was freed (or one forged in data from outside) resolves to nothing instead of to another list.
struct FrameHeapRef {
    uint32_t Value = 0;

    [[nodiscard]] constexpr bool IsNone() const { return Value == 0; }
    constexpr bool operator==(const FrameHeapRef&) const = default;

    static const FrameHeapRef None;
};
inline constexpr FrameHeapRef FrameHeapRef::None{};
static_assert(sizeof(FrameHeapRef) == 4);

// A FrameHeapRef that names its element type, for record fields: the serializer and the checksum
// write the list's elements in place of the handle. Same 4 bytes as FrameHeapRef.
template <class T>
struct FrameListPtr {
    using ElementType = T;
    FrameHeapRef Ref;

    constexpr FrameListPtr() = default;
    constexpr FrameListPtr(FrameHeapRef ref) : Ref(ref) {}  // NOLINT: implicit, a handle is a handle
    constexpr operator FrameHeapRef() const { return Ref; }  // NOLINT
    [[nodiscard]] constexpr bool IsNone() const { return Ref.IsNone(); }
    constexpr bool operator==(const FrameListPtr&) const = default;
};

}  // namespace Halvrek::SimKit
