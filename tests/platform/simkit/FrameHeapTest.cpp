// Frame-heap lists: operations, bad handles, growth, and life with the frame.
#include <gtest/gtest.h>

#include "ToySchema.h"

namespace Toy {
namespace {

class FrameHeapTest : public ::testing::Test {
protected:
    void SetUp() override { SimLog::SetEnabled(false); }
    void TearDown() override { SimLog::SetEnabled(true); }
    Frame frame{MakeContext()};
};

TEST_F(FrameHeapTest, ListOperations) {
    FrameList<int32_t> l = frame.AllocateList<int32_t>(2);
    ASSERT_TRUE(l.IsValid());
    EXPECT_EQ(l.Count(), 0);
    for (int32_t v : {5, 7, 9, 7}) ASSERT_TRUE(l.Add(v));  // grows past the capacity
    EXPECT_EQ(l.Count(), 4);
    EXPECT_EQ(l.IndexOf(7), 1);
    EXPECT_TRUE(l.Contains(9));
    EXPECT_TRUE(l.Remove(7));  // the first 7 only
    EXPECT_EQ(std::vector<int32_t>(l.begin(), l.end()), (std::vector<int32_t>{5, 9, 7}));
    EXPECT_TRUE(l.RemoveAt(0));  // the rest shifts down
    EXPECT_EQ(l.Get(0), 9);
    EXPECT_TRUE(l.Set(1, 70));
    EXPECT_EQ(l.Get(1), 70);
    EXPECT_FALSE(l.Remove(123));
    // Out of range: default value, false, nullptr.
    EXPECT_EQ(l.Get(2), 0);
    EXPECT_EQ(l.Get(-1), 0);
    EXPECT_FALSE(l.Set(2, 1));
    EXPECT_FALSE(l.RemoveAt(-1));
    EXPECT_EQ(l.GetPointer(5), nullptr);

    FrameList<int32_t> copy = frame.CopyList<int32_t>(l.Ref());
    ASSERT_TRUE(copy.IsValid());
    EXPECT_NE(copy.Ref(), l.Ref());
    copy.Add(1);
    EXPECT_EQ(copy.Count(), 3);
    EXPECT_EQ(l.Count(), 2);
}

TEST_F(FrameHeapTest, BadHandlesResolveToNothing) {
    FrameList<int32_t> l = frame.AllocateList<int32_t>(1);
    l.Add(1);
    const FrameHeapRef ref = l.Ref();
    EXPECT_FALSE(frame.ResolveList<int32_t>(FrameHeapRef::None).IsValid());
    EXPECT_FALSE(frame.ResolveList<int64_t>(ref).IsValid());          // another element size
    EXPECT_FALSE(frame.ResolveList<int32_t>(FrameHeapRef{0x00FFFFFFu}).IsValid());  // forged slot
    EXPECT_FALSE(frame.ResolveList<int32_t>(FrameHeapRef{ref.Value + (1u << 24)}).IsValid());  // wrong generation
    ASSERT_TRUE(frame.FreeList(ref));
    EXPECT_FALSE(frame.FreeList(ref));
    FrameList<int32_t> stale = frame.ResolveList<int32_t>(ref);
    EXPECT_FALSE(stale.IsValid());
    EXPECT_EQ(stale.Count(), 0);
    EXPECT_FALSE(stale.Add(3));
    // The slot is reused by the next list, under a new generation: the old handle stays dead.
    FrameList<int32_t> next = frame.AllocateList<int32_t>(1);
    EXPECT_NE(next.Ref(), ref);
    EXPECT_FALSE(frame.ResolveList<int32_t>(ref).IsValid());
    FrameList<int32_t> out;
    EXPECT_FALSE(frame.TryResolveList(ref, out));
    EXPECT_TRUE(frame.TryResolveList(next.Ref(), out));
}

TEST_F(FrameHeapTest, ManyListsGrowingTogetherKeepTheirElements) {
    std::vector<FrameList<int64_t>> lists;
    for (int i = 0; i < 50; ++i) lists.push_back(frame.AllocateList<int64_t>(1));
    for (int round = 0; round < 40; ++round) {
        for (int i = 0; i < 50; ++i) {
            // List 7 is freed after round 20: adding to it fails from then on.
            EXPECT_EQ(lists[static_cast<size_t>(i)].Add(int64_t{i} * 1000 + round), i != 7 || round <= 20);
        }
        if (round == 20) {
            ASSERT_TRUE(frame.FreeList(lists[7].Ref()));
        }
    }
    for (int i = 0; i < 50; ++i) {
        if (i == 7) {
            EXPECT_FALSE(lists[7].IsValid());
            continue;
        }
        ASSERT_EQ(lists[static_cast<size_t>(i)].Count(), 40);
        for (int round = 0; round < 40; ++round) EXPECT_EQ(lists[static_cast<size_t>(i)].Get(round), int64_t{i} * 1000 + round);
    }
    EXPECT_EQ(frame.Heap().LiveListCount(), 49u);
}

TEST_F(FrameHeapTest, AddingAnElementOfTheSameListWhileItGrows) {
    FrameList<int32_t> l = frame.AllocateList<int32_t>(1);
    l.Add(42);
    for (int i = 0; i < 10; ++i) l.Add(*l.GetPointer(0));  // the source lives in the list that moves
    EXPECT_EQ(l.Count(), 11);
    for (int32_t v : l) EXPECT_EQ(v, 42);
}

TEST_F(FrameHeapTest, ListsAreCopiedWithTheFrame) {
    const EntityHandle e = frame.Create();
    frame.Add(e, Health{});
    FrameList<EntityHandle> a = frame.ResolveList(frame.Get<Health>(e).Attackers);
    a.Add(EntityHandle{1, 1});
    Frame copy = frame;
    FrameList<EntityHandle> b = copy.ResolveList(copy.Get<Health>(e).Attackers);
    ASSERT_TRUE(b.IsValid());
    EXPECT_EQ(b.Ref(), a.Ref());  // same handle, another heap
    b.Add(EntityHandle{2, 1});
    b.Set(0, EntityHandle{3, 1});
    EXPECT_EQ(a.Count(), 1);
    EXPECT_EQ(a.Get(0), (EntityHandle{1, 1}));
    EXPECT_EQ(b.Count(), 2);
}

// A zeroed list (what a restore reads into): its count of zero elements, whether its block is new
// arena space or a freed block that still holds old bytes, and then an ordinary list.
TEST_F(FrameHeapTest, ZeroedListsHoldTheirCountOfZeroElements) {
    FrameHeap& heap = frame.Heap();
    FrameList<int64_t> old = frame.AllocateList<int64_t>(8);
    for (int64_t v = 1; v <= 8; ++v) ASSERT_TRUE(old.Add(-v));
    const FrameHeapRef freed = old.Ref();
    for (const bool reuse : {false, true}) {
        SCOPED_TRACE(reuse ? "a freed block" : "new arena space");
        if (reuse) {
            ASSERT_TRUE(heap.Free(freed));
        }
        const FrameHeapRef ref = heap.AllocateZeroed(sizeof(int64_t), 6);
        ASSERT_TRUE(heap.IsValid(ref, sizeof(int64_t)));
        FrameList<int64_t> l = frame.ResolveList(FrameListPtr<int64_t>(ref));
        ASSERT_TRUE(l.IsValid());
        EXPECT_EQ(l.Count(), 6);
        EXPECT_EQ(std::vector<int64_t>(l.begin(), l.end()), std::vector<int64_t>(6, 0));
        for (int64_t v = 0; v < 20; ++v) ASSERT_TRUE(l.Add(v));  // grows like any list
        EXPECT_EQ(l.Count(), 26);
        EXPECT_EQ(l.Get(25), 19);
        EXPECT_FALSE(heap.AllocateZeroed(sizeof(int64_t), 0).IsNone());
    }
    EXPECT_TRUE(heap.AllocateZeroed(0, 3).IsNone());
}

TEST_F(FrameHeapTest, HugeRequestsAreRefused) {
    EXPECT_FALSE(frame.AllocateList<int64_t>(INT32_MAX).IsValid());
    EXPECT_TRUE(frame.AllocateList<int64_t>(0).IsValid());
}

}  // namespace
}  // namespace Toy
