#pragma once
// Leaf-by-leaf walks over schema records for the generic component tests: every serialised leaf of
// a value in serialisation order, list elements included (through the frame), each handed to a
// callback with a running index. A list contributes its elements and one more leaf for its length.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "platform/botai/BlackboardEntry.h"
#include "platform/simkit/ComponentRegistry.h"
#include "platform/simkit/FieldTable.h"
#include "platform/simkit/Frame.h"
#include "platform/simkit/SnapshotSerializer.h"
#include "sim/schema/components/AreaDamage.h"
#include "sim/schema/components/Damage.h"
#include "sim/schema/components/FixedString256.h"
#include "sim/schema/components/FixedString64.h"
#include "sim/schema/components/ListHandles.h"
#include "tests/sim/schema/BattleSchemaFixture.h"

namespace Halvrek::Systems::SchemaTest {

template <class T>
constexpr bool IsList = requires(T v) {
    typename T::ElementType;
    v.Ref;
};
template <class T>
constexpr bool IsIdRef = requires(T v) { v.Id.Value; };
template <class T>
constexpr bool IsText = std::is_same_v<T, FixedString256> || std::is_same_v<T, FixedString64>;

template <class Fn>
struct LeafWalker {
    SimKit::Frame& frame;
    Fn fn;
    int index = 0;

    template <class T>
    void Walk(T& v) {
        if constexpr (IsList<T>) {
            using E = typename T::ElementType;
            if (v.IsNone()) v = frame.AllocateList<E>(2).Ptr();
            SimKit::FrameList<E> list = frame.ResolveList(v);
            if (list.Count() == 0) list.Add(E{});
            for (int32_t i = 0; i < list.Count(); ++i) {
                E element = list.Get(i);
                Walk(element);
                list.Set(i, element);
            }
            fn(index++, list);
        } else if constexpr (std::is_same_v<T, SimKit::FixedVector2>) {
            Walk(v.X);
            Walk(v.Y);
        } else if constexpr (std::is_same_v<T, SimKit::FixedVector3>) {
            Walk(v.X);
            Walk(v.Y);
            Walk(v.Z);
        } else if constexpr (std::is_same_v<T, SimKit::FixedQuaternion>) {
            Walk(v.X);
            Walk(v.Y);
            Walk(v.Z);
            Walk(v.W);
        } else if constexpr (std::is_same_v<T, SimKit::EntityHandle>) {
            fn(index++, v.Index);
            fn(index++, v.Version);
        } else if constexpr (IsIdRef<T>) {
            fn(index++, v.Id.Value);
        } else if constexpr (std::is_same_v<T, SimKit::SimAssetId>) {
            fn(index++, v.Value);
        } else if constexpr (std::is_same_v<T, BotAI::BlackboardEntry>) {
            fn(index++, v.Key);  // an entry of no type: only its key is written
        } else if constexpr (SimKit::HasFieldTable<T>) {
            SimKit::ForEachFieldOf(v, [&](std::string_view, auto& field) { Walk(field); });
        } else {
            fn(index++, v);
        }
    }
};
template <class T, class Fn>
int WalkLeaves(SimKit::Frame& frame, T& value, Fn fn) {
    LeafWalker<Fn> walker{frame, fn};
    walker.Walk(value);
    return walker.index;
}

// A distinct value per leaf.
template <class L>
void FillLeaf(int index, L& leaf) {
    if constexpr (std::is_same_v<L, SimKit::FixedPoint>) {
        leaf = SimKit::FixedPoint::FromRaw(1000 + index);
    } else if constexpr (std::is_same_v<L, SimKit::FrameBool>) {
        leaf = index % 2 == 0;
    } else if constexpr (std::is_enum_v<L>) {
        leaf = static_cast<L>(index % 3);
    } else if constexpr (std::is_integral_v<L>) {
        leaf = static_cast<L>(index + 1);
    } else if constexpr (IsText<L>) {
        leaf.AssignFromTemplate("text " + std::to_string(index));
    }
    // lists: already holding one element
}

template <class L>
void ChangeLeaf(L& leaf) {
    if constexpr (std::is_same_v<L, SimKit::FixedPoint>) {
        leaf.RawValue += 1;
    } else if constexpr (std::is_same_v<L, SimKit::FrameBool>) {
        leaf = !leaf;
    } else if constexpr (std::is_enum_v<L>) {
        leaf = static_cast<L>(static_cast<int32_t>(leaf) + 1);
    } else if constexpr (std::is_integral_v<L>) {
        leaf = static_cast<L>(leaf + 1);
    } else if constexpr (IsText<L>) {
        leaf.AssignFromTemplate(leaf.ToString() + "!");
    } else {
        using E = std::remove_cvref_t<decltype(*leaf.begin())>;
        leaf.Add(E{});  // a list: one element more
    }
}

// One component on an entity of its own: the frame checksums, copies and restores stably, and a
// change of any one leaf moves the checksum.
template <class T>
void ChecksumCoversEveryField() {
    SCOPED_TRACE(std::string(T::TypeName));
    SimKit::Frame frame(MakeBattleContext());
    const SimKit::EntityHandle entity = frame.Create();
    T component{};
    const int leaves = WalkLeaves(frame, component, [](int i, auto& leaf) { FillLeaf(i, leaf); });
    ASSERT_TRUE(frame.Add(entity, component));
    EXPECT_GE(leaves, static_cast<int>(SimKit::FieldCount<T>));

    const uint64_t checksum = frame.CalculateChecksum();
    EXPECT_EQ(frame.CalculateChecksum(), checksum);
    const SimKit::Frame copy = frame;
    EXPECT_EQ(copy.CalculateChecksum(), checksum);
    SimKit::Frame restored(frame.ContextPtr());
    ASSERT_TRUE(restored.RestoreSnapshot(frame.Snapshot()));
    EXPECT_EQ(restored.CalculateChecksum(), checksum);
    EXPECT_EQ(restored.Snapshot(), frame.Snapshot());

    for (int target = 0; target < leaves; ++target) {
        SimKit::Frame changed = frame;
        T* stored = changed.GetPointer<T>(entity);
        ASSERT_NE(stored, nullptr);
        WalkLeaves(changed, *stored, [&](int i, auto& leaf) {
            if (i == target) ChangeLeaf(leaf);
        });
        EXPECT_NE(changed.CalculateChecksum(), checksum) << "leaf " << target << " of " << leaves;
    }
}

template <class... Ts>
void ChecksumCoversEveryFieldOf(SimKit::ComponentTypeList<Ts...>) {
    (ChecksumCoversEveryField<Ts>(), ...);
}

template <class... Ts>
void AddOneOfEachOf(SimKit::Frame& frame, int& offset, SimKit::ComponentTypeList<Ts...>) {
    auto add = [&](auto component) {
        offset += WalkLeaves(frame, component, [&](int i, auto& leaf) { FillLeaf(offset + i, leaf); });
        const SimKit::EntityHandle entity = frame.Create();
        EXPECT_TRUE(frame.Add(entity, component)) << decltype(component)::TypeName;
    };
    (add(Ts{}), ...);
}

// Each adds one entity per type of its part of the registration order (ComponentsPart*Test.cpp).
void AddOneOfEach1To8(SimKit::Frame& frame, int& leafOffset);
void AddOneOfEach9To16(SimKit::Frame& frame, int& leafOffset);
void AddOneOfEach17To23(SimKit::Frame& frame, int& leafOffset);
void AddOneOfEach24To31(SimKit::Frame& frame, int& leafOffset);
void AddOneOfEach32To39(SimKit::Frame& frame, int& leafOffset);
void AddOneOfEach40To46(SimKit::Frame& frame, int& leafOffset);
void AddOneOfEach47To54(SimKit::Frame& frame, int& leafOffset);
void AddOneOfEach55To62(SimKit::Frame& frame, int& leafOffset);
void AddOneOfEach63To69(SimKit::Frame& frame, int& leafOffset);
void AddOneOfEach70To77(SimKit::Frame& frame, int& leafOffset);
void AddOneOfEach78To85(SimKit::Frame& frame, int& leafOffset);
void AddOneOfEach86To92(SimKit::Frame& frame, int& leafOffset);

// The removal handler of a list holder zeroes every list handle of the removed value, those of its
// embedded damage record included, and leaves every other leaf as it was.
template <class T>
void RemovalZeroesListsOnly() {
    SCOPED_TRACE(std::string(T::TypeName));
    SimKit::Frame frame(SchemaTest::MakeBattleContext());
    T component{};
    WalkLeaves(frame, component, [](int i, auto& leaf) { FillLeaf(i, leaf); });
    T removed = component;
    const SimKit::EntityHandle entity = frame.Create();
    T::OnRemoved(frame, entity, &removed);
    int lists = 0;
    SimKit::ForEachFieldOf(removed, [&](std::string_view name, auto& field) {
        using F = std::remove_cvref_t<decltype(field)>;
        if constexpr (SchemaTest::IsList<F>) {
            ++lists;
            EXPECT_TRUE(field.IsNone()) << name;
        } else if constexpr (std::is_same_v<F, Damage> || std::is_same_v<F, AreaDamage>) {
            lists += 2;
            EXPECT_TRUE(field.KillTypes().IsNone()) << name;
            EXPECT_TRUE(field.RoshamboModifiers().IsNone()) << name;
        }
    });
    EXPECT_GT(lists, 0);
    // Apart from the handles the removed value is the original.
    std::string before;
    std::string after;
    {
        T a = component;
        T b = removed;
        ClearListHandles(a);
        auto dumpA = SimKit::SnapshotSerializer::ForDumping(before, &frame);
        dumpA.Serialize(a);
        auto dumpB = SimKit::SnapshotSerializer::ForDumping(after, &frame);
        dumpB.Serialize(b);
    }
    EXPECT_EQ(before, after);
}

template <class T>
constexpr bool HoldsLists() {
    bool holds = false;
    SimKit::ForEachField<T>([&](std::string_view, auto member) {
        using F = std::remove_cvref_t<decltype(std::declval<T&>().*member)>;
        if (IsList<F> || std::is_same_v<F, Damage> || std::is_same_v<F, AreaDamage>) holds = true;
    });
    return holds;
}

// A type has a removal handler exactly when it holds list handles, and the handler zeroes them.
template <class... Ts>
void RemovalZeroesListsOnlyOf(SimKit::ComponentTypeList<Ts...>) {
    auto one = [](auto tag) {
        using T = typename decltype(tag)::type;
        constexpr bool handler = requires(SimKit::Frame& f, SimKit::EntityHandle e, T* c) { T::OnRemoved(f, e, c); };
        EXPECT_EQ(handler, HoldsLists<T>()) << T::TypeName;
        if constexpr (handler) RemovalZeroesListsOnly<T>();
    };
    (one(std::type_identity<Ts>{}), ...);
}

// The types of a ComponentTypeList from place Begin (inclusive) to End (exclusive), so that the
// generic tests over all types can be spread over several files.
template <size_t Begin, size_t End, class List>
struct SliceOf;
template <size_t Begin, size_t End, class... Ts>
struct SliceOf<Begin, End, SimKit::ComponentTypeList<Ts...>> {
    template <size_t... I>
    static auto Make(std::index_sequence<I...>)
        -> SimKit::ComponentTypeList<std::tuple_element_t<Begin + I, std::tuple<Ts...>>...>;
    using Type = decltype(Make(std::make_index_sequence<End - Begin>{}));
};
template <size_t Begin, size_t End, class List>
using Slice = typename SliceOf<Begin, End, List>::Type;

}  // namespace Halvrek::Systems::SchemaTest
