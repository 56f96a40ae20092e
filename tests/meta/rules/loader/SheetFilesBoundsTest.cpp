// The settings folder reader refuses what is not a regular file and what is too long, before reading
// it: a FIFO would block the loader, a device would read until memory runs out.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "meta/rules/loader/BoundedFile.h"
#include "meta/rules/loader/IHttpClient.h"
#include "meta/rules/loader/SheetFilesClient.h"

namespace {

using namespace Halvrek::SharedLogic::Utils::Sheets;
namespace fs = std::filesystem;

class SheetFilesBoundsTest : public ::testing::Test {
protected:
    SheetFilesBoundsTest() : dir(fs::temp_directory_path() / ("sheets-" + std::to_string(getpid()))) {
        fs::create_directories(dir);
    }
    ~SheetFilesBoundsTest() override { fs::remove_all(dir); }
    std::string Refusal(const std::string& name) {
        SheetFilesClient files(dir.string());
        try {
            (void)files.GetText(name);
        } catch (const HttpError& e) {
            return e.what();
        }
        return "read";
    }
    fs::path dir;
};

TEST_F(SheetFilesBoundsTest, OnlyARegularFileOfBoundedSizeIsRead) {
    std::ofstream(dir / "Cards.csv") << "Code,Rarity\nc1,1\n";
    ASSERT_EQ(mkfifo((dir / "Fifo.csv").c_str(), 0600), 0);
    fs::create_directory(dir / "Folder.csv");
    fs::create_symlink("/dev/zero", dir / "Zero.csv");
    std::ofstream(dir / "Huge.csv").close();
    fs::resize_file(dir / "Huge.csv", MaxSettingsFileBytes + 1);  // sparse: no disk used

    SheetFilesClient files(dir.string());
    EXPECT_EQ(files.GetText("Cards.csv"), "Code,Rarity\nc1,1\n");
    EXPECT_NE(Refusal("Fifo.csv").find("not a regular file"), std::string::npos);
    EXPECT_NE(Refusal("Folder.csv").find("not a regular file"), std::string::npos);
    EXPECT_NE(Refusal("Zero.csv").find("not a regular file"), std::string::npos);
    EXPECT_NE(Refusal("Huge.csv").find("longer than"), std::string::npos);
    EXPECT_NE(Refusal("Missing.csv").find("no such file"), std::string::npos);
}

}  // namespace
