// Broken cells leave their part null, reported with tab, row and column, and everything else loaded;
// broken layouts end the load with an error naming where, and later tabs are not fetched; rows that
// name what no code knows are reported too.
#include <gmock/gmock.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "BuiltInSettingsInCode.h"
#include "meta/rules/loader/BuiltInGameSettings.h"
#include "meta/rules/loader/SheetFilesClient.h"

using namespace Halvrek::SharedLogic;
using namespace Halvrek::SharedLogic::Settings;
using namespace Halvrek::SharedLogic::Utils::Sheets;
using GameSettingsModels::GameSettings;
using ::testing::HasSubstr;

namespace {
class Tabs final : public IHttpClient {
public:
    Tabs() {
        for (const auto& [name, text] : BuiltInGameSettings::EmbeddedTabs()) texts[name] = text;
    }
    std::string GetText(std::string_view url) override {
        // Noted before the failure below can throw, so a refused request is counted too; the count
        // of 17 further down depends on it.
        requested.emplace_back(url);
        if (url == failing) throw HttpError("connection refused");
        return texts.at(std::string(url));
    }
    std::map<std::string, std::string> texts;
    std::vector<std::string> requested;
    std::string failing;
};

GameSettingsLoadResult Load(Tabs& tabs) { return GameSettingsLoader(BuiltInGameSettings::URLs(), tabs).LoadGameSettings(); }
using LoaderTests::Bytes;
}  // namespace

// Each case breaks one tab and compares the result with the settings written in code after the
// same part is reset there. Equal bytes show both that the broken part is null and that no other
// part changed.
TEST(GameSettingsLoaderTest, ABrokenCellLeavesItsPartNullAndTheRestLoaded) {
    struct Case {
        const char* tab;
        std::string text;
        int row;
        int column;
        const char* messagePart;
        // Resets the part on the expected settings, not on the loaded ones.
        std::function<void(GameSettings&)> nullPart;
    };
    // Rows and columns count from 0. The "Ads" case has only row 0, while that part is read from
    // row 1, so the cell is missing rather than unreadable. In the AutoBattle case 1.5 is refused
    // for a whole-number member and not cut to 1.
    const std::vector<Case> cases{
        {"Cards", "\"{\"\"Cards\"\": [{\"\"Code\"\": \"\"knight\"\",}\"", 0, 0, "not JSON", [](GameSettings& g) { g.CardsSettings.Reset(); }},
        {"Collection", "\"{\"\"AvailableOnStart\"\": 3}\"", 0, 0, "$.AvailableOnStart: expected an array",
         [](GameSettings& g) { g.CollectionSettings.Reset(); }},
        {"CardsMeta", "\"{\"\"CardRarities\"\": [{\"\"Rarity\"\": \"\"Mythic\"\"}]}\"", 0, 0, "$.CardRarities[0].Rarity",
         [](GameSettings& g) { g.CardsMetaSettings.Reset(); }},
        {"AutoBattle", "\"{\"\"TokenPrice\"\": 1.5}\"", 0, 0, "expected a whole number",
         [](GameSettings& g) { g.AutoBattleSettings.Reset(); }},
        {"MetaBattleReward", "", 0, 0, "empty", [](GameSettings& g) { g.battleRewardSettings.Reset(); }},
        {"TrophyRoad", "\"{\"\"Arenas\"\": {}}\"", 0, 0, "$.Arenas", [](GameSettings& g) { g.TrophyRoadSettings.Reset(); }},
        {"Emoji", "\"{\"\"Emojies\"\": [{\"\"type\"\": 300}]}\"", 0, 0, "$.Emojies[0].type",
         [](GameSettings& g) { g.emojiSystemSettings.Reset(); }},
        {"AdsRewardSettings", "Ads", 1, 0, "no such cell", [](GameSettings& g) { g.adsRewardSettings.Reset(); }},
        {"DailyLogin", "\"[1,2]\"", 0, 0, "expected an object, found string", [](GameSettings& g) { g.dailyLoginSettings.Reset(); }},
    };
    for (const Case& c : cases) {
        // A new set of tabs for each case, so the text broken in one case does not carry over into
        // the next.
        Tabs tabs;
        tabs.texts[std::string(c.tab) + ".csv"] = c.text;
        const GameSettingsLoadResult r = Load(tabs);
        ASSERT_TRUE(r.Settings.has_value()) << c.tab;
        // The size is asserted because the lines below index the first problem; a failed assertion
        // leaves the test before that.
        ASSERT_EQ(r.Problems.size(), 1u) << c.tab;
        EXPECT_EQ(r.Problems[0].Tab, c.tab);
        EXPECT_EQ(r.Problems[0].Row, c.row) << c.tab;
        EXPECT_EQ(r.Problems[0].Column, c.column) << c.tab;
        EXPECT_THAT(r.Problems[0].Message, HasSubstr(c.messagePart)) << c.tab;
        EXPECT_THAT(r.Problems[0].ToString(), HasSubstr("left null")) << c.tab;
        GameSettings expected = LoaderTests::BuiltInSettingsInCode();
        c.nullPart(expected);
        EXPECT_EQ(Bytes(*r.Settings), Bytes(expected)) << c.tab;
    }
}

// The other outcome of a load: no settings at all, one error with the position, and no later tab
// requested. Here the layout around the cells, or a cell the whole list depends on, is what fails.
TEST(GameSettingsLoaderTest, ABrokenLayoutEndsTheLoadWhereItLies) {
    struct Case {
        const char* tab;
        std::string text;
        // -1 means that the error does not name one row, or one column, in its fields. The message
        // may still give a position, as with "row 1, column 0" in the MetaExperience case.
        int row;
        int column;
        const char* messagePart;
    };
    // The header line counts as row 0, so a chest below "Kind,Code,Data" fails at row 1. A chest
    // cell holding one blank is treated like an empty one, while the word null gets a message of
    // its own. A Shop row must have as many cells as there are headers: TRUE alone below two
    // headers is 1 for 2.
    const std::vector<Case> cases{
        {"MetaExperience", "\"1,2\"\n\"{\"\"MinExperience\"\": \"\"ten\"\"}\"", -1, 0, "row 1, column 0: $.MinExperience"},
        {"WarPass", "header\n", 1, 0, "the war pass cannot be read"},
        {"Quests", "q1,,\"{\"\"Count\"\": 1}\",WinEverything,,,", 0, 3, "'WinEverything' names no quest kind"},
        {"Quests", "q1,,\"{\"\"Count\"\": 1}\",WinBattle,,,", -1, 6, "three rows"},
        {"ChestSettings", "Kind,Code,Data\nRandomChestSettings,chest_01", 1, 2, "three cells"},
        {"ChestSettings", "RandomChestSettings,c,\"{\"\"_maxNewCards\"\": \"\"many\"\"}\"", 0, 2, "$._maxNewCards"},
        {"ChestSettings", "Kind,Code,Data\nRandomChestSettings,chest_01,", 1, 2, "no chest: the cell is empty"},
        {"ChestSettings", "StaticChestSettings,chest_02, ", 0, 2, "no chest: the cell is empty"},
        {"ChestSettings", "WildChestSettings,chest_03,null", 0, 2, "no chest: the cell holds null"},
        {"Application", "Community link", 0, 1, "no cell"},
        {"Shop", "IsActive,Price,Price\nTRUE,1,2", -1, -1, "header given twice: Price"},
        {"Shop", "IsActive,Price\nTRUE", -1, -1, "1 cells for 2 headers"},
    };
    for (const Case& c : cases) {
        Tabs tabs;
        tabs.texts[std::string(c.tab) + ".csv"] = c.text;
        const GameSettingsLoadResult r = Load(tabs);
        EXPECT_FALSE(r.Settings.has_value()) << c.tab;
        ASSERT_TRUE(r.Error.has_value()) << c.tab;
        EXPECT_EQ(r.Error->Tab, c.tab);
        // The full error is streamed with the row because -1 alone would not tell which check
        // ended the load.
        EXPECT_EQ(r.Error->Row, c.row) << c.tab << ": " << r.Error->ToString();
        EXPECT_EQ(r.Error->Column, c.column) << c.tab << ": " << r.Error->ToString();
        EXPECT_THAT(r.Error->Message, HasSubstr(c.messagePart)) << c.tab;
        EXPECT_EQ(tabs.requested.back(), std::string(c.tab) + ".csv");  // nothing fetched after it
    }
    // A failed request ends the load too.
    Tabs tabs;
    tabs.failing = "Emoji.csv";
    const GameSettingsLoadResult r = Load(tabs);
    ASSERT_TRUE(r.Error.has_value());
    // A request that fails has no cell to point at, so the text holds just the tab and the
    // client's message.
    EXPECT_EQ(r.Error->ToString(), "Emoji: connection refused");
    // Emoji is the 17th tab in the order of loading, and its own refused request is counted. A tab
    // added before it changes this number.
    EXPECT_EQ(tabs.requested.size(), 17u);
}

TEST(GameSettingsLoaderTest, RowsOnceLetThroughSilentlyAreReportedOrReadRight) {
    const std::map<std::string, std::string> builtIn(BuiltInGameSettings::EmbeddedTabs().begin(),
                                                     BuiltInGameSettings::EmbeddedTabs().end());
    // Gives a built-in tab with the first occurrence of a text replaced. If the text is not there,
    // the check marks the test as failed and the tab comes back unchanged, so an edit of the
    // built-in tables that breaks a case shows up by name.
    const auto edited = [&](const std::string& tab, const std::string& from, const std::string& to) {
        std::string text = builtIn.at(tab + ".csv");
        const size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << tab << ": " << from;
        return at == std::string::npos ? text : text.replace(at, from.size(), to);
    };
    std::string crOnly = builtIn.at("Shop.csv");
    // Turns each line feed into a lone carriage return; the Shop table must split into the same
    // rows with either line ending.
    std::replace(crOnly.begin(), crOnly.end(), '\n', '\r');
    struct Case {
        const char* tab;
        std::string text;
        int row;  // of the one problem; -1 for none
        const char* messagePart;
        // Applies to the expected settings what the problem costs. An unknown chest row costs
        // nothing but itself, while a bad card costs the whole Cards part.
        std::function<void(GameSettings&)> leftOut;
    };
    // The added chest row lands at row 5, after rows 0 to 4 of the built-in tab. All cards sit in
    // one cell, so both card cases report row 0 and the path tells which card is meant. Renaming
    // the third card to knight makes $.Cards[2] clash with $.Cards[0].
    const std::vector<Case> cases{
        {"ChestSettings", builtIn.at("ChestSettings.csv") + "GoldenChestSettings,chest_09,\"{}\"\n", 5,
         "'GoldenChestSettings' names no chest kind", [](GameSettings&) {}},
        {"Cards", edited("Cards", "\"\"Rarity\"\": \"\"Common\"\"", "\"\"Rarity\"\": 99999"), 0,
         "$.Cards[0].Rarity: expected a member of the enumeration", [](GameSettings& g) { g.CardsSettings.Reset(); }},
        {"Cards", edited("Cards", "\"\"Code\"\": \"\"archer\"\"", "\"\"Code\"\": \"\"knight\"\""), 0,
         "$.Cards[2].Code: 'knight' is given twice (first at $.Cards[0])", [](GameSettings& g) { g.CardsSettings.Reset(); }},
        {"Shop", crOnly, -1, "", [](GameSettings&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.messagePart);
        Tabs tabs;
        tabs.texts[std::string(c.tab) + ".csv"] = c.text;
        const GameSettingsLoadResult r = Load(tabs);
        ASSERT_TRUE(r.Settings.has_value()) << (r.Error ? r.Error->ToString() : "");
        if (c.row < 0) {
            // The streamed problem is evaluated only if the check fails, which is when the list
            // has a first entry.
            EXPECT_TRUE(r.Problems.empty()) << r.Problems[0].ToString();
        } else {
            ASSERT_EQ(r.Problems.size(), 1u);
            EXPECT_EQ(r.Problems[0].Tab, c.tab);
            EXPECT_EQ(r.Problems[0].Row, c.row);
            EXPECT_EQ(r.Problems[0].Column, 0);
            EXPECT_THAT(r.Problems[0].Message, HasSubstr(c.messagePart));
        }
        GameSettings expected = LoaderTests::BuiltInSettingsInCode();
        c.leftOut(expected);
        EXPECT_EQ(Bytes(*r.Settings), Bytes(expected));
    }
    // The numbers that are members still read.
    Tabs tabs;
    // 0 is the number of Common, so the edited tab must give exactly the built-in settings. A
    // number is accepted when it belongs to a member, unlike 99999 above.
    tabs.texts["Cards.csv"] = edited("Cards", "\"\"Rarity\"\": \"\"Common\"\"", "\"\"Rarity\"\": 0");
    const GameSettingsLoadResult r = Load(tabs);
    ASSERT_TRUE(r.Settings.has_value());
    EXPECT_TRUE(r.Problems.empty());
    EXPECT_EQ(Bytes(*r.Settings), Bytes(LoaderTests::BuiltInSettingsInCode()));
}

TEST(GameSettingsLoaderTest, ATabThatIsAFolderEndsTheLoadNamingTheTab) {
    namespace fs = std::filesystem;
    // The process id in the name keeps test processes running at the same time out of each other's
    // folder.
    const fs::path dir = fs::temp_directory_path() / ("settings-folder-tab-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // The stream is a temporary that closes at the end of the statement, so each file is complete
    // on disk before the client reads it.
    for (const auto& [name, text] : BuiltInGameSettings::EmbeddedTabs()) std::ofstream(dir / name) << text;
    SheetFilesClient files(dir.string());
    // Loading the intact folder first shows that the later error comes from the one changed entry
    // and not from the way the folder was written.
    const GameSettingsLoadResult whole = GameSettingsLoader(BuiltInGameSettings::URLs(), files).LoadGameSettings();
    ASSERT_TRUE(whole.Settings.has_value());  // the folder as written reads
    fs::remove(dir / "Emoji.csv");
    // The path still exists under the tab's name, so a check for existence alone would pass; the
    // client has to see that it is not a file.
    fs::create_directory(dir / "Emoji.csv");
    const GameSettingsLoadResult r = GameSettingsLoader(BuiltInGameSettings::URLs(), files).LoadGameSettings();
    // Removed before the checks, since a failed ASSERT leaves the test at once. The result no
    // longer needs the folder.
    fs::remove_all(dir);
    EXPECT_FALSE(r.Settings.has_value());
    ASSERT_TRUE(r.Error.has_value());
    EXPECT_EQ(r.Error->Tab, "Emoji");
    EXPECT_THAT(r.Error->Message, HasSubstr("not a regular file"));
}
