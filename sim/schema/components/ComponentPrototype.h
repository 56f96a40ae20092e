#pragma once
// Component templates (`<Component>_Prototype`) and struct templates (`<Struct>_Prototype`): the
// authored form of a component inside an EntityTemplate. A template declares one field per field of
// its record, under the same name, in its own field table; materialisation pairs the two tables by
// name and converts each value by its kind:
//
//   same type                        copied
//   enumeration wrapper (`Value`)    stored unchanged as the enumeration
//   int32 -> EntityHandle            a map entity reference (index of a map entity + 1, 0 = none)
//   std::vector -> FrameListPtr      empty: the zero handle (nothing allocated); otherwise a new list
//                                    with the array's length as capacity, elements in array order
//   struct template -> struct        materialised in place
//   FixedVector3 -> FixedQuaternion  the kit's Euler conversion
//   text -> fixed-capacity text      the longest prefix that fits; a longer text logs an error
//
// Fields are materialised in ordinal order of their names, so lists are allocated in that order.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/simkit/EntityHandle.h"
#include "platform/simkit/EntityTemplate.h"
#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedQuaternion.h"
#include "platform/simkit/FixedVector3.h"
#include "platform/simkit/Frame.h"
#include "platform/simkit/FrameHeapRef.h"
#include "platform/simkit/SimLog.h"
#include "sim/schema/components/ComponentPrototypeVisitor.h"

namespace Halvrek::Systems {

namespace PrototypeDetail {

inline constexpr size_t NotFound = static_cast<size_t>(-1);

template <class T, size_t... I>
constexpr std::array<std::string_view, sizeof...(I)> FieldNames(std::index_sequence<I...>) {
    return {SimKit::Detail::NameOf(SimKit::FieldAt<I>(T::Fields))...};
}
template <class T>
constexpr auto NamesOf() {
    return FieldNames<T>(std::make_index_sequence<SimKit::FieldCount<T>>{});
}

template <class T>
constexpr size_t IndexOfField(std::string_view name) {
    constexpr auto names = NamesOf<T>();
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) return i;
    }
    return NotFound;
}

// Field indexes of T in ordinal order of their names.
template <class T>
constexpr auto AlphabeticalOrder() {
    constexpr auto names = NamesOf<T>();
    std::array<size_t, names.size()> order{};
    for (size_t a = 0; a < names.size(); ++a) {
        size_t rank = 0;
        for (size_t b = 0; b < names.size(); ++b) {
            if (names[b] < names[a] || (names[b] == names[a] && b < a)) ++rank;
        }
        order[rank] = a;
    }
    return order;
}

template <class TSrc, class TDst>
void MaterializeValue(SimKit::Frame& frame, const TSrc& src, TDst& dst,
                      const SimKit::MaterializationContext& context) {
    if constexpr (std::is_same_v<TSrc, TDst>) {
        dst = src;
    } else if constexpr (std::is_same_v<TSrc, int32_t> && std::is_same_v<TDst, SimKit::EntityHandle>) {
        dst = context.ResolveMapEntity(frame, src);
        if (src != 0 && dst.IsNone()) {
            SimKit::SimLog::Error(SimKit::SimLog::Frame,
                                  "map entity reference {} names no entity of this load", src);
        }
    } else if constexpr (std::is_enum_v<TDst> && requires { src.Value; }) {
        dst = static_cast<TDst>(src.Value);
    } else if constexpr (requires {
                             typename TDst::ElementType;
                             dst.Ref;
                         }) {
        using E = typename TDst::ElementType;
        if (src.empty()) {
            dst = TDst{};
            return;
        }
        SimKit::FrameList<E> list = frame.AllocateList<E>(static_cast<int32_t>(src.size()));
        for (const auto& item : src) {
            E element{};
            MaterializeValue(frame, item, element, context);
            list.Add(element);
        }
        dst = list.Ptr();
    } else if constexpr (std::is_same_v<TSrc, std::string> &&
                         requires { dst.AssignFromTemplate(std::string_view{}); }) {
        dst.AssignFromTemplate(src);
    } else if constexpr (requires { src.Materialize(frame, dst, context); }) {
        src.Materialize(frame, dst, context);
    } else if constexpr (std::is_same_v<TSrc, SimKit::FixedVector3> &&
                         std::is_same_v<TDst, SimKit::FixedQuaternion>) {
        dst = SimKit::FixedQuaternion::Euler(src);
    } else {
        static_assert(sizeof(TSrc) == 0,
                      "no materialisation from this template field kind to this record field kind");
    }
}

template <size_t K, class P, class T>
void MaterializeField(SimKit::Frame& frame, const P& prototype, T& record,
                      const SimKit::MaterializationContext& context) {
    constexpr size_t i = AlphabeticalOrder<T>()[K];
    constexpr std::string_view name = SimKit::Detail::NameOf(SimKit::FieldAt<i>(T::Fields));
    constexpr size_t j = IndexOfField<P>(name);
    static_assert(j != NotFound, "the template lacks a field of its record (same name expected)");
    MaterializeValue(frame, prototype.*SimKit::Detail::MemberOf(SimKit::FieldAt<j>(P::Fields)),
                     record.*SimKit::Detail::MemberOf(SimKit::FieldAt<i>(T::Fields)), context);
}

template <class P, class T, size_t... K>
void MaterializeRecord(SimKit::Frame& frame, const P& prototype, T& record,
                       const SimKit::MaterializationContext& context, std::index_sequence<K...>) {
    (MaterializeField<K>(frame, prototype, record, context), ...);
}

}  // namespace PrototypeDetail

// Base of the struct templates: `struct Cassette_Prototype : StructPrototype<Cassette_Prototype, Cassette>`.
template <class TSelf, class TRecord>
struct StructPrototype {
    using RecordType = TRecord;

    void Materialize(SimKit::Frame& frame, TRecord& out,
                     const SimKit::MaterializationContext& context) const {
        PrototypeDetail::MaterializeRecord(frame, static_cast<const TSelf&>(*this), out, context,
                                           std::make_index_sequence<SimKit::FieldCount<TRecord>>{});
    }
};

// The template of one component inside an EntityTemplate.
class ComponentPrototypeBase : public SimKit::ComponentTemplate {
public:
    virtual void Dispatch(ComponentPrototypeVisitor& visitor) const = 0;
};

// Each game component's template is instantiated once, in sim/schema/components/ComponentPrototypes*.cpp
// (its header declares it `extern template`); the members are defined outside the class so that the
// declaration keeps them from being instantiated in every file that builds a template.
template <class TSelf, class TComponent>
class ComponentPrototype : public ComponentPrototypeBase {
public:
    using ComponentType = TComponent;

    void Materialize(SimKit::Frame& frame, TComponent& out,
                     const SimKit::MaterializationContext& context) const;

    // Materialises a zeroed component and stores it with the frame's set operation. True exactly
    // when it was added; false when it replaced one the entity had (the new values are stored) or
    // the entity does not exist.
    bool AddToEntity(SimKit::Frame& frame, SimKit::EntityHandle entity,
                     const SimKit::MaterializationContext& context) const override;

    void Dispatch(ComponentPrototypeVisitor& visitor) const override;
};

template <class TSelf, class TComponent>
void ComponentPrototype<TSelf, TComponent>::Materialize(SimKit::Frame& frame, TComponent& out,
                                                        const SimKit::MaterializationContext& context) const {
    PrototypeDetail::MaterializeRecord(frame, static_cast<const TSelf&>(*this), out, context,
                                       std::make_index_sequence<SimKit::FieldCount<TComponent>>{});
}

template <class TSelf, class TComponent>
bool ComponentPrototype<TSelf, TComponent>::AddToEntity(SimKit::Frame& frame, SimKit::EntityHandle entity,
                                                        const SimKit::MaterializationContext& context) const {
    TComponent component{};
    Materialize(frame, component, context);
    return frame.Set(entity, component) == SimKit::SetResult::ComponentAdded;
}

template <class TSelf, class TComponent>
void ComponentPrototype<TSelf, TComponent>::Dispatch(ComponentPrototypeVisitor& visitor) const {
    visitor.Visit(static_cast<const TSelf&>(*this));
}

}  // namespace Halvrek::Systems
