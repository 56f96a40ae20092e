/*
 * Checks the named element serializers and the registry of schema types. For the serializers, a
 * table of cases pairs each name with a sample element; every case writes that element twice, once
 * inside a list and once through the serializer behind a hand-written list header, and compares
 * the two streams. The cases stand in the order of the serializer table, since the test compares
 * them index by index. The registry tests look at the order of kinds, unique names and sizes, and
 * at what happens when a name is registered twice. Each registry is built locally, so one test's
 * additions do not reach another.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/botai/BTDataValue.h"
#include "platform/botai/BlackboardEntry.h"
#include "platform/simkit/BitBuffer.h"
#include "platform/simkit/ComponentRegistry.h"
#include "platform/simkit/SnapshotSerializer.h"
#include "sim/schema/assets/AssetRefs.h"
#include "sim/schema/assets/StaticDelegates.h"
#include "sim/schema/assets/TypeRegistry.h"
#include "sim/schema/components/ArmySlot.h"
#include "sim/schema/components/Attack.h"
#include "sim/schema/components/Attacker.h"
#include "sim/schema/components/BotAction.h"
#include "sim/schema/components/BuildingZone.h"
#include "sim/schema/components/CardEfficiency.h"
#include "sim/schema/components/CardType.h"
#include "sim/schema/components/EmojiWithType.h"
#include "sim/schema/components/PlayerState.h"
#include "sim/schema/components/PointWithRotation.h"
#include "sim/schema/components/RoshamboModifier.h"
#include "sim/schema/frame/BattleComponents.h"
#include "sim/schema/frame/Input.h"
#include "tests/sim/schema/BattleSchemaFixture.h"

namespace Halvrek::Systems {
namespace {

using SchemaTest::Fp;
using SimKit::BitBuffer;
using SimKit::Frame;
using SimKit::SnapshotSerializer;

// One case per element serializer: writes a one-element list through the frame's list writer and
// the same element through the named serializer behind the list's header; both must give the same
// bytes, and the element must take the width the type's form has (-1: a record, width not fixed).
struct DelegateCase {
    std::string_view Name;
    int32_t ElementBits;
    // Returns {1} when both streams hold the same bytes and {0} when they do not, never the bytes
    // themselves. The width of the element without the list header goes out through the last
    // pointer.
    std::function<std::vector<uint8_t>(Frame&, const ElementSerializer&, size_t*)> Write;
};

// Wraps a typed element in a function without E in its signature, so that cases of different
// element types fit in one vector. The lambda keeps its own copy of the element and can run after
// Case has returned.
template <class E>
DelegateCase Case(std::string_view name, int32_t bits, E element) {
    return {name, bits, [element](Frame& frame, const ElementSerializer& delegate, size_t* elementBits) {
                // The serializer is handed only an address further down, so a size that matches E
                // is the first sign that it was made for this type.
                EXPECT_EQ(delegate.ElementSize, sizeof(E)) << delegate.Name;
                SimKit::FrameListPtr<E> list = SchemaTest::MakeList<E>(frame, {element}, 1);
                BitBuffer viaList = BitBuffer::ForWriting();
                auto s = SnapshotSerializer::ForWriting(viaList, &frame);
                s.Serialize(list);

                BitBuffer viaDelegate = BitBuffer::ForWriting();
                bool present = true;
                // The handle comes from the list just built, as the header written by hand must
                // repeat the one the list writer produces: presence flag, handle, count, in that
                // order.
                uint32_t handle = list.Ref.Value;
                int32_t count = 1;
                viaDelegate.Serialize(present);
                viaDelegate.Serialize(handle);
                viaDelegate.SerializeCount(count);
                // Marks where the header ends, so that only the element's own bits are measured.
                const size_t header = viaDelegate.BitPosition();
                auto d = SnapshotSerializer::ForWriting(viaDelegate, &frame);
                // The captured element is const inside the lambda, while the serializer needs an
                // address it could also write to.
                E copy = element;
                delegate.Serialize(&copy, d);
                *elementBits = viaDelegate.BitPosition() - header;
                // Equal bytes alone would not prove equal length, because padding can hide a
                // difference: 30 bits and 32 bits both fill 4 bytes.
                EXPECT_EQ(viaDelegate.BitPosition(), viaList.BitPosition()) << delegate.Name;
                return viaList.ToArray() == viaDelegate.ToArray() ? std::vector<uint8_t>{1} : std::vector<uint8_t>{0};
            }};
}

TEST(StaticDelegates, EachElementSerializerWritesItsElementAsTheListWriterDoesInTheTypesForm) {
    Frame frame{SchemaTest::MakeBattleContext()};
    BotAI::BlackboardEntry entry;
    entry.Key = 99;
    entry.Assign(int32_t{5});
    BotAI::BTDataValue dataValue;
    dataValue.IntegerValue = 12;
    EmojiWithType emoji;
    emoji.Type = EmojiType::Love;
    emoji.Index = 3;
    RoshamboModifier modifier;
    modifier.Value = Fp(1.5);
    // Keep these in the table's order. The widths follow from the fields: a fixed-point vector is
    // two 64-bit raw values, hence 128, an emoji is two 32-bit fields, hence 64, and an input has
    // no fields, hence 0 bits although its C++ size is not 0.
    const std::vector<DelegateCase> cases{
        Case("SerializeBlackboardEntry", -1, entry),
        Case("SerializeCardType", 32, static_cast<CardType>(4)),
        Case("SerializeRoshamboModifier", -1, modifier),
        Case("SerializeCardEfficiency", -1, CardEfficiency{}),
        Case("SerializeArmySlot", -1, ArmySlot{}),
        Case("SerializeInt32", 32, int32_t{-7}),
        Case("SerializeFP", 64, Fp(2.25)),
        Case("SerializeAssetRefBTService", 64, SimKit::SimAssetId{41}),
        Case("SerializeBTDataValue", -1, dataValue),
        Case("SerializeAssetRefBTComposite", 64, SimKit::SimAssetId{42}),
        Case("SerializeByte", 8, uint8_t{200}),
        Case("SerializeQBoolean", -1, SimKit::FrameBool(true)),
        Case("SerializePlayerState", 32, static_cast<PlayerState>(1)),
        Case("SerializeAssetRefBTDecorator", 64, SimKit::SimAssetId{43}),
        Case("SerializeEntityRef", -1, SimKit::EntityHandle{5, 9}),
        Case("SerializeBotAction", -1, BotAction{}),
        Case("SerializeEmojiWithType", 64, emoji),
        Case("SerializeAssetRefGOAPTask", 64, SimKit::SimAssetId{44}),
        Case("SerializePointWithRotation", -1, PointWithRotation{}),
        Case("SerializeBuildingZone", -1, BuildingZone{}),
        Case("SerializeFPVector2", 128, SimKit::FixedVector2{Fp(1), Fp(-2)}),
        Case("SerializeAttacker", -1, Attacker{}),
        Case("SerializeAttack", -1, Attack{}),
        Case("SerializeInput", 0, Input{}),
    };
    const StaticDelegates::Table& table = StaticDelegates::Init();
    // Must stop the test on failure, since the loop below indexes the table with the cases'
    // indexes.
    ASSERT_EQ(cases.size(), table.size());
    EXPECT_EQ(&StaticDelegates::Init(), &table);  // a later call builds nothing new
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(std::string(cases[i].Name));
        EXPECT_EQ(table[i].Name, cases[i].Name);  // the table's order
        // The lookup by name is tested apart from the table's order, and its result is the
        // serializer that the case runs.
        const ElementSerializer* found = StaticDelegates::Find(cases[i].Name);
        ASSERT_NE(found, nullptr);
        size_t bits = 0;
        EXPECT_EQ(cases[i].Write(frame, *found, &bits), std::vector<uint8_t>{1});
        // A width of -1 has to be skipped before the cast, which would turn it into a huge
        // unsigned number.
        if (cases[i].ElementBits >= 0) {
            EXPECT_EQ(bits, static_cast<size_t>(cases[i].ElementBits));
        }
    }
    EXPECT_EQ(StaticDelegates::Find("SerializeDouble"), nullptr);
}

TEST(StaticDelegates, ReadingThroughASerializerGivesTheElementBack) {
    Frame frame{SchemaTest::MakeBattleContext()};
    const ElementSerializer& vector = *StaticDelegates::Find("SerializeFPVector2");
    const ElementSerializer& state = *StaticDelegates::Find("SerializePlayerState");
    SimKit::FixedVector2 v{Fp(3.5), Fp(-0.25)};
    PlayerState p = static_cast<PlayerState>(2);
    BitBuffer out = BitBuffer::ForWriting();
    auto w = SnapshotSerializer::ForWriting(out, &frame);
    vector.Serialize(&v, w);
    state.Serialize(&p, w);
    BitBuffer in = BitBuffer::ForReading(out.ToArray());
    auto r = SnapshotSerializer::ForReading(in, &frame);
    SimKit::FixedVector2 readV;
    PlayerState readP{};
    // The stream carries no names or types, so the reads must follow the order of the writes:
    // vector first, then state.
    vector.Serialize(&readV, r);
    state.Serialize(&readP, r);
    EXPECT_EQ(readV, v);
    EXPECT_EQ(readP, p);
}

TEST(TypeRegistry, KitTypesComeFirstThenEveryBattleTypeOnceInSchemaOrder) {
    const TypeRegistry registry;
    const std::vector<RegisteredType>& types = registry.Types();
    ASSERT_FALSE(types.empty());
    EXPECT_EQ(types.front().Name, "FixedPoint");
    EXPECT_EQ(types.front().Kind, RegisteredTypeKind::KitValue);
    EXPECT_EQ(types.back().Name, "FrameGlobals");
    EXPECT_EQ(types.back().Kind, RegisteredTypeKind::Globals);

    // Kinds never go back: kit values, kit components, components, records, enumerations, refs.
    for (size_t i = 1; i < types.size(); ++i) {
        // Compares the numeric values of the kinds, so the enumeration's own order is part of the
        // rule. Equal neighbours are fine, as a kind spans many types.
        EXPECT_LE(static_cast<int32_t>(types[i - 1].Kind), static_cast<int32_t>(types[i].Kind)) << types[i].Name;
    }
    std::set<std::string_view> names;
    // insert reports false in second when the name is already in the set, which turns a duplicate
    // into a failure that names it.
    for (const RegisteredType& t : types) EXPECT_TRUE(names.insert(t.Name).second) << t.Name << " twice";

    std::vector<std::string_view> components;
    size_t kitComponents = 0;
    for (const RegisteredType& t : types) {
        if (t.Kind == RegisteredTypeKind::Component) components.push_back(t.Name);
        if (t.Kind == RegisteredTypeKind::KitComponent) ++kitComponents;
    }
    EXPECT_EQ(kitComponents, KitComponents::Size);
    // Compares whole sequences, so a component that is missing, added or out of order fails here,
    // not just a wrong count.
    EXPECT_EQ(components, std::vector<std::string_view>(ComponentOrder.begin(), ComponentOrder.end()));
    const RegisteredType* army = registry.Find("Army");
    ASSERT_NE(army, nullptr);
    EXPECT_EQ(army->Size, SimKit::ComponentRegistry::Get(SimKit::ComponentRegistry::IdOf<Army>()).Size);

    for (std::string_view ref : AssetRefSeeds::Names) {
        const RegisteredType* t = registry.Find(ref);
        ASSERT_NE(t, nullptr) << ref;
        EXPECT_EQ(t->Kind, RegisteredTypeKind::AssetRef);
        // A reference is stored as one 64-bit asset id, whatever asset class it points to.
        EXPECT_EQ(t->Size, 8u);
    }
    for (std::string_view name : {"CardType", "PlayerState", "MultiplierApplyType", "SystemId"}) {
        ASSERT_NE(registry.Find(name), nullptr) << name;
        EXPECT_EQ(registry.Find(name)->Kind, RegisteredTypeKind::Enumeration);
    }
    for (std::string_view name : {"ArmySlot", "Attack", "BotAction", "RoshamboModifier"}) {
        ASSERT_NE(registry.Find(name), nullptr) << name;
        EXPECT_EQ(registry.Find(name)->Kind, RegisteredTypeKind::Record);
    }
}

TEST(TypeRegistry, ATypeRegisteredAgainIsIgnoredAndTwoRegistriesAgree) {
    TypeRegistry registry;
    const size_t before = registry.Types().size();
    // The name alone decides: a different kind and size do not replace the first entry, so Army
    // stays a component.
    EXPECT_FALSE(registry.Register({"Army", RegisteredTypeKind::Record, 1}));
    EXPECT_EQ(registry.Types().size(), before);
    EXPECT_EQ(registry.Find("Army")->Kind, RegisteredTypeKind::Component);
    EXPECT_TRUE(registry.Register({"ExtraRecord", RegisteredTypeKind::Record, 4}));
    EXPECT_EQ(registry.Types().size(), before + 1);
    EXPECT_EQ(registry.Find("NoSuchType"), nullptr);

    // Built after ExtraRecord was added to the first registry, yet it has the old count, so a
    // registration stays within its own object. The loop stops at that count because the first
    // registry is now one entry longer.
    const TypeRegistry other;
    ASSERT_EQ(other.Types().size(), before);
    for (size_t i = 0; i < before; ++i) {
        EXPECT_EQ(other.Types()[i].Name, registry.Types()[i].Name);
        EXPECT_EQ(other.Types()[i].Size, registry.Types()[i].Size);
    }
}

}  // namespace
}  // namespace Halvrek::Systems
