#pragma once
// The screens' picture book: every downloadable screen template of the embedded content opened under the
// UI root, as its file lays it out (with the sample texts the file carries and the English labels; a screen
// that fades in when it opens drawn opened), drawn off screen at the template's own size and written as one PNG per screen. A screen drawn with a
// stand-in (a sprite or font the art does not hold) or without any text counts as a fault.
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "client/app/FrameCheck.h"

namespace Halvrek::Client::App {

struct GalleryPicture {
    std::string key;               // "UI/WhatsNewPanel"
    std::filesystem::path file;    // <out>/UI_WhatsNewPanel.png
    int width = 0, height = 0;
    int graphics = 0, texts = 0, standIns = 0;
    std::string error;             // why the screen could not be opened, drawn or written
    // A screen with soft-tip hints (authored hidden: the game shows one at a time) is drawn a second
    // time with all of them shown, into <out>/UI_MainLobbyPanel_SoftTips.png; none when it has no tips.
    std::filesystem::path softTipsFile;
    int softTips = 0, softTipsTexts = 0;
    // What the check of its drawn frame and of its composition found; what that of the soft-tips frame found.
    std::vector<Finding> findings, softTipsFindings;

    [[nodiscard]] bool Sound() const { return error.empty() && texts > 0 && standIns == 0; }
};

// The PNG file name of a template key: its '/' become '_'.
[[nodiscard]] std::string GalleryFileName(const std::string& key);
// The name the findings of a screen's picture with its soft tips shown go under: "UI/MainLobbyPanel+SoftTips".
[[nodiscard]] std::string GallerySoftTipsScreen(const std::string& key);
// The PNG file name of a screen's picture with its soft tips shown.
[[nodiscard]] std::string GallerySoftTipsFileName(const std::string& key);

// Draws every screen into the folder (made if missing); the art from <content>/client/art. False with the
// reason when nothing could be drawn at all (no off-screen frame, no art, a refused built-in template).
bool WriteGallery(const std::filesystem::path& out, const std::filesystem::path& content, std::vector<GalleryPicture>& pictures,
                  std::string& error);

// The command: "gallery <out-folder> [--content <folder>] [--strict [--known <file>]]". One line per screen
// and one per finding; the exit code 0 when every screen is sound (and, strict, has no finding the known
// findings do not list, and every finding listed is still seen), 1 when one is not or nothing could be
// drawn, 2 bad input.
int RunGallery(int argc, char** argv, int first, std::ostream& out, std::ostream& err);

} // namespace Halvrek::Client::App
