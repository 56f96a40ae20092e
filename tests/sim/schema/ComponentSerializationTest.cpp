#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/simkit/BitBuffer.h"
#include "platform/simkit/SnapshotSerializer.h"
#include "sim/schema/components/AreaDamage.h"
#include "sim/schema/components/CardExperience.h"
#include "sim/schema/components/Damage.h"
#include "sim/schema/components/HandCard.h"
#include "sim/schema/frame/BattleComponents.h"
#include "tests/sim/schema/BattleSchemaFixture.h"

namespace Halvrek::Systems {
namespace {

using SimKit::FixedPoint;
using SimKit::Frame;

template <class T>
constexpr bool IsList = requires(T v) {
    typename T::ElementType;
    v.Ref;
};
template <class T>
constexpr bool IsIdRef = requires(T v) {
    v.Id.Value;
};

// Walks every serialised leaf of a value in serialisation order, list elements included (through
// the frame), and hands each to fn(leaf) with a running index. A list contributes its elements and
// one more leaf for its length.
template <class Fn>
struct LeafWalker {
    Frame& frame;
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
        } else if constexpr (SimKit::HasFieldTable<T>) {
            SimKit::ForEachFieldOf(v, [&](std::string_view, auto& field) { Walk(field); });
        } else {
            fn(index++, v);
        }
    }
};
template <class T, class Fn>
int WalkLeaves(Frame& frame, T& value, Fn fn) {
    LeafWalker<Fn> walker{frame, fn};
    walker.Walk(value);
    return walker.index;
}

// A distinct value per leaf.
template <class L>
void FillLeaf(int index, L& leaf) {
    if constexpr (std::is_same_v<L, FixedPoint>) {
        leaf = FixedPoint::FromRaw(1000 + index);
    } else if constexpr (std::is_same_v<L, SimKit::FrameBool>) {
        leaf = index % 2 == 0;
    } else if constexpr (std::is_enum_v<L>) {
        leaf = static_cast<L>(index % 3);
    } else if constexpr (std::is_integral_v<L>) {
        leaf = static_cast<L>(index + 1);
    }
    // lists: already holding one element
}

template <class L>
void ChangeLeaf(Frame& /*frame*/, L& leaf) {
    if constexpr (std::is_same_v<L, FixedPoint>) {
        leaf.RawValue += 1;
    } else if constexpr (std::is_same_v<L, SimKit::FrameBool>) {
        leaf = !leaf;
    } else if constexpr (std::is_enum_v<L>) {
        leaf = static_cast<L>(static_cast<int32_t>(leaf) + 1);
    } else if constexpr (std::is_integral_v<L>) {
        leaf = static_cast<L>(leaf + 1);
    } else {
        using E = std::remove_cvref_t<decltype(*leaf.begin())>;
        leaf.Add(E{});  // a list: one element more
    }
}

template <class T>
size_t FieldBytes() {
    size_t bytes = 0;
    SimKit::ForEachField<T>(
        [&](std::string_view, auto member) { bytes += sizeof(std::declval<T&>().*member); });
    return bytes;
}

template <class T>
void ChecksumCoversEveryField() {
    SCOPED_TRACE(std::string(T::TypeName));
    Frame frame(SchemaTest::MakeBattleContext());
    const SimKit::EntityHandle entity = frame.Create();
    T component{};
    const int leaves = WalkLeaves(frame, component, [](int i, auto& leaf) { FillLeaf(i, leaf); });
    ASSERT_TRUE(frame.Add(entity, component));
    EXPECT_GE(leaves, static_cast<int>(SimKit::FieldCount<T>));
    // Every member is in the field table: the listed fields fill the record up to its alignment.
    EXPECT_LE(FieldBytes<T>(), sizeof(T));
    EXPECT_TRUE(std::is_empty_v<T> || FieldBytes<T>() + alignof(T) > sizeof(T));

    const uint64_t checksum = frame.CalculateChecksum();
    EXPECT_EQ(frame.CalculateChecksum(), checksum);
    const Frame copy = frame;
    EXPECT_EQ(copy.CalculateChecksum(), checksum);
    Frame restored(frame.ContextPtr());
    ASSERT_TRUE(restored.RestoreSnapshot(frame.Snapshot()));
    EXPECT_EQ(restored.CalculateChecksum(), checksum);
    EXPECT_EQ(restored.Snapshot(), frame.Snapshot());

    for (int target = 0; target < leaves; ++target) {
        Frame changed = frame;
        T* stored = changed.GetPointer<T>(entity);
        ASSERT_NE(stored, nullptr);
        WalkLeaves(changed, *stored, [&](int i, auto& leaf) {
            if (i == target) ChangeLeaf(changed, leaf);
        });
        EXPECT_NE(changed.CalculateChecksum(), checksum) << "leaf " << target << " of " << leaves;
    }
}

template <class... Ts>
void EachComponent(SimKit::ComponentTypeList<Ts...>) {
    (ChecksumCoversEveryField<Ts>(), ...);
}

TEST(ComponentSerialization, EveryLeafOfEveryComponentReachesTheChecksum) {
    EachComponent(
        SimKit::ComponentTypeList<Army, Body, Commander, Flag, HeightControl, Portal, SpawnHolder, Squad,
                                  SquadAttack, SquadMotor, Team, Tower, Troop, TroopBerserk, TroopHiding,
                                  TroopMemory, Tutorial, Unit, UnitAttack, UnitMotor>{});
}

template <class T>
std::vector<uint8_t> Bytes(Frame& frame, T value, size_t* bits = nullptr) {
    SimKit::BitBuffer out = SimKit::BitBuffer::ForWriting();
    auto s = SimKit::SnapshotSerializer::ForWriting(out, &frame);
    s.Serialize(value);
    if (bits != nullptr) *bits = out.BitPosition();
    return out.ToArray();
}

TEST(ComponentSerialization, RecordsWriteTheirFieldsInPlaceInDeclarationOrder) {
    Frame frame(SchemaTest::MakeBattleContext());
    Attack attack;
    attack.ShellCount = 3;
    attack.isLimitedShell = true;
    attack.AttackSettings = AssetRefAttackSettings{SimKit::SimAssetId{-5}};
    attack.ArmorPiercingPercent = FixedPoint::FromRaw(7);
    attack.Sector = FixedPoint::FromRaw(8);
    attack.Cassette.Amount = 9;
    attack.Cassette.AwaitReload = true;
    attack.Cassette.ReloadTime = FixedPoint::FromRaw(10);
    size_t bits = 0;
    SimKit::BitBuffer in = SimKit::BitBuffer::ForReading(Bytes(frame, attack, &bits));

    int32_t i32 = 0;
    int64_t i64 = 0;
    SimKit::FrameBool flag;
    bool present = true;
    in.Serialize(i32);
    EXPECT_EQ(i32, 3);
    in.Serialize(flag);
    EXPECT_TRUE(flag);
    in.Serialize(present);  // the speed factor list: none
    EXPECT_FALSE(present);
    in.Serialize(i64);
    EXPECT_EQ(i64, -5);
    in.Serialize(i64);
    EXPECT_EQ(i64, 7);
    in.Serialize(i64);
    EXPECT_EQ(i64, 8);
    in.Serialize(i32);  // the cassette, inline
    EXPECT_EQ(i32, 9);
    in.Serialize(flag);
    EXPECT_TRUE(flag);
    in.Serialize(i64);
    EXPECT_EQ(i64, 10);
    EXPECT_EQ(in.BitPosition(), bits);
}

TEST(ComponentSerialization, AreaDamageIsTheDamageFollowedByItsRadius) {
    Frame frame(SchemaTest::MakeBattleContext());
    AreaDamage area;
    WalkLeaves(frame, area, [](int i, auto& leaf) { FillLeaf(i, leaf); });
    area.Radius = FixedPoint::FromRaw(0x123456789);
    size_t damageBits = 0;
    size_t areaBits = 0;
    const std::vector<uint8_t> damageBytes = Bytes(frame, static_cast<Damage>(area), &damageBits);
    const std::vector<uint8_t> areaBytes = Bytes(frame, area, &areaBits);
    ASSERT_EQ(areaBits, damageBits + 64);
    SimKit::BitBuffer in = SimKit::BitBuffer::ForReading(areaBytes);
    SimKit::BitBuffer expected = SimKit::BitBuffer::ForReading(damageBytes);
    for (size_t b = 0; b < damageBits; ++b) {
        bool x = false;
        bool y = false;
        in.Serialize(x);
        expected.Serialize(y);
        ASSERT_EQ(x, y) << "bit " << b;
    }
    int64_t radius = 0;
    in.Serialize(radius);
    EXPECT_EQ(radius, 0x123456789);
}

TEST(ComponentSerialization, ValueHashesFollowFieldsAndNeverTheirAddresses) {
    Frame frame(SchemaTest::MakeBattleContext());
    Squad a;
    WalkLeaves(frame, a, [](int i, auto& leaf) { FillLeaf(i, leaf); });
    Squad b = a;
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    b.CurrentHealth.RawValue += 1;
    EXPECT_NE(a.GetHashCode(), b.GetHashCode());
    EXPECT_EQ(Commander{}.GetHashCode(), 1487);  // a tag hashes to its seed
    EXPECT_NE(HandCard{}.GetHashCode(), CardExperience{}.GetHashCode());
}

}  // namespace
}  // namespace Halvrek::Systems
