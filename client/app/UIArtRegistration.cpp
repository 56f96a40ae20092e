#include "client/app/UIArtRegistration.h"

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
    out = nlohmann::json::parse(in, nullptr, false);
    if (out.is_discarded() || !out.is_object()) {
        error = path.string() + ": not a JSON object";
        return false;
    }
    return true;
}

}  // namespace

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
    std::vector<Render::SdlRenderer::SheetSprite> sheet;
    for (const auto& [key, rect] : entries->items()) {
        if (!rect.is_object() || !rect.value("w", 0) || !rect.value("h", 0)) {
            error = (art / "sprites.json").string() + ": sprite '" + key + "' needs x, y, w and h";
            return false;
        }
        sheet.push_back({key, rect.value("x", 0), rect.value("y", 0), rect.value("w", 0), rect.value("h", 0), {}});
    }
    // The atlas path is relative to the content folder.
    renderer.LoadSpriteSheet((content / atlas->get<std::string>()).string(), sheet);

    nlohmann::json fonts;
    if (!ReadJson(art / "fonts.json", fonts, error)) return false;
    if (const auto table = fonts.find("fonts"); table != fonts.end() && table->is_object())
        for (const auto& [key, path] : table->items())
            if (path.is_string()) renderer.AddFont(key, path.get<std::string>());
    return true;
}

}  // namespace Halvrek::Client::App
