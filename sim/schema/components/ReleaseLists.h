#pragma once
// Releasing the frame-heap lists an effect entity owns. The removal hooks of components only clear
// their handles (a list may be shared or still read by a removal reaction), so whoever ends a
// short-lived effect entity releases its lists here, once the entity and its reactions are gone.
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/Frame.h"
#include "platform/simkit/FrameHeapRef.h"

namespace Halvrek::Systems {

// Every list handle of the record and of the records embedded in it, in field order.
template <class T>
void CollectListHandles(T& record, std::vector<SimKit::FrameHeapRef>& out) {
    SimKit::ForEachFieldOf(record, [&](std::string_view, auto& field) {
        using F = std::remove_cvref_t<decltype(field)>;
        if constexpr (requires { typename F::ElementType; field.Ref; }) {
            if (!field.Ref.IsNone()) out.push_back(field.Ref);
        } else if constexpr (SimKit::HasFieldTable<F> && !requires { field.Id.Value; }) {
            CollectListHandles(field, out);
        }
    });
}

// Destroys the entity, then releases the lists held by its components of the given types. A list
// another record still names resolves to nothing afterwards (the handle's generation moved on).
template <class... Ts>
bool DestroyReleasingLists(SimKit::Frame& frame, SimKit::EntityHandle entity) {
    std::vector<SimKit::FrameHeapRef> lists;
    (
        [&] {
            if (Ts* component = frame.TryGetPointer<Ts>(entity); component != nullptr) {
                Ts copy = *component;
                CollectListHandles(copy, lists);
            }
        }(),
        ...);
    const bool destroyed = frame.Destroy(entity);
    for (const SimKit::FrameHeapRef ref : lists) (void)frame.FreeList(ref);
    return destroyed;
}

// Releases both lists of a damage record built for one hit, once the hit was dealt.
template <class TDamage>
void ReleaseDamageLists(SimKit::Frame& frame, const TDamage& damage) {
    (void)frame.FreeList(damage.KillTypesPtr.Ref);
    (void)frame.FreeList(damage.RoshamboModifiersPtr.Ref);
}

}  // namespace Halvrek::Systems
