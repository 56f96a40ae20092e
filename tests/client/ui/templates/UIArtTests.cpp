/*
 * Holds the UI art that ships with the content to the templates that name it, and checks that the
 * index readers refuse bad input. The first test registers the embedded content files, walks each
 * template tree to gather sprite and font names, and looks each of them up in the loaded sprite
 * sheet and font table. The names come from the embedded files, but the fonts and the atlas image
 * are opened on disk, so that test needs the source tree. The second test hands short JSON texts
 * straight to the two readers and compares the exact error text.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "client/ui/templates/JsonTemplateReader.h"
#include "client/ui/templates/UIArt.h"
#include "sim/rules/settings/BattleContent.h"

namespace Halvrek::Client::UI {
namespace {

// The pairs are views and own no text: they are good only as long as the storage behind the
// embedded files.
std::vector<std::pair<std::string_view, std::string_view>> ContentFiles() {
    std::vector<std::pair<std::string_view, std::string_view>> files;
    for (const Systems::ContentFile& file : Systems::BattleContent::EmbeddedFiles()) files.emplace_back(file.Path, file.Text);
    return files;
}

// A path from the environment is taken as it is, without a look for the content folder. If neither
// way finds a root the result is empty, and the paths the test builds from it become relative to
// the working directory.
std::filesystem::path SourceRoot() {
    const char* root = std::getenv("HALVREK_SOURCE_DIR");
    if (root) return root;
    // Run by hand: the nearest folder up from here that holds the content.
    for (auto dir = std::filesystem::current_path(); !dir.empty(); dir = dir.parent_path()) {
        if (std::filesystem::exists(dir / "content" / "client")) return dir;
        // The parent of the topmost folder is that folder itself, so the path never becomes empty
        // there; without this break the search would not end.
        if (dir == dir.parent_path()) break;
    }
    return {};
}

// Every value of the member on components of the type, through the whole tree of a template file.
void Collect(const nlohmann::json& node, const std::string& type, const std::string& member, std::set<std::string>& out) {
    if (!node.is_object()) return;
    if (auto components = node.find("components"); components != node.end())
        for (const auto& c : *components)
            if (c.value("type", "") == type && c.contains(member) && c[member].is_string()) out.insert(c[member].get<std::string>());
    // Children are searched even when the node has no components of its own, since a plain
    // container node can hold images and texts further down.
    if (auto children = node.find("children"); children != node.end())
        for (const auto& child : *children) Collect(child, type, member, out);
}

TEST(UIArt, EverySpriteAndFontTheTemplatesNameIsInTheContentsAtlasAndFontTable) {
    Engine::Resources resources;
    std::string error;
    ASSERT_TRUE(RegisterUIArt(resources, ContentFiles(), error)) << error;
    auto sheet = resources.Load<UISpriteSheet>(UISpriteSheet::ResourcePath);
    auto fonts = resources.Load<UIFontTable>(UIFontTable::ResourcePath);
    ASSERT_NE(sheet, nullptr);
    ASSERT_NE(fonts, nullptr);

    std::set<std::string> sprites, fontKeys;
    const auto files = TemplateFiles(ContentFiles());
    // With no templates the loops below would check nothing and still pass; the count of sprites
    // further down guards the same way against a walk that finds too little.
    ASSERT_FALSE(files.empty());
    for (const TemplateFile& file : files) {
        const auto doc = nlohmann::json::parse(file.text);
        Collect(doc["root"], "Image", "sprite", sprites);
        Collect(doc["root"], "Text", "font", fontKeys);
    }
    EXPECT_GT(sprites.size(), 20u);
    for (const std::string& sprite : sprites) EXPECT_NE(sheet->Find(sprite), nullptr) << sprite;
    // The fonts ship with the content: every file is a path inside the content folder.
    fontKeys.insert("");
    for (const std::string& font : fontKeys) {
        const std::string path = fonts->FileOf(font);
        // Stops the test, because an empty path joined to the content folder would name the folder
        // and not a font.
        ASSERT_FALSE(path.empty()) << font;
        EXPECT_FALSE(std::filesystem::path(path).is_absolute()) << path;
        EXPECT_TRUE(std::filesystem::is_regular_file(SourceRoot() / "content" / path)) << path;
    }
    EXPECT_EQ(fonts->FileOf(""), "client/art/fonts/DejaVuSans.ttf");

    // The atlas image is a PNG of the size its index gives, and small.
    std::ifstream png(SourceRoot() / "content" / sheet->atlas, std::ios::binary);
    ASSERT_TRUE(png) << sheet->atlas;
    // The first 24 bytes of a PNG are its 8-byte signature, the length and type of the first chunk
    // (4 bytes each), then width at 16 and height at 20, 4 bytes each. After a short read the rest
    // stays zero.
    std::string head(24, '\0');
    png.read(head.data(), 24);
    ASSERT_EQ(head.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    // PNG numbers are big-endian: bytes 0, 0, 1, 0 give 256. The step through uint8_t matters
    // where char is signed, since a byte of 0x80 or more would otherwise spread its sign over the
    // upper bits.
    const auto be32 = [&](size_t at) {
        return (uint32_t(uint8_t(head[at])) << 24) | (uint32_t(uint8_t(head[at + 1])) << 16) | (uint32_t(uint8_t(head[at + 2])) << 8) |
               uint32_t(uint8_t(head[at + 3]));
    };
    EXPECT_EQ(be32(16), uint32_t(sheet->width));
    EXPECT_EQ(be32(20), uint32_t(sheet->height));
    EXPECT_LT(std::filesystem::file_size(SourceRoot() / "content" / sheet->atlas), 2u * 1024u * 1024u);
}

TEST(UIArt, RefusesAnIndexWhoseCellsOrDefaultFontDoNotHold) {
    struct Case {
        const char* what;
        // Picks the reader: true for the sprite sheet, false for the font table.
        bool sheet;
        const char* text;
        const char* message;
    };
    // Each text breaks one rule. The cell outside starts at x 64 and is 48 wide, so it ends at 112
    // in an atlas 96 wide. The wide borders take 20 on the left and 30 on the right, 50 of a
    // 48-pixel cell, while bottom and top, 20 and 20, would fit.
    const std::vector<Case> cases{
        {"a cell outside", true, R"({"atlas": "a.png", "size": [96, 48], "sprites": {"icons/gold": {"x": 64, "y": 0, "w": 48, "h": 48}}})",
         "s.json: sprites.icons/gold: the cell lies outside the atlas"},
        {"a fractional cell", true, R"({"atlas": "a.png", "size": [96, 48], "sprites": {"a": {"x": 0.5, "y": 0, "w": 48, "h": 48}}})",
         "s.json: sprites.a: {\"x\", \"y\", \"w\", \"h\"} in whole pixels is expected"},
        {"no size", true, R"({"atlas": "a.png", "sprites": {}})", "s.json: size: [width, height] in pixels is expected"},
        {"borders wider than the cell", true,
         R"({"atlas": "a.png", "size": [96, 48], "sprites": {"ui/plate": {"x": 0, "y": 0, "w": 48, "h": 48, "border": [20, 20, 30, 20]}}})",
         "s.json: sprites.ui/plate.border: the borders do not fit in the cell"},
        {"a border of three sides", true,
         R"({"atlas": "a.png", "size": [96, 48], "sprites": {"ui/plate": {"x": 0, "y": 0, "w": 48, "h": 48, "border": [8, 8, 8]}}})",
         "s.json: sprites.ui/plate.border: [left, bottom, right, top] in whole pixels is expected"},
        {"a default that is no font", false, R"({"default": "serif", "fonts": {"default": "/x.ttf"}})",
         "s.json: default: the key of a font of the table is expected"},
        {"a font without a file", false, R"({"default": "default", "fonts": {"default": ""}})", "s.json: fonts.default: a file is expected"},
    };
    for (const Case& c : cases) {
        // The error and both targets are new for each case, so a message left by an earlier case
        // cannot satisfy a later one.
        std::string error;
        UISpriteSheet sheet;
        UIFontTable fonts;
        EXPECT_FALSE(c.sheet ? ReadSpriteSheet("s.json", c.text, sheet, error) : ReadFontTable("s.json", c.text, fonts, error)) << c.what;
        EXPECT_EQ(error, c.message) << c.what;
    }
}

} // namespace
} // namespace Halvrek::Client::UI
