#pragma once
// Pointer clearing of records with frame-heap list fields: every list handle of the record, and of
// the records embedded in it, becomes the zero handle. Nothing is released (the lists stay in the
// frame heap), and lists held inside list elements are not touched.
#include <string_view>
#include <type_traits>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FrameHeapRef.h"

namespace Halvrek::Systems {

template <class T>
void ClearListHandles(T& record) {
    SimKit::ForEachFieldOf(record, [](std::string_view, auto& field) {
        using F = std::remove_cvref_t<decltype(field)>;
        if constexpr (requires { typename F::ElementType; field.Ref; }) {
            field = F{};
        } else if constexpr (SimKit::HasFieldTable<F> && !requires { field.Id.Value; }) {
            ClearListHandles(field);
        }
    });
}

}  // namespace Halvrek::Systems
