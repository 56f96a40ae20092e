// Mutated valid encodings (fixed seed, bounded count) must either read or fail with the wire error,
// never crash, hang, leak or throw anything else. Runs in the normal suite and under the sanitizers.
#include <random>

#include <gtest/gtest.h>

#include "tests/platform/msgpack/Hex.h"
#include "platform/msgpack/MessagePackSerializer.h"
#include "platform/msgpack/PolymorphicEnvelope.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::Wire {
namespace {

enum class Kind : int32_t { A = 0, B = 1 };

// Its text, 64-bit and byte members give the mutations string lengths and integers of several
// widths to damage, and it is used both alone and inside lists.
struct Leaf {
    std::optional<std::string> name;
    int64_t big = 0;
    uint8_t small = 0;
    static constexpr auto MessagePackKeys() {
        return MapRecord(Key<"name">(&Leaf::name), Key<"big">(&Leaf::big), Key<"small">(&Leaf::small));
    }
};

struct Base {
    using PolymorphicRoot = Base;
    // Polymorphic<Base> elements are handled through the base, so the destructor has to be virtual
    // for a Derived to be destroyed whole.
    virtual ~Base() = default;
    int32_t v = 0;
    static constexpr auto MessagePackKeys() { return MapRecord(Key<"v">(&Base::v)); }
};
struct Derived : Base {
    std::optional<std::vector<Leaf>> leaves;
    static constexpr auto MessagePackKeys() {
        return ExtendMapRecord(Base::MessagePackKeys(), Key<"leaves">(&Derived::leaves));
    }
};

// One member for each shape a record can hold: plain numbers, an enumeration, times, binary,
// lists, a map with nullable values, a nested record, polymorphic elements and lists three levels
// deep. A new shape is only mutated once it has a member here and a value in Seeds.
struct Root {
    int32_t a = 0;
    bool b = false;
    float f = 0;
    DateTime when;
    TimeSpan span;
    Kind kind = Kind::A;
    std::optional<std::vector<uint8_t>> blob;
    std::optional<std::vector<Leaf>> leaves;
    std::optional<OrderedMap<std::string, std::optional<std::vector<int32_t>>>> map;
    std::optional<Leaf> one;
    std::optional<std::vector<Polymorphic<Base>>> poly;
    std::optional<std::vector<std::optional<std::vector<std::optional<std::vector<int32_t>>>>>> nested;
    static constexpr auto MessagePackKeys() {
        return MapRecord(Key<"a">(&Root::a), Key<"b">(&Root::b), Key<"f">(&Root::f), Key<"when">(&Root::when),
                         Key<"span">(&Root::span), Key<"kind">(&Root::kind), Key<"blob">(&Root::blob),
                         Key<"leaves">(&Root::leaves), Key<"map">(&Root::map), Key<"one">(&Root::one),
                         Key<"poly">(&Root::poly), Key<"nested">(&Root::nested));
    }
};

// Gives three starting points: a record with every member filled, a default one whose optional
// members are null, and a lone timestamp extension. The last is no map, so as a Root it fails
// unless a mutation changes its start, but the Skip pass can walk it.
std::vector<std::vector<uint8_t>> Seeds(const SerializerOptions& o) {
    Root r;
    r.a = -123456;
    r.b = true;
    r.f = 3.5f;
    r.when = DateTime(2021, 1, 1, 0, 0, 0, 500);
    r.span = TimeSpan(1, 2, 3);
    r.kind = Kind::B;
    r.blob = std::vector<uint8_t>(40, 0xAB);
    r.leaves = std::vector<Leaf>{{"x", 5'000'000'000, 200}, {std::nullopt, -1, 0}};
    r.map = OrderedMap<std::string, std::optional<std::vector<int32_t>>>{{"k", std::vector<int32_t>{1, 70000}}, {"n", std::nullopt}};
    r.one = Leaf{"one", 0, 1};
    Derived d;
    d.v = 9;
    d.leaves = std::vector<Leaf>{{"in", 1, 2}};
    r.poly = std::vector<Polymorphic<Base>>{Polymorphic<Base>(d), Polymorphic<Base>()};
    r.nested = {{std::vector<std::optional<std::vector<int32_t>>>{std::vector<int32_t>{1, 2}, std::nullopt}}};
    return {MessagePackSerializer::Serialize(r, o), MessagePackSerializer::Serialize(Root{}, o),
            Testing::Hex("C7 0C FF 00 00 00 00 FF FF FF F1 88 6E 09 00")};
}

// Takes the bytes by value, so the shared seed stays intact, and the generator by reference, so
// each call goes on in the same random sequence.
std::vector<uint8_t> Mutate(std::vector<uint8_t> b, std::mt19937& rng) {
    std::uniform_int_distribution<int> op(0, 5);
    const int count = 1 + static_cast<int>(rng() % 4);
    for (int i = 0; i < count; ++i) {
        // A truncation at 0 or the erasure of the last byte can leave nothing for the next step,
        // and the remainder by size below would then divide by zero.
        if (b.empty()) b.push_back(static_cast<uint8_t>(rng()));
        // The position is always an existing byte, so truncation drops at least one byte and an
        // insertion never lands at the very end.
        const size_t at = rng() % b.size();
        switch (op(rng)) {
            case 0: b[at] = static_cast<uint8_t>(rng()); break;                // random byte
            case 1: b[at] ^= static_cast<uint8_t>(1u << (rng() % 8)); break;   // bit flip
            case 2: b.resize(at); break;                                       // truncate
            case 3: b.insert(b.begin() + static_cast<std::ptrdiff_t>(at), static_cast<uint8_t>(rng())); break;
            case 4: b.erase(b.begin() + static_cast<std::ptrdiff_t>(at)); break;
            default: {                                                          // interesting header bytes
                static const uint8_t special[] = {0xC0, 0xC1, 0xDC, 0xDD, 0xDE, 0xDF, 0xD9, 0xDB, 0xC6, 0xC9, 0xFF, 0x7F, 0x9F, 0x8F};
                // The elements are single bytes, so sizeof is also their count.
                b[at] = special[rng() % sizeof special];
            }
        }
    }
    return b;
}

TEST(RandomizedInput, MutatedEncodingsReadOrFailCleanly) {
    PolymorphicTypeRegistry registry;
    registry.Register<Base, Derived>(7, "Test.Derived");
    SerializerOptions options;
    // The options hold only a pointer, so the registry is declared first and outlives each use of
    // them.
    options.Polymorphic = &registry;
    const auto seeds = Seeds(options);
    std::mt19937 rng(20261227);
    int ok = 0, failed = 0;
    for (int i = 0; i < 20000; ++i) {
        const auto input = Mutate(seeds[static_cast<size_t>(i) % seeds.size()], rng);
        // Only the wire error is caught; an exception of another type leaves the loop and fails
        // the test.
        try {
            MessagePackReader r(input);
            const Root root = Formatter<Root>::Deserialize(r, options);
            // Whatever was read writes again and reads back to the same bytes.
            const auto again = MessagePackSerializer::Serialize(root, options);
            MessagePackReader r2(again);
            // The comparison is with the rewritten bytes, not the input, because a mutated input
            // may hold unknown keys or wider number forms that writing does not reproduce.
            EXPECT_EQ(MessagePackSerializer::Serialize(Formatter<Root>::Deserialize(r2, options), options), again);
            ++ok;
        } catch (const MessagePackSerializationException&) {
            ++failed;
        }
        // Skipping has its own try block, so it also runs on inputs that failed to read as a Root.
        try {
            MessagePackReader skip(input);
            skip.Skip();
        } catch (const MessagePackSerializationException&) {
        }
    }
    // Both outcomes occur, so the mutations reach past the first byte.
    EXPECT_GT(ok, 100);
    EXPECT_GT(failed, 100);
}

} // namespace
} // namespace Halvrek::Wire
