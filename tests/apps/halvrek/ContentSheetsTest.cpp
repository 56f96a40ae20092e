// The balance spreadsheets and the content files: the shipped tabs are the content's own, reading
// them back restores the content byte for byte, and a refused cell names its tab, row and column.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "sheets/ContentSheets.h"

using Halvrek::App::Sheets::ContentSheets;
using Halvrek::App::Sheets::SheetImport;
using Halvrek::App::Sheets::SheetTexts;
using Halvrek::Systems::BattleContent;
using Halvrek::Systems::ContentFile;

namespace {

// An environment variable that is set wins over the compiled-in root, so one test binary can be
// pointed at another source tree without a rebuild. The fallback applies when the variable is
// absent, not when it is empty.
std::filesystem::path SourceRoot() {
    const char* env = std::getenv("HALVREK_SOURCE_DIR");
    return env ? env : HALVREK_SOURCE_ROOT;
}

// Reads the content from disk on each call, so a caller owns its copy and may edit it freely. The
// check is an EXPECT because gtest's ASSERT macros return nothing and cannot be used in a function
// that returns a value; after a failure the test goes on with whatever was read.
std::vector<ContentFile> Content() {
    std::vector<ContentFile> files;
    std::string error;
    EXPECT_TRUE(BattleContent::ReadDirectory(SourceRoot() / "content", files, error)) << error;
    return files;
}

// Binary mode keeps line endings untouched, which the byte-for-byte comparisons rely on. A file
// that cannot be opened gives an empty string instead of an error, so its absence shows up as a
// mismatch in the caller.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Builds the map the importer takes, from tab name to CSV text. A tab whose CSV file is absent is
// still present in the map, with empty text.
SheetTexts ShippedTabs() {
    SheetTexts tabs;
    for (const auto& tab : ContentSheets::TabNames())
        tabs[tab] = ReadText(SourceRoot() / "content" / "sheets" / (tab + ".csv"));
    return tabs;
}

// Returns a reference into the caller's vector, so an edit through it changes that vector, and it
// must not be kept across a change of the vector's size.
std::string& FileText(std::vector<ContentFile>& files, const std::string& path) {
    for (auto& f : files)
        if (f.Path == path) return f.Text;
    ADD_FAILURE() << "no file " << path;
    // A static string gives the failure path something that outlives the call to refer to. It
    // stays empty, so a Replace on it fails as well and names the text it looked for.
    static std::string none;
    return none;
}

// Replaces the first `from` in the text; the case must find it.
void Replace(std::string& text, const std::string& from, const std::string& to) {
    // The first match is the one edited, so a case's text must be long enough, or come early
    // enough in the file, to hit the value its expected message names.
    const size_t at = text.find(from);
    // An ASSERT leaves just this helper: the failure is recorded, but the calling test carries on
    // with the text unedited.
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
}

// Turns the refusals into plain strings for comparing and printing. Callers take element 0 in a
// failure message, which gtest evaluates only when the check fails, that is, when the list is not
// empty.
std::vector<std::string> Refusals(const SheetImport& r) {
    std::vector<std::string> out;
    for (const auto& x : r.Refused) out.push_back(x.ToString());
    return out;
}

}  // namespace

TEST(ContentSheetsTest, TheShippedTabsAreWrittenFromTheContent) {
    SheetTexts tabs;
    std::string error;
    ASSERT_TRUE(ContentSheets::Export(Content(), tabs, error)) << error;
    // The loop below walks the exported tabs, so a tab left out of the export would go unnoticed
    // without this count.
    ASSERT_EQ(tabs.size(), ContentSheets::TabNames().size());
    for (const auto& [tab, text] : tabs)
        EXPECT_EQ(text, ReadText(SourceRoot() / "content" / "sheets" / (tab + ".csv")))
            << tab << ".csv is not the content's: run make sheets";
}

TEST(ContentSheetsTest, TheShippedTabsReadBackToTheContentByteForByte) {
    // Kept unedited throughout: it is the input of the first import and the reference for the
    // restored files at the end.
    const auto original = Content();
    const SheetImport same = ContentSheets::Import(original, ShippedTabs());
    EXPECT_TRUE(same.Refused.empty()) << Refusals(same)[0];
    EXPECT_TRUE(same.Changes.empty()) << same.Changes[0].ToString();
    EXPECT_TRUE(same.Changed.empty());

    // One value of every tab changed in the files; the tabs put each back and touch nothing else.
    struct Edit {
        const char* file;
        const char* from;
        const char* to;
        const char* where;  // the change reported, from the edited value back to the sheet's
    };
    const Edit edits[] = {
        {"client/resources.json", "\"_radiusFindAllySquad\": 2.5", "\"_radiusFindAllySquad\": 3.5",
         "client/resources.json: Settings/ClientSettings _container._control._radiusFindAllySquad: 3.5 -> 2.5"},
        {"battle/battle-settings.json", "\"Time\": 180", "\"Time\": 200",
         "battle/battle-settings.json: battle/flag-capture Container.Main.Time: 200 -> 180"},
        {"meta/meta.json", "\"MaxGrade\": 14", "\"MaxGrade\": 13",
         "meta/meta.json: meta/meta Cards.CardRarities[0].MaxGrade: 13 -> 14"},
        {"bots/bots.json", "\"ProbabilityAccumulateMana\": 0.2,", "\"ProbabilityAccumulateMana\": 0.5,",
         "bots/bots.json: bots/battle-0 Container.Difficulties.Difficulties[0].ProbabilityAccumulateMana: 0.5 -> 0.2"},
        {"bots/bots.json", "\"VisibleOnLevels\": [5]", "\"VisibleOnLevels\": [6]",
         "bots/bots.json: bots/cards Cards[2].EffectiveAgainstCards[1].VisibleOnLevels[0]: 6 -> 5"},
        {"bots/bots.json", "\"ManaMultiplier\": 0.8", "\"ManaMultiplier\": 0.9",
         "bots/bots.json: bots/static-decks Container.Decks[0].ManaMultiplier: 0.9 -> 0.8"},
        {"bots/bots.json", "\"Type\": 6}", "\"Type\": 5}", "bots/bots.json: bots/emojis Container.Emojis[6].Type: 5 -> 6"},
        {"cards/troops.json", "\"Health\": 120,", "\"Health\": 125,", "cards/troops.json: cards/knight Health: 125 -> 120"},
        {"attacks/attacks.json", "\"Damage\": 12,", "\"Damage\": 15,",
         "attacks/attacks.json: attacks/knight-sword Container.Damage: 15 -> 12"},
        {"effects/auras.json", "\"Damage\": 8, \"HitSpeed\": 0.5", "\"Damage\": 9, \"HitSpeed\": 0.5",
         "effects/auras.json: effects/poison Variants[0].Data.Grades[0].Damage: 9 -> 8"},
        {"effects/perks.json", "\"DamageMultiplier\": 1.5", "\"DamageMultiplier\": 1.75",
         "effects/perks.json: effects/firststrike Variants[0].Data.Grades[0].DamageMultiplier: 1.75 -> 1.5"},
        {"client/resources.json", "\"_default\": 2", "\"_default\": 1",
         "client/resources.json: Settings/Android_GraphicsQualitySettings _defaultLevelSettings._default: 1 -> 2"},
    };
    // The edits are applied one after another to the same copy, so those naming one file add up:
    // bots.json takes four and resources.json two.
    auto edited = original;
    for (const Edit& e : edits) Replace(FileText(edited, e.file), e.from, e.to);
    const SheetImport back = ContentSheets::Import(edited, ShippedTabs());
    ASSERT_TRUE(back.Refused.empty()) << Refusals(back)[0];
    std::vector<std::string> changes;
    for (const auto& c : back.Changes) changes.push_back(c.ToString());
    std::vector<std::string> expected;
    for (const Edit& e : edits) expected.push_back(e.where);
    // Both lists are sorted because the cases are not written in the order the importer reports
    // its changes; what is compared is the set of changes, not their sequence.
    std::sort(changes.begin(), changes.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(changes, expected);
    // Twelve edits fall in eight distinct files, since four share bots.json and two share
    // resources.json. A file counts once however many of its values changed.
    ASSERT_EQ(back.Changed.size(), 8u);
    auto originalFiles = original;
    // The whole text is compared, so the importer must put the value back in place and keep the
    // file's layout; writing the JSON out afresh with other spacing would fail here.
    for (const auto& f : back.Changed) EXPECT_EQ(f.Text, FileText(originalFiles, f.Path)) << f.Path;
}

TEST(ContentSheetsTest, TheBotCardMatrixReadsCountersByColumn) {
    // Row 1 names the counters; a cell of exactly "x" or "X" is a counter not to use, while "x;3;7" is
    // the levels 3 and 7 and "xx" nothing; an empty cell is none; a row of empty cells gives no card; a
    // row without a code is skipped.
    SheetTexts tabs{{"BotCards", ",archer,knight,horseman\nknight,x,,1;3\narcher,,,\n,1,2,3\nhorseman,x;3;7,-2,X\nspearman,xx,,\n"}};
    // An import may be given a single tab; tabs that are not in the map are neither refused nor
    // treated as emptied.
    const SheetImport r = ContentSheets::Import(Content(), tabs);
    ASSERT_TRUE(r.Refused.empty()) << Refusals(r)[0];
    ASSERT_EQ(r.Changed.size(), 1u);
    const auto bots = nlohmann::json::parse(r.Changed[0].Text);
    nlohmann::json cards;
    // The asset is found by its class, not its position. If there were none, the value would stay
    // null and the comparison below would fail.
    for (const auto& a : bots["assets"])
        if (a["class"] == "BotCardsSettings") cards = a["data"]["Cards"];
    // The comparison is by parsed value, so spacing and key order do not matter but array order
    // does. The tab replaces the whole card list: archer (empty cells) and spearman ("xx") leave
    // no entry, and the horseman's "x;3;7" gives levels 3 and 7 with DontUse false, because the
    // cell is not exactly "x".
    EXPECT_EQ(cards, nlohmann::json::parse(R"([
        {"Code": "knight", "EffectiveAgainstCards": [{"Code": "archer", "DontUse": true, "VisibleOnLevels": []},
                                                    {"Code": "horseman", "DontUse": false, "VisibleOnLevels": [1, 3]}]},
        {"Code": "horseman", "EffectiveAgainstCards": [{"Code": "archer", "DontUse": false, "VisibleOnLevels": [3, 7]},
                                                      {"Code": "knight", "DontUse": false, "VisibleOnLevels": [-2]},
                                                      {"Code": "horseman", "DontUse": true, "VisibleOnLevels": []}]}])"));
}

TEST(ContentSheetsTest, ARefusedCellNamesItsPlaceAndNothingIsChanged) {
    struct Case {
        const char* tab;
        const char* text;
        // The complete text of the one refusal expected, place included.
        const char* refusal;
    };
    // The texts are CSV inside C++ strings, so a quote within a cell is doubled and then escaped.
    // Rows count from 1 with the header included, and columns are letters: in "knight,,{...}" the
    // empty second cell puts the JSON in column C, and one more comma moves it to column D, the
    // melee attack. A clash between two rows belongs to no single cell, so the last case is named
    // by its asset.
    const Case cases[] = {
        {"Cards", "Code\ndragon,,\"{\"\"Mana\"\": 2}\"\n", "Cards row 2, column A: no card has the code 'dragon'"},
        {"Cards", "Code\nknight,,\"{\"\"Code\"\": \"\"archer\"\"}\"\n",
         "Cards row 2, column C: Code: not read from the sheet (codes and references are authored in the content)"},
        {"Cards", "Code\nknight,,\"{\"\"Speed\"\": 2}\"\n", "Cards row 2, column C: Speed: cards/knight has no such member"},
        {"Cards", "Code\nknight,,\"{\"\"Mana\"\": \"\n", "Cards row 2, column C: the cell is not JSON"},
        {"Cards", "Code\nknight,,\"{\"\"Mana\"\": 3}\"\nknight,,\"{\"\"Mana\"\": 4}\"\n", "Cards row 3, column A: a second row for the card 'knight'"},
        {"Cards", "Code\nfireball,,,\"{\"\"Damage\"\": 3}\"\n", "Cards row 2, column D: the card 'fireball' has no melee attack"},
        {"Cards", "Code\ntower,\"{\"\"_code\"\": \"\"tower\"\"}\"\n", "Cards row 2, column B: the client resources have no card view Cards/tower"},
        {"Auras", "Variant,Data\nheal,\"{\"\"Grades\"\": []}\"\n", "Auras row 2, column A: 'heal' is not <code>_<variant>"},
        {"Perks", "Variant,Data\nflying_default,\"{\"\"Grades\"\": []}\"\n", "Perks row 2, column A: no PerkSettings has the code 'flying'"},
        {"BotCards", ",archer\nknight,1,2\n", "BotCards row 2, column C: a cell beyond the header row's last code"},
        {"BotCards", ",archer\nknight,\n", "BotCards: no row gives a card"},
        {"Main", "a,,\"{\"\"_control\"\": {}}\"\n", "Main row 2, column C: the cell is empty"},
        {"Main", "a,,\"{}\"\nb,,\"{\"\"ContainerSettingsAdapters\"\": [{\"\"BattleMode\"\": 1}]}\"\n",
         "Main row 2, column C: ContainerSettingsAdapters[0]: expected {\"BattleMode\": <integer>, \"Container\": {...}}"},
        {"MetaCards", "\"[1, 2]\"\n", "MetaCards row 1, column A: a JSON object is expected"},
        {"MetaPerks", "\"{\"\"Cards\"\": {}}\"\n", "MetaPerks row 1, column A: expected {\"Perks\": ...} alone"},
        {"GraphicsQuality", "\n", "GraphicsQuality: the tab gives no table"},
        // Two cards that share one attack, each row giving it another value.
        {"Cards", "Code\nknight,,,\"{\"\"Damage\"\": 3}\"\nguard-1,,,\"{\"\"Damage\"\": 4}\"\n", 
         "attacks/attacks.json: attacks/knight-sword Container: rows give it different values ({\"Damage\": 3}, {\"Damage\": 4})"},
    };
    const auto content = Content();
    for (const Case& c : cases) {
        const SheetImport r = ContentSheets::Import(content, SheetTexts{{c.tab, c.text}});
        // Comparing the whole list also proves that one bad cell gives exactly one refusal, with
        // no follow-on messages.
        EXPECT_EQ(Refusals(r), std::vector<std::string>{c.refusal}) << c.tab << ": " << c.text;
        EXPECT_TRUE(r.Changed.empty() && r.Changes.empty()) << c.text;
    }

    // A cell of the right shape whose value the content's own reader refuses: the whole import is refused.
    const SheetImport bad = ContentSheets::Import(content, SheetTexts{{"Cards", "Code\nknight,,\"{\"\"Mana\"\": \"\"many\"\"}\"\n"}});
    // "many" is valid JSON under a member the card does have, so the cell checks let it through
    // and the refusal comes from loading the changed content.
    ASSERT_EQ(bad.Refused.size(), 1u);
    // The fixed prefix and the member's name are checked separately, which leaves the reader free
    // to word the rest of its message.
    EXPECT_NE(bad.Refused[0].ToString().find("content: the changed content does not load: "), std::string::npos);
    EXPECT_NE(bad.Refused[0].ToString().find("Mana"), std::string::npos) << bad.Refused[0].ToString();
    EXPECT_TRUE(bad.Changed.empty());
}

TEST(ContentSheetsTest, ContentTheSheetsCannotCarryIsNotExported) {
    struct Case {
        const char* file;
        const char* from;
        const char* to;
        const char* error;
    };
    // Both edits are valid content that changes on a round trip: "kni ght", for example, would
    // come back from its cell as "knight". The export has to read its own tabs back to notice
    // this.
    const Case cases[] = {
        // A counter with no levels and in use has no cell: an empty cell is no counter.
        {"bots/bots.json", "\"VisibleOnLevels\": [5]", "\"VisibleOnLevels\": []", "the sheets do not read back to the content: "},
        // Spaces are taken out of every cell but the graphics tab's.
        {"client/resources.json", "\"_code\": \"knight\"", "\"_code\": \"kni ght\"", "the sheets do not read back to the content: "},
    };
    for (const Case& c : cases) {
        // Read afresh for each case, so that one case's edit cannot cause the next one's failure.
        auto content = Content();
        Replace(FileText(content, c.file), c.from, c.to);
        SheetTexts tabs;
        std::string error;
        EXPECT_FALSE(ContentSheets::Export(content, tabs, error)) << c.to;
        EXPECT_TRUE(error.starts_with(c.error)) << error;
        // A failed export hands back no tabs at all, so a caller cannot write out a partial set.
        EXPECT_TRUE(tabs.empty());
    }
}

TEST(ContentSheetsTest, FilesAreReplacedOnlyWhenAllWereWritten) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("halvrek-sheets-" + std::to_string(::getpid()));
    // Process ids are reused, so a folder left by an earlier run may be here, and its files would
    // upset the count below.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "a");
    { std::ofstream(dir / "a" / "one.json") << "old"; }
    std::string error;
    // Covers both kinds of target: a/one.json already exists and is replaced, while the folder b
    // does not exist yet and has to be made.
    ASSERT_TRUE(ContentSheets::WriteFiles(dir.string(), {{"a/one.json", "new one"}, {"b/two.json", "new two"}}, error)) << error;
    EXPECT_EQ(ReadText(dir / "a" / "one.json"), "new one");
    EXPECT_EQ(ReadText(dir / "b" / "two.json"), "new two");

    // "a/one.json/x" cannot be made (a file stands where its folder would be): nothing is replaced.
    EXPECT_FALSE(ContentSheets::WriteFiles(dir.string(), {{"b/two.json", "newer"}, {"a/one.json/x", "x"}}, error));
    EXPECT_FALSE(error.empty());
    // two.json stands first in the list, ahead of the entry that fails, so its old text shows that
    // replacing waits until the whole list has been written.
    EXPECT_EQ(ReadText(dir / "b" / "two.json"), "new two");
    size_t entries = 0;
    // Folders are left out of the count, so the two expected entries are a/one.json and
    // b/two.json.
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir)) entries += e.is_regular_file() ? 1 : 0;
    EXPECT_EQ(entries, 2u) << "no temporary file is left";
    std::filesystem::remove_all(dir);
}

namespace {

using Halvrek::App::Sheets::SheetsLoader;

TEST(ContentSheetsTest, TheLoaderRunsOneStepAFrameAndEachStepGoesThroughOrFailsOnItsOwn) {
    // Cards raises the knight's health; MetaCards is not JSON; Perks could not be fetched: only the
    // cards step is written, and both failures are reported by their tabs.
    SheetTexts tabs = ShippedTabs();
    // The steps for these tabs still run and report their progress, but with no text they change
    // nothing and refuse nothing.
    for (const char* unused : {"Main", "MetaPerks", "BotBattleSettings", "BotCards", "BotStaticDecks", "BotEmojis", "Auras", "GraphicsQuality"})
        tabs.erase(unused);
    // A reference into the map, so the edit below reaches the loader through tabs.
    std::string& cards = tabs["Cards"];
    // The leading line break and trailing comma pin the row whose code is exactly knight, not a
    // mention of it inside another cell.
    const size_t row = cards.find("\nknight,");
    ASSERT_NE(row, std::string::npos);
    // Quotes are doubled as in any quoted CSV cell, and there are no spaces because the export
    // takes them out.
    const std::string health = "\"\"Health\"\":120,";
    // The search starts at the knight's row, so an earlier card with the same health is not
    // touched. Should the text not be there, replace throws on the npos position and the test
    // fails.
    cards.replace(cards.find(health, row), health.size(), "\"\"Health\"\":130,");
    // A well-formed CSV cell holding cut-off JSON, so the refusal comes from parsing the JSON and
    // not from splitting the row.
    tabs["MetaCards"] = "\"{\"\"Cards\"\": \"\n";
    // The third argument maps a tab to the reason it could not be fetched. Perks still has its
    // shipped text in tabs, yet the fetch failure is what gets reported.
    SheetsLoader loader(Content(), tabs, {{"Perks", "timed out"}});
    std::vector<std::pair<int, std::string>> reports;
    // The cap of 20 ends the loop if the loader never says it is done. The call that returns false
    // is counted too, so eight schedule entries make eight frames.
    int frames = 0;
    // Progress is rounded to whole tenths, so a float slightly under 0.7 still gives 7 and the
    // reports can be compared exactly.
    for (bool more = true; more && frames < 20; ++frames)
        more = loader.LoadAllDataAsync([&](float f, const std::string& text) { reports.push_back({static_cast<int>(f * 10.0F + 0.5F), text}); });
    EXPECT_EQ(frames, 8) << "one schedule entry a frame";
    // The meta and perks entries are reported like the others although both fail: a failure does
    // not stop the schedule or drop a report.
    const std::vector<std::pair<int, std::string>> schedule{
        {0, "Loading main data"},  {1, "Loading meta data"},  {2, "Loading bot data"},       {4, "Loading cards data"},
        {6, "Loading auras data"}, {7, "Loading perks data"}, {8, "Graphics quality data"}, {10, "Completed"}};
    EXPECT_EQ(reports, schedule);

    const SheetImport r = loader.Result();
    std::vector<std::string> refused;
    // A fetch failure is marked by how its reason begins, which tells it apart from a tab that was
    // read and refused, without fixing the wording of the JSON error.
    for (const auto& x : r.Refused) refused.push_back(x.Table + (x.Why.find("cannot be fetched: timed out") == 0 ? " unfetched" : ""));
    // Not sorted: the refusals are expected in the order of the steps, meta before perks.
    EXPECT_EQ(refused, (std::vector<std::string>{"MetaCards", "Perks unfetched"})) << ::testing::PrintToString(Refusals(r));
    std::vector<std::string> changes;
    for (const auto& c : r.Changes) changes.push_back(c.ToString());
    EXPECT_EQ(changes, (std::vector<std::string>{"cards/troops.json: cards/knight Health: 120 -> 130"}));
    // The refused meta tab does not discard the cards step, unlike a single import, where one
    // refusal leaves nothing changed.
    ASSERT_EQ(r.Changed.size(), 1u);
    EXPECT_EQ(r.Changed[0].Path, "cards/troops.json");

    // All at once: the same steps through, without the unfetched one's report.
    const SheetImport all = SheetsLoader::LoadAllDataFromEditor(Content(), tabs);
    // No fetch failures are passed here, so Perks is read from its shipped text, which matches the
    // content and gives no change. The bad MetaCards text is still refused.
    ASSERT_EQ(all.Refused.size(), 1u);
    EXPECT_EQ(all.Refused[0].Table, "MetaCards");
    ASSERT_EQ(all.Changed.size(), 1u);
    // Running step by step and running at once must give the same bytes for the changed file.
    EXPECT_EQ(all.Changed[0].Text, r.Changed[0].Text);
}

}  // namespace
