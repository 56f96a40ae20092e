#pragma once
// The element serializers of the frame-heap lists: one per element type that a list field of the
// battle schema can hold, each writing (or reading) one element in that type's snapshot form. The
// frame's list writer calls the same forms through FrameListPtr<T>; this table names them so the
// element forms can be looked up (and checked) by name.
#include <array>
#include <cstdint>
#include <string_view>

namespace Halvrek::SimKit {
class SnapshotSerializer;
}

namespace Halvrek::Systems {

struct ElementSerializer {
    std::string_view Name;
    uint32_t ElementSize = 0;
    void (*Serialize)(void* element, SimKit::SnapshotSerializer& serializer) = nullptr;
};

class StaticDelegates {
public:
    static constexpr size_t Count = 24;
    using Table = std::array<ElementSerializer, Count>;

    // The table, in its fixed order. It is a constant built at compile time, so every call gives
    // the same table and nothing changes after the first.
    static const Table& Init();
    // The serializer of that name ("SerializeCardType", ...), or nullptr.
    [[nodiscard]] static const ElementSerializer* Find(std::string_view name);
};

}  // namespace Halvrek::Systems
