/*
 * Tests how objects of a class hierarchy travel as a two-element array of type id and body. The
 * fixture registers classes with their ids and points the options at that registry; writing looks
 * up the id by the actual class, and reading builds the class from the id. Expected bytes are
 * spelled in hex, so they pin the id width and the key order as well as the values. The failure
 * tests cover malformed envelopes, classes that do not fit the declared type, and clashing
 * registrations.
 */
#include "platform/msgpack/PolymorphicEnvelope.h"

#include <gtest/gtest.h>

#include "tests/platform/msgpack/Hex.h"
#include "platform/msgpack/MessagePackSerializer.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::Wire {
namespace {

using Testing::Hex;
using Testing::ToHex;

// Root of the first hierarchy. The virtual destructor makes the class polymorphic, so typeid on a
// reference gives the actual class. Derived classes inherit the PolymorphicRoot alias and so still
// name ChestBase.
class ChestBase {
public:
    using PolymorphicRoot = ChestBase;
    virtual ~ChestBase() = default;
    std::optional<std::string> Code;
    static constexpr auto MessagePackKeys() { return MapRecord(Key<"Code">(&ChestBase::Code)); }
};
class WildChest : public ChestBase {
public:
    int32_t Cards = 0;
    // Although the base keys are passed first, the class's own keys are written first: the
    // expected bytes below hold Cards before Code.
    static constexpr auto MessagePackKeys() {
        return ExtendMapRecord(ChestBase::MessagePackKeys(), Key<"Cards">(&WildChest::Cards));
    }
};
class RandomChest : public ChestBase {
public:
    bool Lucky = false;
    static constexpr auto MessagePackKeys() {
        return ExtendMapRecord(ChestBase::MessagePackKeys(), Key<"Lucky">(&RandomChest::Lucky));
    }
};
// A second, unrelated hierarchy in the same registry, needed for ids that exist but belong to the
// wrong base.
class QuestBase {
public:
    using PolymorphicRoot = QuestBase;
    virtual ~QuestBase() = default;
};
class PlayQuest : public QuestBase {
public:
    int32_t Count = 0;
    static constexpr auto MessagePackKeys() { return MapRecord(Key<"Count">(&PlayQuest::Count)); }
};

struct Holder {
    std::optional<std::vector<Polymorphic<ChestBase>>> chests;
    static constexpr auto MessagePackKeys() { return MapRecord(Key<"chests">(&Holder::chests)); }
};

// The test framework builds a new fixture for each test, so registrations made in one do not reach
// another. The options hold a pointer to the registry member, so they must not be used after the
// fixture is gone.
class PolymorphicEnvelopeTest : public ::testing::Test {
protected:
    void SetUp() override {
        registry.Register<ChestBase, WildChest>(23, "Test.WildChest");
        registry.Register<ChestBase, RandomChest>(26, "Test.RandomChest");
        registry.Register<QuestBase, PlayQuest>(30, "Test.PlayQuest");
        options.Polymorphic = &registry;
    }
    template <class T>
    std::string Write(const T& v) {
        return ToHex(MessagePackSerializer::Serialize(v, options));
    }
    template <class T>
    T Read(const std::vector<uint8_t>& bytes) {
        MessagePackReader r(bytes);
        // Calls the formatter directly to keep hold of the reader: its depth has to be back at 0,
        // or nested values would use up the limit.
        T v = Formatter<T>::Deserialize(r, options);
        EXPECT_EQ(r.Depth(), 0);
        return v;
    }

    PolymorphicTypeRegistry registry;
    SerializerOptions options;
};

TEST_F(PolymorphicEnvelopeTest, WritesIdInFiveBytesThenTheBody) {
    WildChest wild;
    wild.Cards = 3;
    wild.Code = "w";
    // 92 opens the pair, D2 00 00 00 17 is id 23 in fixed width, and 82 starts a map of two
    // entries.
    EXPECT_EQ(Write(Polymorphic<ChestBase>(wild)), "92 D2 00 00 00 17 82 A5 43 61 72 64 73 03 A4 43 6F 64 65 A1 77");
    EXPECT_EQ(Write(Polymorphic<ChestBase>(RandomChest{})).substr(0, 17), "92 D2 00 00 00 1A");
    EXPECT_EQ(Write(Polymorphic<ChestBase>()), "C0");
    // A null element of a list is nil inside the array.
    Holder h;
    h.chests = std::vector<Polymorphic<ChestBase>>{Polymorphic<ChestBase>(), Polymorphic<ChestBase>(wild)};
    const std::string hex = Write(h);
    EXPECT_EQ(hex.substr(0, 26), "81 A6 63 68 65 73 74 73 92");
    // Position 27 skips the nine bytes checked above and the space after them.
    EXPECT_EQ(hex.substr(27, 20), "C0 92 D2 00 00 00 17");
}

TEST_F(PolymorphicEnvelopeTest, ReadsBackTheActualClass) {
    WildChest wild;
    wild.Cards = 9;
    const auto bytes = MessagePackSerializer::Serialize(Polymorphic<ChestBase>(wild), options);
    const auto back = Read<Polymorphic<ChestBase>>(bytes);
    ASSERT_NE(back.As<WildChest>(), nullptr);
    EXPECT_EQ(back.As<WildChest>()->Cards, 9);
    // Copies are deep and keep the actual class.
    auto copy = back;
    // Changing the copy must leave the original at 9, which a shared object would not.
    copy.As<WildChest>()->Cards = 1;
    EXPECT_EQ(back.As<WildChest>()->Cards, 9);
    EXPECT_NE(copy.As<WildChest>(), nullptr);
    // Any integer form serves for the id.
    const auto shortId = Hex("92 17 81 A5 43 61 72 64 73 04");
    EXPECT_EQ(Read<Polymorphic<ChestBase>>(shortId).As<WildChest>()->Cards, 4);
    // A derived class may be the declared type.
    EXPECT_EQ(Read<Polymorphic<WildChest>>(shortId)->Cards, 4);
    EXPECT_FALSE(Read<Polymorphic<ChestBase>>(Hex("C0")).HasValue());
    // The list holds nil and then id 26 with an empty map, so missing keys are no error.
    const Holder h = Read<Holder>(Hex("81 A6 63 68 65 73 74 73 92 C0 92 1A 80"));
    ASSERT_EQ(h.chests->size(), 2u);
    EXPECT_FALSE((*h.chests)[0].HasValue());
    EXPECT_NE((*h.chests)[1].As<RandomChest>(), nullptr);
}

TEST_F(PolymorphicEnvelopeTest, Failures) {
    // Returns the inner message, because the serializer's entry point wraps the original error in
    // one of its own.
    auto readError = [&](const char* hex) -> std::string {
        const auto bytes = Hex(hex);
        try {
            (void)MessagePackSerializer::Deserialize<Polymorphic<ChestBase>>(bytes, options);
        } catch (const MessagePackSerializationException& e) {
            return e.InnerMessage();
        }
        return "<no error>";
    };
    EXPECT_EQ(readError("93 17 80 C0"), "Invalid polymorphic array count");
    EXPECT_EQ(readError("91 17"), "Invalid polymorphic array count");
    EXPECT_EQ(readError("92 32 80"), "Unknown polymorphic type id 50");
    // 1E is id 30, which is registered but under the other root. The message takes the first name
    // from the registration and the second from the C++ type.
    EXPECT_EQ(readError("92 1E 80"), "Unable to cast object of type 'Test.PlayQuest' to type "
                                     "'Halvrek.Wire.(anonymous namespace).ChestBase'.");
    {
        // Id 26 shares the root ChestBase but is not a WildChest, so a narrower declared type
        // refuses it.
        const auto bytes = Hex("92 1A 80");
        EXPECT_THROW((void)MessagePackSerializer::Deserialize<Polymorphic<WildChest>>(bytes, options),
                     MessagePackSerializationException);
    }
    // A plain base instance has no id: refused before any byte is written.
    class PlainChest : public ChestBase {};
    // The writer is used directly so that its size can be checked after the throw.
    MessagePackWriter w;
    EXPECT_THROW(Formatter<Polymorphic<ChestBase>>::Serialize(w, Polymorphic<ChestBase>(PlainChest{}), options),
                 MessagePackSerializationException);
    EXPECT_EQ(w.Size(), 0u);
    // Without the polymorphic options an envelope is an argument error.
    EXPECT_THROW((void)MessagePackSerializer::Serialize(Polymorphic<ChestBase>(WildChest{}), SerializerOptions{}),
                 std::invalid_argument);
}

TEST_F(PolymorphicEnvelopeTest, RegistrationRules) {
    // Repeating an identical registration is allowed. The extra parentheses keep the macro from
    // splitting the template arguments at the comma.
    EXPECT_NO_THROW((registry.Register<ChestBase, WildChest>(23, "Test.WildChest")));
    EXPECT_THROW((registry.Register<ChestBase, WildChest>(24, "Test.WildChest")), std::invalid_argument);
    EXPECT_THROW((registry.Register<QuestBase, PlayQuest>(31, "Test.PlayQuest")), std::invalid_argument);
    class OtherQuest : public QuestBase {
    public:
        static constexpr auto MessagePackKeys() { return MapRecord(); }
    };
    // Ids are shared across hierarchies: 23 already belongs to a chest, so a quest cannot take it.
    EXPECT_THROW((registry.Register<QuestBase, OtherQuest>(23, "Test.OtherQuest")), std::invalid_argument);
    EXPECT_TRUE(registry.IsBase(typeid(ChestBase)));
    EXPECT_FALSE(registry.IsBase(typeid(WildChest)));
    EXPECT_EQ(registry.FindById(26)->FullName, "Test.RandomChest");
    // The rejected attempt to register this class as 31 has left its first id in place.
    EXPECT_EQ(registry.FindByType(typeid(PlayQuest))->Id, 30);
}

} // namespace
} // namespace Halvrek::Wire
