// Chest definitions in their envelopes, and the small records they hold.
#include <gmock/gmock.h>

#include <stdexcept>

#include "meta/model/serialization/MessagePackInit.h"
#include "tests/wire/settings/SettingsWireSupport.h"

using namespace Halvrek::SettingsWireTesting;
using ::testing::HasSubstr;
namespace Wire = Halvrek::Wire;
using Chest = Wire::Polymorphic<GSM::BaseChestSettings>;

namespace {

Bytes ChestList(const Bytes& elements) { return Concat({Hex("81"), K("chestSettings"), elements}); }

Bytes WildW() {
    return Concat({Hex("92 D2 00 00 00 17 82"), K("_cardsData"), Hex("C0"), K("Code"), Hex("A1 57")});
}

GSM::ChestSettings Holding(std::vector<Chest> chests) {
    GSM::ChestSettings settings;
    settings.chestSettings = std::move(chests);
    return settings;
}

// A stand-in for a quest-settings kind: another polymorphic family whose id (27) is registered.
class StandInQuestSettings {
public:
    using PolymorphicRoot = StandInQuestSettings;
    virtual ~StandInQuestSettings() = default;
    static constexpr auto MessagePackKeys() { return Wire::MapRecord(); }
};

}  // namespace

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
        EXPECT_EQ(ToHex(Bytes(bytes.begin(), bytes.begin() + 6)), "92 " + std::string(c.id)) << c.chest->KindName();
        const Chest back = Read<Chest>(bytes);
        EXPECT_EQ(back->KindName(), c.chest->KindName());
    }
    // The random kind's map has 11 entries, "Code" last.
    const Bytes random = Write(Chest(GSM::RandomChestSettings{}));
    EXPECT_EQ(random[6], 0x8B);
    const Bytes tail = Concat({K("Code"), Hex("C0")});
    EXPECT_TRUE(std::equal(tail.rbegin(), tail.rend(), random.rbegin()));
}

TEST(ChestSettingsWireTest, WildChestInItsEnvelope) {
    GSM::WildChestSettings wild;
    wild.Code = "W";
    const auto settings = Holding({wild});
    const Bytes expected = ChestList(Concat({Hex("91"), WildW()}));
    EXPECT_EQ(ToHex(Write(settings)), ToHex(expected));
    const auto back = Read<GSM::ChestSettings>(expected);
    EXPECT_EQ(back, settings);
    ASSERT_NE(back.GetChestSettingsByCode("W"), nullptr);
    EXPECT_EQ(back.GetChestSettingsByCode("W")->KindName(), "WildChestSettings");
}

TEST(ChestSettingsWireTest, EmptyNullAndNilElements) {
    EXPECT_EQ(ToHex(Write(Holding({}))), ToHex(ChestList(Hex("90"))));
    EXPECT_EQ(ToHex(Write(GSM::ChestSettings{})), ToHex(ChestList(Hex("C0"))));
    EXPECT_FALSE(Read<GSM::ChestSettings>(ChestList(Hex("C0"))).chestSettings.has_value());

    const auto withNil = Read<GSM::ChestSettings>(ChestList(Concat({Hex("92 C0"), WildW()})));
    ASSERT_EQ(withNil.chestSettings->size(), 2u);
    EXPECT_FALSE((*withNil.chestSettings)[0].HasValue());
    EXPECT_EQ(ToHex(Write(withNil)), ToHex(ChestList(Concat({Hex("92 C0"), WildW()}))));
}

TEST(ChestSettingsWireTest, TypeIdReadsInAnyIntegerForm) {
    const Bytes body = Concat({Hex("83"), K("_gold"), Hex("CD 01 2C"), K("_staticCardsData"), Hex("90"), K("Code"),
                               Hex("A1 53")});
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
    EXPECT_THAT(ReadError<GSM::ChestSettings>(ChestList(Hex("91 92 CD 03 E7 80"))), HasSubstr("999"));
}

TEST(ChestSettingsWireTest, RegisteredIdOfAnotherFamilyIsACastError) {
    Wire::PolymorphicTypeRegistry registry;
    GSM::ChestSettingsTypes::Register(registry);
    registry.Register<StandInQuestSettings, StandInQuestSettings>(27, "StandIn.QuestSettings");
    Wire::SerializerOptions options;
    options.Polymorphic = &registry;
    try {
        (void)Wire::MessagePackSerializer::Deserialize<GSM::ChestSettings>(ChestList(Hex("91 92 1B 80")), options);
        FAIL() << "read a quest-settings kind as a chest";
    } catch (const Wire::MessagePackSerializationException& e) {
        EXPECT_EQ(e.InnerKind(), Wire::MessagePackErrorKind::InvalidCast);
        EXPECT_THAT(e.InnerMessage(), HasSubstr("StandIn.QuestSettings"));
    }
}

TEST(ChestSettingsWireTest, WritingNeedsARegisteredKindAndThePolymorphicOptions) {
    // A plain base has no id: the write fails and names the type.
    const auto plain = Holding({Chest::Make<GSM::BaseChestSettings>()});
    try {
        (void)Write(plain);
        FAIL() << "wrote a chest without a type id";
    } catch (const Wire::MessagePackSerializationException& e) {
        EXPECT_THAT(e.what(), HasSubstr("Halvrek.SharedLogic.GameSettingsModels.BaseChestSettings"));
    }
    // Options without the registry are an argument error, for writing and reading alike.
    const Wire::SerializerOptions plainOptions;
    GSM::WildChestSettings wild;
    EXPECT_THROW((void)Wire::MessagePackSerializer::Serialize(Holding({wild}), plainOptions), std::invalid_argument);
    EXPECT_NO_THROW((void)Wire::MessagePackSerializer::Serialize(Holding({}), plainOptions));
    EXPECT_THROW((void)Wire::MessagePackSerializer::Deserialize<GSM::ChestSettings>(
                     ChestList(Concat({Hex("91"), WildW()})), plainOptions),
                 Wire::MessagePackSerializationException);
    // Registering twice changes nothing.
    Wire::PolymorphicTypeRegistry registry;
    GSM::ChestSettingsTypes::Register(registry);
    GSM::ChestSettingsTypes::Register(registry);
    EXPECT_EQ(registry.Count(), 4u);
    ASSERT_NE(registry.FindById(26), nullptr);
    EXPECT_EQ(registry.FindById(26)->FullName, "Halvrek.SharedLogic.GameSettingsModels.RandomChestSettings");
    EXPECT_EQ(registry.FindById(22), nullptr);
    EXPECT_EQ(registry.FindById(27), nullptr);
}

TEST(ChestSettingsWireTest, SmallRecordsWorkedBytes) {
    EXPECT_EQ(ToHex(Write(GSM::Range{10, 300})), ToHex(Concat({Hex("82"), K("_min"), Hex("0A"), K("_max"),
                                                               Hex("CD 01 2C")})));
    EXPECT_EQ(ToHex(Write(GSM::RarityData{Cards::Rarity::Epic, 3})),
              ToHex(Concat({Hex("82"), K("_rarity"), Hex("02"), K("_value"), Hex("03")})));

    const auto noFlag = Read<GSM::StaticCardsData>(Concat({Hex("82"), K("_code"), Hex("A1 61"), K("_amount"), Hex("02")}));
    EXPECT_EQ(noFlag, (GSM::StaticCardsData{"a", 2, false}));
    const auto noAmount = Read<GSM::StaticCardsData>(Concat({Hex("81"), K("_asNewCard"), Hex("C3")}));
    EXPECT_EQ(noAmount, (GSM::StaticCardsData{std::nullopt, 0, true}));

    // A rune kind past the named ones (Rome = 6 stands for a random nation) passes through.
    const auto rune = Read<GSM::RuneTypeSettings>(Concat({Hex("81"), K("_runeType"), Hex("0C")}));
    EXPECT_EQ(static_cast<int32_t>(rune._runeType), 12);
    EXPECT_EQ(Write(rune)[1 + K("_runeType").size()], 0x0C);
}

TEST(ChestSettingsWireTest, RandomChestWithOnlyACode) {
    const auto read = Read<GSM::ChestSettings>(
        ChestList(Concat({Hex("91 92 D2 00 00 00 1A 81"), K("Code"), Hex("A1 52")})));
    const auto* random = (*read.chestSettings)[0].As<GSM::RandomChestSettings>();
    ASSERT_NE(random, nullptr);
    GSM::RandomChestSettings expected;
    expected.Code = "R";
    EXPECT_EQ(*random, expected);
}

TEST(ChestSettingsWireTest, DuplicateCodesSurviveInOrder) {
    GSM::StaticChestSettings first;
    first.Code = "same";
    first._gold = 1;
    GSM::WildChestSettings second;
    second.Code = "same";
    const auto settings = Holding({first, second});
    const auto back = Read<GSM::ChestSettings>(Write(settings));
    EXPECT_EQ(back, settings);
    ASSERT_EQ(back.chestSettings->size(), 2u);
    EXPECT_EQ(back.GetChestSettingsByCode("same")->KindName(), "StaticChestSettings");
}

// The start-up road: the kinds join the process-wide set-up, after which the default options carry
// them (the only test of this binary that uses the default options).
TEST(ChestSettingsWireTest, StartUpSetUpMakesTheDefaultOptionsKnowTheKinds) {
    GSM::ChestSettingsTypes::AddToSerializerSetUp();
    Halvrek::SharedLogic::MessagePackInit::Initialize();
    GSM::WildChestSettings wild;
    wild.Code = "W";
    const Bytes bytes = Wire::MessagePackSerializer::Serialize(Holding({wild}));
    EXPECT_EQ(ToHex(bytes), ToHex(ChestList(Concat({Hex("91"), WildW()}))));
    EXPECT_EQ(Wire::MessagePackSerializer::Deserialize<GSM::ChestSettings>(bytes), Holding({wild}));
}
