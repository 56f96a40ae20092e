#pragma once
// Process-wide registry of component types. The order of registration gives the type ids (1, 2, ...),
// and every participant registers the same lists in the same order, so ids never depend on the
// compiler. Register types through RegisterComponents.h.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/simkit/EntityHandle.h"

namespace Halvrek::SimKit {

class Frame;
class SnapshotSerializer;
struct PlainLayout;

enum class ComponentFlags : uint32_t {
    None = 0,
    // At most one per frame, reachable without an entity handle (Frame::GetSingleton).
    Singleton = 1,
};
[[nodiscard]] constexpr bool HasFlag(ComponentFlags set, ComponentFlags flag) {
    return (static_cast<uint32_t>(set) & static_cast<uint32_t>(flag)) != 0;
}

// A constexpr list of component types, registered in list order.
template <class... Ts>
struct ComponentTypeList {
    static constexpr size_t Size = sizeof...(Ts);
};

struct ComponentTypeInfo {
    int32_t Id = 0;
    std::string_view Name;
    uint32_t Size = 0;
    ComponentFlags Flags = ComponentFlags::None;
    // Writes or reads the component's fields in serialisation order.
    void (*Serialize)(SnapshotSerializer& serializer, void* component) = nullptr;
    // Where its serialised values lie, for the checksum (PlainLayout.h).
    const PlainLayout* Layout = nullptr;
    // Runs the systems reacting to the addition (ISignalOnComponentAdded<T>), then nothing else.
    void (*RaiseAdded)(Frame& frame, EntityHandle entity, void* component) = nullptr;
    // Runs the systems reacting to the removal (ISignalOnComponentRemoved<T>).
    void (*RaiseRemoved)(Frame& frame, EntityHandle entity, void* component) = nullptr;
    // The type's own handlers (static T::OnAdded / T::OnRemoved), or none.
    void (*OnAdded)(Frame& frame, EntityHandle entity, void* component) = nullptr;
    void (*OnRemoved)(Frame& frame, EntityHandle entity, void* component) = nullptr;
};

// Id of a component type: 0 until it is registered.
template <class T>
struct ComponentId {
    static inline int32_t Value = 0;
};

class ComponentRegistry {
public:
    // Number of registered types; ids run from 1 to Count().
    [[nodiscard]] static int32_t Count();
    // Info of a registered id (1..Count()); nullptr otherwise.
    [[nodiscard]] static const ComponentTypeInfo* Find(int32_t id);
    [[nodiscard]] static const ComponentTypeInfo& Get(int32_t id) { return *Find(id); }
    template <class T>
    [[nodiscard]] static int32_t IdOf() {
        return ComponentId<T>::Value;
    }
    // Adds a type; used by RegisterComponents.h. Returns the new id.
    static int32_t Add(ComponentTypeInfo info);

private:
    static std::vector<ComponentTypeInfo>& Types();
};

}  // namespace Halvrek::SimKit
