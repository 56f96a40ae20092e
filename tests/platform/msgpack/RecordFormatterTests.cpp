/*
 * Pins the exact bytes that records are written as, and what reading gives for complete, partial,
 * reordered and faulty input. The small record types each carry a MessagePackKeys table, which
 * decides their keys and the order of writing. Bytes goes through MessagePackSerializer, while
 * Read calls the Formatter directly, so errors seen through Read carry their plain text. The test
 * of failure texts calls MessagePackSerializer::Deserialize instead, which wraps the same errors
 * and keeps the plain text as the inner message.
 */
#include "platform/msgpack/RecordFormatter.h"

#include <gtest/gtest.h>

#include "tests/platform/msgpack/Hex.h"
#include "platform/msgpack/MessagePackSerializer.h"

namespace Halvrek::Wire {
namespace {

using Testing::Hex;
using Testing::ToHex;

enum class Mode : int32_t { FlagCapture = 0, WinPoints = 1, AutoBattle = 5 };
// B lies above 127, the largest positive fixint, so writing it shows the two-byte form of a
// byte-backed enumeration.
enum class Group : uint8_t { A = 0, B = 200 };

// A nullable record holder with the meta model's Box interface.
template <class T>
class TestBox {
public:
    TestBox() = default;
    TestBox(const T& v) : p_(std::make_unique<T>(v)) {}
    // Copies the record itself, so two boxes never share one; an empty box copies as empty.
    TestBox(const TestBox& o) : p_(o.p_ ? std::make_unique<T>(*o.p_) : nullptr) {}
    TestBox& operator=(const TestBox& o) {
        // The new record is made before the old one is released, so assigning a box to itself
        // keeps its value.
        p_ = o.p_ ? std::make_unique<T>(*o.p_) : nullptr;
        return *this;
    }
    bool HasValue() const { return p_ != nullptr; }
    void Reset() { p_.reset(); }
    // Replaces any record already held, which ends references taken to the earlier one, and
    // returns the new record in place.
    T& Emplace(T&& v) { return *(p_ = std::make_unique<T>(std::move(v))); }
    // The box must hold a value; the tests check HasValue before reading through it.
    const T& operator*() const { return *p_; }
    const T* operator->() const { return p_.get(); }

private:
    std::unique_ptr<T> p_;
};

struct Slot {
    std::optional<std::string> code;
    int32_t amount = 0;
    // Lets whole slots, and optional lists of them, be compared in one expectation.
    friend bool operator==(const Slot&, const Slot&) = default;
    static constexpr auto MessagePackKeys() {
        return MapRecord(Key<"code">(&Slot::code), Key<"amount">(&Slot::amount));
    }
};

struct Sample {
    int32_t points = 7; // constructor default, lost when the key is absent
    bool isNew = false;
    std::optional<std::string> name;
    Mode mode = Mode::FlagCapture;
    Group group = Group::A;
    float ratio = 0;
    DateTime when;
    TimeSpan length;
    std::optional<std::vector<uint8_t>> blob;
    std::optional<std::vector<Slot>> slots;
    TestBox<Slot> main;
    std::optional<OrderedMap<std::string, int32_t>> counts;
    int64_t big = 0;

    static constexpr auto MessagePackKeys() {
        return MapRecord(Key<"points">(&Sample::points), Key<"isNew">(&Sample::isNew), Key<"name">(&Sample::name),
                         Key<"mode">(&Sample::mode), Key<"group">(&Sample::group), Key<"ratio">(&Sample::ratio),
                         Key<"when">(&Sample::when), Key<"length">(&Sample::length), Key<"blob">(&Sample::blob),
                         Key<"slots">(&Sample::slots), Key<"main">(&Sample::main), Key<"counts">(&Sample::counts),
                         Key<"big">(&Sample::big));
    }
};

// Array form with a gap at index 0, as some settings records have.
struct Positional {
    int32_t first = 0;
    std::optional<std::string> second;
    // No member claims index 0, so it is written as nil and the array is one longer than the
    // member count: first = 3 and second = "x" give 93 C0 03 A1 78.
    static constexpr auto MessagePackKeys() {
        return ArrayRecord(Index<1>(&Positional::first), Index<2>(&Positional::second));
    }
};

// A value-type record nesting a value-type record.
struct Inner {
    // The default is not zero, so a test can tell a constructed Inner from one whose members were
    // zeroed by a read.
    int32_t v = 9;
    static constexpr auto MessagePackKeys() { return MapRecord(Key<"v">(&Inner::v)); }
};
struct Outer {
    Inner inner;
    static constexpr auto MessagePackKeys() { return MapRecord(Key<"inner">(&Outer::inner)); }
};

// Derived members come first, then the base's.
struct BaseRec {
    int32_t baseValue = 0;
    static constexpr auto MessagePackKeys() { return MapRecord(Key<"baseValue">(&BaseRec::baseValue)); }
};
struct DerivedRec : BaseRec {
    int32_t own = 0;
    static constexpr auto MessagePackKeys() {
        // The base table is the first argument, yet its keys are written last: own = 1 and
        // baseValue = 2 give own, then baseValue.
        return ExtendMapRecord(BaseRec::MessagePackKeys(), Key<"own">(&DerivedRec::own));
    }
};

// Long key: str8 header.
struct LongKey {
    bool flag = false;
    static constexpr auto MessagePackKeys() {
        // The key has 36 characters, past the 31 that a one-byte fixstr header can count.
        return MapRecord(Key<"CompensationChangingGraphicsReceived">(&LongKey::flag));
    }
};

struct ExperienceModel {
    int32_t points = 0;
    static constexpr auto MessagePackKeys() { return MapRecord(Key<"points">(&ExperienceModel::points)); }
};

struct Ratio {
    float value = 0;
    static constexpr auto MessagePackKeys() { return MapRecord(Key<"value">(&Ratio::value)); }
};

template <class T>
std::vector<uint8_t> Bytes(const T& v) {
    return MessagePackSerializer::Serialize(v, SerializerOptions{});
}
// Reads one value and also checks that no bytes are left over and that the depth counter is back
// at 0. A reader that skips too little, or enters a container without leaving it, therefore fails
// in any test that uses this helper. The checks do not stop the test, and they are not reached if
// reading throws.
template <class T>
T Read(const std::vector<uint8_t>& b) {
    MessagePackReader r(b);
    T v = Formatter<T>::Deserialize(r, SerializerOptions{});
    EXPECT_TRUE(r.End()) << "value not consumed whole";
    EXPECT_EQ(r.Depth(), 0);
    return v;
}

TEST(RecordFormatter, WritesEveryMemberInTableOrder) {
    Slot s{std::nullopt, 1};
    // 82 opens a map of two, A4 and A6 are the lengths of the keys "code" and "amount", and the
    // missing code is written as C0 rather than left out.
    EXPECT_EQ(ToHex(Bytes(s)), "82 A4 63 6F 64 65 C0 A6 61 6D 6F 75 6E 74 01");
    Slot named{"ab", 200};
    // 200 does not fit a positive fixint, so it becomes CC C8, where 1 in the line above took a
    // single byte.
    EXPECT_EQ(ToHex(Bytes(named)), "82 A4 63 6F 64 65 A2 61 62 A6 61 6D 6F 75 6E 74 CC C8");
    LongKey lk;
    const auto lkBytes = Bytes(lk);
    // One byte of map header, two of str8 header, 36 of key and one for the bool make 40. This has
    // to stop the test on failure, as the next lines index into the bytes.
    ASSERT_EQ(lkBytes.size(), 1u + 2u + 36u + 1u);
    EXPECT_EQ(lkBytes[1], 0xD9);
    EXPECT_EQ(lkBytes[2], 0x24);
    DerivedRec d;
    d.own = 1;
    d.baseValue = 2;
    EXPECT_EQ(ToHex(Bytes(d)), "82 A3 6F 77 6E 01 A9 62 61 73 65 56 61 6C 75 65 02");
}

TEST(RecordFormatter, WorkedExamples) {
    EXPECT_EQ(ToHex(Bytes(ExperienceModel{})), "81 A6 70 6F 69 6E 74 73 00");
    // A list of 16 records takes the array16 header.
    const auto list = Bytes(std::vector<ExperienceModel>(16));
    // A fixarray header counts up to 15, so 16 needs DC and the big-endian count 00 10; 81 already
    // belongs to the first record.
    EXPECT_EQ(ToHex(std::vector<uint8_t>(list.begin(), list.begin() + 4)), "DC 00 10 81");
    EXPECT_EQ(Read<std::vector<ExperienceModel>>(list).size(), 16u);
    // A null list is nil, while an empty one is an array of length zero, so a reader can tell them
    // apart.
    EXPECT_EQ(ToHex(Bytes(std::optional<std::vector<ExperienceModel>>())), "C0");
    EXPECT_EQ(ToHex(Bytes(std::vector<ExperienceModel>())), "90");
    // A float32 member reads a float64 or an integer and is written back as CA.
    const Ratio fromDouble = Read<Ratio>(Hex("81 A5 76 61 6C 75 65 CB 3F F8 00 00 00 00 00 00"));
    // 1.5 has an exact form in both widths, so narrowing the float64 loses nothing and exact
    // equality is fair.
    EXPECT_EQ(fromDouble.value, 1.5f);
    EXPECT_EQ(ToHex(Bytes(fromDouble)), "81 A5 76 61 6C 75 65 CA 3F C0 00 00");
    EXPECT_EQ(Read<Ratio>(Hex("81 A5 76 61 6C 75 65 02")).value, 2.0f);
    EXPECT_EQ(ToHex(Bytes(Ratio{2.0f})), "81 A5 76 61 6C 75 65 CA 40 00 00 00");
}

TEST(RecordFormatter, NullAndEmptyDiffer) {
    Sample s;
    s.points = 0;
    // Taken while the four optional members and the box are still null. The second encoding
    // differs only in those four being present but empty, so any difference in bytes comes from
    // that.
    auto nulls = Bytes(s);
    s.name = "";
    s.blob = std::vector<uint8_t>{};
    s.slots = std::vector<Slot>{};
    s.counts = OrderedMap<std::string, int32_t>{};
    auto empties = Bytes(s);
    EXPECT_NE(nulls, empties);
    const auto back = Read<Sample>(empties);
    EXPECT_EQ(back.name, std::optional<std::string>(""));
    EXPECT_TRUE(back.blob && back.blob->empty());
    EXPECT_TRUE(back.slots && back.slots->empty());
    const auto backNull = Read<Sample>(nulls);
    // The box was never filled, so it is checked as null here only.
    EXPECT_FALSE(backNull.name || backNull.blob || backNull.slots || backNull.counts || backNull.main.HasValue());
    // Byte forms of the empties.
    const std::string hex = ToHex(empties);
    EXPECT_NE(hex.find("A4 6E 61 6D 65 A0"), std::string::npos);    // "name" ""
    EXPECT_NE(hex.find("A4 62 6C 6F 62 C4 00"), std::string::npos); // "blob" bin8 0
    EXPECT_NE(hex.find("A5 73 6C 6F 74 73 90"), std::string::npos); // "slots" []
    EXPECT_NE(hex.find("A6 63 6F 75 6E 74 73 80"), std::string::npos); // "counts" {}
}

TEST(RecordFormatter, RoundTripsEveryNotation) {
    Sample s;
    // Below the int16 range, so this value needs a 32-bit form.
    s.points = -70000;
    s.isNew = true;
    s.name = "Ünïcode text";
    s.mode = static_cast<Mode>(7); // a number without a name passes through
    s.group = Group::B;
    s.ratio = 1.5f;
    s.when = DateTime(2021, 1, 1, 0, 0, 0, 500, DateTimeKind::Utc);
    s.length = TimeSpan(1, 2, 3, 4);
    s.blob = std::vector<uint8_t>{1, 2, 3};
    s.slots = std::vector<Slot>{{"a", 1}, {std::nullopt, -1}};
    s.main = TestBox<Slot>(Slot{"m", 5});
    // The keys are added against alphabetical order, so a map that sorted them would be noticed.
    s.counts = OrderedMap<std::string, int32_t>{{"z", 1}, {"a", 2}};
    // Beyond 32 bits, so a path that narrowed the member would lose its value.
    s.big = 5'000'000'000;
    const auto bytes = Bytes(s);
    const auto back = Read<Sample>(bytes);
    EXPECT_EQ(back.points, s.points);
    EXPECT_TRUE(back.isNew);
    EXPECT_EQ(back.name, s.name);
    EXPECT_EQ(static_cast<int>(back.mode), 7);
    EXPECT_EQ(back.group, Group::B);
    EXPECT_EQ(back.ratio, 1.5f);
    EXPECT_EQ(back.when, s.when);
    // The kind is checked by itself, next to the comparison of the time.
    EXPECT_EQ(back.when.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(back.length, s.length);
    EXPECT_EQ(back.blob, s.blob);
    EXPECT_EQ(back.slots, s.slots);
    ASSERT_TRUE(back.main.HasValue());
    EXPECT_EQ(*back.main, Slot({"m", 5}));
    ASSERT_TRUE(back.counts);
    EXPECT_EQ(back.counts->begin()->first, "z"); // insertion order kept
    EXPECT_EQ(back.big, s.big);
    // Writing the read record again must give the same bytes, which also covers the order of map
    // entries and the members not compared one by one.
    EXPECT_EQ(Bytes(back), bytes);
    // A byte-backed enumeration is written as byte: 200 is CC C8.
    EXPECT_NE(ToHex(bytes).find("A5 67 72 6F 75 70 CC C8"), std::string::npos);
}

TEST(RecordFormatter, ReadRules) {
    // An empty map gives zero values, overriding constructor defaults.
    EXPECT_EQ(Read<Sample>(Hex("80")).points, 0);
    // Keys in another order, an unknown key with a nested map, a case-different key, a repeated key.
    const auto bytes = Hex(
        "85"
        "A6 61 6D 6F 75 6E 74 05"             // amount 5
        "A5 65 78 74 72 61 81 A1 78 92 01 80"  // extra {x:[1,{}]} skipped
        "A4 43 4F 44 45 A1 58"                 // CODE "X": no match
        "A4 63 6F 64 65 A1 61"                 // code "a"
        "A6 61 6D 6F 75 6E 74 06");            // amount again: last wins
    // The header 85 announces five pairs. The value of the unknown key has to be skipped together
    // with its nested containers, or its inner bytes would be taken for the next key. CODE leaves
    // code untouched, and the second amount replaces 5 with 6.
    const Slot s = Read<Slot>(bytes);
    EXPECT_EQ(s.amount, 6);
    EXPECT_EQ(s.code, std::optional<std::string>("a"));
    // A nil key counts as unknown; its value is skipped.
    EXPECT_EQ(Read<Slot>(Hex("82 C0 A1 7A A6 61 6D 6F 75 6E 74 03")).amount, 3);
    // A null nested record is C0 and reads back as none.
    EXPECT_FALSE(Read<TestBox<Slot>>(Hex("C0")).HasValue());
    EXPECT_FALSE(Read<std::optional<Slot>>(Hex("C0")).has_value());
}

TEST(RecordFormatter, ArrayForm) {
    Positional p;
    p.first = 3;
    p.second = "x";
    EXPECT_EQ(ToHex(Bytes(p)), "93 C0 03 A1 78");
    // Shorter arrays keep zero values, longer ones have their extra elements skipped.
    const auto shortRead = Read<Positional>(Hex("92 C0 04"));
    EXPECT_EQ(shortRead.first, 4);
    EXPECT_FALSE(shortRead.second.has_value());
    // Five elements: nil, 4, "y", then {a: 1} and true. The last two lie past the highest index of
    // the table, and Read's check for leftover bytes shows that they were consumed.
    const auto longRead = Read<Positional>(Hex("95 C0 04 A1 79 81 A1 61 01 C3"));
    EXPECT_EQ(longRead.first, 4);
    EXPECT_EQ(longRead.second, std::optional<std::string>("y"));
}

TEST(RecordFormatter, ValueRecords) {
    Outer o;
    // Writing takes the constructed value, so the default 9 appears; only reading starts from
    // zero.
    EXPECT_EQ(ToHex(Bytes(o)), "81 A5 69 6E 6E 65 72 81 A1 76 09");
    // Missing key: the nested value record has every member at zero, not at its constructor default.
    EXPECT_EQ(Read<Outer>(Hex("80")).inner.v, 0);
    // A record held by value has no null state, so nil in its place is an error, unlike for the
    // optional and boxed records above.
    try {
        (void)Read<Outer>(Hex("81 A5 69 6E 6E 65 72 C0"));
        FAIL();
    } catch (const MessagePackSerializationException& e) {
        EXPECT_STREQ(e.what(), "typecode is null, struct not supported");
    }
}

TEST(RecordFormatter, FailuresCarryTheirTexts) {
    struct Case {
        const char* hex;
        const char* message;
    };
    // Each case damages a Slot in one way: text where a number belongs, nil for a plain integer, a
    // number out of range, a key that is not text, an array in place of a map, and input that ends
    // after a key or inside a number. CE 80 00 00 00 is 2147483648, one more than an int32_t can
    // hold.
    const Case cases[] = {
        {"81 A6 61 6D 6F 75 6E 74 A1 31", "Unexpected msgpack code 161 (fixstr) encountered."},
        {"81 A6 61 6D 6F 75 6E 74 C0", "Unexpected msgpack code 192 (nil) encountered."},
        {"81 A6 61 6D 6F 75 6E 74 CE 80 00 00 00", "Arithmetic operation resulted in an overflow."},
        {"81 01 02", "Unexpected msgpack code 1 (positive fixint) encountered."},
        {"91 01", "Unexpected msgpack code 145 (fixarray) encountered."},
        {"82 A6 61 6D 6F 75 6E 74", "Unexpected end of msgpack data."},
        {"81 A6 61 6D 6F 75 6E 74 CD 00", "Unexpected end of msgpack data."},
    };
    for (const auto& c : cases) {
        try {
            (void)MessagePackSerializer::Deserialize<Slot>(Hex(c.hex), SerializerOptions{});
            // Records the failure without leaving the loop, so the other cases still run.
            ADD_FAILURE() << c.hex;
        } catch (const MessagePackSerializationException& e) {
            EXPECT_EQ(e.Kind(), MessagePackErrorKind::Wrapped);
            // The outer text is matched in two pieces, which leaves the way the type name is
            // qualified between them open.
            EXPECT_NE(std::string(e.what()).find("Failed to deserialize "), std::string::npos);
            EXPECT_NE(std::string(e.what()).find("Slot value."), std::string::npos);
            // The cause keeps the exact text of the inner error, apart from the wrapping message.
            EXPECT_EQ(e.InnerMessage(), c.message) << c.hex;
        }
    }
}

TEST(RecordFormatter, DuplicateDictionaryKeyIsRefused) {
    using Map = OrderedMap<std::string, int32_t>;
    // Unlike a repeated record key, where the last value wins, a repeated key in a map value is an
    // error: "a" comes here with 1 and then 2.
    EXPECT_THROW((void)Read<Map>(Hex("82 A1 61 01 A1 61 02")), MessagePackSerializationException);
    // Two different keys pass, and "b" stays first as it was in the input.
    const Map m = Read<Map>(Hex("82 A1 62 01 A1 61 02"));
    EXPECT_EQ(m.begin()->first, "b");
}

TEST(RecordFormatter, DepthIsCountedAndBounded) {
    // Lists of lists: each level is one depth step.
    using L = std::vector<std::vector<std::vector<int32_t>>>;
    const auto bytes = Hex("91 91 91 01");
    // The bytes hold three nested arrays around the number, so a limit of 3 is just enough; the
    // limit itself is still allowed.
    MessagePackReader ok(bytes, 3);
    EXPECT_EQ(Formatter<L>::Deserialize(ok, SerializerOptions{}).at(0).at(0).at(0), 1);
    // With a limit of 2 the innermost array is the one that goes too far, and the text names the
    // limit, not the depth reached.
    MessagePackReader tooDeep(bytes, 2);
    try {
        (void)Formatter<L>::Deserialize(tooDeep, SerializerOptions{});
        FAIL();
    } catch (const MessagePackSerializationException& e) {
        EXPECT_STREQ(e.what(), "This msgpack sequence has an object graph that exceeds the maximum depth allowed of 2.");
    }
}

} // namespace
} // namespace Halvrek::Wire
