#pragma once
// The content's UI art (the sprite sheet and its index, the inline sprite sets, the font table) handed to the drawing back end, so
// that the keys the templates name draw as pictures and fonts rather than stand-ins.
#include <filesystem>
#include <string>

namespace Halvrek::Render {
class SdlRenderer;
}

namespace Halvrek::Client::App {

// Reads <content>/client/art/sprites.json, text-sprites.json (the sprite sets of inline sprite tags) and
// fonts.json; false with the reason when one cannot be read.
bool RegisterUIArt(Render::SdlRenderer& renderer, const std::filesystem::path& content, std::string& error);

}  // namespace Halvrek::Client::App
