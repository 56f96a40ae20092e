#pragma once
// The drawing back end on SDL2: draws a frame of the engine's state after LateUpdate, into a window or, off
// screen, into a memory surface through SDL's software renderer (no display, no GPU), whose pixels can be read
// and saved as PNG.
//
// A frame is: the scene seen through the camera, back to front (mesh renderers as flat stand-in squares coloured
// by material, sprite renderers as camera-facing pictures, playing particle systems as discs, line renderers as
// lines), then the world-space canvases projected through the camera (banners and marks over the scene,
// the farthest first), then every screen canvas in sorting order, laid out to the screen through its scaler,
// Image (colour, sprite; simple, sliced and filled; a sprite with borders always draws in nine parts), Text (SDL2_ttf; rich-text tags b, i, size, color, alpha,
// voffset and inline sprites from its sprite set; alignment, wrapping, cut at its rectangle), masks and scroll views clipping their descendants, canvas
// group alpha, inactive objects and disabled components left out. Without a camera the UI is drawn alone.
// A sprite or font that is not there is drawn as a stand-in (a magenta check, a magenta frame) and logged once.
//
// Typical use:
//     Render::SdlRenderer renderer;
//     renderer.Open(Render::OutputMode::Offscreen, 1080, 1920);
//     renderer.LoadSprite("UI/Button", "content/.../button.png", {12, 12, 12, 12});
//     loop.AddHook(Tasks::FrameStage::EndOfFrame, [&] { renderer.DrawFrame(world); });  // after LateUpdate
//     renderer.SavePng("frame.png");
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/World.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Render {

enum class OutputMode : uint8_t { Windowed, Offscreen };

struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    friend bool operator==(const Pixel&, const Pixel&) = default;
};

// A sliced sprite's borders in the sprite's pixels.
struct SpriteBorder {
    int left = 0, bottom = 0, right = 0, top = 0;
};

// One picture of a text's sprite set: what <sprite=index> and <sprite name="name"> draw.
struct TextSprite {
    int index = 0;
    std::string name;
    std::string sprite;  // the sprite's asset name
};

// What the last frame drew.
struct FrameStats {
    int graphics = 0;     // UI graphics drawn (alpha 0 and fully clipped ones not counted)
    int texts = 0;
    int sceneObjects = 0; // scene objects drawn through the camera
    int standIns = 0;     // stand-ins for a missing sprite or font
};

// One UI graphic of the last frame as it was drawn, for the checks of a frame: where its pixels went
// (pixels from the bottom-left, as the canvases' rectangles), before the clip.
struct DrawnGraphic {
    const UI::Graphic* graphic = nullptr;
    Engine::Rect rect;    // its rectangle on the screen
    Engine::Rect clip;    // where it could show
    Engine::Rect extent;  // a text: the box of its laid-out lines; an image: the area it filled
    float alpha = 1;      // with its own colour's alpha
    float fill = 1;       // the share a filled image drew (1 for the other kinds)
    float scale = 1;      // screen pixels per unit of its rectangle
    bool standIn = false; // drawn as a stand-in: a sprite or font (or an inline picture) the art lacks
};

class SdlRenderer {
public:
    inline static const char* const DefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    SdlRenderer();
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // A window of the size, or a memory surface of it. False (with the reason in the log) when SDL cannot
    // give one; opening again closes the previous output first.
    bool Open(OutputMode mode, int width, int height, const std::string& title = "halvrek");
    void Close();
    [[nodiscard]] bool isOpen() const;
    [[nodiscard]] OutputMode mode() const;
    // The output's size in pixels (the frame follows the world's screen size, see DrawFrame).
    [[nodiscard]] int width() const;
    [[nodiscard]] int height() const;
    // The drawing back end SDL picked ("software", "opengl"...); "none" while closed.
    [[nodiscard]] std::string GraphicsApiName() const;

    // Sprites by asset name: a PNG file, or RGBA pixels (one 0xRRGGBBAA word each, rows from the top).
    // False when the file cannot be read (the sprite then draws as a stand-in).
    bool LoadSprite(const std::string& key, const std::string& pngPath, SpriteBorder border = {});
    bool AddSprite(const std::string& key, int width, int height, std::span<const uint32_t> rgba, SpriteBorder border = {});
    // One sprite per rectangle of a sheet picture (an atlas); the count added, each failure logged.
    struct SheetSprite {
        std::string key;
        int x = 0, y = 0, w = 0, h = 0;
        SpriteBorder border;
    };
    int LoadSpriteSheet(const std::string& pngPath, std::span<const SheetSprite> sprites);
    // The pictures of a sprite set for inline sprite tags (Text::spriteAsset; an empty name takes
    // DefaultTextSprites). A tag the set has no entry for draws nothing and is logged once.
    inline static const char* const DefaultTextSprites = "default";
    void SetTextSprites(const std::string& set, std::vector<TextSprite> sprites);
    // A font by asset name (Text::font); an empty name on a Text takes the font added under "", else
    // DefaultFontPath.
    void AddFont(const std::string& name, const std::string& ttfPath);

    // Draws one frame of the world through its main camera (or the given one; none draws the UI alone),
    // and shows it in a window. The screen-space canvases are laid out to world.screen first, and the
    // frame is world.screen's size: an off-screen surface is remade at that size, a window scales it.
    void DrawFrame(Engine::World& world);
    void DrawFrame(Engine::World& world, const Engine::Camera* camera);
    // The same, except that a window frame that would draw exactly what the window shows (the same calls
    // on the same textures, nothing new made, the window not asking to be drawn again) is neither drawn
    // nor shown; the last frame's statistics and graphics are this frame's either way. True when drawn.
    // Off screen every frame is drawn.
    bool DrawChangedFrame(Engine::World& world);
    [[nodiscard]] const FrameStats& lastFrame() const;
    // The UI graphics of the last frame in drawing order (back to front).
    [[nodiscard]] const std::vector<DrawnGraphic>& lastDrawn() const;

    // How opaque a drawn image of the last frame is at a screen point (pixels from the bottom-left): its
    // colour's and its sprite pixel's alpha there, 0 outside what it filled. What a text on it shows over.
    [[nodiscard]] float CoverageAt(const DrawnGraphic& image, Engine::Vector2 at) const;
    // A pixel of the last frame, from the top-left corner (as in the PNG); transparent black outside.
    [[nodiscard]] Pixel ReadPixel(int x, int y) const;
    // The last frame as a PNG file; false (logged) when it cannot be written.
    bool SavePng(const std::string& path) const;

private:
    bool Draw(Engine::World& world, const Engine::Camera* camera, bool onlyChanged);
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace Halvrek::Render
