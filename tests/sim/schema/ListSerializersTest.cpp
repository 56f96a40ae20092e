/*
 * Fixes the serialised form of list elements, type by type. All tests but the last go through
 * WriteList, which puts one element into a list of the fixture's frame, writes it, consumes the
 * list header and returns a reader placed at the first bit of the element. The test then reads
 * field by field, and the order and widths of those reads are the format being checked. The last
 * test writes one list twice with the same serializer and reads both into a second frame, to show
 * that sharing survives.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/simkit/BitBuffer.h"
#include "platform/simkit/SnapshotSerializer.h"
#include "sim/schema/components/BotAction.h"
#include "sim/schema/components/CardType.h"
#include "sim/schema/components/EmojiWithType.h"
#include "sim/schema/components/RoshamboModifier.h"
#include "tests/sim/schema/BattleSchemaFixture.h"

namespace Halvrek::Systems {
namespace {

using SchemaTest::Fp;
using SimKit::BitBuffer;
using SimKit::Frame;

// The frame's list writer: a presence bit, the 32-bit handle, then (first time only) the count and
// each element in the element type's form. These tests write one list of one element and read
// the element back in the form that the element type must have.
template <class E>
BitBuffer WriteList(Frame& frame, const E& element, uint32_t* handle) {
    SimKit::FrameListPtr<E> list = SchemaTest::MakeList<E>(frame, {element}, 1);
    *handle = list.Ref.Value;
    BitBuffer out = BitBuffer::ForWriting();
    // Each call has a new serializer, which has not met the list yet and therefore writes its
    // contents in full.
    auto s = SimKit::SnapshotSerializer::ForWriting(out, &frame);
    s.Serialize(list);
    const size_t bits = out.BitPosition();
    BitBuffer in = BitBuffer::ForReading(out.ToArray());
    bool present = false;
    uint32_t stored = 0;
    int32_t count = 0;
    in.Serialize(present);
    in.Serialize(stored);
    in.SerializeCount(count);
    EXPECT_TRUE(present);
    EXPECT_EQ(stored, *handle);
    EXPECT_EQ(count, 1);
    // Bits must remain after the header, or the caller would be reading an element that was never
    // written.
    EXPECT_GT(bits, in.BitPosition());
    return in;
}

// GoogleTest constructs the fixture anew for each test, so each one starts with a frame of its
// own.
class ListSerializers : public ::testing::Test {
protected:
    Frame frame{SchemaTest::MakeBattleContext()};
    uint32_t handle = 0;
};

TEST_F(ListSerializers, CardTypesAndIntegersAre32BitSignedIntegers) {
    BitBuffer in = WriteList(frame, static_cast<CardType>(3), &handle);
    int32_t value = 0;
    in.Serialize(value);
    EXPECT_EQ(value, 3);
    BitBuffer ints = WriteList<int32_t>(frame, -7, &handle);
    ints.Serialize(value);
    EXPECT_EQ(value, -7);
}

TEST_F(ListSerializers, FixedPointsAreTheir64BitRawValueAndVector2sXThenY) {
    // The value is negative and needs more than 32 bits, so a lost sign or a cut to 32 bits would
    // both show.
    BitBuffer in = WriteList(frame, SimKit::FixedPoint::FromRaw(-0x123456789), &handle);
    int64_t raw = 0;
    in.Serialize(raw);
    EXPECT_EQ(raw, -0x123456789);
    BitBuffer v = WriteList(frame, SimKit::FixedVector2{Fp(1), Fp(-2)}, &handle);
    v.Serialize(raw);
    // One is 65536 in raw form, as the format has 16 fractional bits, and -2 is therefore -131072.
    EXPECT_EQ(raw, 65536);
    v.Serialize(raw);
    EXPECT_EQ(raw, -131072);
}

TEST_F(ListSerializers, EntityHandlesAndFrameBoolsUseThePlatformForms) {
    const SimKit::EntityHandle entity{5, 9};
    BitBuffer in = WriteList(frame, entity, &handle);
    // Reading with the buffer's own operation ties the element to the platform's form without
    // spelling out its bits here.
    SimKit::EntityHandle read;
    in.Serialize(read);
    EXPECT_EQ(read, entity);
    BitBuffer b = WriteList(frame, SimKit::FrameBool(true), &handle);
    SimKit::FrameBool flag;
    b.Serialize(flag);
    EXPECT_TRUE(flag);
}

TEST_F(ListSerializers, RecordsWriteTheirOwnFieldsInOrder) {
    EmojiWithType emoji;
    emoji.Type = EmojiType::Love;
    emoji.Index = 11;
    BitBuffer in = WriteList(frame, emoji, &handle);
    int32_t value = 0;
    in.Serialize(value);
    EXPECT_EQ(value, 6);
    in.Serialize(value);
    EXPECT_EQ(value, 11);

    // A counter modifier: its own card-type list (absent here), then the factor.
    RoshamboModifier modifier;
    modifier.Value = Fp(1.5);
    BitBuffer m = WriteList(frame, modifier, &handle);
    // Starts as true so that a read which left it untouched would fail the check below.
    bool present = true;
    int64_t raw = 0;
    m.Serialize(present);
    EXPECT_FALSE(present);
    m.Serialize(raw);
    // 1.5 * 65536 = 98304.
    EXPECT_EQ(raw, 98304);

    BotAction action;
    action.Type = BotActionType::ControlPoint;
    action.OrderType = BotOrderType::Hard;
    action.ScoreOverTimeType = static_cast<BotScoreOverTimeType>(2);
    action.MaxAssigners = 4;
    action.TargetAssigners = 3;
    action.DefenseModeAtEndPoint = true;
    action.Settings = AssetRefBaseBotActionSettings{SimKit::SimAssetId{77}};
    action.TargetEntity = SimKit::EntityHandle{2, 1};
    // The raw values from 10 to 16 are all different, so two swapped fields would be noticed.
    action.Score = SimKit::FixedPoint::FromRaw(10);
    action.ScoreOverTimeTargetValue = SimKit::FixedPoint::FromRaw(11);
    action.ScoreOverTimeValue = SimKit::FixedPoint::FromRaw(12);
    action.ScoreOverTimeVelocity = SimKit::FixedPoint::FromRaw(13);
    action.Position = SimKit::FixedVector3{SimKit::FixedPoint::FromRaw(14), SimKit::FixedPoint::FromRaw(15),
                                           SimKit::FixedPoint::FromRaw(16)};
    BitBuffer a = WriteList(frame, action, &handle);
    // Three enums and two counters come first, each as a 32-bit integer. MaxAssigners (4) precedes
    // TargetAssigners (3).
    for (int32_t expected : {1, 1, 2, 4, 3}) {
        a.Serialize(value);
        EXPECT_EQ(value, expected);
    }
    SimKit::FrameBool flag;
    a.Serialize(flag);
    EXPECT_TRUE(flag);
    // An absent list is this single bit, with no handle or count behind it, so the asset id
    // follows at once.
    a.Serialize(present);  // no assigner list
    EXPECT_FALSE(present);
    a.Serialize(raw);
    EXPECT_EQ(raw, 77);
    SimKit::EntityHandle target;
    a.Serialize(target);
    EXPECT_EQ(target, (SimKit::EntityHandle{2, 1}));
    // 10 is the score, 11 to 13 are the target, value and velocity of the score over time, and 14
    // to 16 are the position's X, Y and Z.
    for (int64_t expected : {10, 11, 12, 13, 14, 15, 16}) {
        a.Serialize(raw);
        EXPECT_EQ(raw, expected);
    }
}

TEST_F(ListSerializers, ASharedListIsWrittenOnceAndReadBackShared) {
    SimKit::FrameListPtr<SimKit::FixedPoint> shared = SchemaTest::MakeList<SimKit::FixedPoint>(frame, {Fp(1), Fp(2)});
    BitBuffer out = BitBuffer::ForWriting();
    auto w = SimKit::SnapshotSerializer::ForWriting(out, &frame);
    w.Serialize(shared);
    const size_t first = out.BitPosition();
    // This has to be the same serializer, since it is the one that remembers which lists it has
    // written.
    w.Serialize(shared);
    EXPECT_EQ(out.BitPosition() - first, 33u);  // presence bit and handle only

    Frame other{frame.ContextPtr()};
    BitBuffer in = BitBuffer::ForReading(out.ToArray());
    auto r = SimKit::SnapshotSerializer::ForReading(in, &other);
    SimKit::FrameListPtr<SimKit::FixedPoint> a;
    SimKit::FrameListPtr<SimKit::FixedPoint> b;
    r.Serialize(a);
    // The second entry carries no elements, so the reader must resolve it to the list that the
    // first one created.
    r.Serialize(b);
    EXPECT_EQ(a.Ref.Value, b.Ref.Value);
    EXPECT_EQ(SchemaTest::Elements(other, a), (std::vector<SimKit::FixedPoint>{Fp(1), Fp(2)}));
}

}  // namespace
}  // namespace Halvrek::Systems
