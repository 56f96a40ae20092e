// Deck rules, battle locations and variants, matchmaking and auto battle.
#include <gmock/gmock-matchers.h>

#include "tests/wire/settings/SettingsWireSupport.h"

using namespace Halvrek::SettingsWireTesting;
using ::testing::HasSubstr;

// Pins the bytes of deck rules, battle variants, matchmaking, auto battle and locations, then
// feeds the reader partial, unknown and wrongly typed entries. Expected maps list members in the
// writer's order, and unset members are still written, as zero, false or nil. On reading, a known
// key fills its member, an unknown one is skipped with its whole value, and an absent one leaves
// the default. Nil means null for strings, lists and records but fails for numbers, bools and
// enumerations.
TEST(DeckBuildingWireTest, WorkedBytes) {
    EXPECT_EQ(ToHex(Write(Decks::DeckCommanderSlotSettings{})), ToHex(Concat({Hex("81"), K("Code"), Hex("C0")})));

    Decks::DeckBuildingsSettings empty;
    // Without emplace() the list would be null and written as C0; with it the list is present but
    // empty, written as 90.
    empty.DeckBuildings.emplace();
    EXPECT_EQ(ToHex(Write(empty)), ToHex(Concat({Hex("81"), K("DeckBuildings"), Hex("90")})));

    Decks::DeckBuildingSettings rules;
    rules.BattleMode = BattleMode::AutoBattle;
    rules.AmountSlots = 8;
    rules.CopiesInSlot = 3;
    rules.CommanderSlot1 = Decks::DeckCommanderSlotSettings{"cmd"};
    // A deck is an optional list of slots, so it is created first and then given its single slot.
    rules.Deck2.emplace().emplace_back(Decks::DeckSlotSettings{"a", 2});
    rules.MaxCost = 300;
    // 8D is a map of 13 entries. Only one of the three commander slots and one of the three decks
    // is set, so a value under the wrong number would show up against the nils around it.
    const Bytes expected = Concat(
        {Hex("8D"), K("BattleMode"), Hex("05"), K("AmountSlots"), Hex("08"), K("CopiesInSlot"), Hex("03"),
         K("CardsDragAmount"), Hex("00"), K("MinCards"), Hex("00"), K("CommanderSlot0"), Hex("C0"), K("CommanderSlot1"),
         Hex("81"), K("Code"), Hex("A3"), Ascii("cmd"), K("CommanderSlot2"), Hex("C0"), K("Deck0"), Hex("C0"),
         K("Deck1"), Hex("C0"), K("Deck2"), Hex("91 82"), K("Code"), Hex("A1 61"), K("Amount"), Hex("02"),
         K("MinCost"), Hex("00"), K("MaxCost"), Hex("CD 01 2C")});
    EXPECT_EQ(ToHex(Write(rules)), ToHex(expected));
    EXPECT_EQ(Read<Decks::DeckBuildingSettings>(expected), rules);
}

TEST(DeckBuildingWireTest, OnlyTheBattleModeGiven) {
    const auto rules = Read<Decks::DeckBuildingSettings>(Concat({Hex("81"), K("BattleMode"), Hex("03")}));
    Decks::DeckBuildingSettings expected;
    expected.BattleMode = BattleMode::EndlessDeck;
    EXPECT_EQ(rules, expected);
    // Without the key the mode is FlagCapture, the value 0, even though another member was given.
    EXPECT_EQ(Read<Decks::DeckBuildingSettings>(Concat({Hex("81"), K("MinCards"), Hex("04")})).BattleMode,
              BattleMode::FlagCapture);
}

TEST(DeckBuildingWireTest, SameModeTwiceBothSurvive) {
    Decks::DeckBuildingsSettings settings;
    Decks::DeckBuildingSettings a;
    a.BattleMode = BattleMode::WinPoints;
    a.AmountSlots = 1;
    // Copied after the mode is set, so the two rules differ in AmountSlots alone.
    Decks::DeckBuildingSettings b = a;
    b.AmountSlots = 2;
    settings.DeckBuildings.emplace();
    settings.DeckBuildings->emplace_back(a);
    settings.DeckBuildings->emplace_back(b);
    const auto back = Read<Decks::DeckBuildingsSettings>(Write(settings));
    EXPECT_EQ(back, settings);
    // The second entry still has its own slot count: rules of the same mode are neither merged nor
    // reordered.
    EXPECT_EQ((*back.DeckBuildings)[1]->AmountSlots, 2);
}

TEST(DeckBuildingWireTest, FloatWhereAnIntIsExpectedFails) {
    // CA 3F 80 00 00 is 1.0, a whole number, yet the float header (202) alone makes the read fail.
    EXPECT_THAT(ReadError<Decks::DeckSlotSettings>(Concat({Hex("81"), K("Amount"), Hex("CA 3F 80 00 00")})),
                HasSubstr("Unexpected msgpack code 202"));
    // 80 is an empty map, which does not pass for an empty list.
    EXPECT_THAT(ReadError<Decks::DeckBuildingsSettings>(Concat({Hex("81"), K("DeckBuildings"), Hex("80")})),
                HasSubstr("Unexpected msgpack code 128"));
}

TEST(BattleVariantWireTest, LocationWithProbabilityWorkedBytes) {
    const GSM::LocationWithProbability location{"a", 0.25f};
    // A4 and AB are the headers of the 4-letter and 11-letter keys. 0.25 has an exact float32
    // form, 3E 80 00 00, so the round trip can be compared for equality.
    EXPECT_EQ(ToHex(Write(location)), "82 A4 43 6F 64 65 A1 61 AB 50 72 6F 62 61 62 69 6C 69 74 79 CA 3E 80 00 00");
    EXPECT_EQ(Read<GSM::LocationWithProbability>(Write(location)), location);
}

TEST(BattleVariantWireTest, RewardTokensTakeTheShortestForm) {
    struct Case {
        int32_t tokens;
        const char* bytes;
    };
    // 200 needs the CC header because one-byte positives end at 127, while -1 and 0 fit in a
    // single byte.
    for (const Case c : {Case{200, "CC C8"}, Case{-1, "FF"}, Case{0, "00"}}) {
        GSM::BattleVariantSettings variant;
        variant.BattleVariantType = GSM::BattleVariantType::SpecialEvent;
        variant.RewardType = GSM::BattleVariantRewardType::CardExperienceMultiplier;
        variant.RewardTokensForUnlock = c.tokens;
        variant.AvailableOnStart = true;
        // All ten members are present. B5 is the header of a 21-letter key (A0 plus 21),
        // SpecialEvent is 1 and CardExperienceMultiplier is 4.
        const Bytes expected = Concat(
            {Hex("8A"), K("BattleMode"), Hex("00"), K("AvailableOnStart"), Hex("C3"), K("IsDisabled"), Hex("C2"),
             K("BattleVariantType"), Hex("01"), K("SpecialEventCode"), Hex("C0"), K("AutoBattleAvailable"), Hex("C2"),
             Hex("B5"), Ascii("RewardTokensForUnlock"), Hex(c.bytes), K("RewardType"), Hex("04"),
             K("AvailableLocations"), Hex("C0"), K("Matchmaking"), Hex("C0")});
        EXPECT_EQ(ToHex(Write(variant)), ToHex(expected)) << c.tokens;
        EXPECT_EQ(Read<GSM::BattleVariantSettings>(expected), variant);
    }
}

TEST(BattleVariantWireTest, KeysMatchExactlyAndUnknownOnesAreSkippedWhole) {
    // The value under "Unknown" nests a map, a list, a second map, an empty list, nil and a
    // float64. The 7 that follows is reached only if every level of it is skipped.
    const auto variant = Read<GSM::BattleVariantSettings>(Concat(
        {Hex("84"), K("IsDisabled"), Hex("C3"), K("battleMode"), Hex("04"), K("Unknown"),
         Hex("82 A1 61 92 81 A1 62 90 C0 A1 63 CB 3F F0 00 00 00 00 00 00"), K("RewardTokensForUnlock"), Hex("07")}));
    GSM::BattleVariantSettings expected;
    expected.IsDisabled = true;
    expected.RewardTokensForUnlock = 7;
    EXPECT_EQ(variant, expected);  // battle mode stays FlagCapture
}

TEST(BattleVariantWireTest, MatchmakingSpreadsAndFloatForms) {
    // 0.1 has no exact binary form; 3D CC CC CD is the nearest float32, which is why the member is
    // built from 0.1f.
    const GSM::MatchmakingSettings spread{0.1f, 50, 300};
    const Bytes expected = Concat({Hex("83"), K("SpreadPercent"), Hex("CA 3D CC CC CD"), K("MinSpread"), Hex("32"),
                                   K("MaxSpread"), Hex("CD 01 2C")});
    EXPECT_EQ(ToHex(Write(spread)), ToHex(expected));
    // Same length keys, each to its own member.
    const auto swapped =
        Read<GSM::MatchmakingSettings>(Concat({Hex("82"), K("MaxSpread"), Hex("01"), K("MinSpread"), Hex("02")}));
    // Both keys have nine letters and arrive in the opposite order to the writer's, so neither
    // length nor position can decide the member.
    EXPECT_EQ(swapped.MaxSpread, 1);
    EXPECT_EQ(swapped.MinSpread, 2);
    // A float member also reads a float64 and an integer, and is written back as float32.
    const auto fromDouble = Read<GSM::MatchmakingSettings>(
        Concat({Hex("81"), K("SpreadPercent"), Hex("CB 3F D0 00 00 00 00 00 00")}));
    // 3F D0 and six zero bytes is 0.25 as a float64, which narrows to float32 without loss.
    EXPECT_EQ(fromDouble.SpreadPercent, 0.25f);
    const auto fromInt = Read<GSM::MatchmakingSettings>(Concat({Hex("81"), K("SpreadPercent"), Hex("02")}));
    EXPECT_EQ(fromInt.SpreadPercent, 2.0f);
    // Index 15 is the first byte of the value: one map header and 14 bytes of key come before it.
    // The integer 2 that was read goes out under the float32 header CA.
    EXPECT_EQ(Write(fromInt)[1 + K("SpreadPercent").size()], 0xCA);
}

TEST(BattleVariantWireTest, NilForABoolOrAnIntFails) {
    // Nil is not taken as false, just as it is not taken as 0 in the two checks that follow; the
    // last of those is an enumeration.
    EXPECT_EQ(ReadError<Locations::BattleLocationSettings>(Concat({Hex("81"), K("AvailableOnStart"), Hex("C0")})),
              "Unexpected msgpack code 192 (nil) encountered.");
    EXPECT_THAT(ReadError<GSM::AutoBattleSettings>(Concat({Hex("81"), K("TokenPrice"), Hex("C0")})),
                HasSubstr("Unexpected msgpack code 192"));
    EXPECT_THAT(ReadError<GSM::BattleVariantSettings>(Concat({Hex("81"), K("RewardType"), Hex("C0")})),
                HasSubstr("Unexpected msgpack code 192"));
    // Nil for a string, an array or a record is a null member.
    const auto nulls = Read<GSM::BattleVariantSettings>(Concat(
        {Hex("83"), K("SpecialEventCode"), Hex("C0"), K("AvailableLocations"), Hex("C0"), K("Matchmaking"), Hex("C0")}));
    // Three explicit nils give the same record as three missing keys.
    EXPECT_EQ(nulls, GSM::BattleVariantSettings{});
}

TEST(BattleVariantWireTest, AutoBattleAndLocations) {
    const GSM::AutoBattleSettings tokens{3, 2, 200};
    // The three numbers follow the order of the initializer: 3 daily tokens, 2 for the war pass
    // and a price of 200 (CC C8).
    EXPECT_EQ(ToHex(Write(tokens)), ToHex(Concat({Hex("83"), K("TokensDaily"), Hex("03"), K("TokensForWarPass"),
                                                  Hex("02"), K("TokenPrice"), Hex("CC C8")})));
    Locations::BattleLocationsSettings locations;
    locations.Locations.emplace().emplace_back(Locations::BattleLocationSettings{"hills", true});
    // Each location sits in the list as a plain map (82), with no type id in front of it.
    EXPECT_EQ(ToHex(Write(locations)), ToHex(Concat({Hex("81"), K("Locations"), Hex("91 82"), K("Code"), Hex("A5"),
                                                     Ascii("hills"), K("AvailableOnStart"), Hex("C3")})));
}
