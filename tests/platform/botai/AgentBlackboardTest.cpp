// The blackboard on a frame: typed reads and writes by key, the documented answers for missing keys
// and wrong types, initializers, serialisation; and the list bookkeeping of AiAgentSystem.
#include <gtest/gtest.h>

#include <cstring>

#include "BotAiTestSupport.h"

namespace Halvrek::BotAI::Test {
namespace {

using SimKit::EntityHandle;
using SimKit::FixedPoint;
using SimKit::FixedVector2;
using SimKit::FixedVector3;
using SimKit::Frame;

// Collects the simulation log while alive.
class LogCapture {
public:
    // The sink holds this object's address, so the capture must stay where it was built and be
    // alive for as long as the sink is set. Logging is switched on first because other tests here
    // switch it off.
    LogCapture() {
        SimKit::SimLog::SetEnabled(true);
        SimKit::SimLog::SetSink([this](SimKit::LogLevel level, std::string_view, std::string_view message) {
            // Lines below or beside Error are dropped, so the counts the tests make are of errors
            // alone.
            if (level == SimKit::LogLevel::Error) errors.emplace_back(message);
        });
    }
    // Without this the sink would go on writing into a destroyed vector. Logging itself stays
    // enabled.
    ~LogCapture() { SimKit::SimLog::SetSink(nullptr); }
    std::vector<std::string> errors;
};

// Gives each test a fresh frame with one entity that carries an empty blackboard. The world is
// declared before the frame, so the frame is destroyed first.
class AgentBlackboardTest : public testing::Test {
protected:
    void SetUp() override {
        // The graph goes in before MakeFrame, which builds the simulation context from the assets
        // present by then.
        graph_ = world_.AddGraph(1, R"({"states":[{"name":"S"}]})");
        frame_ = world_.MakeFrame();
        e_ = frame_->Create();
        frame_->Add<AgentBlackboard>(e_);
    }
    // Looks the component up again on each call, so a test never holds a reference to it across
    // changes to the frame.
    AgentBlackboard& Board() { return *frame_->GetPointer<AgentBlackboard>(e_); }

    World world_;
    const StateMachineGraph* graph_ = nullptr;
    std::unique_ptr<Frame> frame_;
    EntityHandle e_;
};

TEST_F(AgentBlackboardTest, EveryTypeRoundTripsByKey) {
    Frame& f = *frame_;
    // Raw values such as -3 are tiny negative fractions, which a detour through whole numbers or
    // an unsigned type would lose.
    const FixedVector2 v2{FixedPoint::FromRaw(-3), FixedPoint::FromInt(7)};
    const FixedVector3 v3{FixedPoint::FromRaw(1), FixedPoint::FromRaw(-2), FixedPoint::FromInt(100000)};
    const EntityHandle target{42, 9};
    EXPECT_TRUE(Board().Set(f, "HasSoftOrder", true));
    // The smallest 32-bit integer, written as a difference because 2147483648 does not fit an int
    // before the minus sign is applied.
    EXPECT_TRUE(Board().Set(f, "IdOrder", int32_t{-2147483647 - 1}));
    EXPECT_TRUE(Board().Set(f, "Rate", FixedPoint::FromRaw(-6553)));
    EXPECT_TRUE(Board().Set(f, "Flat", v2));
    EXPECT_TRUE(Board().Set(f, "OrderTargetPosition", v3));
    // A ready-made BlackboardKey is accepted as well as a plain text.
    EXPECT_TRUE(Board().Set(f, BlackboardKey("TargetAttack"), target));

    EXPECT_TRUE(Board().GetBoolean(f, "HasSoftOrder"));
    EXPECT_EQ(Board().GetInteger(f, "IdOrder"), -2147483647 - 1);
    EXPECT_EQ(Board().GetFixedPoint(f, "Rate").RawValue, -6553);
    EXPECT_EQ(Board().GetVector2(f, "Flat"), v2);
    EXPECT_EQ(Board().GetVector3(f, "OrderTargetPosition"), v3);
    EXPECT_EQ(Board().Get<EntityHandle>(f, BlackboardKey("TargetAttack")), target);
    // Six different keys were written, once each.
    EXPECT_EQ(Board().Count(f), 6);
    EXPECT_EQ(Board().TypeOf(f, "Flat"), BlackboardValueType::Vector2);

    // Overwriting keeps one entry per key, in first-write order.
    EXPECT_TRUE(Board().SetInteger(f, "IdOrder", 4));
    EXPECT_EQ(Board().GetInteger(f, "IdOrder"), 4);
    EXPECT_EQ(Board().Count(f), 6);
    // IdOrder was the second key written, so it is still at index 1 after the overwrite.
    EXPECT_EQ(Board().EntryAt(f, 1)->Key, BlackboardKeyId("IdOrder"));
    // Keys are case-sensitive texts.
    EXPECT_FALSE(Board().Has(f, "idorder"));
}

TEST_F(AgentBlackboardTest, MissingKeysGiveDefaultsSilently) {
    Frame& f = *frame_;
    LogCapture log;
    EXPECT_FALSE(Board().GetBoolean(f, "Nope"));  // no list at all yet
    // From here on a list exists, so the reads below miss inside a list instead of finding none.
    Board().SetBoolean(f, "Other", true);
    EXPECT_EQ(Board().GetInteger(f, "Nope"), 0);
    EXPECT_EQ(Board().GetFixedPoint(f, "Nope"), FixedPoint::Zero);
    EXPECT_EQ(Board().GetVector3(f, "Nope"), FixedVector3{});
    EXPECT_TRUE(Board().GetEntity(f, "Nope").IsNone());
    int32_t out = 5;
    // On a miss TryGet leaves the caller's variable alone, so the 5 from above must still be
    // there.
    EXPECT_FALSE(Board().TryGet(f, "Nope", out));
    EXPECT_EQ(out, 5);
    // A missing key is an ordinary answer, unlike a wrong type, and must not reach the error log.
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(AgentBlackboardTest, WrongTypesGiveDefaultsAndAreLogged) {
    Frame& f = *frame_;
    Board().SetInteger(f, "IdOrder", 3);
    // Capturing starts after the set-up write, so the counts below cover only the calls that
    // follow.
    LogCapture log;
    EXPECT_FALSE(Board().GetBoolean(f, "IdOrder"));
    EXPECT_EQ(Board().GetFixedPoint(f, "IdOrder"), FixedPoint::Zero);
    // One line for each of the two reads. This is an ASSERT because the next line indexes the
    // vector.
    ASSERT_EQ(log.errors.size(), 2u);
    EXPECT_NE(log.errors[0].find("'IdOrder' holds a Integer, read as Boolean"), std::string::npos) << log.errors[0];

    // A write of another type is refused: the entry keeps its type and value.
    EXPECT_FALSE(Board().SetFixedPoint(f, "IdOrder", FixedPoint::One));
    EXPECT_EQ(Board().GetInteger(f, "IdOrder"), 3);
    // The third line comes from the refused write; the correctly typed read in between added none.
    ASSERT_EQ(log.errors.size(), 3u);
    EXPECT_NE(log.errors[2].find("a FixedPoint write is refused"), std::string::npos) << log.errors[2];
    bool b = true;
    EXPECT_FALSE(Board().TryGet(f, "IdOrder", b));  // TryGet answers false without a log line
    EXPECT_EQ(log.errors.size(), 3u);
}

TEST_F(AgentBlackboardTest, InitializerWritesItsLayoutOverWhatIsThere) {
    Frame& f = *frame_;
    const BlackboardInitializer* init = world_.AddInitializer(2, R"({"entries":[
        {"key":"IdOrder","type":"Integer","value":0},
        {"key":"Speed","type":"FixedPoint","value":1.25},
        {"key":"TargetAttack","type":"Entity"}]})");
    ASSERT_NE(init, nullptr);
    // A typed setter would refuse to change this entry's type, as the wrong-type test shows, but
    // Apply replaces type and value together.
    Board().SetBoolean(f, "Speed", true);  // another type: the initializer's layout wins
    Board().SetInteger(f, "Kept", 8);
    Board().SetEntity(f, "TargetAttack", EntityHandle{3, 1});
    EXPECT_TRUE(Board().Apply(f, *init));
    // 1.25 * 65536 = 81920, the fixed-point raw value.
    EXPECT_EQ(Board().GetFixedPoint(f, "Speed").RawValue, 81920);
    // Keys the initializer does not list are left as they were.
    EXPECT_EQ(Board().GetInteger(f, "Kept"), 8);
    // An Entity entry carries no value in the file, so applying it clears the handle stored
    // before.
    EXPECT_TRUE(Board().GetEntity(f, "TargetAttack").IsNone());
    EXPECT_EQ(Board().GetInteger(f, "IdOrder"), 0);
    // Speed, Kept and TargetAttack were there already and were reused; only IdOrder is new.
    EXPECT_EQ(Board().Count(f), 4);
}

TEST_F(AgentBlackboardTest, EntriesSurviveSnapshotsAndChangeTheChecksum) {
    Frame& f = *frame_;
    Board().SetVector3(f, "P", FixedVector3{FixedPoint::FromRaw(5), FixedPoint::FromRaw(6), FixedPoint::FromRaw(7)});
    Board().SetEntity(f, "T", EntityHandle{2, 3});
    Board().SetBoolean(f, "B", true);
    // Taken before the snapshot, to be compared with the restored frame and again after a later
    // change.
    const uint64_t sum = f.CalculateChecksum();

    const std::vector<uint8_t> bytes = f.Snapshot();
    // A second frame of the same world, so it knows the same components and assets. The handle e_
    // is valid in it only once the snapshot has been restored.
    std::unique_ptr<Frame> restored = world_.MakeFrame();
    ASSERT_TRUE(restored->RestoreSnapshot(bytes));
    const AgentBlackboard* bb = restored->TryGetPointer<AgentBlackboard>(e_);
    ASSERT_NE(bb, nullptr);
    // The list has to be read through the restored frame, because the component holds just a
    // reference into that frame's heap.
    EXPECT_EQ(bb->GetVector3(*restored, "P").Z.RawValue, 7);
    EXPECT_EQ(bb->GetEntity(*restored, "T"), (EntityHandle{2, 3}));
    EXPECT_TRUE(bb->GetBoolean(*restored, "B"));
    EXPECT_EQ(restored->CalculateChecksum(), sum);

    // The component's own reference does not change here, only one value inside the list, so a
    // different sum proves that the entries themselves are hashed.
    Board().SetBoolean(f, "B", false);
    EXPECT_NE(f.CalculateChecksum(), sum);
}

// Fills an entry directly instead of through the blackboard's setters, so a case can hold an
// unknown type or leftovers in slots its type does not use. The key has its highest and lowest
// bits set, so losing either half of the 64 bits would show.
BlackboardEntry Entry(BlackboardValueType type, int64_t a, int64_t b, int64_t c) {
    BlackboardEntry e;
    e.Key = 0x8000000000000001ull;
    e.Type = type;
    e.Value[0] = a;
    e.Value[1] = b;
    e.Value[2] = c;
    return e;
}

// The checksum hashes blackboard lists through the entry's direct hash: it must give exactly the
// words the serializer hashes, for every value type (and for the values a type leaves unused).
TEST(BlackboardEntryHash, GivesTheSerializersWordsForEveryType) {
    // Needs more than 32 bits. Its low 32 bits read as -3, which is what an Integer entry must
    // hash, while a FixedPoint entry must hash the whole number.
    const int64_t big = -(int64_t{1} << 40) - 3;
    // Several cases carry non-zero numbers in slots their type ignores, such as the 5 and 6 of the
    // FixedPoint. Both paths must treat those slots alike. Type 99 is no known type, yet it must
    // hash the same way too.
    const BlackboardEntry cases[] = {
        Entry(BlackboardValueType::None, 0, 0, 0),
        Entry(BlackboardValueType::Boolean, 1, 0, 0),
        Entry(BlackboardValueType::Integer, -2147483647 - 1, 0, 0),
        Entry(BlackboardValueType::Integer, big, 0, 0),  // only the low 32 bits are the value
        Entry(BlackboardValueType::FixedPoint, big, 5, 6),
        Entry(BlackboardValueType::Vector2, big, -1, 9),
        Entry(BlackboardValueType::Vector3, big, -1, INT64_MAX),
        Entry(BlackboardValueType::Entity, -7, 3, 4),
        Entry(static_cast<BlackboardValueType>(99), 1, 2, 3),
    };
    for (const BlackboardEntry& e : cases) {
        // Each path gets its own hash and its own buffer, so neither can see the other's words.
        SimKit::LaneHash64 bySerializer, direct;
        std::vector<std::byte> buffer1, buffer2;
        {
            SimKit::LaneHashGather g(bySerializer, buffer1);
            SimKit::SnapshotSerializer s = SimKit::SnapshotSerializer::ForHashing(g, nullptr);
            // Serialize serves reading as well as writing and so takes a mutable entry, while the
            // cases are const.
            BlackboardEntry copy = e;
            s.Serialize(copy);
            // Hands the words gathered so far to the hash, which has to happen before Finish is
            // called below.
            g.Flush();
        }
        {
            SimKit::LaneHashGather g(direct, buffer2);
            SimKit::SnapshotTraits<BlackboardEntry>::Hash(g, e);
            g.Flush();
        }
        EXPECT_EQ(direct.Finish(), bySerializer.Finish()) << "type " << static_cast<int32_t>(e.Type);
    }
}

// The checksum takes a blackboard's list from its layout (its only serialised value), the entries'
// words written in runs: a long list of every type, across runs and buffer refills, must give the
// serializer's words entry by entry. Snapshots still go through the serializer.
TEST(BlackboardEntryHash, ALongListFromTheLayoutGivesTheSerializersWords) {
    const SimKit::PlainLayout& layout = SimKit::SnapshotSerializer::LayoutOf<AgentBlackboard>();
    // The two flags differ for this component: it is not plain as such, but it is plain for
    // hashing. The checks that follow establish the single list and the hash function which the
    // loop below calls.
    EXPECT_FALSE(layout.Plain);
    ASSERT_TRUE(layout.HashPlain);
    ASSERT_EQ(layout.Lists.size(), 1u);
    ASSERT_NE(layout.Lists[0].HashElements, nullptr);
    std::vector<BlackboardEntry> entries;
    for (int i = 0; i < 700; ++i) {
        // Cycles through types 0 to 6 and puts the unknown type 99 at each index that leaves 8
        // when divided by 9: i = 7 gives type 0, i = 8 gives 99, i = 9 gives type 2.
        const auto type = static_cast<BlackboardValueType>(i % 9 == 8 ? 99 : i % 7);
        // The first value outgrows 32 bits from i = 1 on. The second runs from -1000 up through
        // zero, with -1 at i = 333 and 2 at i = 334. The third is a single bit that moves up to
        // bit 62, so the shift never reaches the sign bit.
        entries.push_back(Entry(type, -(int64_t{i} << 33) - i, i * 3 - 1000, int64_t{1} << (i % 63)));
        // The unsigned product may wrap, which is well defined. Because the multiplier is odd,
        // different indexes give different keys, so swapped or skipped entries would change the
        // hash.
        entries.back().Key = 0x9E3779B97F4A7C15ull * static_cast<uint64_t>(i + 1);
    }
    // One entry, three neighbouring lengths and the full 700, so that a slip where a run of
    // entries ends is not hidden by one lucky length.
    for (const size_t count : {size_t{1}, size_t{101}, size_t{102}, size_t{103}, entries.size()}) {
        SimKit::LaneHash64 bySerializer, fromLayout;
        std::vector<std::byte> buffer1, buffer2;
        {
            SimKit::LaneHashGather g(bySerializer, buffer1);
            SimKit::SnapshotSerializer s = SimKit::SnapshotSerializer::ForHashing(g, nullptr);
            g.AddWord(7);  // the list not at the start of the stream
            for (size_t i = 0; i < count; ++i) {
                BlackboardEntry copy = entries[i];
                s.Serialize(copy);
            }
            g.Flush();
        }
        {
            SimKit::LaneHashGather g(fromLayout, buffer2);
            // The same leading word as on the serializer's side; without it the sums would differ
            // before the first entry.
            g.AddWord(7);
            // Takes the array as raw bytes, but the count is in entries, not bytes.
            layout.Lists[0].HashElements(g, reinterpret_cast<const std::byte*>(entries.data()), static_cast<uint32_t>(count));
            g.Flush();
        }
        EXPECT_EQ(fromLayout.Finish(), bySerializer.Finish()) << count << " entries";
    }
}

// Snapshots write and read blackboard lists through the entry's batch form: it must give exactly
// the serializer's bits, both ways, for every value type.
TEST(BlackboardEntryBits, PutAndTakeGiveTheSerializersBitsForEveryType) {
    using Traits = SimKit::SnapshotTraits<BlackboardEntry>;
    const int64_t big = -(int64_t{1} << 40) - 3;
    // Unlike the hashing cases, unused slots are zero here and the Integer fits into 32 bits. The
    // entries are read back and compared slot by slot with the original, and whatever a type does
    // not store could not come back.
    const BlackboardEntry cases[] = {
        Entry(BlackboardValueType::None, 0, 0, 0),
        Entry(BlackboardValueType::Boolean, 1, 0, 0),
        Entry(BlackboardValueType::Integer, -2147483647 - 1, 0, 0),
        Entry(BlackboardValueType::FixedPoint, big, 0, 0),
        Entry(BlackboardValueType::Vector2, big, -1, 0),
        Entry(BlackboardValueType::Vector3, big, -1, INT64_MAX),
        Entry(BlackboardValueType::Entity, -7, 3, 0),
        Entry(static_cast<BlackboardValueType>(99), 0, 0, 0),
    };
    for (const BlackboardEntry& e : cases) {
        // Names the type in each failure message from this pass, since the checks below do not
        // print it themselves.
        SCOPED_TRACE(static_cast<int32_t>(e.Type));
        // A bit ahead of the entry, so its values do not start on a byte boundary.
        SimKit::BitBuffer bySerializer = SimKit::BitBuffer::ForWriting();
        bySerializer.WriteBits(1, 1);
        BlackboardEntry copy = e;
        SimKit::SnapshotSerializer::ForWriting(bySerializer, nullptr).Serialize(copy);
        SimKit::BitBuffer direct = SimKit::BitBuffer::ForWriting();
        direct.WriteBits(1, 1);
        // MaxBits is the upper bound for one entry, while Put writes only what the type needs. The
        // equal bit positions below prove that the unused part of the bound is not counted as
        // written.
        direct.WriteBatch(Traits::MaxBits, [&](SimKit::BitBuffer::Sink& k) { Traits::Put(k, e); });
        ASSERT_EQ(direct.BitPosition(), bySerializer.BitPosition());
        ASSERT_EQ(direct.Bytes(), bySerializer.Bytes());

        // Room after the entry for the batch's most bits, as a snapshot's list has.
        std::vector<uint8_t> bytes = bySerializer.Bytes();
        // The division rounds down, and the 16 extra bytes more than cover the bits lost by it.
        bytes.resize(bytes.size() + Traits::MaxBits / 8 + 16, 0);
        // Two readers over the same bytes, one for each path. Both first skip the single leading
        // bit, so they start where the entry does.
        SimKit::BitBuffer in1 = SimKit::BitBuffer::ForReading(bytes);
        SimKit::BitBuffer in2 = SimKit::BitBuffer::ForReading(bytes);
        (void)in1.ReadBits(1);
        (void)in2.ReadBits(1);
        BlackboardEntry a;
        BlackboardEntry b;
        // Types 0 to 6 can be read back; in this table only 99 cannot.
        const bool known = static_cast<int32_t>(e.Type) <= 6;
        if (!known) {
            // An unknown type can be written but not read. Both paths have to throw the same error
            // type, and with no entry read there is nothing left to compare.
            EXPECT_THROW(SimKit::SnapshotSerializer::ForReading(in1, nullptr).Serialize(a), SimKit::BitBufferError);
            EXPECT_THROW(in2.ReadBatch(Traits::MaxBits, [&](SimKit::BitBuffer::Source& k) { Traits::Take(k, b); }),
                         SimKit::BitBufferError);
            continue;
        }
        SimKit::SnapshotSerializer::ForReading(in1, nullptr).Serialize(a);
        ASSERT_TRUE(in2.ReadBatch(Traits::MaxBits, [&](SimKit::BitBuffer::Source& k) { Traits::Take(k, b); }));
        // Both readers must end on the same bit, otherwise the next entry of a list would be read
        // from the wrong place.
        EXPECT_EQ(in2.BitPosition(), in1.BitPosition());
        // Compares whole objects, so the slots a type leaves unused have to match between the two
        // paths as well.
        EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0);
        EXPECT_EQ(b.Key, e.Key);
        EXPECT_EQ(b.Type, e.Type);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(b.Value[i], e.Value[i]) << i;
    }
}

TEST_F(AgentBlackboardTest, ASnapshotWithAnUnknownValueTypeIsRefused) {
    Frame& f = *frame_;
    Board().SetInteger(f, "A", 1);
    // Patches the type directly in the frame's heap, since the typed setters have no way to write
    // an unknown one.
    f.ResolveList(Board().Entries).GetPointer(0)->Type = static_cast<BlackboardValueType>(99);
    SimKit::SimLog::SetEnabled(false);
    std::unique_ptr<Frame> restored = world_.MakeFrame();
    // Reading such an entry throws, as the test above shows, but a restore reports the failure by
    // returning false.
    EXPECT_FALSE(restored->RestoreSnapshot(f.Snapshot()));
    SimKit::SimLog::SetEnabled(true);
}

TEST_F(AgentBlackboardTest, RemovalFreesTheListAndDropsTheReference) {
    Frame& f = *frame_;
    Board().SetInteger(f, "A", 1);
    // The reference is copied now because the component that holds it is gone after the removal.
    const SimKit::FrameHeapRef list = Board().Entries.Ref;
    ASSERT_TRUE(f.Heap().IsValid(list, sizeof(BlackboardEntry)));
    // Counted while the list is still alive, so freeing it must bring the count down by exactly
    // one.
    const uint32_t lists = f.Heap().LiveListCount();
    ASSERT_TRUE(f.Remove<AgentBlackboard>(e_));
    EXPECT_FALSE(f.Heap().IsValid(list, sizeof(BlackboardEntry)));
    EXPECT_EQ(f.Heap().LiveListCount(), lists - 1);

    // Destroying the entity does the same.
    const EntityHandle other = f.Create();
    f.Add<AgentBlackboard>(other);
    // The first write allocates the list, which brings the count back to where it was before the
    // removal.
    f.GetPointer<AgentBlackboard>(other)->SetInteger(f, "A", 1);
    ASSERT_EQ(f.Heap().LiveListCount(), lists);
    f.Destroy(other);
    EXPECT_EQ(f.Heap().LiveListCount(), lists - 1);
}

TEST_F(AgentBlackboardTest, AStaleListReferenceIsReplacedNotWrittenThrough) {
    Frame& f = *frame_;
    Board().SetInteger(f, "A", 1);
    const SimKit::FrameHeapRef old = Board().Entries.Ref;
    // Frees the list behind the component's back, so the blackboard still holds a reference to a
    // list that no longer exists.
    f.FreeList(old);
    LogCapture log;
    // Reads as a missing key, not as the old 1.
    EXPECT_EQ(Board().GetInteger(f, "A"), 0);
    EXPECT_TRUE(Board().SetInteger(f, "A", 2));
    EXPECT_NE(Board().Entries.Ref, old);
    EXPECT_EQ(Board().GetInteger(f, "A"), 2);
    // One line for the read, the write and the second read together. By the last read the
    // blackboard has a fresh reference, so there is nothing more to report.
    EXPECT_EQ(log.errors.size(), 1u);
}

TEST(AiAgentSystemTest, AgentsFromATemplateStartOverAndTreeAgentsOwnTheirLists) {
    SimKit::SimLog::SetEnabled(false);
    World world;
    // The first top-level state is A and its first child is A1, so A1 is the initial leaf. B lies
    // outside that path, which makes a missed reset visible.
    const StateMachineGraph* g = world.AddGraph(1, R"({"states":[{"name":"A","states":[{"name":"A1"},{"name":"A2"}]},{"name":"B"}]})");
    ASSERT_NE(g, nullptr);
    auto frame = world.MakeFrame();
    Frame& f = *frame;

    // An agent value carrying a graph (as a template would) is reset to the initial leaf, not entered.
    StateMachineAgent carried;
    carried.Graph.Id = SimKit::SimAssetId(1);
    carried.CurrentState = g->FindState("B");
    carried.Entered = true;
    carried.PendingEvents = 5;
    const EntityHandle e = f.Create();
    // Adding the component is enough to trigger the reset; no tick runs before the checks below.
    ASSERT_TRUE(f.Add(e, carried));
    const StateMachineAgent& a = *f.GetPointer<StateMachineAgent>(e);
    EXPECT_EQ(a.Graph.Id.Value, 1);
    EXPECT_EQ(a.CurrentState, g->FindState("A1"));
    // The agent is placed on the leaf, but its enter step is still to come, and events carried
    // along from the old value are gone.
    EXPECT_FALSE(a.Entered);
    EXPECT_EQ(a.PendingEvents, 0u);
    // One naming a graph that does not exist is emptied.
    carried.Graph.Id = SimKit::SimAssetId(77);
    const EntityHandle e2 = f.Create();
    f.Add(e2, carried);
    EXPECT_FALSE(f.GetPointer<StateMachineAgent>(e2)->HasMachine());

    // Tree agents: list references copied in are dropped; their own lists are freed on removal.
    BehaviourTreeAgent tree;
    // This list belongs to the local value. If the added component kept the reference, removing
    // that component would free a list it never allocated.
    tree.ActiveServices = f.AllocateList<SimKit::SimAssetId>(4).Ptr();
    const EntityHandle t = f.Create();
    f.Add(t, tree);
    EXPECT_TRUE(f.GetPointer<BehaviourTreeAgent>(t)->ActiveServices.IsNone());
    // The lists are attached only after the Add, because references set earlier would have been
    // dropped like the one above.
    BehaviourTreeAgent* ta = f.GetPointer<BehaviourTreeAgent>(t);
    ta->DataValues = f.AllocateList<BTDataValue>(4).Ptr();
    ta->NodesStatus = f.AllocateList<uint8_t>(4).Ptr();
    f.ResolveList(ta->DataValues).Add(BTDataValue{3, FixedPoint::One});
    // Counted after the last allocation, so the difference below comes from the removal alone.
    const uint32_t lists = f.Heap().LiveListCount();
    f.Remove<BehaviourTreeAgent>(t);
    // Two lists go, DataValues and NodesStatus. ActiveServices is none by then and has nothing to
    // free.
    EXPECT_EQ(f.Heap().LiveListCount(), lists - 2);
    SimKit::SimLog::SetEnabled(true);
}

TEST(BotAiComponents, PlannerAndTreeAgentsSerialise) {
    SimKit::SimLog::SetEnabled(false);
    World world;
    auto frame = world.MakeFrame();
    Frame& f = *frame;
    const EntityHandle e = f.Create();
    GoalPlannerAgent planner;
    planner.Planner = SimKit::SimAssetId(11);
    planner.CurrentPlanIndex = 2;
    // Highest and lowest bit set, so a world state cut to 32 bits on its way through the snapshot
    // would be noticed.
    planner.WorldState = 0x8000000000000001ull;
    planner.LastReplanTime = FixedPoint::FromRaw(-9);
    f.Add(e, planner);
    f.Add<BehaviourTreeAgent>(e);
    BehaviourTreeAgent* t = f.GetPointer<BehaviourTreeAgent>(e);
    t->Tree = SimKit::SimAssetId(12);
    // Set after the Add, since adding a tree agent drops the list references it brings along.
    t->DataValues = f.AllocateList<BTDataValue>(2).Ptr();
    f.ResolveList(t->DataValues).Add(BTDataValue{-4, FixedPoint::FromRaw(77)});
    const uint64_t sum = f.CalculateChecksum();

    std::unique_ptr<Frame> restored = world.MakeFrame();
    ASSERT_TRUE(restored->RestoreSnapshot(f.Snapshot()));
    const GoalPlannerAgent* p = restored->TryGetPointer<GoalPlannerAgent>(e);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Planner.Value, 11);
    EXPECT_EQ(p->CurrentPlanIndex, 2);
    EXPECT_EQ(p->WorldState, 0x8000000000000001ull);
    EXPECT_EQ(p->LastReplanTime.RawValue, -9);
    const BehaviourTreeAgent* rt = restored->TryGetPointer<BehaviourTreeAgent>(e);
    ASSERT_NE(rt, nullptr);
    EXPECT_EQ(rt->Tree.Value, 12);
    // Resolved through the restored frame, whose heap has its own copy of the list.
    EXPECT_EQ(restored->ResolveList(rt->DataValues).Get(0), (BTDataValue{-4, FixedPoint::FromRaw(77)}));
    EXPECT_EQ(restored->CalculateChecksum(), sum);

    // GoalState was not touched above. The changed sum shows that this field is part of the
    // checksum too.
    f.GetPointer<GoalPlannerAgent>(e)->GoalState = 1;
    EXPECT_NE(f.CalculateChecksum(), sum);
    SimKit::SimLog::SetEnabled(true);
}

TEST(AiDebuggerSystemTest, FindsAgentsInABrokenState) {
    SimKit::SimLog::SetEnabled(false);
    World world;
    const StateMachineGraph* g = world.AddGraph(1, R"({"states":[{"name":"A","states":[{"name":"A1"}]}]})");
    ASSERT_NE(g, nullptr);
    auto frame = world.MakeFrame();
    const EntityHandle e = Spawn(*frame, *g, nullptr);
    // The result is the number of agents found broken, so a freshly spawned one must give 0.
    EXPECT_EQ(AiDebuggerSystem::CheckAgents(*frame), 0);
    frame->GetPointer<StateMachineAgent>(e)->CurrentState = g->FindState("A");  // not a leaf
    EXPECT_EQ(AiDebuggerSystem::CheckAgents(*frame), 1);
    // The runtime refuses to step such an agent and stops it.
    StateMachineRuntime::Update(*frame, frame->DeltaTime(), e);
    EXPECT_FALSE(frame->GetPointer<StateMachineAgent>(e)->HasMachine());
    SimKit::SimLog::SetEnabled(true);
}

TEST(StateMachineRuntimeFaults, AnAgentWhoseGraphIsGoneStopsWithOneLogLine) {
    World world;
    const StateMachineGraph* g = world.AddGraph(1, R"({"states":[{"name":"A"}]})");
    ASSERT_NE(g, nullptr);
    auto frame = world.MakeFrame();
    const EntityHandle e = Spawn(*frame, *g, nullptr);
    // The id is changed after spawning, so the failed lookup happens in a step and not when the
    // agent is added.
    frame->GetPointer<StateMachineAgent>(e)->Graph.Id = SimKit::SimAssetId(404);
    LogCapture log;
    StateMachineRuntime::Update(*frame, frame->DeltaTime(), e);
    // After the first step the agent has no machine left, so this second one finds nothing to run
    // and must not log again.
    StateMachineRuntime::Update(*frame, frame->DeltaTime(), e);
    EXPECT_FALSE(frame->GetPointer<StateMachineAgent>(e)->HasMachine());
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("404"), std::string::npos) << log.errors[0];
}

}  // namespace
}  // namespace Halvrek::BotAI::Test
