// The picture book draws every downloadable screen template of the content, each with texts and no
// stand-in, into a PNG of the template's size.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <unistd.h>

#include "client/app/Gallery.h"
#include "client/app/composition/TemplateComponentTable.h"

namespace Halvrek::Client::App {
namespace {

// The width and height a PNG file's header gives; zeros when it is no PNG.
std::pair<int, int> PngSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char head[24] = {};
    // In a PNG, 8 signature bytes, a 4-byte chunk length and the name IHDR come first, so the
    // width starts at byte 16 and the height at byte 20. A file shorter than 24 bytes fails the
    // read and gives zeros.
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return {0, 0};
    if (head[0] != 0x89 || head[1] != 'P' || head[2] != 'N' || head[3] != 'G') return {0, 0};
    // PNG stores numbers with the high byte first: 00 00 07 80 gives 7 * 256 + 128 = 1920.
    auto word = [&](int at) { return (head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3]; };
    return {word(16), word(20)};
}

TEST(Gallery, EveryScreenTemplateIsDrawnWithTextsAndNoStandInIntoAPngOfItsSize) {
    // The process id keeps test runs going on at the same time out of each other's folder; ids are
    // reused, so leftovers are removed before drawing.
    const auto out = std::filesystem::temp_directory_path() / ("halvrek-gallery-test-" + std::to_string(getpid()));
    std::filesystem::remove_all(out);
    std::vector<GalleryPicture> pictures;
    std::string error;
    ASSERT_TRUE(WriteGallery(out, HALVREK_CONTENT_DIR, pictures, error)) << error;

    // The expected keys come from the embedded table, not from the pictures, so a new template
    // under UI/ is demanded without a change here.
    std::set<std::string> expected, drawn;
    for (const UI::TemplateFile& file : EmbeddedTemplateFiles())
        if (!file.builtIn && file.key.starts_with("UI/")) expected.insert(file.key);
    for (const GalleryPicture& picture : pictures) {
        SCOPED_TRACE(picture.key);
        drawn.insert(picture.key);
        EXPECT_EQ(picture.error, "");
        EXPECT_GT(picture.texts, 0);
        // Strictly more graphics than texts means that something besides the labels was drawn.
        EXPECT_GT(picture.graphics, picture.texts);
        EXPECT_EQ(picture.standIns, 0);
        EXPECT_TRUE(picture.Sound());
        EXPECT_EQ(picture.file, out / GalleryFileName(picture.key));
        EXPECT_EQ(PngSize(picture.file), std::make_pair(picture.width, picture.height));
    }
    EXPECT_EQ(drawn, expected);
    // Two empty sets would compare equal, so this floor keeps the test from passing with nothing
    // drawn.
    EXPECT_GE(drawn.size(), 16u);

    // The screens with soft tips get a second picture with all their hints shown, each with its caption;
    // the others none.
    const std::map<std::string, int> tipsOf{{"UI/MainLobbyPanel", 12}, {"UI/CollectionLobbyPanel", 2}, {"UI/Cards/CollectionCardUI", 2},
                                        {"UI/Cards/ProgressRewardCardUI", 2}, {"UI/CardInfoLobbyPanel", 1}};
    for (const GalleryPicture& picture : pictures) {
        SCOPED_TRACE(picture.key);
        const auto tips = tipsOf.find(picture.key);
        // A screen that gains its first soft tip fails here until it is given a row in tipsOf.
        if (tips == tipsOf.end()) {
            EXPECT_EQ(picture.softTips, 0);
            EXPECT_TRUE(picture.softTipsFile.empty());
            continue;
        }
        EXPECT_EQ(picture.softTips, tips->second);
        EXPECT_EQ(picture.softTipsFile, out / GallerySoftTipsFileName(picture.key));
        EXPECT_EQ(PngSize(picture.softTipsFile), std::make_pair(picture.width, picture.height));
        // Each tip adds at least its caption: with 12 tips, a picture of 30 texts needs 42 or
        // more.
        EXPECT_GE(picture.softTipsTexts, picture.texts + tips->second);
    }
    EXPECT_EQ(GallerySoftTipsFileName("UI/Cards/CollectionCardUI"), "UI_Cards_CollectionCardUI_SoftTips.png");
    // Failed expectations don't stop the test, so the pictures are deleted after those too.
    std::filesystem::remove_all(out);
}

TEST(Gallery, TheCommandRefusesAMissingFolderAndUnknownArguments) {
    struct Case {
        std::vector<const char*> args;
        const char* message;
    };
    for (const Case& c : std::vector<Case>{{{"halvrek", "gallery"}, "the output folder is missing"},
                                           {{"halvrek", "gallery", "out", "--colour"}, "unexpected argument '--colour'"},
                                           {{"halvrek", "gallery", "out", "again"}, "unexpected argument 'again'"}}) {
        std::ostringstream out, err;
        std::vector<char*> argv;
        for (const char* a : c.args) argv.push_back(const_cast<char*>(a));
        // The 2 passed in is the index of the first argument after "halvrek gallery"; in the first
        // case it equals argc, so no folder is given. The 2 expected back is the exit code of a
        // refusal.
        EXPECT_EQ(RunGallery(static_cast<int>(argv.size()), argv.data(), 2, out, err), 2) << c.message;
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
    }
}

} // namespace
} // namespace Halvrek::Client::App
