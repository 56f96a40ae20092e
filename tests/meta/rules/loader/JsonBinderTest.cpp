// Filling settings records from the JSON of design cells, and the cell readers around it.
#include <gmock/gmock.h>

#include "meta/rules/loader/QuestSettingsReader.h"
#include "meta/rules/loader/ReadSettingsJson.h"
#include "meta/rules/quests/QuestSettingsKinds.h"
#include "meta/rules/settings/battle/BattleVariantSettings.h"
#include "meta/rules/settings/emoji/EmojiSettings.h"
#include "meta/rules/settings/warpass/SeasonSettings.h"
#include "meta/rules/settings/warpass/WarPassSettings.h"

using namespace Halvrek::SharedLogic;
using namespace Halvrek::SharedLogic::Utils;
using namespace Halvrek::SharedLogic::Utils::Sheets;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The first text writes one member in lower case and another in capitals, and adds two members the
// record does not have, one of them holding a nested array and object. The binder has to step over
// such a value whole and still read what follows it.
TEST(JsonBinderTest, NamesMatchInAnyCaseAndUnnamedMembersKeepTheirConstructorValues) {
    const auto pass = Json::ReadRecord<GameSettingsModels::WarPass::WarPassSettings>(
        R"({"tokenpoolsettings":{"TOKENSFORWIN":25,"Unknown":[1,{"x":2}]},"Seasons":null,"Extra":true})");
    ASSERT_TRUE(pass.has_value());
    // A JSON null leaves the member without a value, just as if it had not been named.
    EXPECT_FALSE(pass->Seasons.has_value());
    const auto& pool = *pass->TokenPoolSettings;
    EXPECT_EQ(pool.TokensForWin, 25);
    // The text names none of these three, so 200, 20 and 24 come from the record's constructor. A
    // change of those defaults has to be made here as well.
    EXPECT_EQ(pool.BattleTokenPool, 200);
    EXPECT_EQ(pool.PartsOfAccrual, 20);
    EXPECT_EQ(pool.TimeToAllTokenPoolRecoveryInHours, 24);
    // Several spellings of one member: the last in the text wins, as with a repeated name.
    const auto emoji = Json::ReadRecord<Halvrek::SharedLogics::EmojiSettings>(R"({"code":"b","CODE":"c","Code":"a","cOdE":"d"})");
    // The exact spelling gets no preference: "Code" with value a stands third, yet d from the
    // later "cOdE" is kept.
    EXPECT_EQ(emoji->Code, "d");
}

TEST(JsonBinderTest, EnumsAsNumbersOrNamesDatesAndNestedRecords) {
    const auto v = Json::ReadRecord<GameSettingsModels::BattleVariantSettings>(
        R"({"BattleMode":"kingofthehill","BattleVariantType":1,"RewardType":"CardExperienceMultiplier",
            "AvailableLocations":[{"Code":"m","Probability":0.25},null],"Matchmaking":{"MinSpread":-5}})");
    ASSERT_TRUE(v.has_value());
    // An enum member can be given by name in any letter case, so "kingofthehill" finds
    // KingOfTheHill, or by its number, as with the 1 for SpecialEvent below.
    EXPECT_EQ(v->BattleMode, PlayerData::CardsData::BattleMode::KingOfTheHill);
    EXPECT_EQ(v->BattleVariantType, GameSettingsModels::BattleVariantType::SpecialEvent);
    EXPECT_EQ(v->RewardType, GameSettingsModels::BattleVariantRewardType::CardExperienceMultiplier);
    ASSERT_EQ(v->AvailableLocations->size(), 2u);
    // 0.25 has an exact binary form, so comparing floats with plain equality works here; a value
    // like 0.1 would need the float literal to round the same way.
    EXPECT_EQ((*v->AvailableLocations)[0]->Probability, 0.25f);
    // A null element keeps its place in the list, which is why the size above is 2. Code that
    // walks such a list has to check each entry before using it.
    EXPECT_FALSE((*v->AvailableLocations)[1].HasValue());
    EXPECT_EQ(v->Matchmaking->MinSpread, -5);
    const auto season = Json::ReadRecord<GameSettingsModels::WarPass::SeasonSettings>(R"({"StartDate":"2023-03-01T10:00:00"})");
    EXPECT_EQ(season->StartDate, Halvrek::Wire::DateTime(2023, 3, 1, 10, 0, 0));
    // The text "null" and an empty text both mean no record and give an empty optional. Text that
    // starts an object and breaks off is an error instead, as the next test shows.
    EXPECT_FALSE(Json::ReadRecord<GameSettingsModels::WarPass::SeasonSettings>("null").has_value());
    EXPECT_FALSE(Json::ReadRecord<GameSettingsModels::WarPass::SeasonSettings>("").has_value());
    EXPECT_THAT(*Json::ReadRecord<std::vector<uint8_t>>("[0,255]"), ElementsAre(0, 255));
}

TEST(JsonBinderTest, MismatchesNameTheMemberPath) {
    using GameSettingsModels::BattleVariantSettings;
    // Gives the text of the bind error, or "no error" when the JSON binds, so a case that wrongly
    // succeeds fails its substring check with a readable message. Only JsonBindError is caught;
    // another exception type would end the test.
    const auto error = [](std::string_view json) {
        try {
            (void)Json::ReadRecord<BattleVariantSettings>(json);
        } catch (const Json::JsonBindError& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    EXPECT_THAT(error(R"({"BattleMode":"Duel"})"), HasSubstr("$.BattleMode: expected a member of the enumeration"));
    // A path starts at $ for the root and adds .Name for a member and [index] for a list element,
    // counted from 0. The wrong value sits in the first location, hence [0].
    EXPECT_THAT(error(R"({"AvailableLocations":[{"Probability":"high"}]})"),
                HasSubstr("$.AvailableLocations[0].Probability: expected a number"));
    // 3000000000 is more than the 2147483647 a signed 32-bit integer can hold; it is refused
    // rather than wrapped to a negative number.
    EXPECT_THAT(error(R"({"RewardTokensForUnlock":3000000000})"), HasSubstr("in range"));
    // Numbers are taken for enums but not for booleans: 1 does not count as true.
    EXPECT_THAT(error(R"({"AutoBattleAvailable":1})"), HasSubstr("true or false"));
    EXPECT_THAT(error(R"({"Matchmaking":[]})"), HasSubstr("$.Matchmaking: expected an object"));
    EXPECT_THAT(error("{\"a\":"), HasSubstr("not JSON"));
    // Bytes are checked against their range too: 255 was read above, and 256 is an error, not 0.
    EXPECT_THROW((void)Json::ReadRecord<std::vector<uint8_t>>("[256]"), Json::JsonBindError);
    EXPECT_THROW((void)Json::ReadRecord<GameSettingsModels::WarPass::SeasonSettings>(R"({"StartDate":"March"})"),
                 Json::JsonBindError);
}

TEST(SheetRecordsTest, CellsAndColumnsOfRecords) {
    // The table as CSV text, where a quote inside a quoted cell is doubled. Row 0 has two cells,
    // row 1 has one, row 2 is the empty line and row 3 holds a number where a text belongs. The
    // empty line still counts as a row.
    const Table t = SheetTables::GetTableFromCsv(
        "\"{\"\"Code\"\": \"\"a b\"\", \"\"isAvailableOnStart\"\": TRUE}\",x\n"
        "\"{\"\"Code\"\": \"\"c\"\"}\"\n"
        "\n"
        "\"{\"\"Code\"\": 5}\"");
    const auto first = DeserializeCell<Halvrek::SharedLogics::EmojiSettings>(t, 0, 0);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->Code, "ab");  // blanks go, also inside texts
    // Capital TRUE is not JSON; it reads only because the cell is cleaned to true before it is
    // bound.
    EXPECT_TRUE(first->isAvailableOnStart);
    std::string why;
    // A bad cell is reported through the return value and the optional text, without an exception.
    // The text is replaced on the next failure, as the exact comparison two checks below shows.
    EXPECT_FALSE(DeserializeCell<Halvrek::SharedLogics::EmojiSettings>(t, 0, 1, &why).has_value());
    EXPECT_THAT(why, HasSubstr("not JSON"));
    EXPECT_FALSE(DeserializeCell<Halvrek::SharedLogics::EmojiSettings>(t, 9, 0, &why).has_value());
    EXPECT_EQ(why, "no such cell");
    EXPECT_FALSE(DeserializeCellWithStringToEnum<Halvrek::SharedLogics::EmojiSettings>(t, 3, 0).has_value());
    // The empty line is left out; the unreadable last row fails the whole column.
    const Table good(t.begin(), t.begin() + 3);
    const auto list = LoadArrayFromTable<Halvrek::SharedLogics::EmojiSettings>(good, 0, 0);
    // Three rows give two records, so after an empty line the index in the list no longer equals
    // the row in the table.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].Code, "c");
    try {
        (void)LoadArrayFromTable<Halvrek::SharedLogics::EmojiSettings>(t, 1, 0);
        FAIL();
    } catch (const SheetTableError& e) {
        EXPECT_THAT(e.what(), HasSubstr("row 3, column 0: $.Code: expected a text"));
    }
}

TEST(SheetRecordsTest, QuestKindsByPrototype) {
    // Reading a quest takes two steps: the prototype name picks a reader, and the reader turns the
    // JSON into a record of that kind. As<> then gives null if the record is of another kind.
    const QuestSettingsReader read = GetQuestSettingsType("WinBattle");
    const auto q = read(R"({"Code":"w","QuestType":"Season","Count":3})");
    ASSERT_NE(q.As<GameSettingsModels::Quest::WinBattleQuestSettings>(), nullptr);
    EXPECT_EQ(q.As<GameSettingsModels::Quest::WinBattleQuestSettings>()->Count, 3);
    EXPECT_EQ(q->QuestType, Quests::QuestType::Season);
    EXPECT_NE(GetQuestSettingsType("DefeatUnitsWhitCardType"), GetQuestSettingsType("DefeatSquad"));
    // Prototype names are matched exactly, unlike JSON member names and enum names: another letter
    // case, the full record name or an empty name throws.
    EXPECT_THROW((void)GetQuestSettingsType("winbattle"), SheetTableError);
    EXPECT_THROW((void)GetQuestSettingsType("WinBattleQuestSettings"), SheetTableError);
    EXPECT_THROW((void)GetQuestSettingsType(""), SheetTableError);
}

TEST(SheetRecordsTest, EveryQuestKindIsNamedByItsPrototype) {
    for (const std::string_view prototype :
         {"AddFriend", "CaptureOpponentsFlag", "DefeatAnyUnits", "DefeatSquad", "DefeatUnitsWhitCardType",
          "FlagCapture", "MakeCardUpgrade", "OpenChest", "PlayBattle", "PlayCardWithCardType", "PlayInBattleMode",
          "PlaySquad", "SpendGems", "SpendGold", "WatchAds", "WinBattle", "WinBattleWithCard", "WinBeforeTimeRunsOut",
          "WinByCapturingAllFlags", "WinByDefeatingAllEnemySquads", "WinByEarningPoints", "WinInBattleLocation",
          "WinInBattleMode"}) {
        SCOPED_TRACE(std::string(prototype));
        const auto q = GetQuestSettingsType(prototype)(R"({"Code":"q","Count":4})");
        // The kind's name is the prototype plus a suffix, so "AddFriend" gives
        // "AddFriendQuestSettings". The list above is kept by hand, and a new quest kind is tested
        // here only once it is added.
        EXPECT_EQ(q->KindName(), std::string(prototype) + "QuestSettings");
        EXPECT_EQ(q->Code, "q");
    }
}

TEST(SheetRecordsTest, DataVariantsAndCleanTextWithSpaces) {
    const Table t = SheetTables::GetTableFromCsv(
        "heal_1,\"{\"\"Grades\"\": [1, 2]}\"\nhealer_1,{}\nheal_2_old,\"{\"\"On\"\": TRUE}\"\nfire_1,{}");
    std::vector<std::string> data;
    ASSERT_TRUE(SheetTables::TryLoadDataVariants(t, "heal", "Data", data));
    // The key is the part between the first underscore and the next one or the end: heal_1 gives 1
    // and heal_2_old gives 2. healer_1 is passed over although it begins with the same letters.
    EXPECT_THAT(data, ElementsAre(R"({"Key":"1","Data":{"Grades":[1,2]}})", R"({"Key":"2","Data":{"On":true}})"));
    EXPECT_FALSE(SheetTables::TryLoadDataVariants(t, "ice", "Data", data));
    // The output held two entries from the call before; a search that finds nothing clears them,
    // so old variants cannot be mistaken for new ones.
    EXPECT_TRUE(data.empty());
    const Table bare = SheetTables::GetTableFromCsv("heal_1,{}\nheal,{}");
    // A row named just "heal", with no underscore and key, is an error rather than a row to skip.
    EXPECT_THROW((void)SheetTables::TryLoadDataVariants(bare, "heal", "Data", data), SheetTableError);

    const std::string cell = "\"{\"\"Device\"\": \"\"Phone X\"\", \"\"On\"\": TRUE}\"";
    // Passing true keeps the blanks. The outer quotes, the doubled quotes and TRUE are cleaned
    // either way. Without it "Phone X" becomes "PhoneX", so cells with readable text need the
    // flag.
    EXPECT_EQ(SheetTables::GetCleanJSON(cell, true), R"({"Device": "Phone X", "On": true})");
    EXPECT_EQ(SheetTables::GetCleanJSON(cell), R"({"Device":"PhoneX","On":true})");
}
