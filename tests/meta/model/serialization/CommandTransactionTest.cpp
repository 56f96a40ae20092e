/*
 * Checks the bytes of command transactions and their untagged arguments in both directions,
 * against hex literals and by reading them back. The fixture holds a name table with one command
 * and options that point at it; Write, Read and ArgsHex all use those options. Whole transactions
 * go through MessagePackSerializer, while bare argument lists go straight to
 * UntaggedArgsFormatter. Writing keeps the width of the C++ type, reading yields the type the
 * marker names, and the last test covers input that is refused or only partly filled.
 */
#include "meta/model/serialization/CommandTransaction.h"

#include <gtest/gtest.h>

#include "meta/model/serialization/CommandTypeName.h"
#include "tests/platform/msgpack/Hex.h"
#include "tests/platform/msgpack/MsgpackCxxDump.h"
#include "platform/msgpack/MessagePackSerializer.h"
#include "platform/msgpack/TypeNameRegistry.h"

namespace Halvrek::SharedLogic::MetaModels {
namespace {

using Wire::MessagePackSerializationException;
using Wire::Testing::Ascii;
using Wire::Testing::Concat;
using Wire::Testing::Hex;
using Wire::Testing::ToHex;

constexpr std::string_view AddGold = "Halvrek.SharedLogic.MetaModels.Commands.AddGoldCommand";
// The two underlying types differ because FromEnum writes an enumeration in the width of its
// underlying type: TrophyRoad becomes D2 with four bytes, SmallEnum::B becomes CC 07.
enum class RewardSource : int32_t { None = 0, Shop = 1, TrophyRoad = 2 };
enum class SmallEnum : uint8_t { A = 0, B = 7 };

class CommandTransactionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // This is the one command the table knows, so reading any other command name fails with
        // these options.
        names.Add(CommandTypeName::AssemblyQualified(AddGold));
        options.TypeNames = &names;
    }
    std::vector<uint8_t> Write(const CommandTransaction& t) { return Wire::MessagePackSerializer::Serialize(t, options); }
    CommandTransaction Read(const std::vector<uint8_t>& b) {
        return Wire::MessagePackSerializer::Deserialize<CommandTransaction>(b, options);
    }
    // The result starts with the array header, such as 91 for one argument, so a check of a single
    // value has to cut that off first.
    std::string ArgsHex(std::vector<UntaggedValue> args) {
        Wire::MessagePackWriter w;
        UntaggedArgsFormatter::Serialize(w, args, options);
        return ToHex(w.Bytes());
    }

    // options keeps a pointer to this table. Being declared first, the table is destroyed after
    // the options that refer to it.
    Wire::TypeNameRegistry names;
    Wire::SerializerOptions options;
};

TEST_F(CommandTransactionTest, WholeTransactionBytes) {
    const std::string hash = "qZk+NkcGgWq6PiVxeFDCbJzQ2J0=";
    const CommandTransaction t(std::string(AddGold), std::vector<UntaggedValue>{int32_t{1}, "a"}, hash);
    const std::string aqn = CommandTypeName::AssemblyQualified(AddGold);
    // 130 is 0x82, the length byte after D9 in the expected bytes. A change to the qualified
    // name's length shows up here before it turns into a long hex mismatch.
    ASSERT_EQ(aqn.size(), 130u);
    // 83 opens a map of three keys, and AB, A4 and AA are key headers for 11, 4 and 10 characters.
    // The arguments are 92 for two elements, D2 with a four-byte 1, then A1 61 for "a". BC
    // announces the 28 characters of the hash.
    const auto expected = Concat({Hex("83 AB"), Ascii("commandType"), Hex("D9 82"), Ascii(aqn), Hex("A4"), Ascii("args"),
                                  Hex("92 D2 00 00 00 01 A1 61 AA"), Ascii("resultHash"), Hex("BC"), Ascii(hash)});
    const auto bytes = Write(t);
    EXPECT_EQ(ToHex(bytes), ToHex(expected));
    // t is built from the short command name while the bytes carry the qualified one, so equality
    // also covers the translation between the two.
    EXPECT_EQ(Read(bytes), t);
    // An independent decoder sees the same structure.
    EXPECT_EQ(Wire::Testing::DumpCxx(bytes), Wire::Testing::DumpOurs(bytes));
    EXPECT_EQ(Wire::Testing::DumpCxx(bytes), "{s:commandType=s:" + aqn + ",s:args=[1,s:a],s:resultHash=s:" + hash + "}");
    // Nil members, and a null transaction.
    EXPECT_EQ(ToHex(Write(CommandTransaction())),
              ToHex(Concat({Hex("83 AB"), Ascii("commandType"), Hex("C0 A4"), Ascii("args"), Hex("C0 AA"),
                            Ascii("resultHash"), Hex("C0")})));
    // An empty optional is one nil byte, unlike the default transaction above, which still writes
    // its three keys.
    EXPECT_EQ(ToHex(Wire::MessagePackSerializer::Serialize(std::optional<CommandTransaction>(), options)), "C0");
    // A command without arguments writes an empty array, not nil.
    EXPECT_EQ(ArgsHex({}), "90");
}

TEST_F(CommandTransactionTest, UntaggedWritesUseFixedWidths) {
    struct Case {
        UntaggedValue value;
        const char* hex;
    };
    // Integers are not shortened to the smallest encoding: int32_t 1 takes D2 and four bytes, not
    // 01. char16_t is the exception and uses the shortest unsigned form, so 'a' is 61, 0xE9 is CC
    // E9 and 0x4E2D is CD 4E 2D. The UTC date is a 32-bit timestamp extension, where 5F EE 66 00
    // is 1609459200 seconds since 1970. Encoded bytes go out unchanged.
    const Case cases[] = {
        {UntaggedValue(), "C0"},
        {true, "C3"},
        {false, "C2"},
        {int32_t{1}, "D2 00 00 00 01"},
        {int32_t{-1}, "D2 FF FF FF FF"},
        {uint32_t{1}, "CE 00 00 00 01"},
        {int64_t{1}, "D3 00 00 00 00 00 00 00 01"},
        {uint64_t{1}, "CF 00 00 00 00 00 00 00 01"},
        {int16_t{1}, "D1 00 01"},
        {uint16_t{1}, "CD 00 01"},
        {int8_t{1}, "D0 01"},
        {uint8_t{1}, "CC 01"},
        {char16_t{'a'}, "61"},
        {char16_t{0xE9}, "CC E9"},
        {char16_t{0x4E2D}, "CD 4E 2D"},
        {1.0f, "CA 3F 80 00 00"},
        {1.0, "CB 3F F0 00 00 00 00 00 00"},
        {Wire::DateTime(2021, 1, 1, Wire::DateTimeKind::Utc), "D6 FF 5F EE 66 00"},
        {"a", "A1 61"},
        {std::vector<uint8_t>{9}, "C4 01 09"},
        {UntaggedValue::FromEnum(RewardSource::TrophyRoad), "D2 00 00 00 02"},
        {UntaggedValue::FromEnum(SmallEnum::B), "CC 07"},
        {UntaggedValue::List{int32_t{1}, UntaggedValue()}, "92 D2 00 00 00 01 C0"},
        {UntaggedValue::Map{{"k", uint8_t{2}}}, "81 A1 6B CC 02"},
        {UntaggedValue::Encoded{Hex("81 A1 78 01")}, "81 A1 78 01"},
    };
    // ArgsHex wraps the value in a one-element array, so the first three characters, "91 ", are
    // dropped: "91 C3" leaves "C3".
    for (const auto& c : cases) EXPECT_EQ(ArgsHex({c.value}).substr(3), c.hex);
    // AddGoldCommand(amount 50, source Shop): the source first, as its class declares it.
    EXPECT_EQ(ArgsHex({UntaggedValue::FromEnum(RewardSource::Shop), int32_t{50}}), "92 D2 00 00 00 01 D2 00 00 00 32");
}

TEST_F(CommandTransactionTest, UntaggedReadsGiveTheMarkersKind) {
    // 9F is an array header for fifteen elements, the most a one-byte header can announce; a
    // sixteenth would need a longer header.
    const auto bytes = Hex(
        "9F 05 CC 05 FF D0 05 CD 00 05 D1 00 05 CE 00 00 00 05 D2 00 00 00 05 CF 00 00 00 00 00 00 00 05"
        " D3 00 00 00 00 00 00 00 05 C3 CA 3F 80 00 00 A1 61 C4 01 09 D6 FF 5F EE 66 00");
    Wire::MessagePackReader r(bytes);
    const auto args = UntaggedArgsFormatter::Deserialize(r, options).value();
    ASSERT_EQ(args.size(), 15u);
    // Small integers without a marker byte of their own still get a type: 05 reads as uint8_t,
    // just like CC 05, and the negative FF reads as int8_t -1.
    EXPECT_TRUE(args[0].Is<uint8_t>());
    EXPECT_TRUE(args[1].Is<uint8_t>());
    EXPECT_TRUE(args[2].Is<int8_t>());
    EXPECT_EQ(args[2].As<int8_t>(), -1);
    EXPECT_TRUE(args[3].Is<int8_t>());
    EXPECT_TRUE(args[4].Is<uint16_t>());
    EXPECT_TRUE(args[5].Is<int16_t>());
    EXPECT_TRUE(args[6].Is<uint32_t>());
    EXPECT_TRUE(args[7].Is<int32_t>());
    EXPECT_TRUE(args[8].Is<uint64_t>());
    EXPECT_TRUE(args[9].Is<int64_t>());
    // AsInteger gives the same 5 whatever width is stored. Index 2 is left out because it holds
    // -1.
    for (int i : {0, 1, 3, 4, 5, 6, 7, 8, 9}) EXPECT_EQ(args[i].AsInteger(), 5) << i;
    EXPECT_EQ(args[10], UntaggedValue(true));
    EXPECT_EQ(args[11], UntaggedValue(1.0f));
    EXPECT_EQ(args[12], UntaggedValue("a"));
    EXPECT_EQ(args[13], UntaggedValue(std::vector<uint8_t>{9}));
    EXPECT_EQ(args[14].As<Wire::DateTime>(), Wire::DateTime(2021, 1, 1));
    // The expected date above names no kind, so the kind is checked separately.
    EXPECT_EQ(args[14].As<Wire::DateTime>().Kind(), Wire::DateTimeKind::Utc);
    // An enumeration and a list come back as a plain integer and a list of untagged values.
    const auto nested = Hex("91 92 D2 00 00 00 02 81 A1 6B 90");
    // The outer 91 is the argument list. Its one element is a list holding an int32_t 2 and a map
    // from "k" to the empty list 90.
    Wire::MessagePackReader n(nested);
    const auto list = UntaggedArgsFormatter::Deserialize(n, options).value();
    const auto& inner = list.at(0).As<UntaggedValue::List>();
    EXPECT_EQ(inner.at(0).As<int32_t>(), 2);
    // A map is read by position, each entry being a key and value pair, so at(0) is the first
    // entry and not a lookup by key.
    EXPECT_TRUE(inner.at(1).As<UntaggedValue::Map>().at(0).second.As<UntaggedValue::List>().empty());
}

TEST_F(CommandTransactionTest, Failures) {
    // A record argument has no untagged form.
    try {
        (void)Write(CommandTransaction(std::string(AddGold),
                                       std::vector<UntaggedValue>{UntaggedValue::Unsupported{"Halvrek.SharedLogic.Shop.PurchasableProduct"}},
                                       std::nullopt));
        FAIL();
    } catch (const MessagePackSerializationException& e) {
        // A write failure shows the formatter's own message, whereas the read failures below carry
        // a general message and give the cause through InnerKind.
        EXPECT_STREQ(e.what(), "Not supported primitive object resolver. type:Halvrek.SharedLogic.Shop.PurchasableProduct");
    }
    // An unknown command type is refused on reading, as is any name without the library suffix.
    for (const std::string& name : {std::string("Halvrek.SharedLogic.MetaModels.Commands.StealGoldCommand") +
                                        std::string(CommandTypeName::AssemblySuffix),
                                    std::string(AddGold)}) {
        // A map with one key is enough, since the name itself is refused. The name's length goes
        // in the single byte after D9, which holds at most 255; the plain AddGold name takes 54.
        const auto bytes = Concat({Hex("81 AB"), Ascii("commandType"), Hex("D9"), {static_cast<uint8_t>(name.size())}, Ascii(name)});
        try {
            (void)Read(bytes);
            // ADD_FAILURE records the miss and lets the loop go on to the next name, where FAIL
            // would leave the test.
            ADD_FAILURE() << name;
        } catch (const MessagePackSerializationException& e) {
            EXPECT_EQ(std::string(e.what()), "Failed to deserialize Halvrek.SharedLogic.MetaModels.CommandTransaction value.");
            EXPECT_EQ(e.InnerKind(), Wire::MessagePackErrorKind::UnknownType);
        }
    }
    // Without the command table nothing is known.
    Wire::SerializerOptions bare;
    // Written with the fixture's options, so the bytes are valid and only the reader's missing
    // table can make the next line throw.
    const auto good = Write(CommandTransaction(std::string(AddGold), std::nullopt, std::nullopt));
    EXPECT_THROW((void)Wire::MessagePackSerializer::Deserialize<CommandTransaction>(good, bare), MessagePackSerializationException);
    // Unknown keys are skipped, missing ones stay empty.
    const auto partial = Concat({Hex("82 A5"), Ascii("extra"), Hex("92 01 02 AA"), Ascii("resultHash"), Hex("A1 68")});
    // The value of "extra" is a whole array, 92 01 02, and has to be skipped with its elements;
    // otherwise 01 would be taken for the next key.
    const CommandTransaction p = Read(partial);
    EXPECT_FALSE(p.commandType);
    EXPECT_FALSE(p.args);
    EXPECT_EQ(p.resultHash, std::optional<std::string>("h"));
}

} // namespace
} // namespace Halvrek::SharedLogic::MetaModels
