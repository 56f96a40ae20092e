// Chest definitions written, and the small records they hold.
#include <gmock/gmock-matchers.h>

#include <stdexcept>

#include "meta/model/serialization/MessagePackInit.h"
#include "tests/wire/settings/ChestWireSupport.h"

using namespace Halvrek::SettingsWireTesting;
using ::testing::HasSubstr;
namespace Wire = Halvrek::Wire;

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
