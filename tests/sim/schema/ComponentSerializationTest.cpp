/*
 * Checks that battle components survive being written to bits and read back, and that checksums
 * and hashes depend on content alone. Two tests start from a frame holding one entity per
 * component type and compare it with its copies, its restored snapshot and, record by record, two
 * ways of serialising. The remaining tests build single components by hand and examine their bits
 * or hash codes. Bit positions are compared as well as bytes, since a byte array alone does not
 * say how many bits of its last byte were written.
 */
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
#include "sim/schema/components/ListHandles.h"
#include "sim/schema/components/Attack.h"
#include "sim/schema/components/Commander.h"
#include "sim/schema/components/Squad.h"
#include "tests/sim/schema/BattleSchemaFixture.h"
#include "tests/sim/schema/ComponentLeaves.h"

namespace Halvrek::Systems {
namespace {

using SimKit::FixedPoint;
using SimKit::Frame;

using SchemaTest::FillLeaf;
using SchemaTest::WalkLeaves;

// One entity per component type, all 92, each with distinct leaf values.
void AddOneOfEachType(Frame& frame) {
    // One counter is passed by reference through every batch, so leaf numbering can carry on from
    // one batch to the next instead of restarting.
    int offset = 0;
    // The batches run in registration order and together cover 1 to 92 without gap or overlap. A
    // new component type needs a place in one of them and a higher count below.
    for (auto* add : {&SchemaTest::AddOneOfEach1To8, &SchemaTest::AddOneOfEach9To16, &SchemaTest::AddOneOfEach17To23, &SchemaTest::AddOneOfEach24To31, &SchemaTest::AddOneOfEach32To39, &SchemaTest::AddOneOfEach40To46, &SchemaTest::AddOneOfEach47To54, &SchemaTest::AddOneOfEach55To62, &SchemaTest::AddOneOfEach63To69, &SchemaTest::AddOneOfEach70To77, &SchemaTest::AddOneOfEach78To85, &SchemaTest::AddOneOfEach86To92}) {
        add(frame, offset);
    }
    EXPECT_EQ(frame.EntityCount(), 92);
}

// The checksum is taken twice first, to show that calculating it is repeatable. It is then
// compared across a copy, a restored snapshot and a frame filled from scratch by the same calls.
TEST(ComponentSerialization, AFrameWithEveryComponentTypeRestoresAndChecksumsStably) {
    Frame frame(SchemaTest::MakeBattleContext());
    AddOneOfEachType(frame);
    const uint64_t checksum = frame.CalculateChecksum();
    EXPECT_EQ(frame.CalculateChecksum(), checksum);
    const Frame copy = frame;
    EXPECT_EQ(copy.CalculateChecksum(), checksum);
    Frame restored(frame.ContextPtr());
    // Fatal on failure, because comparing a frame that was not restored would say nothing.
    ASSERT_TRUE(restored.RestoreSnapshot(frame.Snapshot()));
    EXPECT_EQ(restored.CalculateChecksum(), checksum);
    EXPECT_EQ(restored.Snapshot(), frame.Snapshot());
    Frame again(frame.ContextPtr());
    AddOneOfEachType(again);
    EXPECT_EQ(again.CalculateChecksum(), checksum);  // the same content, built anew
}

// A snapshot writes and reads plain records from their layouts' value lists: for every component
// type that is plain, the bits must be those of the type's own serialisation, both ways.
TEST(ComponentSerialization, PlainRecordsWriteAndReadTheBitsOfTheirSerialisation) {
    Frame frame(SchemaTest::MakeBattleContext());
    AddOneOfEachType(frame);
    int32_t compared = 0;
    // Component ids start at 1, so the loop includes Count() itself.
    for (int32_t id = 1; id <= SimKit::ComponentRegistry::Count(); ++id) {
        const SimKit::ComponentTypeInfo& info = SimKit::ComponentRegistry::Get(id);
        if (info.Layout == nullptr || !info.Layout->Plain) continue;
        for (int32_t e = 0; e < frame.EntitySlotCount(); ++e) {
            // A null record means the entity in this slot does not carry this component type.
            void* record = frame.FindRaw(id, frame.HandleAt(e));
            if (record == nullptr) continue;
            SimKit::BitBuffer viaFields = SimKit::BitBuffer::ForWriting();
            auto s = SimKit::SnapshotSerializer::ForWriting(viaFields, &frame);
            info.Serialize(s, record);
            SimKit::BitBuffer viaLayout = SimKit::BitBuffer::ForWriting();
            auto p = SimKit::SnapshotSerializer::ForWriting(viaLayout, &frame);
            p.SerializePlain(static_cast<std::byte*>(record), *info.Layout);
            // Lengths go first: 9 and 16 written bits both occupy two bytes, so equal bytes need
            // not mean equal lengths.
            ASSERT_EQ(viaLayout.BitPosition(), viaFields.BitPosition()) << info.Name;
            ASSERT_EQ(viaLayout.Bytes(), viaFields.Bytes()) << info.Name;

            // Read back by the layout and by the fields, each into a fresh frame (lists get the
            // same new handles there): both records must write the same bits again.
            auto readBack = [&](bool byLayout, std::vector<uint8_t>& written) {
                Frame other(frame.ContextPtr());
                // The vector zero-fills its bytes, so both ways of reading start from identical
                // storage and a field that one of them skips shows up as a difference.
                std::vector<std::byte> copy(info.Size);
                SimKit::BitBuffer in = SimKit::BitBuffer::ForReading(viaFields.Bytes());
                auto r = SimKit::SnapshotSerializer::ForReading(in, &other);
                if (byLayout) {
                    r.SerializePlain(copy.data(), *info.Layout);
                } else {
                    info.Serialize(r, copy.data());
                }
                // Reading must consume exactly the bits that were written; otherwise whatever
                // follows the record in a snapshot would be read from the wrong position.
                EXPECT_EQ(in.BitPosition(), viaFields.BitPosition()) << info.Name;
                SimKit::BitBuffer again = SimKit::BitBuffer::ForWriting();
                auto w = SimKit::SnapshotSerializer::ForWriting(again, &other);
                // Both copies are written through the fields, whichever way they were read, so a
                // mismatch points to the reading side.
                info.Serialize(w, copy.data());
                written = again.ToArray();
            };
            std::vector<uint8_t> byLayout;
            std::vector<uint8_t> byFields;
            readBack(true, byLayout);
            readBack(false, byFields);
            EXPECT_EQ(byLayout, byFields) << info.Name;
            ++compared;
        }
    }
    // Guards against an empty pass: if every type were skipped above, no comparison would run and
    // compared would stay 0.
    EXPECT_GT(compared, 60);  // most types are plain
}

// Serialises a copy of the value, leaving the caller's object alone. The optional bits receives
// the exact length, which the returned whole bytes cannot express.
template <class T>
std::vector<uint8_t> Bytes(Frame& frame, T value, size_t* bits = nullptr) {
    SimKit::BitBuffer out = SimKit::BitBuffer::ForWriting();
    auto s = SimKit::SnapshotSerializer::ForWriting(out, &frame);
    s.Serialize(value);
    if (bits != nullptr) *bits = out.BitPosition();
    return out.ToArray();
}

// Neighbouring numbers differ, so two swapped fields would fail. The bits are read back as bare
// primitives, which pins down the order and width of each field independently of Attack's own
// reading code.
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
    // Starts as true so that the false expected below must come from the buffer.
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
    // Nothing may follow the last cassette field.
    EXPECT_EQ(in.BitPosition(), bits);
}

TEST(ComponentSerialization, AreaDamageIsTheDamageFollowedByItsRadius) {
    Frame frame(SchemaTest::MakeBattleContext());
    AreaDamage area;
    WalkLeaves(frame, area, [](int i, auto& leaf) { FillLeaf(i, leaf); });
    // Set after the fill so the value is known. It needs 33 bits, so a radius cut to 32 bits would
    // come back as 0x23456789.
    area.Radius = FixedPoint::FromRaw(0x123456789);
    size_t damageBits = 0;
    size_t areaBits = 0;
    const std::vector<uint8_t> damageBytes = Bytes(frame, static_cast<Damage>(area), &damageBits);
    const std::vector<uint8_t> areaBytes = Bytes(frame, area, &areaBits);
    // The radius adds exactly one 64-bit raw value, with no padding or marker between the two
    // parts.
    ASSERT_EQ(areaBits, damageBits + 64);
    SimKit::BitBuffer in = SimKit::BitBuffer::ForReading(areaBytes);
    SimKit::BitBuffer expected = SimKit::BitBuffer::ForReading(damageBytes);
    // Compared bit by bit because the damage part may end inside a byte, where the radius would
    // then share that byte. The loop also leaves the reader at the first bit of the radius.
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
    // The copy has equal fields at another address, so equal hashes show that the address plays no
    // part.
    Squad b = a;
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    // One raw unit is the smallest possible change to this field, and it must still alter the
    // hash.
    b.CurrentHealth.RawValue += 1;
    EXPECT_NE(a.GetHashCode(), b.GetHashCode());
    EXPECT_EQ(Commander{}.GetHashCode(), 1487);  // a tag hashes to its seed
    EXPECT_NE(HandCard{}.GetHashCode(), CardExperience{}.GetHashCode());
}

}  // namespace
}  // namespace Halvrek::Systems
