#pragma once
// Registration of component types, once per process, before the first frame:
//
//     using KitComponents = ComponentTypeList<Transform3D, NavAgent>;
//     using BattleComponents = ComponentTypeList<AgentBlackboard, AcceleratedRetreatPerk, ...>;
//     RegisterComponents<KitComponents, BattleComponents>();   // the kit's own lists first
//
// Each type gets the next id in list order; a type registered again keeps its id (nothing happens).
// What a type declares of itself:
//   static constexpr auto Fields = FieldTable{...};                  serialisation order (FieldTable.h)
//   static constexpr ComponentFlags RegistrationFlags = ComponentFlags::Singleton; optional
//   static constexpr std::string_view TypeName = "Body";             optional, for messages
//   static void OnAdded(Frame&, EntityHandle, T*);                   optional, runs inside the add
//   static void OnRemoved(Frame&, EntityHandle, T*);                 optional, runs after the reactions
#include <concepts>
#include <string_view>
#include <type_traits>

#include "platform/simkit/ComponentRegistry.h"
#include "platform/simkit/ComponentSignals.h"
#include "platform/simkit/Frame.h"
#include "platform/simkit/SnapshotSerializer.h"

namespace Halvrek::SimKit {

template <class T>
int32_t RegisterComponent() {
    static_assert(std::is_trivially_copyable_v<T>, "components are plain value records");
    static_assert(alignof(T) <= 16, "components are stored at most 16-byte aligned");
    if (ComponentId<T>::Value != 0) return ComponentId<T>::Value;
    ComponentTypeInfo info;
    if constexpr (requires { T::TypeName; }) info.Name = T::TypeName;
    info.Size = sizeof(T);
    if constexpr (requires { { T::RegistrationFlags } -> std::convertible_to<ComponentFlags>; }) info.Flags = T::RegistrationFlags;
    info.Serialize = [](SnapshotSerializer& s, void* c) { s.Serialize(*static_cast<T*>(c)); };
    info.Layout = &SnapshotSerializer::LayoutOf<T>();
    info.RaiseAdded = [](Frame& f, EntityHandle e, void* c) {
        f.Signals().Raise(&ISignalOnComponentAdded<T>::OnAdded, e, static_cast<T*>(c));
    };
    info.RaiseRemoved = [](Frame& f, EntityHandle e, void* c) {
        f.Signals().Raise(&ISignalOnComponentRemoved<T>::OnRemoved, e, static_cast<T*>(c));
    };
    if constexpr (requires(Frame& f, EntityHandle e, T* c) { T::OnAdded(f, e, c); }) {
        info.OnAdded = [](Frame& f, EntityHandle e, void* c) { T::OnAdded(f, e, static_cast<T*>(c)); };
    }
    if constexpr (requires(Frame& f, EntityHandle e, T* c) { T::OnRemoved(f, e, c); }) {
        info.OnRemoved = [](Frame& f, EntityHandle e, void* c) { T::OnRemoved(f, e, static_cast<T*>(c)); };
    }
    ComponentId<T>::Value = ComponentRegistry::Add(info);
    return ComponentId<T>::Value;
}

namespace Detail {
template <class... Ts>
void RegisterList(ComponentTypeList<Ts...>) {
    (RegisterComponent<Ts>(), ...);
}
}  // namespace Detail

template <class... Lists>
void RegisterComponents() {
    (Detail::RegisterList(Lists{}), ...);
}

}  // namespace Halvrek::SimKit
