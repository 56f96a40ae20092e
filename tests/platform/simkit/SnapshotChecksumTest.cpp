// Frame copies, checksums and snapshots.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "ToySchema.h"
#include "platform/simkit/SimHash.h"

namespace Toy {
namespace {

// A small battle: three entities, a list per Health, a singleton, the audit system on.
void Populate(Frame& f) {
    // In a fresh frame these take slots 0, 1 and 2. The tests below rely on that when they reach
    // the entities through HandleAt.
    const EntityHandle a = f.Create();
    const EntityHandle b = f.Create();
    const EntityHandle c = f.Create();
    f.Add(a, Position{{FixedPoint::FromInt(1), FixedPoint::Zero, FixedPoint::FromInt(2)}, FixedPoint::FromRaw(3)});
    f.Add(b, Position{{}, FixedPoint::FromRaw(-5)});
    // Entity 0 names b as its last damager. Attackers is passed empty, yet it is resolved two
    // lines further down, so the list has to exist once the component is added.
    f.Add(a, Health{2, {}, FixedPoint::FromInt(10), b});
    f.Add(c, Health{0, {}, FixedPoint::FromInt(4), {}});
    // Entity 0's list becomes [b, c], that is, slots 1 and 2.
    f.ResolveList(f.Get<Health>(a).Attackers).Add(b);
    f.ResolveList(f.Get<Health>(a).Attackers).Add(c);
    f.Add(c, Marker{3});
    f.SystemEnable<AuditSystem>();
    f.Global<Globals>().Ticks = 11;
}

// Gives each test its own context, from which all its frames are built. Logging is switched back
// on in TearDown, which also runs when an ASSERT ends a test early.
class SnapshotChecksumTest : public ::testing::Test {
protected:
    void SetUp() override {
        SimLog::SetEnabled(false);
        ctx = MakeContext();
    }
    void TearDown() override { SimLog::SetEnabled(true); }
    std::shared_ptr<SimulationContext> ctx;
};

TEST(StreamHash, KnownVectorsAndWordSensitivity) {
    EXPECT_EQ(Fnv1a64(""), 0xcbf29ce484222325ull);
    EXPECT_EQ(Fnv1a64("a"), 0xaf63dc4c8601ec8cull);
    EXPECT_EQ(Fnv1a64("foobar"), 0x85944171f73967e8ull);
    StreamHash64 a;
    StreamHash64 b;
    for (uint64_t w = 0; w < 100; ++w) {
        a.AddWord(w);
        // A top-bit difference is the hardest to spread, because multiplying by an odd constant
        // never carries it into lower bits. Word 57 sits mid-stream, so the difference must also
        // survive the words after it.
        b.AddWord(w == 57 ? w ^ (uint64_t{1} << 63) : w);  // only the top bit of one word differs
    }
    EXPECT_NE(a.Finish(), b.Finish());
    StreamHash64 shorter;
    // Words 0 to 98 are a strict prefix of the first stream, so the hash must also tell lengths
    // apart.
    for (uint64_t w = 0; w < 99; ++w) shorter.AddWord(w);
    EXPECT_NE(a.Finish(), shorter.Finish());
}

// Equality must hold for two frames built by the same steps as well as for a copy, and for the
// snapshot bytes as well as the checksum.
TEST_F(SnapshotChecksumTest, EqualFramesChecksumEqual) {
    Frame a(ctx);
    Frame b(ctx);
    Populate(a);
    Populate(b);
    EXPECT_EQ(a.CalculateChecksum(), b.CalculateChecksum());
    Frame copy = a;
    EXPECT_EQ(copy.CalculateChecksum(), a.CalculateChecksum());
    EXPECT_EQ(a.Snapshot(), b.Snapshot());
    // The verified flag is the session's, not state.
    copy.SetVerified(false);
    EXPECT_EQ(copy.CalculateChecksum(), a.CalculateChecksum());
}

// Each change touches one serialised value.
const std::vector<std::pair<std::string, std::function<void(Frame&)>>>& OneFieldChanges() {
    // Each entry is a name for the failure trace and an edit on a frame filled by Populate. The
    // edits pick entities by slot, so a change to Populate's order or lists can break them. A new
    // serialised field needs an entry here to be covered.
    static const std::vector<std::pair<std::string, std::function<void(Frame&)>>> changes = {
        {"Position.Value.X", [](Frame& f) { f.GetPointer<Position>(f.HandleAt(0))->Value.X.RawValue += 1; }},
        {"Position.Value.Z", [](Frame& f) { f.GetPointer<Position>(f.HandleAt(0))->Value.Z.RawValue ^= int64_t{1} << 40; }},
        {"Position.Speed", [](Frame& f) { f.GetPointer<Position>(f.HandleAt(1))->Speed.RawValue = 0; }},
        {"Health.Hits", [](Frame& f) { f.GetPointer<Health>(f.HandleAt(0))->Hits += 1; }},
        {"Health.Value", [](Frame& f) { f.GetPointer<Health>(f.HandleAt(2))->Value.RawValue -= 1; }},
        {"Health.LastDamager.Version", [](Frame& f) { f.GetPointer<Health>(f.HandleAt(0))->LastDamager.Version += 1; }},
        {"Health.Attackers element",
         [](Frame& f) { f.ResolveList(f.Get<Health>(f.HandleAt(0)).Attackers).Set(1, EntityHandle{9, 9}); }},
        {"Health.Attackers count", [](Frame& f) { f.ResolveList(f.Get<Health>(f.HandleAt(0)).Attackers).RemoveAt(1); }},
        {"Health.Attackers handle", [](Frame& f) { f.GetPointer<Health>(f.HandleAt(2))->Attackers = {}; }},
        {"Marker.Kind", [](Frame& f) { f.TryGetSingletonPointer<Marker>()->Kind = 4; }},
        {"Globals.Ticks", [](Frame& f) { f.Global<Globals>().Ticks = 12; }},
        {"Globals.Clock", [](Frame& f) { f.Global<Globals>().Clock.RawValue = 1; }},
        {"Globals.Rng", [](Frame& f) { (void)f.Global<Globals>().Rng.NextUInt64(); }},
        {"system bit", [](Frame& f) { f.SystemDisable<AuditSystem>(); }},
        {"tick number", [](Frame& f) { f.SetNumber(f.Number() + 1); }},
        {"DeltaTime", [](Frame& f) { f.SetDeltaTime(FixedPoint::FromRaw(1)); }},
        {"component removed", [](Frame& f) { f.Remove<Position>(f.HandleAt(1)); }},
        {"entity created", [](Frame& f) { f.Create(); }},
    };
    return changes;
}

// Checks two things for each edit: checksum and snapshot both notice it, and a copied frame shares
// no storage with its source.
TEST_F(SnapshotChecksumTest, AnyOneFieldChangeChangesTheChecksumAndLeavesTheOriginalAlone) {
    Frame original(ctx);
    Populate(original);
    const uint64_t sum = original.CalculateChecksum();
    const std::vector<uint8_t> bytes = original.Snapshot();
    for (const auto& [name, change] : OneFieldChanges()) {
        SCOPED_TRACE(name);
        // A fresh copy per edit, so no edit can mask or build on an earlier one.
        Frame copy = original;
        change(copy);
        EXPECT_NE(copy.CalculateChecksum(), sum);
        EXPECT_NE(copy.Snapshot(), bytes);
        // Checked after each edit, so a leak from the copy is reported under the name of the edit
        // that caused it.
        EXPECT_EQ(original.CalculateChecksum(), sum);
    }
    EXPECT_EQ(original.Snapshot(), bytes);
    // Two of the edits change entity 0's list, one by Set and one by RemoveAt. The original must
    // still hold both attackers, so list storage is copied with the frame and not shared.
    EXPECT_EQ(original.ResolveList(original.Get<Health>(original.HandleAt(0)).Attackers).Count(), 2);
}

TEST_F(SnapshotChecksumTest, CopyAssignmentReusesAndMatches) {
    Frame a(ctx);
    Populate(a);
    Frame b(ctx);
    // Five entities are more than the three in the source, so the assignment has to drop leftovers
    // and not just overwrite.
    for (int i = 0; i < 5; ++i) b.Create();
    b = a;
    EXPECT_EQ(b.CalculateChecksum(), a.CalculateChecksum());
    EXPECT_TRUE(b.SystemIsEnabledSelf<AuditSystem>());
    // One tick on both sides would bring out state that the checksum does not cover but the
    // simulation depends on.
    b.Simulate();
    a.Simulate();
    EXPECT_EQ(b.CalculateChecksum(), a.CalculateChecksum());
}

TEST_F(SnapshotChecksumTest, SnapshotRoundTripKeepsStateAndSharedLists) {
    Frame a(ctx);
    Populate(a);
    // A second component holding the same list as entity 0's Health (shared handle).
    const EntityHandle d = a.Create();
    // Copying the component copies the list handle, not the elements, so d and entity 0 refer to
    // one list.
    Health shared = a.Get<Health>(a.HandleAt(0));
    a.Set(d, shared);
    const std::vector<uint8_t> bytes = a.Snapshot();

    Frame b(ctx);
    // The target already holds an entity, which the restore has to replace.
    b.Create();
    ASSERT_TRUE(b.RestoreSnapshot(bytes));
    EXPECT_EQ(b.CalculateChecksum(), a.CalculateChecksum());
    EXPECT_EQ(b.Snapshot(), bytes);
    // Sharing must survive the round trip: writing the list out once per component would give
    // equal contents but separate lists.
    EXPECT_EQ(b.Get<Health>(b.HandleAt(0)).Attackers, b.Get<Health>(d).Attackers);
    // Adding through d must show through entity 0: two attackers plus one makes 3.
    b.ResolveList(b.Get<Health>(d).Attackers).Add(EntityHandle{7, 7});
    EXPECT_EQ(b.ResolveList(b.Get<Health>(b.HandleAt(0)).Attackers).Count(), 3);
    // Restored frames go on identically.
    Frame c(ctx);
    // Uses a new frame because b's list was changed above.
    ASSERT_TRUE(c.RestoreSnapshot(bytes));
    for (int i = 0; i < 5; ++i) {
        a.Simulate();
        c.Simulate();
    }
    EXPECT_EQ(c.CalculateChecksum(), a.CalculateChecksum());
}

TEST_F(SnapshotChecksumTest, DamagedSnapshotsAreRefusedWithoutHarm) {
    Frame a(ctx);
    Populate(a);
    const std::vector<uint8_t> bytes = a.Snapshot();
    Frame b(ctx);
    // The cuts leave nothing, a part of the first 32-bit field, half of the data, and all but the
    // last byte.
    for (size_t cut : {size_t{0}, size_t{3}, bytes.size() / 2, bytes.size() - 1}) {
        std::vector<uint8_t> part(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut));
        EXPECT_FALSE(b.RestoreSnapshot(part)) << cut;
        // A refused restore leaves the frame empty, with no entities from the part that could be
        // read.
        EXPECT_EQ(b.EntityCount(), 0);
    }
    std::vector<uint8_t> longer = bytes;
    // Bytes left over after a complete snapshot are an error too, not ignored.
    longer.push_back(0);
    longer.push_back(0);
    EXPECT_FALSE(b.RestoreSnapshot(longer));
    // Flip every byte in turn: either refused or a consistent frame, never a crash.
    for (size_t i = 0; i < bytes.size(); ++i) {
        std::vector<uint8_t> bad = bytes;
        // XOR with a non-zero mask changes the byte whatever its value, so each round really tests
        // damaged data.
        bad[i] ^= 0xA5;
        // Some damage still gives a valid frame, such as another number in a plain field. Such a
        // frame must bear a checksum and a tick of simulation.
        if (b.RestoreSnapshot(bad)) {
            (void)b.CalculateChecksum();
            b.Simulate();
        }
    }
    // The same frame object, after all the refusals and odd states, must still take the intact
    // snapshot and match the source.
    ASSERT_TRUE(b.RestoreSnapshot(bytes));
    EXPECT_EQ(b.CalculateChecksum(), a.CalculateChecksum());
}

TEST_F(SnapshotChecksumTest, SnapshotClockAndPlayerCountAreChecked) {
    Frame a(ctx);
    Populate(a);
    a.SetPlayerCount(2);
    const std::vector<uint8_t> bytes = a.Snapshot();
    // Layout: 32-bit format, 32-bit tick, 64-bit tick length, 32-bit player count (least significant first).
    auto with = [&](size_t offset, std::vector<uint8_t> value) {
        std::vector<uint8_t> bad = bytes;
        std::copy(value.begin(), value.end(), bad.begin() + static_cast<std::ptrdiff_t>(offset));
        return bad;
    };
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    // With the least significant byte first, the sign bit is in the last byte, so 0x80 there makes
    // the 64-bit tick length negative.
    const Case cases[] = {
        {"negative tick", with(4, {0xFF, 0xFF, 0xFF, 0xFF})},
        {"negative tick length", with(8, {0, 0, 0, 0, 0, 0, 0, 0x80})},
        {"negative player count", with(16, {0xFF, 0xFF, 0xFF, 0xFF})},
        {"65 players", with(16, {65, 0, 0, 0})},
    };
    for (const Case& c : cases) {
        Frame b(ctx);
        EXPECT_FALSE(b.RestoreSnapshot(c.bytes)) << c.what;
        EXPECT_EQ(b.EntityCount(), 0) << c.what;
    }
    Frame b(ctx);
    // 64 is the highest player count accepted, one below the refused 65.
    ASSERT_TRUE(b.RestoreSnapshot(with(16, {64, 0, 0, 0})));
    EXPECT_EQ(b.PlayerCount(), 64);
}

TEST_F(SnapshotChecksumTest, RerunGivesTheSameChecksum) {
    auto run = [this] {
        Frame f(ctx);
        Populate(f);
        for (int tick = 0; tick < 30; ++tick) {
            f.Simulate();
            // Taken by reference, so each draw advances the generator stored in the frame and
            // thereby counts towards the checksum.
            auto& rng = f.Global<Globals>().Rng;
            // Any slot may be drawn, including an entity without Health, as entity 1 is at first.
            const EntityHandle target = f.HandleAt(rng.Next(0, f.EntitySlotCount()));
            f.Signals().Raise(&ISignalTakeDamage::TakeDamage, target, Damage{FixedPoint::One, 0});
            // True on ticks 3, 10, 17 and 24, so entities are added while the battle runs.
            if (tick % 7 == 3) {
                const EntityHandle e = f.Create();
                f.Add(e, Position{{}, rng.NextFixed()});
                f.Add(e, Health{});
            }
            // True on ticks 5, 16 and 27. The first one destroys b, which entity 0 still names as
            // attacker and last damager.
            if (tick % 11 == 5) f.Destroy(f.HandleAt(1));
        }
        return f.CalculateChecksum();
    };
    const uint64_t first = run();
    // The second run starts from a new frame in the same context, so state left behind in the
    // context would show up here.
    EXPECT_EQ(run(), first);
}

}  // namespace
}  // namespace Toy

namespace Toy {
namespace {

TEST(FrameDump, NamesEveryValueAndShowsADifferenceAsOneLine) {
    SimLog::SetEnabled(false);
    auto ctx = MakeContext();
    Frame a(ctx);
    Populate(a);
    const std::string text = a.Dump();
    // Fixed-point values appear raw: 1 is printed as 65536, with 16 fraction bits. Fields without
    // a name appear as # and their position, so Health's list is #1, and its element [1] is c in
    // slot 2.
    for (const char* line : {"Number = 0\n", "Globals.#0 = 11\n", "Position@0.Value.X = 65536\n", "Position@0.Speed = 3\n",
                             "Health@0.#1 = list of 2\n", "Health@0.#1[1].Index = 2\n", "Health@0.#3.Index = 1\n",
                             "Marker@2.#0 = 3\n", "Entity[1].Alive = true\n"}) {
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    }
    Frame b = a;
    // Changes the speed from raw -5 to 99, which alters one line and leaves the number of lines as
    // it was.
    b.GetPointer<Position>(b.HandleAt(1))->Speed.RawValue = 99;
    const std::string other = b.Dump();
    std::istringstream x(text);
    std::istringstream y(other);
    std::string lx;
    std::string ly;
    std::vector<std::string> differing;
    // Pairs the dumps line by line, which works only while both have the same lines in the same
    // order.
    while (std::getline(x, lx) && std::getline(y, ly)) {
        if (lx != ly) differing.push_back(ly);
    }
    EXPECT_EQ(differing, (std::vector<std::string>{"Position@1.Speed = 99"}));
    SimLog::SetEnabled(true);
}

}  // namespace
}  // namespace Toy
