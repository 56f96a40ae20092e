// The program's network paths against an HTTPS server on 127.0.0.1 whose authority exists only for
// this test: `settings --urls` and `content --sheets` trust it through --ca and refuse it without.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "meta/rules/loader/GameSettingsURLs.h"
#include "tests/client/hub/support/LoopbackHttpsServer.h"
#include "tests/client/hub/support/TestCertificates.h"

namespace fs = std::filesystem;

namespace {

// The environment variable wins over the path compiled in, so a built test can be pointed at
// another checkout without a rebuild.
fs::path SourceRoot() {
    const char* env = std::getenv("HALVREK_SOURCE_DIR");
    return env ? env : HALVREK_SOURCE_ROOT;
}

// Reads in binary, so the text compares byte for byte. A file that cannot be opened gives an empty
// string rather than an error.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A code of -1 lies outside the 0 to 255 of real exit codes: it stands for a program that could
// not be started or did not exit normally.
struct Ran {
    int code = -1;
    std::string output;
};

// The arguments reach a shell unquoted, so paths in them must hold no spaces or shell characters.
// Error output is joined to the normal output, which lets the tests search refusals and results in
// one string.
Ran RunProgram(const std::string& arguments) {
    Ran r;
    FILE* pipe = ::popen((std::string(HALVREK_PROGRAM) + " " + arguments + " 2>&1").c_str(), "r");
    if (!pipe) return r;
    char buffer[4096];
    // The pipe is read to its end before it is closed; closing it early could stop a program that
    // is still writing.
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) r.output.append(buffer, n);
    const int status = ::pclose(pipe);
    // pclose returns a wait status, not the exit code: on Linux an exit with 2 arrives as 512, and
    // WEXITSTATUS takes the 2 out of it.
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// A folder of this process's own, removed at the end.
struct TempDir {
    fs::path path = fs::temp_directory_path() / ("halvrek-https-" + std::to_string(::getpid()));
    TempDir() {
        // Process numbers are reused, so a run that died before its destructor may have left a
        // folder of this name.
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempDir() { fs::remove_all(path); }
};

}  // namespace

TEST(ProgramOverHttpsTest, SettingsFromAddressesTrustTheGivenAuthorityOnly) {
    const auto certificates = Halvrek::Testing::TestCertificates::Generate("Settings Test CA");
    std::map<std::string, std::string> bodies;
    // Each tab is served at its own name, with the CSV from the source tree as its body.
    for (const auto tab : Halvrek::SharedLogic::Settings::GameSettingsURLs::TabNames)
        bodies["/" + std::string(tab)] = ReadText(SourceRoot() / "content" / "settings" / (std::string(tab) + ".csv"));
    Halvrek::Testing::LoopbackHttpsServer server(certificates.serverCertificatePem, certificates.serverKeyPem, bodies);
    TempDir dir;
    // The unnamed stream closes at the end of the statement, so the certificate is fully on disk
    // before the program starts.
    std::ofstream(dir.path / "ca.pem") << certificates.caPem;
    {
        // The inner block closes this file before the program reads it.
        std::ofstream urls(dir.path / "urls.txt");
        urls << "# the test server\n";
        for (const auto tab : Halvrek::SharedLogic::Settings::GameSettingsURLs::TabNames)
            urls << tab << "=" << server.Origin() << "/" << tab << "\n";
    }
    const std::string urls = (dir.path / "urls.txt").string();

    const Ran trusted = RunProgram("settings --urls " + urls + " --ca " + (dir.path / "ca.pem").string());
    EXPECT_EQ(trusted.code, 0) << trusted.output;
    // These counts follow the CSV files under content/settings, so adding a card or a season there
    // means changing this text too.
    EXPECT_NE(trusted.output.find("22 of 22 parts loaded: 29 cards, 21 player levels, 7 shop products, 5 quests, 4 chests, "
                                  "26 war-pass seasons"),
              std::string::npos)
        << trusted.output;
    EXPECT_GE(server.Answered(), 22);

    // Taken after the trusted run, so that any further answer would belong to the refused one.
    const int answered = server.Answered();
    // The same addresses without --ca: the missing authority is the one difference between the two
    // runs.
    const Ran refused = RunProgram("settings --urls " + urls);
    EXPECT_EQ(refused.code, 2) << refused.output;
    EXPECT_NE(refused.output.find("halvrek settings: Collection"), std::string::npos) << refused.output;
    EXPECT_EQ(server.Answered(), answered) << "nothing is asked of a server the client does not trust";
}

TEST(ProgramOverHttpsTest, ContentTakesTheSheetsFetchedOverHttps) {
    const auto certificates = Halvrek::Testing::TestCertificates::Generate("Sheets Test CA");
    std::string cards = ReadText(SourceRoot() / "content" / "sheets" / "Cards.csv");
    // The knight's own row: other cards may share its numbers.
    const size_t row = cards.find("\nknight,");
    ASSERT_NE(row, std::string::npos);
    // The cell holds JSON inside a quoted CSV field, where every quote is doubled.
    const std::string from = "\"\"Health\"\":120,";
    const size_t at = cards.find(from, row);
    // The search starts at the knight's row but could run on into a later one. `row` is the
    // newline before the row, so the next newline after it is the row's end, and the match must
    // come before that.
    ASSERT_TRUE(at != std::string::npos && at < cards.find('\n', row + 1));
    cards.replace(at, from.size(), "\"\"Health\"\":130,");
    Halvrek::Testing::LoopbackHttpsServer server(certificates.serverCertificatePem, certificates.serverKeyPem,
                                                 std::map<std::string, std::string>{{"/cards/export?format=csv&gid=7", cards}});
    TempDir dir;
    std::ofstream(dir.path / "ca.pem") << certificates.caPem;
    // The editor link of a tab is fetched as its CSV export.
    std::ofstream(dir.path / "sheets.txt") << "Cards=" << server.Origin() << "/cards/edit#gid=7\n";
    const fs::path content = dir.path / "content";
    // The program writes into --out, so it gets a copy of the JSON files and the source tree stays
    // unchanged.
    for (const auto& e : fs::recursive_directory_iterator(SourceRoot() / "content")) {
        if (!e.is_regular_file() || e.path().extension() != ".json") continue;
        const fs::path to = content / fs::relative(e.path(), SourceRoot() / "content");
        fs::create_directories(to.parent_path());
        fs::copy_file(e.path(), to);
    }
    const std::string troops = ReadText(content / "cards" / "troops.json");

    // Run first, while the copy is still as shipped; the later run can report 120 -> 130 only if
    // this one wrote nothing.
    const Ran refused = RunProgram("content --sheets " + (dir.path / "sheets.txt").string() + " --out " + content.string());
    EXPECT_EQ(refused.code, 1) << refused.output;
    EXPECT_NE(refused.output.find("refused: Cards: cannot be fetched"), std::string::npos) << refused.output;
    EXPECT_NE(refused.output.find("nothing written"), std::string::npos);
    EXPECT_EQ(ReadText(content / "cards" / "troops.json"), troops);

    const Ran taken = RunProgram("content --sheets " + (dir.path / "sheets.txt").string() + " --out " + content.string() +
                          " --ca " + (dir.path / "ca.pem").string());
    EXPECT_EQ(taken.code, 0) << taken.output;
    EXPECT_NE(taken.output.find("changed: cards/troops.json: cards/knight Health: 120 -> 130\n1 values changed in 1 files"),
              std::string::npos)
        << taken.output;
    std::string expected = troops;
    // 14 is the length of "Health": 120, with its quotes, space and comma. The first match in the
    // file is replaced, so the knight must come before any other troop with that value.
    expected.replace(expected.find("\"Health\": 120,"), 14, "\"Health\": 130,");
    EXPECT_EQ(ReadText(content / "cards" / "troops.json"), expected) << "only the value changed, in place";
}
