#pragma once
// A fixed number of values stored inline in a frame record, serialised element by element in
// index order. Indexes come from commands and peers, so access is checked: a bad index reads a
// default value and writes nothing.
#include <array>
#include <cstdint>
#include <tuple>

#include "platform/simkit/FieldTable.h"

namespace Halvrek::Systems {

template <class T, int32_t Size>
struct FrameFixedArray {
    static_assert(Size > 0);
    static constexpr int32_t Length = Size;

    std::array<T, Size> Items{};

    [[nodiscard]] static constexpr bool InRange(int32_t index) { return index >= 0 && index < Size; }
    [[nodiscard]] T Get(int32_t index) const { return InRange(index) ? Items[static_cast<size_t>(index)] : T{}; }
    bool Set(int32_t index, const T& value) {
        if (!InRange(index)) return false;
        Items[static_cast<size_t>(index)] = value;
        return true;
    }
    // The stored element, or nullptr for a bad index.
    [[nodiscard]] T* GetPointer(int32_t index) { return InRange(index) ? &Items[static_cast<size_t>(index)] : nullptr; }
    [[nodiscard]] const T* GetPointer(int32_t index) const {
        return InRange(index) ? &Items[static_cast<size_t>(index)] : nullptr;
    }

    bool operator==(const FrameFixedArray&) const = default;

    static constexpr auto Fields = SimKit::FieldTable{SimKit::Field{"Items", &FrameFixedArray::Items}};
};

}  // namespace Halvrek::Systems
