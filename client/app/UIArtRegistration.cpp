/*
 * Hands the content's pictures and fonts to the renderer from three JSON indexes, read in a fixed
 * order: the sprite sheet, the inline text sprites, then the fonts. Each index goes through the
 * same reader, is checked for its shape and is then registered. The first problem in an index ends
 * the whole run with a message naming the file.
 */
#include "client/app/UIArtRegistration.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/render/SdlRenderer.h"

namespace Halvrek::Client::App {
namespace {

bool ReadJson(const std::filesystem::path& path, nlohmann::json& out, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read " + path.string();
        return false;
    }
    // The false argument turns parse exceptions off: malformed text comes back as a discarded
    // value, which the next test turns into an ordinary error.
    out = nlohmann::json::parse(in, nullptr, false);
    if (out.is_discarded() || !out.is_object()) {
        error = path.string() + ": not a JSON object";
        return false;
    }
    return true;
}

}  // namespace

// Registration is not undone on failure. If text-sprites.json is bad, the sprite sheet has already
// been loaded and the fonts are never reached, so a false result can leave the renderer partly
// filled.
bool RegisterUIArt(Render::SdlRenderer& renderer, const std::filesystem::path& content, std::string& error) {
    const std::filesystem::path art = content / "client" / "art";
    nlohmann::json sprites;
    if (!ReadJson(art / "sprites.json", sprites, error)) return false;
    const auto atlas = sprites.find("atlas");
    const auto entries = sprites.find("sprites");
    if (atlas == sprites.end() || !atlas->is_string() || entries == sprites.end() || !entries->is_object()) {
        error = (art / "sprites.json").string() + ": needs \"atlas\" (a path) and \"sprites\" (an object)";
        return false;
    }
    // Collected in full before the renderer sees it, so one bad sprite keeps the whole sheet from
    // loading.
    std::vector<Render::SdlRenderer::SheetSprite> sheet;
    for (const auto& [key, rect] : entries->items()) {
        // A missing size reads as 0 and is refused just like a written 0; x and y fall back to 0
        // further down.
        if (!rect.is_object() || !rect.value("w", 0) || !rect.value("h", 0)) {
            error = (art / "sprites.json").string() + ": sprite '" + key + "' needs x, y, w and h";
            return false;
        }
        // Nine-slice borders: [left, bottom, right, top] in the sprite's pixels.
        Render::SpriteBorder border;
        if (const auto b = rect.find("border"); b != rect.end()) {
            // The array and length tests come first because the reads below index positions 0 to 3
            // directly.
            if (!b->is_array() || b->size() != 4 || !std::all_of(b->begin(), b->end(), [](const nlohmann::json& v) {
                    return v.is_number_integer() && v.get<int>() >= 0;
                })) {
                error = (art / "sprites.json").string() + ": sprite '" + key + "': border needs four whole numbers (left, bottom, right, top)";
                return false;
            }
            border = {(*b)[0].get<int>(), (*b)[1].get<int>(), (*b)[2].get<int>(), (*b)[3].get<int>()};
            // Opposite borders may meet but not overlap: on a sprite 32 wide, left 16 and right 16
            // pass with no middle left, while 17 and 16 make 33 and are refused.
            if (border.left + border.right > rect.value("w", 0) || border.top + border.bottom > rect.value("h", 0)) {
                error = (art / "sprites.json").string() + ": sprite '" + key + "': its borders are wider than the sprite";
                return false;
            }
        }
        sheet.push_back({key, rect.value("x", 0), rect.value("y", 0), rect.value("w", 0), rect.value("h", 0), border});
    }
    // The atlas path is relative to the content folder.
    renderer.LoadSpriteSheet((content / atlas->get<std::string>()).string(), sheet);

    // The sprite sets of inline sprite tags: {"sets": {"<set>": [{"index", "name", "sprite"}...]}}.
    nlohmann::json textSprites;
    if (!ReadJson(art / "text-sprites.json", textSprites, error)) return false;
    const auto sets = textSprites.find("sets");
    if (sets == textSprites.end() || !sets->is_object()) {
        error = (art / "text-sprites.json").string() + ": needs \"sets\" (an object)";
        return false;
    }
    for (const auto& [set, list] : sets->items()) {
        if (!list.is_array()) {
            error = (art / "text-sprites.json").string() + ": set '" + set + "' is not a list";
            return false;
        }
        std::vector<Render::TextSprite> pictures;
        for (const auto& e : list) {
            const bool good = e.is_object() && e.contains("index") && e["index"].is_number_integer() && e.contains("sprite") &&
                              e["sprite"].is_string();
            // Evaluated only for a well-formed entry, since the lambda reads "index" as an
            // integer. The search covers the pictures already taken from this set, so the same
            // index may appear again in another set.
            const bool repeated = good && std::any_of(pictures.begin(), pictures.end(), [&](const Render::TextSprite& t) {
                                      return t.index == e["index"].get<int>();
                                  });
            if (!good || repeated) {
                error = (art / "text-sprites.json").string() + ": set '" + set + "' needs entries with a distinct \"index\" and a \"sprite\"";
                return false;
            }
            pictures.push_back({e["index"].get<int>(), e.value("name", std::string()), e["sprite"].get<std::string>()});
        }
        // Each set is registered as soon as its own list is checked, so a fault in a later set
        // leaves the earlier ones in place.
        renderer.SetTextSprites(set, std::move(pictures));
    }

    nlohmann::json fonts;
    if (!ReadJson(art / "fonts.json", fonts, error)) return false;
    // Font files are relative to the content folder (an absolute path is taken as it is); the default
    // key's font is also the font of texts that name none.
    const auto table = fonts.find("fonts");
    if (table == fonts.end() || !table->is_object()) {
        error = (art / "fonts.json").string() + ": needs \"fonts\" (an object of key: file)";
        return false;
    }
    // A default that matches no key in the table is not reported; the named fonts are still added.
    const std::string defaultKey = fonts.value("default", std::string());
    for (const auto& [key, path] : table->items()) {
        // An entry that is not a string is skipped here and the rest go on, unlike a bad sprite or
        // text sprite, which ends the run.
        if (!path.is_string()) continue;
        const std::filesystem::path file = path.get<std::string>();
        const std::string resolved = (file.is_absolute() ? file : content / file).string();
        renderer.AddFont(key, resolved);
        if (key == defaultKey) renderer.AddFont("", resolved);
    }
    return true;
}

}  // namespace Halvrek::Client::App
