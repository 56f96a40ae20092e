#pragma once
// The client's sprites and fonts by key: the UI atlas's index (client/art/sprites.json: the atlas image and
// each sprite's cell in it, with nine-slice borders for plates and frames) and the font table
// (client/art/fonts.json: each font key's file, relative to the content folder, and the default key). An image shows a sprite by key and a text a font by key; the drawing back end takes the
// pixels from here. Registered in the built-in resources as "UI/Sprites" and "UI/Fonts".
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Resources.h"

namespace Halvrek::Client::UI {

struct SpriteCell {
    int x = 0, y = 0, width = 0, height = 0;
    int left = 0, bottom = 0, right = 0, top = 0;  // nine-slice borders in pixels (plates and frames)
};

struct UISpriteSheet {
    static constexpr const char* ResourcePath = "UI/Sprites";
    std::string atlas;  // the image's content path
    int width = 0, height = 0;
    std::map<std::string, SpriteCell, std::less<>> sprites;
    [[nodiscard]] const SpriteCell* Find(std::string_view key) const {
        auto it = sprites.find(key);
        return it == sprites.end() ? nullptr : &it->second;
    }
};

struct UIFontTable {
    static constexpr const char* ResourcePath = "UI/Fonts";
    std::string defaultKey;
    std::map<std::string, std::string, std::less<>> files;
    // The file of a font key; the empty key is the default font. Empty for an unknown key.
    [[nodiscard]] std::string FileOf(std::string_view key) const {
        auto it = files.find(key.empty() ? std::string_view(defaultKey) : key);
        return it == files.end() ? std::string() : it->second;
    }
};

inline constexpr std::string_view SpriteSheetFile = "client/art/sprites.json";
inline constexpr std::string_view FontTableFile = "client/art/fonts.json";

// False with the reason (the file and the member): a cell outside the atlas, a missing default font...
bool ReadSpriteSheet(std::string_view file, std::string_view text, UISpriteSheet& sheet, std::string& error);
bool ReadFontTable(std::string_view file, std::string_view text, UIFontTable& fonts, std::string& error);

// Reads both files among the content files (path, text) and registers them; false with the reason, then
// nothing is registered.
bool RegisterUIArt(Engine::Resources& resources, const std::vector<std::pair<std::string_view, std::string_view>>& files, std::string& error);

} // namespace Halvrek::Client::UI
