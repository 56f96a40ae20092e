// The design tables: splitting the CSV text of a tab and reading its cells.
#include <gmock/gmock.h>

#include "meta/rules/settings/battle/BattleMode.h"
#include "meta/rules/settings/sheets/SheetTables.h"

using namespace Halvrek::SharedLogic::Utils::Sheets;
using Halvrek::SharedLogic::PlayerData::CardsData::BattleMode;
using Halvrek::SharedLogic::PlayerData::CardsData::BattleModeNames;
using ::testing::ElementsAre;

TEST(SheetTablesTest, SplitsLinesAndCellsOutsideQuotes) {
    EXPECT_THAT(SheetTables::GetTableFromCsv("a,\"b,c\",d"), ElementsAre(ElementsAre("a", "\"b,c\"", "d")));
    // A quoted cell spanning two lines keeps one row, its line feed as backslash-n.
    EXPECT_THAT(SheetTables::GetTableFromCsv("\"x\ny\",z\n1,2"),
                ElementsAre(ElementsAre("\"x\\ny\"", "z"), ElementsAre("1", "2")));
    // A last line feed gives a last row with one empty cell; empty cells stay; CR stays.
    EXPECT_THAT(SheetTables::GetTableFromCsv("h1,h2\r\n,v\n"),
                ElementsAre(ElementsAre("h1", "h2\r"), ElementsAre("", "v"), ElementsAre("")));
    // In a text without line feeds, carriage returns end lines as line feeds do, inside quotes too.
    EXPECT_EQ(SheetTables::GetTableFromCsv("h1,h2\r\"x\ry\",v\r1,2"), SheetTables::GetTableFromCsv("h1,h2\n\"x\ny\",v\n1,2"));
    EXPECT_EQ(SheetTables::GetTableFromCsv("a\rb\r").size(), 3u);
    // Doubled quotes inside a quoted cell, and a quote that is never closed.
    EXPECT_THAT(SheetTables::GetTableFromCsv("\"{\"\"a\"\":1,\"\"b\"\":2}\",k"),
                ElementsAre(ElementsAre("\"{\"\"a\"\":1,\"\"b\"\":2}\"", "k")));
    EXPECT_THAT(SheetTables::GetTableFromCsv("\"open\nnext"), ElementsAre(ElementsAre("\"open"), ElementsAre("next")));
    Table t;
    EXPECT_TRUE(SheetTables::TryGetDataTable("", t));  // one empty row
    EXPECT_EQ(SheetTables::CsvExportUrl("https://host/d/abc/edit#gid=7"), "https://host/d/abc/export?format=csv&gid=7");
}

TEST(SheetTablesTest, CleansJsonCells) {
    EXPECT_EQ(SheetTables::GetCleanJSON("\"{\"\"Count\"\":3,\"\"Code\"\":\"\"a b\"\"}\""), "{\"Count\":3,\"Code\":\"ab\"}");
    EXPECT_EQ(SheetTables::GetCleanJSON("{\"On\":TRUE,\"Off\":FALSE}\r"), "{\"On\":true,\"Off\":false}");
    EXPECT_EQ(SheetTables::GetCleanJSON("\"[1,2]\""), "\"[1,2]\"");  // an array keeps its quotes
    EXPECT_EQ(SheetTables::GetCleanJSON("{\"a\":1,\\n\"b\":2}"), "{\"a\":1,\"b\":2}");
    const Table t = SheetTables::GetTableFromCsv("x,\"{\"\"v\"\":1}\"");
    EXPECT_EQ(SheetTables::GetJsonFromTable(t, 0, 1), "{\"v\":1}");
    EXPECT_FALSE(SheetTables::GetJsonFromTable(t, 0, 2).has_value());
    EXPECT_FALSE(SheetTables::GetJsonFromTable(t, 1, 0).has_value());
}

TEST(SheetTablesTest, IntegerCells) {
    const Table t{{"\"1,2,3\"", "\"1, two,,3\"", "[1,2,3]", "\" -4 , +5,2147483648\""}};
    EXPECT_THAT(SheetTables::LoadIntArrayFromTable(t, 0, 0), ElementsAre(1, 2, 3));
    EXPECT_THAT(SheetTables::LoadIntArrayFromTable(t, 0, 1), ElementsAre(1, 3));
    EXPECT_THAT(SheetTables::LoadIntArrayFromTable(t, 0, 2), ElementsAre(2));
    EXPECT_THAT(SheetTables::LoadIntArrayFromTable(t, 0, 3), ElementsAre(-4, 5));
    int32_t v = 0;
    EXPECT_TRUE(SheetTables::TryParseInt(" -2147483648 ", v));
    EXPECT_EQ(v, -2147483648);
    EXPECT_FALSE(SheetTables::TryParseInt("+-1", v));
    EXPECT_FALSE(SheetTables::TryParseInt("1.5", v));
    EXPECT_TRUE(SheetTables::IsCellDisabled("x"));
    EXPECT_TRUE(SheetTables::IsCellDisabled("X"));
    EXPECT_FALSE(SheetTables::IsCellDisabled(" x"));
}

TEST(SheetTablesTest, RowsByHeader) {
    const Table t = SheetTables::GetTableFromCsv("Name,Count,Mode,When,Rate\r\nfort,12,kingofthehill,2023-03-01T10:00:00,0.5,extra\r\n,x,,,\r");
    const auto rows = TableWithHeaders::ConvertDataToTables(t);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].GetText("Name", "none"), "fort");
    EXPECT_EQ(rows[1].GetText("Name", "none"), "none");
    EXPECT_EQ(rows[0].GetInt("Count", 0), 12);
    EXPECT_EQ(rows[1].GetInt("Count", 7), 7);
    EXPECT_EQ(rows[0].GetInt("Missing", 0), 0);
    EXPECT_EQ(rows[0].GetEnum<BattleMode>("Mode", BattleModeNames), BattleMode::KingOfTheHill);
    EXPECT_THROW((void)rows[1].GetEnum<BattleMode>("Mode", BattleModeNames), SheetTableError);
    EXPECT_EQ(rows[0].GetDate("When", {}), Halvrek::Wire::DateTime(2023, 3, 1, 10, 0, 0));
    // With CRLF line ends the last header is "Rate\r": the bare name finds nothing.
    EXPECT_EQ(rows[0].GetFloat("Rate", -1.0f), -1.0f);
    EXPECT_EQ(rows[0].GetFloat("Rate\r", -1.0f), 0.5f);
    EXPECT_THROW(TableWithHeaders({"a", "a"}, {"1", "2"}), SheetTableError);
    EXPECT_THROW(TableWithHeaders({"a", "b"}, {"1"}), SheetTableError);
}

TEST(SheetTablesTest, RowsStraightFromTheTextEqualRowsOfTheSplitTable) {
    const std::vector<std::string> headers{"a", "b", "c\r", "c"};
    for (const std::string csv : {"a,b\n1,2\n\n\n", "a,b\r\n\"x\ny\",2\r\n3,4,5\r\n", "a,b\r1,2\r3,\r", "a,b", "", "\n",
                                  "a,\"b,c\"\n1,\"2\"\"\"\n", "c\rc\n1\r2\n"}) {
        SCOPED_TRACE(csv);
        Table table = SheetTables::GetTableFromCsv(csv);
        while (table.size() > 1 && table.back().size() == 1 && table.back()[0].empty()) table.pop_back();
        const auto split = TableWithHeaders::ConvertDataToTables(table);
        const auto direct = TableWithHeaders::FromCsv(csv);
        ASSERT_EQ(direct.size(), split.size());
        for (size_t r = 0; r < split.size(); ++r)
            for (const std::string& h : headers) EXPECT_EQ(direct[r].Cell(h), split[r].Cell(h)) << r << " " << h;
    }
    for (const char* bad : {"a,a\n1,2", "a,b\n1\n"}) EXPECT_THROW((void)TableWithHeaders::FromCsv(bad), SheetTableError) << bad;
    EXPECT_TRUE(TableWithHeaders::FromCsv("a,a\n").empty());  // a header row alone has no row to refuse
}
