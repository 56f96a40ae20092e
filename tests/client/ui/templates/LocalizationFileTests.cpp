/*
 * Compares the English text table with what the client asks of it, and checks that a damaged table
 * file changes nothing. The wanted keys come from three places: labels in the embedded templates,
 * a short list written out in the test, and literals found by searching the client's sources on
 * disk. Templates and table are read from the embedded content, so only the source search needs
 * SourceRoot.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>

#include "client/ui/templates/JsonTemplateReader.h"
#include "client/ui/templates/LocalizationFile.h"
#include "sim/rules/settings/BattleContent.h"

namespace Halvrek::Client::UI {
namespace {

// The environment variable wins and is taken as it is, without a look at the folder. The result is
// empty if neither way finds a root.
std::filesystem::path SourceRoot() {
    const char* root = std::getenv("HALVREK_SOURCE_DIR");
    if (root) return root;
    // Run by hand: the nearest folder up from here that holds the content.
    for (auto dir = std::filesystem::current_path(); !dir.empty(); dir = dir.parent_path()) {
        if (std::filesystem::exists(dir / "content" / "client")) return dir;
        // The root of the file system is its own parent, so without this check the walk would not
        // end.
        if (dir == dir.parent_path()) break;
    }
    return {};
}

// An unknown path gives an empty text, the same as an empty file; ReadLocalizationFile then has no
// JSON to read and the test fails there.
std::string EmbeddedText(std::string_view path) {
    for (const Systems::ContentFile& file : Systems::BattleContent::EmbeddedFiles())
        if (file.Path == path) return file.Text;
    return {};
}

// Walks the tree depth first and gathers the keys of LocalizedText components; the set drops
// repeats. A node that is not an object, such as the null that stands for an absent root, adds
// nothing.
void CollectKeys(const nlohmann::json& node, std::set<std::string>& out) {
    if (!node.is_object()) return;
    if (auto components = node.find("components"); components != node.end())
        for (const auto& c : *components)
            if (c.value("type", "") == "LocalizedText") out.insert(c.value("key", ""));
    if (auto children = node.find("children"); children != node.end())
        for (const auto& child : *children) CollectKeys(child, out);
}

TEST(LocalizationFile, TheEnglishTableHoldsEveryKeyTheScreensAndTheClientsCodeAsk) {
    LocalizationTable table;
    std::string error;
    ASSERT_TRUE(ReadLocalizationFile(EnglishTextsFile, EmbeddedText(EnglishTextsFile), table, error)) << error;

    // The fixed labels of the templates.
    std::set<std::string> keys;
    std::vector<std::pair<std::string_view, std::string_view>> files;
    for (const Systems::ContentFile& file : Systems::BattleContent::EmbeddedFiles()) files.emplace_back(file.Path, file.Text);
    for (const TemplateFile& file : TemplateFiles(files)) CollectKeys(nlohmann::json::parse(file.text)["root"], keys);
    // Without a minimum, a search that found no labels would leave the loop below with nearly
    // nothing to check, and the test would pass.
    ASSERT_GT(keys.size(), 10u);
    // The start scene's panels: six advice keys, the step keys and the download line's words.
    for (int n = 0; n < 6; ++n) keys.insert("Advice/" + std::to_string(n));
    for (const char* step : {"ConnectingToServer", "LoadingGameData", "LoadingLobby"}) keys.insert(std::string("LoadingScreen/Step_") + step);
    for (const char* word : {"DownloadingUpdate", "MB", "MBS"}) keys.insert(word);
    for (const std::string& key : keys) EXPECT_TRUE(table.Text(key).has_value()) << key;

    // Every key the client's code hands to Localize as a literal; one that code completes (it ends in "/"
    // or is followed by "+") needs at least one text under it.
    const std::regex call(R"re(Localize(?:Formatted)?\("([^"]+)"(\s*\+)?)re");
    // Counts the matches so that a pattern or folder that finds nothing fails at the end instead
    // of passing.
    size_t literals = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SourceRoot() / "client")) {
        if (!entry.is_regular_file() || (entry.path().extension() != ".cpp" && entry.path().extension() != ".h")) continue;
        std::stringstream source;
        source << std::ifstream(entry.path()).rdbuf();
        const std::string text = source.str();
        // Group 1 is the key and group 2 a plus sign after it. Localize("Advice/" + n) gives
        // "Advice/" with group 2 matched, so it is treated as the start of a key.
        for (std::sregex_iterator it(text.begin(), text.end(), call), end; it != end; ++it) {
            const std::string key = (*it)[1];
            ++literals;
            if ((*it)[2].matched || key.ends_with('/')) {
                // Searches the raw file for a quote followed by the partial key, so "Advice/0"
                // satisfies "Advice/".
                const std::string probe = EmbeddedText(EnglishTextsFile);
                EXPECT_NE(probe.find("\"" + key), std::string::npos) << key << " in " << entry.path();
            } else {
                EXPECT_TRUE(table.Text(key).has_value()) << key << " in " << entry.path();
            }
        }
    }
    EXPECT_GT(literals, 50u);
}

// A is valid and stands before the faulty B, yet it is absent afterwards: no text is stored unless
// the whole file is good.
TEST(LocalizationFile, ADamagedFileLeavesTheTableAsItWas) {
    LocalizationTable table;
    table.SetText("Common/Close", "Close");
    std::string error;
    EXPECT_FALSE(ReadLocalizationFile("en.json", R"({"texts": {"A": "a", "B": 2}})", table, error));
    EXPECT_EQ(error, "en.json: texts.B: a text is expected");
    EXPECT_FALSE(table.Text("A").has_value());
    EXPECT_FALSE(ReadLocalizationFile("en.json", R"({"texts": )", table, error));
    // rfind with position 0 matches at the very start or not at all, which leaves the parser's own
    // words unchecked.
    EXPECT_EQ(error.rfind("en.json: not JSON: ", 0), 0u);
    EXPECT_EQ(table.Text("Common/Close"), "Close");
}

} // namespace
} // namespace Halvrek::Client::UI
