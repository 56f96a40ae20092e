/*
 * Turns the texts of the sprite index and the font table into checked tables and registers them as
 * shared resources. RegisterUIArt picks the two files out of the content list and hands each to
 * its reader, which parses the JSON, checks it member by member and stops at the first problem
 * with a message naming the file and the place. Registration comes last, once both tables have
 * been read.
 */
#include "client/ui/templates/UIArt.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "platform/engine/JsonText.h"

namespace Halvrek::Client::UI {

using Json = nlohmann::json;

namespace {
// A parse error becomes a message instead of an exception. The root must be an object because the
// readers look up its members by name straight away.
bool Parse(std::string_view file, std::string_view text, Json& out, std::string& error) {
    try {
        out = Halvrek::Engine::ParseJson(text);
    } catch (const Json::parse_error& e) {
        error = std::string(file) + ": not JSON: " + e.what();
        return false;
    }
    if (!out.is_object()) {
        error = std::string(file) + ": the file holds no object";
        return false;
    }
    return true;
}
// Takes only numbers written as integers: 12 passes, while 12.0 and "12" are refused and leave out
// untouched.
bool Whole(const Json& value, int& out) {
    if (!value.is_number_integer()) return false;
    out = value.get<int>();
    return true;
}
} // namespace

bool ReadSpriteSheet(std::string_view file, std::string_view text, UISpriteSheet& sheet, std::string& error) {
    Json doc;
    if (!Parse(file, text, doc, error)) return false;
    const auto fail = [&](const std::string& where, const std::string& problem) {
        error = std::string(file) + ": " + where + ": " + problem;
        return false;
    };
    // Filled apart from the caller's sheet and moved over at the end, so a failed read leaves that
    // sheet as it was.
    UISpriteSheet read;
    if (!doc.contains("atlas") || !doc["atlas"].is_string()) return fail("atlas", "a text is expected");
    read.atlas = doc["atlas"].get<std::string>();
    // The size has to be known before the sprites, since each cell is checked against it.
    if (!doc.contains("size") || !doc["size"].is_array() || doc["size"].size() != 2 || !Whole(doc["size"][0], read.width) ||
        !Whole(doc["size"][1], read.height) || read.width <= 0 || read.height <= 0)
        return fail("size", "[width, height] in pixels is expected");
    if (!doc.contains("sprites") || !doc["sprites"].is_object()) return fail("sprites", "an object is expected");
    for (const auto& [key, cell] : doc["sprites"].items()) {
        SpriteCell c;
        // The presence tests run before the lookups, so cell["x"] and the others only meet members
        // that exist.
        if (!cell.is_object() || !cell.contains("x") || !cell.contains("y") || !cell.contains("w") || !cell.contains("h") ||
            !Whole(cell["x"], c.x) || !Whole(cell["y"], c.y) || !Whole(cell["w"], c.width) || !Whole(cell["h"], c.height))
            return fail("sprites." + key, "{\"x\", \"y\", \"w\", \"h\"} in whole pixels is expected");
        // A cell may touch the atlas edge: with a width of 256, x 200 and w 56 end at 256 and
        // pass, while w 57 is refused.
        if (c.x < 0 || c.y < 0 || c.width <= 0 || c.height <= 0 || c.x + c.width > read.width || c.y + c.height > read.height)
            return fail("sprites." + key, "the cell lies outside the atlas");
        // Borders are optional and stay 0 when absent. The array runs left, bottom, right, top.
        if (const auto border = cell.find("border"); border != cell.end()) {
            if (!border->is_array() || border->size() != 4 || !Whole((*border)[0], c.left) || !Whole((*border)[1], c.bottom) ||
                !Whole((*border)[2], c.right) || !Whole((*border)[3], c.top))
                return fail("sprites." + key + ".border", "[left, bottom, right, top] in whole pixels is expected");
            // Opposite borders may meet but not overlap: in a cell 10 wide, left 4 and right 6
            // pass, left 4 and right 7 do not.
            if (c.left < 0 || c.bottom < 0 || c.right < 0 || c.top < 0 || c.left + c.right > c.width || c.top + c.bottom > c.height)
                return fail("sprites." + key + ".border", "the borders do not fit in the cell");
        }
        read.sprites.emplace(key, c);
    }
    sheet = std::move(read);
    return true;
}

bool ReadFontTable(std::string_view file, std::string_view text, UIFontTable& fonts, std::string& error) {
    Json doc;
    if (!Parse(file, text, doc, error)) return false;
    UIFontTable read;
    if (!doc.contains("fonts") || !doc["fonts"].is_object()) {
        error = std::string(file) + ": fonts: an object is expected";
        return false;
    }
    for (const auto& [key, path] : doc["fonts"].items()) {
        // An empty path is refused because FileOf answers empty text for an unknown key.
        if (!path.is_string() || path.get<std::string>().empty()) {
            error = std::string(file) + ": fonts." + key + ": a file is expected";
            return false;
        }
        read.files.emplace(key, path.get<std::string>());
    }
    // Checked after the loop, when the keys are all known; this way FileOf with an empty key finds
    // a file in every table read here.
    if (!doc.contains("default") || !doc["default"].is_string() || !read.files.count(doc["default"].get<std::string>())) {
        error = std::string(file) + ": default: the key of a font of the table is expected";
        return false;
    }
    read.defaultKey = doc["default"].get<std::string>();
    fonts = std::move(read);
    return true;
}

bool RegisterUIArt(Engine::Resources& resources, const std::vector<std::pair<std::string_view, std::string_view>>& files, std::string& error) {
    auto sheet = std::make_shared<UISpriteSheet>();
    auto fonts = std::make_shared<UIFontTable>();
    bool haveSheet = false, haveFonts = false;
    // The two files may come in either order, and other paths are skipped. If a path is listed
    // twice, the later text replaces the earlier table.
    for (const auto& [path, text] : files) {
        if (path == SpriteSheetFile) {
            if (!ReadSpriteSheet(path, text, *sheet, error)) return false;
            haveSheet = true;
        } else if (path == FontTableFile) {
            if (!ReadFontTable(path, text, *fonts, error)) return false;
            haveFonts = true;
        }
    }
    if (!haveSheet || !haveFonts) {
        // When both are missing, the sprite sheet is the one named.
        error = std::string(haveSheet ? FontTableFile : SpriteSheetFile) + ": missing";
        return false;
    }
    resources.Register<UISpriteSheet>(UISpriteSheet::ResourcePath, sheet);
    resources.Register<UIFontTable>(UIFontTable::ResourcePath, fonts);
    return true;
}

} // namespace Halvrek::Client::UI
