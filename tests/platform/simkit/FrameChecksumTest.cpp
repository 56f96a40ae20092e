// The frame checksum's own form: the lane hash, the plain-value layouts it hashes by, and one
// pinned checksum, so that a change of the checksum function (which breaks lockstep with every
// build that has the old one) shows up as a failing test rather than as desyncs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>

#include "ToySchema.h"
#include "platform/simkit/SimHash.h"
#include "platform/simkit/SnapshotSerializer.h"

namespace Toy {
namespace {

struct Padded {
    int32_t A = 0;  // 4 bytes of padding follow
    int64_t B = 0;
    bool C = false;  // 7 bytes of padding follow
    FrameListPtr<EntityHandle> List;
    static constexpr auto Fields = FieldTable{&Padded::C, &Padded::A, &Padded::B, &Padded::List};
};

enum class SmallSigned : int8_t { Minus = -3, Two = 2 };
enum class SmallUnsigned : uint16_t { Big = 0xF00D };

// Every form a plain record can hold, in a field order that is not the memory order.
struct EveryForm {
    bool A = false;
    FrameBool B;
    int8_t C = 0;
    uint16_t D = 0;
    SmallSigned E = SmallSigned::Two;
    SmallUnsigned F = SmallUnsigned::Big;
    int64_t G = 0;
    FrameListPtr<Padded> L;
    FrameListPtr<Padded> Same;  // the same list again: written once, shared when read
    static constexpr auto Fields =
        FieldTable{&EveryForm::G, &EveryForm::L, &EveryForm::A, &EveryForm::E, &EveryForm::B, &EveryForm::Same,
                   &EveryForm::C, &EveryForm::F, &EveryForm::D};
};

// Values that lie next to each other at full width (copied as one stretch), broken by a bool and
// a widened enumeration; no lists.
struct Packed {
    int32_t A = 0;
    int32_t B = 0;
    int64_t C = 0;
    bool D = false;
    SmallSigned E = SmallSigned::Two;
    int16_t F = 0;
    uint16_t G = 0;
    int64_t H = 0;
    static constexpr auto Fields =
        FieldTable{&Packed::A, &Packed::B, &Packed::C, &Packed::D, &Packed::E, &Packed::F, &Packed::G, &Packed::H};
};

bool Same(const Packed& a, const Packed& b) {
    return a.A == b.A && a.B == b.B && a.C == b.C && a.D == b.D && a.E == b.E && a.F == b.F && a.G == b.G && a.H == b.H;
}

struct PackedHolder {
    int32_t Before = 0;
    FrameListPtr<Packed> Items;
    bool After = false;
    static constexpr auto Fields = FieldTable{&PackedHolder::Before, &PackedHolder::Items, &PackedHolder::After};
};

struct Varying {
    int32_t Count = 0;
    int32_t Values[4] = {};
};

// Shapes the checksum walk treats each its own way: a size that is no whole number of words, padding
// between and after values, lists of padded records that hold lists, a record past the length the
// gather buffer takes in one piece, a record of a variable form, and a holder of lists whose
// elements give their own hashed words.
struct Tiny {
    uint8_t A = 0;
    uint8_t B = 0;
    uint8_t C = 0;
    static constexpr auto Fields = FieldTable{&Tiny::C, &Tiny::A, &Tiny::B};
};
struct Gappy {
    int16_t A = 0;
    uint8_t B = 0;  // 1 byte of padding follows
    int32_t C = 0;
    bool D = false;  // 3 bytes of padding follow
    static constexpr auto Fields = FieldTable{&Gappy::A, &Gappy::B, &Gappy::C, &Gappy::D};
};
struct Nested {
    int32_t Id = 0;
    FrameListPtr<Padded> Items;
    FrameListPtr<int32_t> Numbers;  // 4 bytes of padding follow
    int64_t Tail = 0;
    static constexpr auto Fields = FieldTable{&Nested::Numbers, &Nested::Id, &Nested::Tail, &Nested::Items};
};
struct Wide {
    int64_t Words[40] = {};
    int32_t Last = 0;  // 4 bytes of padding follow
    static constexpr auto Fields = FieldTable{&Wide::Words, &Wide::Last};
};
struct WithVarying {
    int32_t A = 0;
    Varying V;
    static constexpr auto Fields = FieldTable{&WithVarying::A, &WithVarying::V};
};
// Kind says how many of the values are written.
struct Note {
    int64_t Key = 0;
    int32_t Kind = 0;
    int32_t Spare = 0;
    int64_t Values[2] = {};
};
struct NoteHolder {
    FrameListPtr<Note> Notes;
    static constexpr auto Fields = FieldTable{&NoteHolder::Notes};
};
using ShapeComponents = ComponentTypeList<Tiny, Gappy, Nested, Wide, WithVarying, NoteHolder>;

}  // namespace
}  // namespace Toy

namespace Halvrek::SimKit {
// A form with a variable part: only Count values are written.
template <>
struct SnapshotTraits<Toy::Varying> {
    static void Serialize(SnapshotSerializer& s, Toy::Varying& v) {
        s.Serialize(v.Count);
        for (int32_t i = 0; i < v.Count && i < 4; ++i) s.Serialize(v.Values[i]);
    }
};
template <>
struct SnapshotTraits<Toy::Note> {
    static void Serialize(SnapshotSerializer& s, Toy::Note& n) {
        s.Serialize(n.Key);
        s.Serialize(n.Kind);
        for (int32_t i = 0; i < n.Kind && i < 2; ++i) s.Serialize(n.Values[i]);
    }
    // The words Serialize hashes.
    static void Hash(LaneHashGather& h, const Toy::Note& n) {
        h.AddWord(static_cast<uint64_t>(n.Key));
        h.AddWord(static_cast<uint64_t>(static_cast<int64_t>(n.Kind)));
        for (int32_t i = 0; i < n.Kind && i < 2; ++i) h.AddWord(static_cast<uint64_t>(n.Values[i]));
    }
};
}  // namespace Halvrek::SimKit

namespace Toy {
namespace {

TEST(LaneHash, SplitsDoNotMatterAndEveryWordCounts) {
    std::vector<uint8_t> bytes(301);
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 37 + 11);
    LaneHash64 whole;
    whole.Add(bytes.data(), bytes.size());
    LaneHash64 pieces;
    for (size_t at = 0, step = 1; at < bytes.size(); at += step, step = step % 40 + 3)
        pieces.Add(bytes.data() + at, std::min(step, bytes.size() - at));
    EXPECT_EQ(pieces.Finish(), whole.Finish());
    for (size_t i : {size_t{0}, size_t{7}, size_t{31}, size_t{32}, size_t{200}, size_t{300}}) {
        for (uint8_t bit : {uint8_t{1}, uint8_t{0x80}}) {
            std::vector<uint8_t> changed = bytes;
            changed[i] ^= bit;
            LaneHash64 h;
            h.Add(changed.data(), changed.size());
            EXPECT_NE(h.Finish(), whole.Finish()) << i;
        }
    }
    // A trailing zero byte is not the same stream.
    LaneHash64 longer;
    longer.Add(bytes.data(), bytes.size());
    const uint8_t zero = 0;
    longer.Add(&zero, 1);
    EXPECT_NE(longer.Finish(), whole.Finish());
}

// The gather buffer is cut where it fills, long spans bypass it and values land in it one by one:
// none of that may change the hash of the stream.
TEST(LaneHash, GatheringGivesTheHashOfTheWholeStream) {
    std::vector<uint8_t> bytes(3 * LaneHashGather::BufferSize + 777);
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 131 + (i >> 9));
    LaneHash64 whole;
    whole.Add(bytes.data(), bytes.size());
    LaneHash64 lanes;
    std::vector<std::byte> buffer;
    {
        LaneHashGather gather(lanes, buffer);
        size_t at = 0;
        for (size_t step = 1; at < bytes.size(); step = step * 7 % 601 + 1) {
            const size_t n = std::min(step, bytes.size() - at);
            if (n == 8) {
                uint64_t w;
                std::memcpy(&w, bytes.data() + at, 8);
                gather.AddWord(w);
            } else if (n == 4) {
                uint32_t v;
                std::memcpy(&v, bytes.data() + at, 4);
                gather.AddValue(v);
            } else if (n % 5 == 0) {
                std::memcpy(gather.Room(n), bytes.data() + at, n);
                gather.Commit(n);
            } else {
                gather.Add(bytes.data() + at, n);
            }
            at += n;
        }
        gather.Flush();
    }
    EXPECT_EQ(lanes.Finish(), whole.Finish());
}

// The lane hash written out from its definition, word by word: the stripe kernel (whatever form
// it takes on a target) must give the same digest at every length, across stripe boundaries.
uint64_t LaneHashByDefinition(const std::vector<uint8_t>& bytes) {
    constexpr uint64_t P1 = LaneHash64::P1;
    constexpr uint64_t P2 = LaneHash64::P2;
    auto round = [](uint64_t acc, uint64_t w) {
        acc += w;
        acc = (acc << 29) | (acc >> 35);
        return acc * P1;
    };
    uint64_t lanes[8] = {P1, P2, P1 + P2, P1 ^ P2, 0 - P1, 0 - P2, P1 * 3, P2 * 5};
    const size_t whole = bytes.size() / 64 * 64;
    for (size_t at = 0; at < whole; at += 8) {
        uint64_t w = 0;
        for (size_t b = 0; b < 8; ++b) w |= uint64_t{bytes[at + b]} << (8 * b);
        lanes[at / 8 % 8] = round(lanes[at / 8 % 8], w);
    }
    for (size_t at = whole; at < bytes.size(); at += 8) {
        uint64_t w = 0;
        for (size_t b = 0; b < 8 && at + b < bytes.size(); ++b) w |= uint64_t{bytes[at + b]} << (8 * b);
        lanes[(at - whole) / 8] = round(lanes[(at - whole) / 8], w);
    }
    uint64_t h = static_cast<uint64_t>(bytes.size()) * P1;
    for (const uint64_t lane : lanes) h = round(h, lane) ^ P2;
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdull;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ull;
    h ^= h >> 33;
    return h;
}

TEST(LaneHash, GivesItsDefinitionAtEveryLength) {
    std::vector<uint8_t> bytes;
    for (size_t n = 0; n <= 1100; n += n < 200 ? 1 : 37) {
        bytes.resize(n);
        for (size_t i = 0; i < n; ++i) bytes[i] = static_cast<uint8_t>(i * 151 + n + (i >> 7));
        LaneHash64 h;
        h.Add(bytes.data(), bytes.size());
        EXPECT_EQ(h.Finish(), LaneHashByDefinition(bytes)) << n << " bytes";
    }
}

// A long span (hashed where it lies once the gathered bytes end on a stripe) starting at every
// offset within a stripe, with the buffer emptied into the lanes mid-stream or not: the digest is
// the whole stream's.
TEST(LaneHash, LongSpansAtEveryStripeOffsetGiveTheWholeStream) {
    std::vector<uint8_t> bytes(LaneHashGather::BufferSize + 2000);
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 29 + (i >> 8) + 3);
    struct Case {
        size_t span;
        bool flushFirst;
    };
    const Case cases[] = {{LaneHashGather::DirectSize, false}, {LaneHashGather::DirectSize + 61, false},
                          {LaneHashGather::BufferSize + 5, false}, {LaneHashGather::DirectSize + 7, true}};
    for (const Case& c : cases) {
        for (size_t lead = 0; lead < 64; ++lead) {
            const size_t total = lead + c.span + 9;
            const std::vector<uint8_t> stream(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(total));
            LaneHash64 lanes;
            std::vector<std::byte> buffer;
            {
                LaneHashGather gather(lanes, buffer);
                gather.Add(stream.data(), lead);
                if (c.flushFirst) gather.Flush();
                gather.Add(stream.data() + lead, c.span);
                gather.Add(stream.data() + lead + c.span, 9);
                gather.Flush();
            }
            EXPECT_EQ(lanes.Finish(), LaneHashByDefinition(stream)) << "span " << c.span << " after " << lead << " bytes"
                                                                    << (c.flushFirst ? ", flushed" : "");
        }
    }
}

TEST(PlainLayout, CoversTheSerialisedValuesAndNeitherPaddingNorListHandles) {
    const PlainLayout& l = SnapshotSerializer::LayoutOf<Padded>();
    ASSERT_TRUE(l.Plain);
    EXPECT_FALSE(l.Dense);
    ASSERT_EQ(l.Segments.size(), 2u);
    EXPECT_EQ(l.Segments[0].Offset, offsetof(Padded, A));
    EXPECT_EQ(l.Segments[0].Size, 4u);
    EXPECT_EQ(l.Segments[1].Offset, offsetof(Padded, B));
    EXPECT_EQ(l.Segments[1].Size, 9u);  // B and C touch
    ASSERT_EQ(l.Lists.size(), 1u);
    EXPECT_EQ(l.Lists[0].Offset, offsetof(Padded, List));
    EXPECT_EQ(l.Lists[0].ElementSize, sizeof(EntityHandle));
    EXPECT_TRUE(l.Lists[0].Element->Dense);
    // A record with a variable form is hashed through its form.
    EXPECT_FALSE(SnapshotSerializer::LayoutOf<Varying>().Plain);
    // Records with no padding are hashed as they lie.
    EXPECT_TRUE(SnapshotSerializer::LayoutOf<Position>().Dense);
}

class FrameChecksumTest : public ::testing::Test {
protected:
    void SetUp() override {
        SimLog::SetEnabled(false);
        ctx = MakeContext();
    }
    void TearDown() override { SimLog::SetEnabled(true); }
    std::shared_ptr<SimulationContext> ctx;
};

void Populate(Frame& f) {
    const EntityHandle a = f.Create();
    const EntityHandle b = f.Create();
    const EntityHandle c = f.Create();
    f.Add(a, Position{{FixedPoint::FromInt(1), FixedPoint::Zero, FixedPoint::FromInt(2)}, FixedPoint::FromRaw(3)});
    f.Add(b, Position{{}, FixedPoint::FromRaw(-5)});
    f.Add(a, Health{2, {}, FixedPoint::FromInt(10), b});
    f.Add(c, Health{0, {}, FixedPoint::FromInt(4), {}});
    f.ResolveList(f.Get<Health>(a).Attackers).Add(b);
    f.ResolveList(f.Get<Health>(a).Attackers).Add(c);
    f.Add(c, Marker{3});
    f.Global<Globals>().Ticks = 11;
}

// A snapshot writes a plain record from its layout's value list: the bits of its field-by-field form.
TEST_F(FrameChecksumTest, PlainRecordsGiveTheBitsOfTheirFieldsBothWays) {
    const PlainLayout& l = SnapshotSerializer::LayoutOf<EveryForm>();
    ASSERT_TRUE(l.Plain);
    Frame frame(ctx);
    FrameList<Padded> list = frame.AllocateList<Padded>();
    list.Add(Padded{-7, INT64_MIN, true, {}});
    list.Add(Padded{3, 9, false, {}});
    EveryForm v{true, FrameBool(true), -100, 0xBEEF, SmallSigned::Minus, SmallUnsigned::Big, -2, list.Ptr(), list.Ptr()};
    for (const bool empty : {false, true}) {
        if (empty) v = EveryForm{false, FrameBool(false), 5, 1, SmallSigned::Two, SmallUnsigned::Big, 1, {}, {}};
        BitBuffer viaFields = BitBuffer::ForWriting();
        SnapshotSerializer s = SnapshotSerializer::ForWriting(viaFields, &frame);
        s.Serialize(v);
        BitBuffer viaLayout = BitBuffer::ForWriting();
        SnapshotSerializer p = SnapshotSerializer::ForWriting(viaLayout, &frame);
        p.SerializePlain(reinterpret_cast<std::byte*>(&v), l);
        ASSERT_EQ(viaLayout.BitPosition(), viaFields.BitPosition());
        ASSERT_EQ(viaLayout.Bytes(), viaFields.Bytes());

        Frame other(ctx);
        EveryForm back{};
        BitBuffer in = BitBuffer::ForReading(viaLayout.Bytes());
        SnapshotSerializer r = SnapshotSerializer::ForReading(in, &other);
        r.SerializePlain(reinterpret_cast<std::byte*>(&back), l);
        EXPECT_EQ(in.BitPosition(), viaFields.BitPosition());
        EXPECT_EQ(back.A, v.A);
        EXPECT_EQ(back.B, v.B);
        EXPECT_EQ(back.C, v.C);
        EXPECT_EQ(back.D, v.D);
        EXPECT_EQ(back.E, v.E);
        EXPECT_EQ(back.F, v.F);
        EXPECT_EQ(back.G, v.G);
        EXPECT_EQ(back.L, back.Same);
        FrameList<Padded> got = other.ResolveList(back.L);
        ASSERT_EQ(got.IsValid(), !empty);
        if (empty) continue;
        ASSERT_EQ(got.Count(), 2);
        EXPECT_EQ(got.Get(0).A, -7);
        EXPECT_EQ(got.Get(0).B, INT64_MIN);
        EXPECT_TRUE(got.Get(0).C);
        EXPECT_EQ(got.Get(1).B, 9);
    }
}

// Stretches of values go as whole bytes at any bit offset, and read back both in one go and,
// near the end of the stream, value by value.
TEST_F(FrameChecksumTest, PlainStretchesGiveTheBitsOfTheirFieldsAtAnyOffset) {
    ASSERT_TRUE(SnapshotSerializer::LayoutOf<Packed>().Plain);
    ASSERT_TRUE(SnapshotSerializer::LayoutOf<PackedHolder>().Plain);
    Frame frame(ctx);
    FrameList<Packed> list = frame.AllocateList<Packed>();
    const Packed one{-1, 0x12345678, INT64_MIN + 5, true, SmallSigned::Minus, -2, 0xABCD, 0x0102030405060708};
    const Packed two{7, -8, 9, false, SmallSigned::Two, 300, 1, -1};
    list.Add(one);
    list.Add(two);
    PackedHolder holder{-42, list.Ptr(), true};
    Packed lone = one;
    for (int lead = 0; lead < 8; ++lead) {
        for (const size_t tail : {size_t{0}, size_t{256}}) {  // at the end of the stream, or well before it
            auto write = [&](bool viaLayout) {
                BitBuffer out = BitBuffer::ForWriting();
                SnapshotSerializer s = SnapshotSerializer::ForWriting(out, &frame);
                for (int i = 0; i < lead; ++i) out.WriteBits(i & 1, 1);
                if (viaLayout) {
                    s.SerializePlain(reinterpret_cast<std::byte*>(&lone), SnapshotSerializer::LayoutOf<Packed>());
                    s.SerializePlain(reinterpret_cast<std::byte*>(&holder), SnapshotSerializer::LayoutOf<PackedHolder>());
                } else {
                    s.Serialize(lone);
                    s.Serialize(holder);
                }
                std::vector<uint8_t> bytes = out.TakeBytes();
                bytes.resize(bytes.size() + tail / 8, 0);
                return bytes;
            };
            const std::vector<uint8_t> fields = write(false);
            ASSERT_EQ(write(true), fields) << "lead " << lead;

            Frame other(ctx);
            BitBuffer in = BitBuffer::ForReading(fields);
            SnapshotSerializer r = SnapshotSerializer::ForReading(in, &other);
            for (int i = 0; i < lead; ++i) EXPECT_EQ(in.ReadBits(1), static_cast<uint64_t>(i & 1));
            Packed back{};
            PackedHolder backHolder{};
            r.SerializePlain(reinterpret_cast<std::byte*>(&back), SnapshotSerializer::LayoutOf<Packed>());
            r.SerializePlain(reinterpret_cast<std::byte*>(&backHolder), SnapshotSerializer::LayoutOf<PackedHolder>());
            EXPECT_EQ(in.RemainingBits(), fields.size() * 8 - in.BitPosition());
            EXPECT_LT(in.RemainingBits(), 8 + tail) << "lead " << lead;
            EXPECT_TRUE(Same(back, one)) << "lead " << lead;
            EXPECT_EQ(backHolder.Before, -42);
            EXPECT_TRUE(backHolder.After);
            FrameList<Packed> got = other.ResolveList(backHolder.Items);
            ASSERT_TRUE(got.IsValid());
            ASSERT_EQ(got.Count(), 2);
            EXPECT_TRUE(Same(got.Get(0), one));
            EXPECT_TRUE(Same(got.Get(1), two));
        }
    }
}

TEST_F(FrameChecksumTest, SlotAndHeapLayoutDoNotMatterOnlyTheValues) {
    Frame a(ctx);
    Populate(a);
    // The same state reached another way: components in other slots, the list in another block.
    Frame b(ctx);
    const EntityHandle a0 = b.Create();
    const EntityHandle b0 = b.Create();
    const EntityHandle c0 = b.Create();
    b.Add(b0, Position{{}, FixedPoint::FromRaw(-5)});
    b.Add(a0, Position{{FixedPoint::FromInt(1), FixedPoint::Zero, FixedPoint::FromInt(2)}, FixedPoint::FromRaw(3)});
    b.Add(c0, Health{0, {}, FixedPoint::FromInt(4), {}});
    (void)b.AllocateList<int64_t>(8);
    b.Add(a0, Health{2, {}, FixedPoint::FromInt(10), b0});
    b.ResolveList(b.Get<Health>(a0).Attackers).Add(b0);
    b.ResolveList(b.Get<Health>(a0).Attackers).Add(c0);
    b.Add(c0, Marker{3});
    b.Global<Globals>().Ticks = 11;
    EXPECT_NE(b.Get<Health>(a0).Attackers, a.Get<Health>(a.HandleAt(0)).Attackers);
    // The extra list is held by nothing, so it is not state either.
    EXPECT_EQ(b.CalculateChecksum(), a.CalculateChecksum());
}

// A change of the checksum function splits builds that have it from builds that do not: change
// this value only together with a deliberate change of the function.
TEST_F(FrameChecksumTest, PinnedValue) {
    Frame a(ctx);
    Populate(a);
    EXPECT_EQ(a.CalculateChecksum(), 0xc672d70228a90bceull);
}

// Frames of every shape the walk meets, each with its checksum as the record-by-record walk gave it
// when these values were pinned: a faster walk must give the same digest on every one.
void Shapes(Frame& f) {
    const EntityHandle a = f.Create();
    const EntityHandle b = f.Create();
    f.Add(a, Tiny{1, 2, 3});
    f.Add(b, Tiny{0xFF, 0, 0x80});
    // Padding bytes that are not zero: only the values may count.
    std::byte raw[sizeof(Gappy)];
    std::memset(raw, 0xA5, sizeof raw);
    Gappy g{-2, 7, 0x01020304, true};
    std::memcpy(raw, &g.A, 2);
    std::memcpy(raw + offsetof(Gappy, B), &g.B, 1);
    std::memcpy(raw + offsetof(Gappy, C), &g.C, 4);
    std::memcpy(raw + offsetof(Gappy, D), &g.D, 1);
    f.AddRaw(ComponentId<Gappy>::Value, a, raw, false);
    f.Add(b, Gappy{3, 0, -1, false});
    FrameList<Padded> items = f.AllocateList<Padded>();
    for (int i = 0; i < 5; ++i) items.Add(Padded{i, -i, i % 2 == 0, {}});
    std::memset(reinterpret_cast<std::byte*>(items.GetPointer(1)) + 4, 0x5A, 4);  // A's padding
    FrameList<EntityHandle> inner = f.AllocateList<EntityHandle>();
    inner.Add(a);
    inner.Add(b);
    items.GetPointer(2)->List = inner.Ptr();
    FrameList<int32_t> numbers = f.AllocateList<int32_t>();
    for (int i = 0; i < 7; ++i) numbers.Add(i * i);
    f.Add(a, Nested{9, items.Ptr(), numbers.Ptr(), -9});
    f.Add(b, Nested{10, {}, numbers.Ptr(), 10});
    Wide w;
    for (int i = 0; i < 40; ++i) w.Words[i] = int64_t{i} * 0x0101010101010101;
    w.Last = 77;
    f.Add(a, w);
    f.Add(b, WithVarying{5, {3, {1, 2, 3, 4}}});
    FrameList<Note> notes = f.AllocateList<Note>();
    notes.Add(Note{11, 0, 99, {5, 6}});
    notes.Add(Note{12, 1, 0, {7, 8}});
    notes.Add(Note{13, 2, 0, {9, 10}});
    f.Add(a, NoteHolder{notes.Ptr()});
    f.Add(b, NoteHolder{});
}

TEST_F(FrameChecksumTest, EveryShapeKeepsItsPinnedDigest) {
    RegisterComponents<ShapeComponents>();
    struct Case {
        const char* name;
        void (*build)(Frame&);
        uint64_t pinned;
    };
    const Case cases[] = {
        {"empty", [](Frame&) {}, 0x7d77d4c833f5ef3cull},
        {"toy records", [](Frame& f) { Populate(f); }, 0x1da55c05c90b8388ull},
        {"every shape", [](Frame& f) { Shapes(f); }, 0x7c7b016ddeee624cull},
        {"removed entities and components, slots reused out of order",
         [](Frame& f) {
             std::vector<EntityHandle> all;
             for (int i = 0; i < 150; ++i) all.push_back(f.Create());
             for (int i = 0; i < 150; ++i) {
                 f.Add(all[i], Tiny{static_cast<uint8_t>(i), 1, 2});
                 if (i % 3 != 0) f.Add(all[i], Gappy{static_cast<int16_t>(i), 1, i, i % 2 == 0});
                 if (i % 7 == 0) {
                     Wide w;
                     w.Words[i % 40] = i;
                     w.Last = -i;
                     f.Add(all[i], w);
                 }
             }
             for (int i = 0; i < 150; i += 5) f.Destroy(all[i]);
             for (int i = 1; i < 150; i += 4) f.Remove<Gappy>(all[i]);
             for (int i = 145; i > 0; i -= 8) f.Set(all[i], Gappy{-1, 2, -3, true});
             for (int i = 0; i < 12; ++i) f.Add(f.Create(), Tiny{9, 9, static_cast<uint8_t>(i)});
         },
         0x338d68e521837058ull},
        {"long lists, a list freed while still held",
         [](Frame& f) {
             Shapes(f);
             FrameList<int32_t> big = f.AllocateList<int32_t>();
             for (int i = 0; i < 2000; ++i) big.Add(i * 7 - 3);
             FrameList<Padded> many = f.AllocateList<Padded>();
             for (int i = 0; i < 300; ++i) many.Add(Padded{i, i * 3, i % 3 == 0, {}});
             FrameList<Note> notes = f.AllocateList<Note>();
             for (int i = 0; i < 400; ++i) notes.Add(Note{i, i % 3, 0, {i, -i}});
             for (int i = 0; i < 40; ++i) {
                 const EntityHandle e = f.Create();
                 f.Add(e, Nested{i, i % 2 == 0 ? many.Ptr() : FrameListPtr<Padded>{}, big.Ptr(), i});
                 f.Add(e, NoteHolder{notes.Ptr()});
             }
             FrameList<int32_t> gone = f.AllocateList<int32_t>();
             gone.Add(1);
             const EntityHandle holder = f.Create();
             f.Add(holder, Nested{-1, {}, gone.Ptr(), -1});
             f.FreeList(gone.Ref());
         },
         0x50fdc19fa0067219ull},
    };
    for (const Case& c : cases) {
        Frame f(ctx);
        c.build(f);
        EXPECT_EQ(f.CalculateChecksum(), c.pinned) << c.name;
        // A copy and a restored snapshot (other slots, other heap blocks) give the same.
        const Frame copy = f;
        EXPECT_EQ(copy.CalculateChecksum(), c.pinned) << c.name;
        Frame restored(ctx);
        ASSERT_TRUE(restored.RestoreSnapshot(f.Snapshot())) << c.name;
        EXPECT_EQ(restored.CalculateChecksum(), c.pinned) << c.name;
    }
}

}  // namespace
}  // namespace Toy
