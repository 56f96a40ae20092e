/*
 * Checks two things the client app relies on: reading session scripts into steps, and staging a
 * content folder for download. The script tests hand text to the parser and look at the steps it
 * returns, their default time limits and jump targets, or at the error text when a line is
 * refused. The staging tests build a small source folder on disk, stage it into a target folder
 * and read back the copies and the catalog written beside them. Each staging test works in a
 * temporary folder of its own, made before it and removed after it.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <tuple>
#include <utility>
#include <vector>

#include <unistd.h>

#include "client/app/ContentStaging.h"
#include "client/app/SessionScript.h"
#include "platform/engine/ContentCatalog.h"

namespace Halvrek::Client::App {
namespace {

using Kind = SessionStep::Kind;

TEST(SessionScriptTest, ReadsEveryStepWithItsArgumentAndTimeLimit) {
    std::string error;
    const auto steps = SessionScript::Parse("# a session\n\nwait lobby\nwait battle 90  # long\npress BattleButton\n"
                                            "wait-battle-end 600\nscreenshot results-1\nquit",
                                            "s.txt", error);
    ASSERT_TRUE(steps) << error;
    // Eight lines give six steps: the comment and the blank line leave none.
    ASSERT_EQ(steps->size(), 6u);
    EXPECT_EQ((*steps)[0].kind, Kind::Wait);
    EXPECT_EQ((*steps)[0].argument, "lobby");
    // No seconds were given, so this is the default limit of a wait.
    EXPECT_EQ((*steps)[0].seconds, 60);
    // Lines are counted from 1 as they stand in the file, with comments and blank lines included,
    // so that a message points at the line an editor shows.
    EXPECT_EQ((*steps)[0].line, 3);
    // The remark after the # is cut off before the arguments are counted; otherwise "long" would
    // be one too many.
    EXPECT_EQ((*steps)[1].seconds, 90);
    EXPECT_EQ((*steps)[2].kind, Kind::Press);
    EXPECT_EQ((*steps)[2].argument, "BattleButton");
    EXPECT_EQ((*steps)[3].kind, Kind::WaitBattleEnd);
    EXPECT_EQ((*steps)[3].seconds, 600);
    EXPECT_EQ((*steps)[4].kind, Kind::Screenshot);
    EXPECT_EQ((*steps)[4].argument, "results-1");
    EXPECT_EQ((*steps)[5].kind, Kind::Quit);
    // The last line has no newline at its end and must still be read.
    EXPECT_EQ((*steps)[5].line, 8);
}

TEST(SessionScriptTest, ReadsTheBattleStepsWithTheirPlacesAndTimeLimits) {
    std::string error;
    const auto steps = SessionScript::Parse("press-if AcceptButton\npress-if AcceptButton 7\nplay 2 480 300\nplay 0 0 16384 45\n"
                                            "sleep 2\nwait results 400\nhold 475 262 452 105\nlet-go\nhold squad 452 108\n",
                                            "s.txt", error);
    ASSERT_TRUE(steps) << error;
    ASSERT_EQ(steps->size(), 9u);
    EXPECT_EQ((*steps)[0].kind, Kind::PressIf);
    EXPECT_EQ((*steps)[0].argument, "AcceptButton");
    // A press-if without seconds waits 3, far less than the 60 of a plain wait.
    EXPECT_EQ((*steps)[0].seconds, 3);
    EXPECT_EQ((*steps)[1].seconds, 7);
    EXPECT_EQ((*steps)[2].kind, Kind::Play);
    // The order is slot, x, y, then the time limit, which is 30 seconds when left out. The seconds
    // are compared as a double, hence 30.0 beside whole numbers.
    EXPECT_EQ(std::make_tuple((*steps)[2].slot, (*steps)[2].x, (*steps)[2].y, (*steps)[2].seconds), std::make_tuple(2, 480, 300, 30.0));
    // Slot 0 and coordinate 0 are valid values, not signs of a missing argument.
    EXPECT_EQ(std::make_tuple((*steps)[3].slot, (*steps)[3].x, (*steps)[3].y, (*steps)[3].seconds), std::make_tuple(0, 0, 16384, 45.0));
    EXPECT_EQ((*steps)[4].kind, Kind::Sleep);
    EXPECT_EQ((*steps)[4].seconds, 2);
    EXPECT_EQ((*steps)[5].kind, Kind::Wait);
    EXPECT_EQ((*steps)[5].argument, "results");
    EXPECT_EQ((*steps)[5].seconds, 400);
    EXPECT_EQ((*steps)[6].kind, Kind::Hold);
    // Four numbers are a start point and an end point: from 475, 262 to 452, 105.
    EXPECT_EQ(std::make_tuple((*steps)[6].x, (*steps)[6].y, (*steps)[6].toX, (*steps)[6].toY), std::make_tuple(475, 262, 452, 105));
    EXPECT_EQ((*steps)[7].kind, Kind::LetGo);
    // From wherever the player's squad stands.
    EXPECT_EQ((*steps)[8].kind, Kind::Hold);
    // With the word squad in place of the start point, the two numbers left are the end point, and
    // the word is kept as the argument.
    EXPECT_EQ(std::make_tuple((*steps)[8].argument, (*steps)[8].toX, (*steps)[8].toY), std::make_tuple(std::string("squad"), 452, 108));
}

TEST(SessionScriptTest, ReadsTheDialogWaitAndTheModelReport) {
    std::string error;
    const auto steps = SessionScript::Parse(
        "wait dialog ModalPanel\nwait dialog ModalPanel 40\nmodel\nwait start\nwait-sent\nwait-sent 20\nwait-file /tmp/go 90\n", "s.txt", error);
    ASSERT_TRUE(steps) << error;
    ASSERT_EQ(steps->size(), 7u);
    // "wait dialog" is a kind of its own: the argument is the dialog's name, not a screen, so it
    // is not checked against the known screens.
    EXPECT_EQ((*steps)[0].kind, Kind::WaitDialog);
    EXPECT_EQ((*steps)[0].argument, "ModalPanel");
    EXPECT_EQ((*steps)[0].seconds, 60);
    EXPECT_EQ((*steps)[1].seconds, 40);
    EXPECT_EQ((*steps)[2].kind, Kind::Model);
    EXPECT_EQ((*steps)[3].kind, Kind::Wait);
    EXPECT_EQ((*steps)[3].argument, "start");
    EXPECT_EQ((*steps)[4].kind, Kind::WaitSent);
    EXPECT_EQ((*steps)[4].seconds, 60);
    EXPECT_EQ((*steps)[5].seconds, 20);
    EXPECT_EQ((*steps)[6].kind, Kind::WaitFile);
    // The path is kept as text; the file need not exist when the script is read.
    EXPECT_EQ((*steps)[6].argument, "/tmp/go");
    EXPECT_EQ((*steps)[6].seconds, 90);
}

// skipTo is an index into the list of steps, counted from 0, not a line number. Indentation in the
// script carries no meaning; the blocks are matched by their "end" lines alone.
TEST(SessionScriptTest, AnIfSkipsToTheStepAfterItsOwnEndNestedOrNot) {
    std::string error;
    const auto steps = SessionScript::Parse("if dialog AcceptButton 5\n  press AcceptButton\nend\nif battle\n  tutorial 400\n"
                                            "  if results 7\n    screenshot r\n  end\n  wait lobby\nend\nquit\n",
                                            "s.txt", error);
    ASSERT_TRUE(steps) << error;
    ASSERT_EQ(steps->size(), 11u);
    EXPECT_EQ((*steps)[0].kind, Kind::IfDialog);
    EXPECT_EQ((*steps)[0].argument, "AcceptButton");
    EXPECT_EQ((*steps)[0].seconds, 5);
    // The first block fills steps 0 to 2 (if, press, end), so a condition that fails goes on at
    // step 3.
    EXPECT_EQ((*steps)[0].skipTo, 3u);
    // An "end" stays in the list as a step, so it counts in every index after it.
    EXPECT_EQ((*steps)[2].kind, Kind::End);
    EXPECT_EQ((*steps)[3].kind, Kind::If);
    EXPECT_EQ((*steps)[3].argument, "battle");
    // An "if" without seconds gets 10.
    EXPECT_EQ((*steps)[3].seconds, 10);
    EXPECT_EQ((*steps)[3].skipTo, 10u);  // past the inner block, to "quit"
    EXPECT_EQ((*steps)[4].kind, Kind::Tutorial);
    EXPECT_EQ((*steps)[4].seconds, 400);
    // The inner "end" is step 7, so the inner block skips to step 8, "wait lobby", which still
    // belongs to the outer block.
    EXPECT_EQ((*steps)[5].skipTo, 8u);
    EXPECT_EQ((*steps)[10].kind, Kind::Quit);
}

TEST(SessionScriptTest, TheDefaultSessionReads) {
    std::string error;
    const auto steps = SessionScript::Parse(SessionScript::DefaultText, "default", error);
    ASSERT_TRUE(steps) << error;
    // A script that did not end in quit would run out of steps with the app still open.
    EXPECT_EQ(steps->back().kind, Kind::Quit);
}

// The shipped tours read, check their pictures from the start, and end by quitting.
TEST(SessionScriptTest, TheShippedToursReadAndAreStrictFromTheirFirstStep) {
    for (const char* tour : {"tour.txt", "tour-shop.txt"}) {
        std::string error;
        // The tours lie beside the content folder, not in it, so the path goes up one level first.
        const auto steps = SessionScript::Load(std::string(HALVREK_CONTENT_DIR) + "/../apps/halvrek/" + tour, error);
        ASSERT_TRUE(steps) << error;
        // Strict, one picture and quit make three. Stopping here also keeps front() and back()
        // from being called on an empty list.
        ASSERT_GE(steps->size(), 3u) << tour;
        EXPECT_EQ(steps->front().kind, Kind::Strict) << tour;
        EXPECT_EQ(steps->back().kind, Kind::Quit) << tour;
        EXPECT_GE(std::count_if(steps->begin(), steps->end(), [](const SessionStep& s) { return s.kind == Kind::Screenshot; }), 1) << tour;
    }
}

TEST(SessionScriptTest, RefusesABadLineNamingItsNumberAndReason) {
    const std::pair<const char*, const char*> cases[] = {
        {"wait\n", "s.txt:1: usage: wait"},
        {"quit\nwait shop\n", "s.txt:2: unknown screen 'shop'"},
        {"wait lobby 0\n", "s.txt:1: seconds '0'"},
        {"wait lobby 10s\n", "s.txt:1: seconds '10s'"},
        {"wait-battle-end 99999\n", "s.txt:1: seconds '99999'"},
        {"press\n", "s.txt:1: usage: press"},
        {"screenshot ../../etc/x\n", "s.txt:1: picture name '../../etc/x'"},
        {"screenshot a b\n", "s.txt:1: usage: screenshot"},
        {"quit now\n", "s.txt:1: usage: quit"},
        {"\n\n fly\n", "s.txt:3: unknown step 'fly'"},
        {"press-if\n", "s.txt:1: usage: press-if"},
        {"press-if A 0\n", "s.txt:1: seconds '0'"},
        {"play 0 10\n", "s.txt:1: usage: play"},
        {"play 32 10 10\n", "s.txt:1: slot '32'"},
        {"play -1 10 10\n", "s.txt:1: slot '-1'"},
        {"play 0 -5 10\n", "s.txt:1: point '-5 10'"},
        {"play 0 10 1.5\n", "s.txt:1: point '10 1.5'"},
        {"play 0 10 10 0\n", "s.txt:1: seconds '0'"},
        {"hold 1 2 3\n", "s.txt:1: usage: hold"},
        {"hold 1 2 3 -4\n", "s.txt:1: points '1 2 3 -4'"},
        {"hold squad 1 -2\n", "s.txt:1: point '1 -2'"},
        {"hold troop 1 2\n", "s.txt:1: usage: hold"},
        {"let-go now\n", "s.txt:1: usage: let-go"},
        {"sleep\n", "s.txt:1: usage: sleep"},
        {"sleep 1h\n", "s.txt:1: seconds '1h'"},
        {"wait dialog\n", "s.txt:1: usage: wait dialog"},
        {"wait dialog A 5 6\n", "s.txt:1: usage: wait dialog"},
        {"wait dialog A 0\n", "s.txt:1: seconds '0'"},
        {"wait-sent 5 6\n", "s.txt:1: usage: wait-sent"},
        {"wait-file\n", "s.txt:1: usage: wait-file"},
        {"wait-file /tmp/go soon\n", "s.txt:1: seconds 'soon'"},
        {"model now\n", "s.txt:1: usage: model"},
        {"strict on\n", "s.txt:1: usage: strict"},
        {"tap\n", "s.txt:1: usage: tap"},
        {"tap EmojiTab 0\n", "s.txt:1: seconds '0'"},
        {"tutorial 0\n", "s.txt:1: seconds '0'"},
        {"close now\n", "s.txt:1: usage: close"},
        {"tutorial 5 6\n", "s.txt:1: usage: tutorial"},
        {"if shop\n", "s.txt:1: unknown screen 'shop'"},
        {"if dialog\n", "s.txt:1: usage: if dialog"},
        {"quit\nend\n", "s.txt:2: 'end' without an 'if'"},
        {"if lobby\nif battle\nend\n", "s.txt:1: 'if' without its 'end'"},
    };
    for (const auto& [text, expected] : cases) {
        // Declared inside the loop, so a message left by the case before cannot pass for this one.
        std::string error;
        EXPECT_FALSE(SessionScript::Parse(text, "s.txt", error)) << text;
        // rfind from position 0 can match only at the very start, so this is a prefix test: the
        // message may go on after the expected part.
        EXPECT_EQ(error.rfind(expected, 0), 0u) << text << " gave: " << error;
    }
}

TEST(SessionScriptTest, AMissingFileIsNamed) {
    std::string error;
    EXPECT_FALSE(SessionScript::Load("/nonexistent/session.txt", error));
    // Compared whole, without a line number, since no line was read.
    EXPECT_EQ(error, "cannot read the script /nonexistent/session.txt");
}

struct StagingFolder : ::testing::Test {
    // The process number and the test's name together keep apart tests that run at the same time,
    // in one process after another or in several at once.
    std::filesystem::path base = std::filesystem::temp_directory_path() /
                                 ("halvrek-staging-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override {
        std::filesystem::remove_all(base);
        // One file at the top and one under templates/, because the two get their keys in
        // different ways.
        Write("source/ClientSettingsDatabase.json", "{}");
        Write("source/templates/UI/MainLobbyPanel.json", "{\"root\": 1}");
    }
    void TearDown() override { std::filesystem::remove_all(base); }
    // Replaces the whole file if it exists, and closes it before returning, so staging sees the
    // full text.
    void Write(const std::string& relative, const std::string& text) {
        std::filesystem::create_directories((base / relative).parent_path());
        std::ofstream(base / relative) << text;
    }
    std::string Read(const std::filesystem::path& path) {
        std::ifstream in(path);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

TEST_F(StagingFolder, CopiesTheFilesAndIndexesTemplatesUnderTheirKeys) {
    std::string error;
    ASSERT_TRUE(StageDownloadableContent(base / "source", base / "target", error)) << error;
    // An unreadable catalog would come back as an empty string, and parsing that throws, which
    // fails the test.
    const auto index = nlohmann::json::parse(Read(base / "target" / "catalog.json"));
    // The catalog does not list itself: two source files, two entries.
    ASSERT_EQ(index["entries"].size(), 2u);
    // The key is the path without its extension. Entries are looked up by position here, so their
    // order in the catalog must stay fixed.
    EXPECT_EQ(index["entries"][0]["key"], "ClientSettingsDatabase");
    EXPECT_EQ(index["entries"][0]["file"], "ClientSettingsDatabase.json");
    EXPECT_EQ(index["entries"][0]["size"], 2);
    EXPECT_EQ(index["entries"][0]["sha256"], "44136fa355b3678a1146ad16f7e8649e94fb4fc21fe77e8310c060f61caaff8a");  // of "{}"
    // For a template the leading templates/ is dropped from the key as well, while "file" keeps
    // the full path under the target.
    EXPECT_EQ(index["entries"][1]["key"], "UI/MainLobbyPanel");
    EXPECT_EQ(index["entries"][1]["file"], "templates/UI/MainLobbyPanel.json");
    EXPECT_EQ(Read(base / "target" / "templates/UI/MainLobbyPanel.json"), "{\"root\": 1}");
    // Staged again over the same folder: a changed file replaces the copy.
    Write("source/ClientSettingsDatabase.json", "{\"a\": 1}");
    ASSERT_TRUE(StageDownloadableContent(base / "source", base / "target", error)) << error;
    EXPECT_EQ(Read(base / "target" / "ClientSettingsDatabase.json"), "{\"a\": 1}");
    // With its new hash, so a kept copy of the old one (of the same size or not) is known stale.
    EXPECT_EQ(nlohmann::json::parse(Read(base / "target" / "catalog.json"))["entries"][0]["sha256"], Engine::ContentSha256Hex("{\"a\": 1}"));
}

// Labels follow from where a file lies: Sounds/ gives "Sounds" and templates/UI/Cards/ gives
// "UIDynamic". UI/Atlasses/Cards.txt has a similar key but is not a card template, so it gets
// none.
TEST_F(StagingFolder, TheSoundClipsAndTheCardViewsCarryTheLabelTheyAreLoadedTogetherBy) {
    Write("source/Sounds/ui/click.wav", "RIFF");
    Write("source/templates/UI/Cards/DeckCardUI.json", "{}");
    Write("source/UI/Atlasses/Cards.txt", "x");
    std::string error;
    ASSERT_TRUE(StageDownloadableContent(base / "source", base / "target", error)) << error;
    const auto index = nlohmann::json::parse(Read(base / "target" / "catalog.json"));
    std::map<std::string, nlohmann::json> labels;
    // Gathered by key, so this test does not depend on the order of the entries. A file without
    // labels must still carry an empty array, as a missing or null value would not equal it.
    for (const auto& entry : index["entries"]) labels[entry["key"].get<std::string>()] = entry["labels"];
    const std::vector<std::pair<std::string, nlohmann::json>> expected{
        {"ClientSettingsDatabase", nlohmann::json::array()},
        {"Sounds/ui/click", nlohmann::json::array({"Sounds"})},
        {"UI/Atlasses/Cards", nlohmann::json::array()},
        {"UI/Cards/DeckCardUI", nlohmann::json::array({"UIDynamic"})},
        {"UI/MainLobbyPanel", nlohmann::json::array()},
    };
    // Three files written here and two from SetUp make five. The count is checked before the loop,
    // because looking up an absent key with [] would add it.
    ASSERT_EQ(labels.size(), expected.size());
    for (const auto& [key, want] : expected) EXPECT_EQ(labels[key], want) << key;
}

TEST_F(StagingFolder, AMissingSourceOrAnUnwritableTargetIsRefusedWithTheReason) {
    std::string error;
    EXPECT_FALSE(StageDownloadableContent(base / "nothing", base / "target", error));
    EXPECT_NE(error.find("is missing"), std::string::npos) << error;
    // A plain file stands where a folder is needed, so the target cannot be made whatever rights
    // the test runs with; taking away write permission would not stop root.
    Write("blocker", "x");
    EXPECT_FALSE(StageDownloadableContent(base / "source", base / "blocker" / "target", error));
    EXPECT_NE(error.find("cannot make"), std::string::npos) << error;
}

} // namespace
} // namespace Halvrek::Client::App
