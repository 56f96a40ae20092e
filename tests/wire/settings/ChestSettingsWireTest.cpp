// Chest definitions in their envelopes (writing them and the small records they hold in
// ChestSettingsWireTest2.cpp).
#include <gmock/gmock-matchers.h>

#include <stdexcept>

#include "tests/wire/settings/ChestWireSupport.h"

using namespace Halvrek::SettingsWireTesting;
using ::testing::HasSubstr;
namespace Wire = Halvrek::Wire;

// Follows chest definitions through their envelope, an array of two: the type id, then the chest's
// own map. The id lets one list hold chests of different kinds; 23 to 26 (hex 17 to 1A) are the
// four kinds here. Writing gives the id as D2 and four bytes, while reading takes other integer
// forms too, picks the kind by id and fills it from the map. Malformed envelopes and ids of other
// families must fail the read. The last test passes a registry of its own in the options.
TEST(ChestSettingsWireTest, KindsTakeTheirFixedIds) {
    struct Case {
        Chest chest;
        const char* id;
    };
    const Case cases[] = {{GSM::WildChestSettings{}, "D2 00 00 00 17"},
                          {GSM::StaticChestSettings{}, "D2 00 00 00 18"},
                          {GSM::StaticCardSettings{}, "D2 00 00 00 19"},
                          {GSM::RandomChestSettings{}, "D2 00 00 00 1A"}};
    for (const auto& c : cases) {
        const Bytes bytes = Write(c.chest);
        // The first six bytes are the array header 92 and the five-byte id.
        EXPECT_EQ(ToHex(Bytes(bytes.begin(), bytes.begin() + 6)), "92 " + std::string(c.id)) << c.chest->KindName();
        const Chest back = Read<Chest>(bytes);
        EXPECT_EQ(back->KindName(), c.chest->KindName());
    }
    // The random kind's map has 11 entries, "Code" last.
    const Bytes random = Write(Chest(GSM::RandomChestSettings{}));
    // Index 6 is the first byte after the id, where the chest's map begins; 0x8B is 0x80 plus 11
    // entries.
    EXPECT_EQ(random[6], 0x8B);
    const Bytes tail = Concat({K("Code"), Hex("C0")});
    // Both ranges are walked backwards, so this compares the last six bytes: the five of the Code
    // key and its nil.
    EXPECT_TRUE(std::equal(tail.rbegin(), tail.rend(), random.rbegin()));
}

TEST(ChestSettingsWireTest, WildChestInItsEnvelope) {
    GSM::WildChestSettings wild;
    wild.Code = "W";
    const auto settings = Holding({wild});
    // 91 is a list of one, and WildW() supplies the complete envelope of the chest with code "W".
    const Bytes expected = ChestList(Concat({Hex("91"), WildW()}));
    EXPECT_EQ(ToHex(Write(settings)), ToHex(expected));
    const auto back = Read<GSM::ChestSettings>(expected);
    EXPECT_EQ(back, settings);
    ASSERT_NE(back.GetChestSettingsByCode("W"), nullptr);
    EXPECT_EQ(back.GetChestSettingsByCode("W")->KindName(), "WildChestSettings");
}

TEST(ChestSettingsWireTest, EmptyNullAndNilElements) {
    // An emplaced list without chests writes 90 and an unset one writes nil, so the two stay apart
    // on the wire.
    EXPECT_EQ(ToHex(Write(Holding({}))), ToHex(ChestList(Hex("90"))));
    EXPECT_EQ(ToHex(Write(GSM::ChestSettings{})), ToHex(ChestList(Hex("C0"))));
    EXPECT_FALSE(Read<GSM::ChestSettings>(ChestList(Hex("C0"))).chestSettings.has_value());

    const auto withNil = Read<GSM::ChestSettings>(ChestList(Concat({Hex("92 C0"), WildW()})));
    ASSERT_EQ(withNil.chestSettings->size(), 2u);
    EXPECT_FALSE((*withNil.chestSettings)[0].HasValue());
    // The null entry goes back as a bare nil, without an envelope or id, and keeps its place
    // before the chest.
    EXPECT_EQ(ToHex(Write(withNil)), ToHex(ChestList(Concat({Hex("92 C0"), WildW()}))));
}

TEST(ChestSettingsWireTest, TypeIdReadsInAnyIntegerForm) {
    // The body is also the expected output below, so its entries must stay in the order the writer
    // uses: _gold (300), _staticCardsData, Code.
    const Bytes body = Concat({Hex("83"), K("_gold"), Hex("CD 01 2C"), K("_staticCardsData"), Hex("90"), K("Code"),
                               Hex("A1 53")});
    // The same id, 24, as a one-byte number and under the headers for uint8, int8, uint16 and
    // int32.
    for (const char* id : {"18", "CC 18", "D0 18", "CD 00 18", "D2 00 00 00 18"}) {
        const auto read = Read<GSM::ChestSettings>(ChestList(Concat({Hex("91 92"), Hex(id), body})));
        const auto* chest = (*read.chestSettings)[0].As<GSM::StaticChestSettings>();
        ASSERT_NE(chest, nullptr) << id;
        EXPECT_EQ(chest->_gold, 300);
        EXPECT_EQ(chest->Code, "S");
        // Written back, the id always takes the fixed 32-bit form.
        EXPECT_EQ(ToHex(Write(read)), ToHex(ChestList(Concat({Hex("91 92 D2 00 00 00 18"), body}))));
    }
}

TEST(ChestSettingsWireTest, MalformedEnvelopesFailTheRead) {
    // A bare map without its envelope.
    EXPECT_THAT(ReadError<GSM::ChestSettings>(ChestList(Concat({Hex("91 81"), K("Code"), Hex("A1 57")}))),
                HasSubstr("Unexpected msgpack code 129"));
    // Three entries.
    EXPECT_EQ(ReadError<GSM::ChestSettings>(ChestList(Hex("91 93 17 80 C0"))), "Invalid polymorphic array count");
    // Ids that are no chest: a quest-settings kind, and one nobody has.
    EXPECT_THAT(ReadError<GSM::ChestSettings>(ChestList(Hex("91 92 1B 80"))), HasSubstr("AddFriendQuestSettings"));
    // CD 03 E7 is 999, and the message has to carry that number.
    EXPECT_THAT(ReadError<GSM::ChestSettings>(ChestList(Hex("91 92 CD 03 E7 80"))), HasSubstr("999"));
}

TEST(ChestSettingsWireTest, RegisteredIdOfAnotherFamilyIsACastError) {
    Wire::PolymorphicTypeRegistry registry;
    GSM::ChestSettingsTypes::Register(registry);
    registry.Register<StandInQuestSettings, StandInQuestSettings>(27, "StandIn.QuestSettings");
    Wire::SerializerOptions options;
    // The options hold only a pointer, so the registry must live until the read is done.
    options.Polymorphic = &registry;
    try {
        (void)Wire::MessagePackSerializer::Deserialize<GSM::ChestSettings>(ChestList(Hex("91 92 1B 80")), options);
        // Without this line a read that wrongly succeeds would let the test pass.
        FAIL() << "read a quest-settings kind as a chest";
    } catch (const Wire::MessagePackSerializationException& e) {
        // The kind separates a failed cast from an unknown id, which also ends in a serialization
        // exception.
        EXPECT_EQ(e.InnerKind(), Wire::MessagePackErrorKind::InvalidCast);
        EXPECT_THAT(e.InnerMessage(), HasSubstr("StandIn.QuestSettings"));
    }
}
