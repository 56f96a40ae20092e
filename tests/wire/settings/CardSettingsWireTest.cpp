// Card catalogue, card, commander and perk rules.
#include <gmock/gmock-matchers.h>

#include "tests/wire/settings/SettingsWireSupport.h"

using namespace Halvrek::SettingsWireTesting;
using ::testing::HasSubstr;
using Cards::Rarity;

namespace {

// Pins the bytes of card, rarity, commander and collection settings, and how reading treats
// reordered, unknown, null and wrongly typed entries. EpicRule holds the bytes of one rarity rule
// and EpicRuleValue the same rule as a record; the size and key-order tests compare against both,
// so a change to one needs the same change in the other. Later tests build their own maps for the
// catalogue, the enumerations and the integer forms.
Bytes EpicRule() {
    return Concat({Hex("85"), K("Rarity"), Hex("02"), K("CopiesForUpgrade"), Hex("93 00 02 04"), K("GoldForUpgrade"),
                   Hex("C0"), K("StartGrade"), Hex("01"), K("MaxGrade"), Hex("CD 01 2C")});
}

// GoldForUpgrade is left unset, which is the C0 in EpicRule. The three copies become 93 00 02 04,
// and 300 becomes CD 01 2C.
Cards::CardRaritySettings EpicRuleValue() {
    Cards::CardRaritySettings rule;
    rule.Rarity = Rarity::Epic;
    rule.CopiesForUpgrade = std::vector<int32_t>{0, 2, 4};
    rule.StartGrade = 1;
    rule.MaxGrade = 300;
    return rule;
}

}  // namespace

TEST(CardSettingsWireTest, CardRarityRuleIsSeventyBytes) {
    const Bytes bytes = Write(EpicRuleValue());
    // The map header takes 1 byte, Rarity 8, CopiesForUpgrade 21, GoldForUpgrade 16, StartGrade 12
    // and MaxGrade 12, keys and values together: 70.
    EXPECT_EQ(bytes.size(), 70u);
    EXPECT_EQ(ToHex(bytes), ToHex(EpicRule()));
    EXPECT_EQ(Read<Cards::CardRaritySettings>(bytes), EpicRuleValue());
}

TEST(CardSettingsWireTest, CardsMetaSettingsUseTheStr8HeaderForTheLongKey) {
    Cards::CardsMetaSettings meta;
    meta.CardRarities.emplace();
    meta.BattleResultExperienceMultipliers = std::vector<int32_t>{100};
    // The 33-letter key is past the 31 a one-byte header can hold, hence D9 21. CardRarities was
    // emplaced and writes an empty list (90), while the unset BaseCardExperience writes nil.
    const Bytes expected = Concat({Hex("83"), K("CardRarities"), Hex("90"), K("BaseCardExperience"), Hex("C0"),
                                   Hex("D9 21"), Ascii("BattleResultExperienceMultipliers"), Hex("91 64")});
    EXPECT_EQ(ToHex(Write(meta)), ToHex(expected));
    EXPECT_EQ(Read<Cards::CardsMetaSettings>(expected), meta);
}

TEST(CardSettingsWireTest, KeyOrderAndExtraKeysDoNotMatterOnReading) {
    // Seven entries: the five known ones out of order, "rarity", and "Extra" with a nested map.
    // The whole nested value has to be skipped, or the next key would be looked for inside it.
    const Bytes shuffled =
        Concat({Hex("87"), K("MaxGrade"), Hex("CD 01 2C"), K("Extra"), Hex("82 A1 61 91 C3 A1 62 C0"), K("StartGrade"),
                Hex("01"), K("GoldForUpgrade"), Hex("C0"), K("rarity"), Hex("04"), K("CopiesForUpgrade"),
                Hex("93 00 02 04"), K("Rarity"), Hex("02")});
    const auto rule = Read<Cards::CardRaritySettings>(shuffled);
    EXPECT_EQ(rule, EpicRuleValue());  // "rarity" (small r) matched nothing
    // Writing goes back to the fixed member order, and the two unknown entries are gone.
    EXPECT_EQ(ToHex(Write(rule)), ToHex(EpicRule()));
}

TEST(CardSettingsWireTest, EmptyCatalogueIsNotANullOne) {
    // A missing key leaves the list null, whereas 90 makes a list that is present and empty.
    EXPECT_FALSE(Read<Cards::CardsSettings>(Hex("80")).Cards.has_value());
    const auto empty = Read<Cards::CardsSettings>(Concat({Hex("81"), K("Cards"), Hex("90")}));
    ASSERT_TRUE(empty.Cards.has_value());
    EXPECT_TRUE(empty.Cards->empty());

    // A nil element of the catalogue stays a null entry.
    const auto withNull = Read<Cards::CardsSettings>(Concat({Hex("81"), K("Cards"), Hex("91 C0")}));
    ASSERT_EQ(withNull.Cards->size(), 1u);
    EXPECT_FALSE((*withNull.Cards)[0].HasValue());
}

TEST(CardSettingsWireTest, EnumerationsTravelAsInts) {
    Cards::CardSettings card;
    card.Code = "tower";
    card.Rarity = Rarity::Hero;
    card.Cost = 3;
    card.Nation = Cards::Nation::Greek;
    card.Type = CardData::CardType::Tower;
    // Hero is 4, Greek 5 and Tower 11 (0B); A5 is the header of a five-letter string.
    const Bytes expected = Concat({Hex("85"), K("Code"), Hex("A5"), Ascii("tower"), K("Rarity"), Hex("04"), K("Cost"),
                                   Hex("03"), K("Nation"), Hex("05"), K("Type"), Hex("0B")});
    EXPECT_EQ(ToHex(Write(card)), ToHex(expected));

    // A rarity without a name reads and writes back unchanged.
    const auto odd = Read<Cards::CardSettings>(Concat({Hex("81"), K("Rarity"), Hex("07")}));
    EXPECT_EQ(static_cast<int32_t>(odd.Rarity), 7);
    const Bytes back = Write(odd);
    // The rarity value follows the map header, the Code key, one nil byte for the unset code and
    // the Rarity key: index 1 + 5 + 1 + 7 = 14.
    EXPECT_EQ(back[1 + K("Code").size() + 1 + K("Rarity").size()], 0x07);
}

TEST(CardSettingsWireTest, GradesTakeTheShortestIntegerForm) {
    struct Case {
        int32_t grade;
        const char* bytes;
    };
    // The values sit around the limits of each form. -33 is just below the one-byte negatives,
    // 65536 is the first to need four bytes, and -40000 is too low for 16 bits. Positive numbers
    // take the unsigned headers CC and CE although the member is signed.
    for (const Case c : {Case{-1, "FF"}, Case{-33, "D0 DF"}, Case{200, "CC C8"}, Case{70000, "CE 00 01 11 70"},
                         Case{65536, "CE 00 01 00 00"}, Case{-40000, "D2 FF FF 63 C0"}}) {
        Cards::CommanderRaritySettings rule;
        rule.StartGrade = c.grade;
        const Bytes expected =
            Concat({Hex("86"), K("Rarity"), Hex("00"), K("GloryForUpgrade"), Hex("C0"), K("GoldForUpgrade"), Hex("C0"),
                    K("StartGrade"), Hex(c.bytes), K("MaxGrade"), Hex("00"), K("CommandersExpForRank"), Hex("C0")});
        EXPECT_EQ(ToHex(Write(rule)), ToHex(expected)) << c.grade;
        EXPECT_EQ(Read<Cards::CommanderRaritySettings>(expected).StartGrade, c.grade);
    }
}

TEST(CardSettingsWireTest, WrongKindsUnderKnownKeysFailTheRead) {
    // A1 33 is the string "3"; text is not converted to a number.
    EXPECT_EQ(ReadError<Cards::CardSettings>(Concat({Hex("81"), K("Cost"), Hex("A1 33")})),
              "Unexpected msgpack code 161 (fixstr) encountered.");
    EXPECT_THAT(ReadError<Cards::CardRaritySettings>(Concat({Hex("81"), K("CopiesForUpgrade"), Hex("80")})),
                HasSubstr("Unexpected msgpack code 128"));
    EXPECT_THAT(ReadError<Cards::CardSettings>(Concat({Hex("81"), K("Code"), Hex("05")})),
                HasSubstr("Unexpected msgpack code 5"));
    // CE 80 00 00 00 is 2147483648, one more than an int32_t holds.
    EXPECT_EQ(ReadError<Cards::CardSettings>(Concat({Hex("81"), K("Cost"), Hex("CE 80 00 00 00")})),
              "Arithmetic operation resulted in an overflow.");
    // Cut short inside the record.
    EXPECT_NE(ReadError<Cards::CollectionSettings>(Concat({Hex("81"), K("AvailableOnStart"), Hex("92 A1 61")})),
              "no error");
}
