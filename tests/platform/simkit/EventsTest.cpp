// Simulation events: synced kinds on verified frames only, raise order, tick stamps, hashes, pools.
#include <gtest/gtest.h>

#include "ToySchema.h"

namespace Toy {
namespace {

// With no fields to fold in, its hash is HashSeed alone, which gives the hash test its base case
// of 43.
struct EventNoFields : SimEventOf<EventNoFields> {
    static constexpr int32_t ID = 2;
    static constexpr SimEventFlags Flags = SyncedEventFlags;
    static constexpr int32_t HashSeed = 43;
};

class EventsTest : public ::testing::Test {
protected:
    // The log switch is static and outlives the fixture, so TearDown must turn it back on or later
    // tests in the same process would run silent.
    void SetUp() override { SimLog::SetEnabled(false); }
    void TearDown() override { SimLog::SetEnabled(true); }
    Frame frame{MakeContext()};
};

TEST_F(EventsTest, SyncedKindsAreRaisedOnVerifiedFramesOnly) {
    const EntityHandle e{3, 1};
    frame.SetNumber(10);
    ASSERT_TRUE(frame.IsVerified());
    EventDamaged* d = frame.Events().Raise<EventDamaged>(e, FixedPoint::One);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Tick, 10);
    EXPECT_EQ(d->Id, 0);
    EXPECT_EQ(d->Target, e);
    EXPECT_EQ(d->Amount, FixedPoint::One);

    // Copied after one raise: the copy must start with an empty list, otherwise its count below
    // would be 2 instead of 1.
    Frame predicted = frame;
    predicted.SetVerified(false);
    // A refused raise returns null, so code that fills in the event afterwards has to check the
    // pointer on predicted frames.
    EXPECT_EQ(predicted.Events().Raise<EventDamaged>(e, FixedPoint::One), nullptr);
    EXPECT_NE(predicted.Events().Raise<EventHit>(e, e), nullptr);  // not synced: raised anyway
    EXPECT_EQ(predicted.EventList().Count(), 1u);
    EXPECT_EQ(frame.EventList().Count(), 1u);  // the copy has its own list
}

TEST_F(EventsTest, RaiseOrderTickStampAndSessionList) {
    SimEventList session;
    frame.SetEventList(&session);
    frame.SetNumber(4);
    frame.Events().Raise<EventHit>(EntityHandle{1, 1}, EntityHandle{2, 1});
    frame.Events().Raise<EventDamaged>(EntityHandle{2, 1}, FixedPoint::FromInt(2));
    // The tick is stamped at the raise, so only the third event carries 5.
    frame.SetNumber(5);
    frame.Events().Raise<EventHit>(EntityHandle{5, 1}, EntityHandle{6, 1});
    ASSERT_EQ(session.Count(), 3u);
    EXPECT_EQ(session.At(0)->Id, 1);
    EXPECT_EQ(session.At(1)->Id, 0);
    EXPECT_EQ(session.At(2)->Tick, 5);
    EXPECT_EQ(static_cast<const EventHit*>(session.At(2))->Source, (EntityHandle{5, 1}));
    // Objects go back to their pool (last returned, first reused) and come out reset.
    const SimEvent* lastHit = session.At(2);
    // Clear hands the objects back to their pools, so from here lastHit serves only as an address
    // to compare and is not read through.
    session.Clear();
    EXPECT_EQ(session.Count(), 0u);
    EventHit* again = frame.Events().Raise<EventHit>();
    EXPECT_EQ(again, lastHit);
    EXPECT_EQ(again->Source, EntityHandle{});
    EXPECT_EQ(again->Tick, 5);
}

TEST_F(EventsTest, HashFoldsFieldsInOrderFromTheSeed) {
    EventNoFields none;
    EXPECT_EQ(none.GetHash(), 43);
    EventHit hit;
    hit.Source = EntityHandle{2, 3};
    // Worked out: 39401 + 118421 * 31 + 236841 = 3947293, still within int32.
    hit.Target = EntityHandle{4, 5};
    // 41*31*31 + hash(Source)*31 + hash(Target), entity hash = index*59209 + version.
    EXPECT_EQ(hit.GetHash(), 41 * 961 + (2 * 59209 + 3) * 31 + (4 * 59209 + 5));
    EventDamaged d;
    // The low half is 5 and the high half 7, and 5 ^ 7 = 2. Target stays at its default, which
    // hashes to 0, so the total is 35559.
    d.Amount = FixedPoint::FromRaw((int64_t{7} << 32) | 5);  // low ^ high = 2
    EXPECT_EQ(d.GetHash(), (37 * 31 + 0) * 31 + 2);
    // Wrapping 32-bit arithmetic.
    hit.Source = EntityHandle{INT32_MAX, INT32_MAX};
    // The expected value is computed unsigned because signed overflow is undefined in C++; the
    // cast back gives the wrapped result.
    EXPECT_EQ(hit.GetHash(), static_cast<int32_t>(41u * 961u + (static_cast<uint32_t>(INT32_MAX) * 59209u + INT32_MAX) * 31u +
                                                  (4u * 59209u + 5u)));
    const SimEventKey key = hit.Key();
    EXPECT_EQ(key.Id, 1);
    EXPECT_EQ(key.Hash, hit.GetHash());
    EventHit same = hit;
    EXPECT_EQ(same.Key(), key);
}

TEST_F(EventsTest, RaisingDoesNotChangeTheFrame) {
    // Events must stay out of the checksum, or raising one would make two otherwise equal frames
    // compare as different.
    const uint64_t before = frame.CalculateChecksum();
    frame.Events().Raise<EventDamaged>(EntityHandle{1, 1}, FixedPoint::One);
    EXPECT_EQ(frame.CalculateChecksum(), before);
}

}  // namespace
}  // namespace Toy
