// Balance rows read into the settings assets: names, zero defaults, the decimal rule and refusals.
#include <gtest/gtest.h>

#include "sim/rules/settings/BattleSettings.h"
#include "sim/rules/settings/CommanderCardSettings.h"
#include "sim/rules/settings/PortalCardSettings.h"
#include "sim/rules/settings/SquadCardSettings.h"

namespace Halvrek::Systems::Test {
namespace {

using SimKit::FixedPoint;

// The value is scaled by 65536 and cut toward zero, not rounded. 0.1 gives 6553.6 and becomes
// 6553, and -0.1 becomes -6553, where rounding down would give -6554. 100000.5 shows that the raw
// value may need more than 32 bits.
TEST(SettingsImport, DecimalsFollowTheSinglePrecisionRule) {
    struct Case {
        const char* text;
        int64_t raw;
    };
    for (const Case c : {Case{"0.1", 6553}, Case{"-0.1", -6553}, Case{"1.5", 98304}, Case{"2", 131072}, Case{"0", 0},
                         Case{"0.3", 19660}, Case{"-2.75", -180224}, Case{"100000.5", 6553632768}}) {
        CommanderCardSettings card;
        std::string error;
        ASSERT_TRUE(card.SetJSONData(std::string(R"({"ExperienceMultiplier": )") + c.text + "}", error)) << error;
        EXPECT_EQ(card.ExperienceMultiplier.RawValue, c.raw) << c.text;
    }
}

// A row replaces all balance values at once: keys it names are filled in and balance members it
// leaves out go back to zero. Members that belong to the asset keep what was authored, even when
// the row has a key of the same name.
TEST(SettingsImport, SquadRowFillsByNameAndKeepsAuthoredData) {
    SquadCardSettings card;
    card.Code = "knight";
    card.Mana = 9;  // absent from the row: back to zero
    // These members and Code are set to values other than their defaults, so a reader that reset
    // the whole card would be caught.
    card.Armless = true;
    card.Attacks = {AssetRefAttackSettings{SimKit::SimAssetId{5}}};
    card.UnitNavAgentRadius = FixedPoint::FromInt(2);
    std::string error;
    // Unknown keys are skipped, and so are keys for asset data: Code as a number and Attacks as a
    // string have the wrong type, yet the row is accepted because neither is read.
    ASSERT_TRUE(card.SetJSONData(R"({
        "Rarity": 2, "CardType": 3, "StaticEffectSlot": "charge", "EffectSlots": ",shield,, armor,",
        "ExperienceMultiplier": 0.5, "ViewRadius": 12.5, "DiscomfortRadius": 3,
        "FormationPositions": [{"X": -1, "Y": 0.5}, {"X": 1.5, "Y": -0.1}],
        "Health": 120, "Shield": 0, "Armor": 2, "MoveSpeed": 2.5, "RotationSpeed": 180, "ResetRotationAngle": 45,
        "SomethingNew": [1, 2, 3], "Code": 17, "Attacks": "not read from rows"
    })", error)) << error;
    EXPECT_EQ(card.Mana, 0);
    EXPECT_EQ(card.Rarity, Rarity::Epic);
    EXPECT_EQ(card.CardType, CardType::HorseSwordsman);
    EXPECT_EQ(card.StaticEffectSlot, "charge");
    // Empty pieces between commas vanish, but the space before armor stays part of the code.
    EXPECT_EQ(card.EffectSlots, (std::vector<std::string>{"shield", " armor"}));
    EXPECT_EQ(card.ExperienceMultiplier.RawValue, 32768);
    EXPECT_EQ(card.ViewRadius.RawValue, 819200);
    // Stops the test here on a wrong count, before the lines below index into the vector.
    ASSERT_EQ(card.FormationPositions.size(), 2u);
    EXPECT_EQ(card.FormationPositions[0], SimKit::FixedVector2(FixedPoint::FromInt(-1), FixedPoint::FromRaw(32768)));
    EXPECT_EQ(card.FormationPositions[1], SimKit::FixedVector2(FixedPoint::FromRaw(98304), FixedPoint::FromRaw(-6553)));
    EXPECT_EQ(card.ResetRotationAngle, FixedPoint::FromInt(45));
    // Codes, references, flags and the unit radius are asset data, not balance values.
    EXPECT_EQ(card.Code, "knight");
    EXPECT_TRUE(card.Armless);
    EXPECT_EQ(card.Attacks.size(), 1u);
    EXPECT_EQ(card.UnitNavAgentRadius, FixedPoint::FromInt(2));
}

// Splitting does not trim: " a, b " gives " a" and " b ", spaces included. Text that is empty or
// only commas gives an empty list, not a list with one empty code.
TEST(SettingsImport, EffectSlotTextDropsEmptyPiecesOnly) {
    struct Case {
        const char* text;
        std::vector<std::string> codes;
    };
    for (const Case& c : {Case{"", {}}, Case{",", {}}, Case{"a", {"a"}}, Case{",a,,b,", {"a", "b"}},
                          Case{" a, b ", {" a", " b "}}}) {
        EXPECT_EQ(CardSettings::SplitEffectSlots(c.text), c.codes) << '"' << c.text << '"';
    }
}

// A row is applied completely or not at all. In the first case Mana is valid and comes before the
// bad Health, yet the card must keep its old Mana of 4, so nothing may be written until the entire
// row has been read.
TEST(SettingsImport, RefusedRowsNameTheMemberAndChangeNothing) {
    struct Case {
        const char* row;
        const char* message;
    };
    // Messages give the path to the bad member, with the index for array elements. The error in
    // FormationPositions names element 1, so element 0, which has no Y, was accepted. Broken JSON
    // and a row that is not an object have no member to name.
    for (const Case& c : {Case{R"({"Mana": 3, "Health": "lots"})", "Health: expected a number"},
                          Case{R"({"Mana": 2.5})", "Mana: expected an integer"},
                          Case{R"({"FormationPositions": [{"X": 1}, {"X": "left"}]})", "FormationPositions[1]: X: expected a number"},
                          Case{R"({"EffectSlots": ["a", "b"]})", "EffectSlots: expected a string"},
                          Case{R"({"Armor": 1e30})", "Armor: number out of range"},
                          Case{R"({"Mana": 3,)", "not valid JSON"},
                          Case{R"([1, 2])", "expected an object"}}) {
        SquadCardSettings card;
        // The starting values differ from both the row's numbers and zero, so a partial write and
        // a reset would each show up.
        card.Mana = 4;
        card.Health = FixedPoint::FromInt(50);
        std::string error;
        EXPECT_FALSE(card.SetJSONData(c.row, error)) << c.row;
        EXPECT_EQ(error, c.message) << c.row;
        EXPECT_EQ(card.Mana, 4) << c.row;
        EXPECT_EQ(card.Health, FixedPoint::FromInt(50)) << c.row;
    }
}

// Portal cards read the shared members through the same call as squad cards, with enum values
// given as plain numbers: 10 is Portal and 4 is Hero.
TEST(SettingsImport, BuildingCardsTakeTheSharedKeys) {
    PortalCardSettings portal;
    std::string error;
    ASSERT_TRUE(portal.SetJSONData(R"({"Mana": 1, "CardType": 10, "Rarity": 4})", error)) << error;
    EXPECT_EQ(portal.Mana, 1);
    EXPECT_EQ(portal.CardType, CardType::Portal);
    EXPECT_EQ(portal.Rarity, Rarity::Hero);
}

TEST(BattleSettingsImport, ConvertsFloatArrays) {
    const auto fp = BattleSettings::EndlessDeckSettings::ConvertToFP({1.5f, 2.0f});
    ASSERT_EQ(fp->size(), 2u);
    EXPECT_EQ((*fp)[0].RawValue, 98304);
    EXPECT_EQ((*fp)[1].RawValue, 131072);
    // The returned handles are compared, not their elements, so an empty input has to give the
    // shared empty array and not a new one.
    EXPECT_EQ(BattleSettings::EndlessDeckSettings::ConvertToFP({}), BattleSettings::EmptyArray());
}

// Two rows share mode 1, and the second carries 99 in Main so that taking the wrong row is
// noticed. That row and the mode 3 row leave out most sections, which the reader accepts.
constexpr const char* Table = R"({"ContainerSettingsAdapters": [
    {"BattleMode": 1, "Main": {"Countdown": 5, "Time": 120},
     "Flag": {"Radius": 4.5, "CaptureVelocity": 0.1, "CoolingVelocity": -0.1},
     "Hand": {"ManaOnStart": 4, "MaxMana": 10, "ManaVelocity": 0.35, "ManaBoostTime": 30, "ManaBoostVelocity": 0.7,
              "SquadSpawnType": 2, "HandSystemType": 1, "ShuffleOnStart": true, "GroupCards": true,
              "NumberDisplayedSlots": 4, "ShowNextSlot": true},
     "WinPoints": {"TargetWinPoints": 100, "DeckWinPoints": 50.5, "FlagWinPointsVelocity": 0.1},
     "EndlessDeck": {"PortalHealthPerLevel": [1.5, 2], "TowerHealthPerLevel": []}},
    {"BattleMode": 1, "Main": {"Countdown": 99, "Time": 99}},
    {"BattleMode": 3, "Main": {"Countdown": 1, "Time": 2}}
]})";

TEST(BattleSettingsImport, EachAssetTakesTheFirstAdapterOfItsMode) {
    BattleSettings::BattleSettingsAdapter table;
    std::string error;
    ASSERT_TRUE(table.Read(Table, error)) << error;

    BattleSettings winPoints;
    // The mode is set before the import because it selects the row; the import does not assign it
    // from the table.
    winPoints.BattleMode = BattleMode::WinPoints;
    ASSERT_TRUE(winPoints.ImportFrom(table));
    EXPECT_EQ(winPoints.BattleMode, BattleMode::WinPoints);
    const auto main = winPoints.Main();
    EXPECT_EQ(main.Countdown, 5);
    EXPECT_EQ(main.Time, 120);
    const auto flag = winPoints.Flag();
    EXPECT_EQ(flag.Radius.RawValue, 294912);
    EXPECT_EQ(flag.CaptureVelocity.RawValue, 6553);
    EXPECT_EQ(flag.CoolingVelocity.RawValue, -6553);
    const auto hand = winPoints.Hand();
    EXPECT_EQ(hand.ManaOnStart, 4);
    // 0.35 x 65536 is 22937.6 and is cut to 22937, the same decimal rule as for card rows.
    EXPECT_EQ(hand.ManaVelocity.RawValue, 22937);
    EXPECT_EQ(hand.ManaBoostVelocity.RawValue, 45875);
    // Enum members arrive as numbers: 2 is AtPointBuildingZone and 1 is Endless.
    EXPECT_EQ(hand.SquadSpawnType, SquadSpawnType::AtPointBuildingZone);
    EXPECT_EQ(hand.HandSystemType, HandSystemType::Endless);
    EXPECT_TRUE(hand.ShuffleOnStart && hand.GroupCards && hand.ShowNextSlot);
    EXPECT_EQ(hand.NumberDisplayedSlots, 4);
    EXPECT_EQ(winPoints.WinPoints().DeckWinPoints.RawValue, 3309568);
    EXPECT_EQ(winPoints.WinPoints().FlagWinPointsVelocity.RawValue, 6553);
    const auto endless = winPoints.EndlessDeck();
    EXPECT_EQ(*endless.PortalHealthPerLevel, (std::vector<FixedPoint>{FixedPoint::FromRaw(98304), FixedPoint::FromRaw(131072)}));
    // An empty array in the table still gives an array that can be dereferenced, just with no
    // elements.
    EXPECT_TRUE(endless.TowerHealthPerLevel->empty());
    // The accessor shares the arrays rather than copying them.
    EXPECT_EQ(endless.PortalHealthPerLevel, winPoints.Container.EndlessDeck.PortalHealthPerLevel);

    BattleSettings kingOfTheHill;
    kingOfTheHill.BattleMode = BattleMode::KingOfTheHill;
    kingOfTheHill.Container.Main.Time = 77;
    // The table has no row for this mode, so the import reports failure and leaves the asset as it
    // was, with Time still 77.
    EXPECT_FALSE(kingOfTheHill.ImportFrom(table));
    EXPECT_EQ(kingOfTheHill.Container.Main.Time, 77);
}

TEST(BattleSettingsImport, RefusedTablesNameTheMember) {
    BattleSettings::BattleSettingsAdapter table;
    std::string error;
    // The path runs from the row through the section to the member. Row 0 has only a mode and
    // passes, so the error is reported for row 1.
    EXPECT_FALSE(table.Read(R"({"ContainerSettingsAdapters": [{"BattleMode": 0}, {"Hand": {"MaxMana": "ten"}}]})", error));
    EXPECT_EQ(error, "ContainerSettingsAdapters[1]: Hand: MaxMana: expected an integer");
    // A JSON boolean does not count as a number, and the index points to the second element
    // because the 1 before it was fine.
    EXPECT_FALSE(table.Read(R"({"ContainerSettingsAdapters": [{"EndlessDeck": {"TowerHealthPerLevel": [1, true]}}]})", error));
    EXPECT_EQ(error, "ContainerSettingsAdapters[0]: EndlessDeck: TowerHealthPerLevel[1]: expected a number");
}

}  // namespace
}  // namespace Halvrek::Systems::Test
