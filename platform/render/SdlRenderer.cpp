/*
 * Draws the world's scene and canvases with SDL into a window or a memory surface. A frame is
 * first written down as a list of draw calls and then replayed on the SDL renderer; in a window, a
 * list equal to the one last shown can be skipped. The state holds the renderer, sprites, open
 * fonts and cached word textures, and its drawing methods fill the list and the frame's
 * statistics. Textures end with their renderer, so closing and resizing a surface drop them, and
 * sprites are made again from stored pixels. Engine coordinates count y from the bottom and are
 * flipped for SDL.
 */
#include "platform/render/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <vector>

#include <fmt/format.h>

#include "platform/engine/LineRenderer.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Renderer.h"
#include "platform/log/EngineLog.h"
#include "platform/render/RichText.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasLayout.h"

namespace Halvrek::Render {
namespace {

using Engine::Rect;

// A sprite keeps its pixels, so that a new renderer (a resized off-screen surface, a reopened output)
// can make its texture again.
struct Sprite {
    // Packed ARGB8888, row after row from the top without gaps. CoverageAt reads the alpha from
    // here too.
    std::vector<uint32_t> pixels;
    int width = 0, height = 0;
    SpriteBorder border;
    SDL_Texture* texture = nullptr;
    bool opaque = false;  // every pixel's alpha is full: drawn without blending when not faded
};

// A font is opened for one pixel size, so the size is part of the key; bold and italic are set on
// the open font and are not. The defaulted comparison gives the order std::map needs.
struct FontKey {
    std::string path;
    int size;
    auto operator<=>(const FontKey&) const = default;
};

// A rendered word with the last frame that used it, by which TrimTextCache decides when to drop
// it.
struct CachedText {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    uint64_t lastFrame = 0;
};

// One piece of a laid-out line: a run's text in one style, or an inline picture.
struct Piece {
    // Borrowed from openFonts, as the sprite below is borrowed from State. A Piece lives for one
    // DrawText call, during which neither is released.
    TTF_Font* font;
    int size;
    int style;
    std::string text;
    Mathf::Color color;
    int width;
    int ascent;
    float raise = 0;                // pixels above the baseline
    const Sprite* sprite = nullptr; // an inline picture, `height` pixels high
    int height = 0;
};
// height is the largest line skip among its fonts and ascent their largest ascent, so pieces of
// different sizes share one baseline. A height of 0 means nothing was placed; the base font's line
// skip then stands in.
struct Line {
    std::vector<Piece> pieces;
    int width = 0, ascent = 0, height = 0;
};

uint8_t Byte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// The engine's rectangle starts at its bottom edge, SDL's at its top. On a screen 600 high, y 100
// with height 50 has its top at 150 from below, so the result's y is 450.
SDL_FRect ToSdl(const Rect& r, int screenHeight) {
    return {r.x, static_cast<float>(screenHeight) - r.yMax(), r.width, r.height};
}

// Rounded outwards, so that a clip at fractional places keeps the pixels it partly covers: x from
// 10.4 to 20.2 becomes 10 to 21, a width of 11.
SDL_Rect ClipToSdl(const Rect& r, int screenHeight) {
    const int x0 = static_cast<int>(std::floor(r.x)), x1 = static_cast<int>(std::ceil(r.xMax()));
    const int y0 = static_cast<int>(std::floor(static_cast<float>(screenHeight) - r.yMax()));
    const int y1 = static_cast<int>(std::ceil(static_cast<float>(screenHeight) - r.y));
    return {x0, y0, x1 - x0, y1 - y0};
}

// A stable colour per material name, so that different materials tell apart.
Mathf::Color MaterialColor(std::string_view name) {
    // One hash over the name's bytes feeds the three channels, a byte each. Dividing by 510 gives
    // 0 to 0.5, so a channel lies between 0.35 and 0.85, clear of black and white.
    uint32_t h = 2166136261u;
    for (char c : name) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
    return {0.35f + static_cast<float>(h & 0xff) / 510.0f, 0.35f + static_cast<float>((h >> 8) & 0xff) / 510.0f,
            0.35f + static_cast<float>((h >> 16) & 0xff) / 510.0f, 1};
}

// Starts with the object itself, so a canvas counts as being under a canvas. DrawScene uses this
// to leave such objects out.
bool UnderCanvas(const Engine::GameObject& o) {
    for (const Engine::Transform* t = &o.transform(); t; t = t->parent())
        if (t->gameObject().GetComponent<UI::Canvas>()) return true;
    return false;
}

// A frame's drawing as the renderer calls it would make, kept so that a window frame equal to the one last
// shown need not be drawn and shown again (an idle screen then costs its update alone). Calls are plain
// records without padding, compared byte for byte; a texture is told by its address, which stays its own
// while the previous frame's list holds it (a texture made since forces a draw).
class DrawCalls {
public:
    // The vectors keep their storage, so a list that is filled again each frame soon stops
    // allocating.
    void Clear() {
        calls_.clear();
        vertices_.clear();
        indices_.clear();
        points_.clear();
    }
    // A null rectangle turns clipping off and becomes an op of its own, with zeros in the record
    // so that equal calls have equal bytes.
    void SetClipRect(const SDL_Rect* r) { Add(r ? Op::Clip : Op::NoClip).rect = r ? *r : SDL_Rect{}; }
    void SetDrawColor(uint8_t r, uint8_t g, uint8_t b, uint8_t a) { Add(Op::Color).rgba = {r, g, b, a}; }
    void SetDrawBlendMode(SDL_BlendMode mode) { Add(Op::Blend).value = static_cast<int32_t>(mode); }
    // Records a fill of the whole target, unlike the Clear without arguments, which empties the
    // list.
    void Clear(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
        SetDrawColor(r, g, b, a);
        Add(Op::ClearTarget);
    }
    void FillRect(const SDL_Rect& r) { Add(Op::Fill).rect = r; }
    void DrawRect(const SDL_FRect& r) { Add(Op::Outline).dst = r; }
    void Copy(SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect& dst) {
        // A null source means the whole texture. The record stores no pointer to a rectangle, so
        // the op keeps the two cases apart.
        Call& c = Add(src ? Op::CopyPart : Op::CopyWhole);
        c.texture = texture;
        c.rect = src ? *src : SDL_Rect{};
        c.dst = dst;
    }
    void Geometry(const std::vector<SDL_Vertex>& v, const std::vector<int>& idx) {
        Call& c = Add(Op::Geometry);
        // The call keeps an offset and a count into the shared arrays, because pointers would
        // break when the vectors grow. The indices stay relative to this call's first vertex, as
        // Replay passes the address of that vertex.
        c.first = static_cast<uint32_t>(vertices_.size());
        c.count = static_cast<uint32_t>(v.size());
        c.firstIndex = static_cast<uint32_t>(indices_.size());
        c.indexCount = static_cast<uint32_t>(idx.size());
        vertices_.insert(vertices_.end(), v.begin(), v.end());
        indices_.insert(indices_.end(), idx.begin(), idx.end());
    }
    void Lines(const std::vector<SDL_FPoint>& pts) {
        Call& c = Add(Op::Lines);
        c.first = static_cast<uint32_t>(points_.size());
        c.count = static_cast<uint32_t>(pts.size());
        points_.insert(points_.end(), pts.begin(), pts.end());
    }
    // Tint, alpha and blend mode belong to the texture and not to one copy, so they are recorded
    // in order with the copies. Set at once, they would give two uses of a sprite in one frame the
    // look of the last.
    void TextureColor(SDL_Texture* t, uint8_t r, uint8_t g, uint8_t b) {
        Call& c = Add(Op::TextureColor);
        c.texture = t;
        c.rgba = {r, g, b, 0};
    }
    void TextureAlpha(SDL_Texture* t, uint8_t a) {
        Call& c = Add(Op::TextureAlpha);
        c.texture = t;
        c.rgba = {0, 0, 0, a};
    }
    void TextureBlend(SDL_Texture* t, SDL_BlendMode mode) {
        Call& c = Add(Op::TextureBlend);
        c.texture = t;
        c.value = static_cast<int32_t>(mode);
    }

    // The calls made on the renderer, in order.
    void Replay(SDL_Renderer* r) const {
        for (const Call& c : calls_) {
            switch (c.op) {
                case Op::Clip: SDL_RenderSetClipRect(r, &c.rect); break;
                case Op::NoClip: SDL_RenderSetClipRect(r, nullptr); break;
                case Op::Color: SDL_SetRenderDrawColor(r, c.rgba[0], c.rgba[1], c.rgba[2], c.rgba[3]); break;
                case Op::Blend: SDL_SetRenderDrawBlendMode(r, static_cast<SDL_BlendMode>(c.value)); break;
                case Op::ClearTarget: SDL_RenderClear(r); break;
                case Op::Fill: SDL_RenderFillRect(r, &c.rect); break;
                case Op::Outline: SDL_RenderDrawRectF(r, &c.dst); break;
                case Op::CopyPart: SDL_RenderCopyF(r, c.texture, &c.rect, &c.dst); break;
                case Op::CopyWhole: SDL_RenderCopyF(r, c.texture, nullptr, &c.dst); break;
                case Op::Geometry:
                    // No texture is passed: these shapes are drawn in their vertex colours alone.
                    SDL_RenderGeometry(r, nullptr, vertices_.data() + c.first, static_cast<int>(c.count), indices_.data() + c.firstIndex,
                                       static_cast<int>(c.indexCount));
                    break;
                case Op::Lines: SDL_RenderDrawLinesF(r, points_.data() + c.first, static_cast<int>(c.count)); break;
                case Op::TextureColor: SDL_SetTextureColorMod(c.texture, c.rgba[0], c.rgba[1], c.rgba[2]); break;
                case Op::TextureAlpha: SDL_SetTextureAlphaMod(c.texture, c.rgba[3]); break;
                case Op::TextureBlend: SDL_SetTextureBlendMode(c.texture, static_cast<SDL_BlendMode>(c.value)); break;
            }
        }
    }

    [[nodiscard]] bool SameAs(const DrawCalls& o) const {
        // Calls hold offsets and counts alone, so two equal call lists can still refer to
        // different vertices or points; the arrays have to be equal as well.
        return Same(calls_, o.calls_) && Same(vertices_, o.vertices_) && Same(indices_, o.indices_) && Same(points_, o.points_);
    }

private:
    enum class Op : uint8_t {
        Clip, NoClip, Color, Blend, ClearTarget, Fill, Outline, CopyPart, CopyWhole, Geometry, Lines,
        TextureColor, TextureAlpha, TextureBlend
    };
    struct Call {
        // Ordered from the largest alignment to the smallest, which leaves no gaps. A new field
        // has to keep that and be added to the sum in the assertion below.
        SDL_Texture* texture;
        SDL_FRect dst;
        SDL_Rect rect;
        uint32_t first, count, firstIndex, indexCount;
        int32_t value;
        std::array<uint8_t, 4> rgba;
        Op op;
        std::array<uint8_t, 7> unused;  // no padding: every byte compared is written
    };
    static_assert(sizeof(Call) == 8 + 16 + 16 + 16 + 4 + 4 + 8, "draw calls have no padding");
    static_assert(sizeof(SDL_Vertex) == 20 && sizeof(SDL_FPoint) == 8, "vertices have no padding");
    // Zeroes the whole record, so that fields an op does not use compare equal from frame to
    // frame. The reference is good until the next Add, which may move the records.
    Call& Add(Op op) {
        Call& c = calls_.emplace_back();
        std::memset(&c, 0, sizeof c);
        c.op = op;
        return c;
    }
    // Bytes decide, not values: 0.0 and -0.0 count as different, which costs a redraw but shows
    // the right picture. The test for empty keeps null pointers away from memcmp.
    template <class T>
    static bool Same(const std::vector<T>& a, const std::vector<T>& b) {
        return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
    }

    std::vector<Call> calls_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<SDL_FPoint> points_;
};

} // namespace

// SDL's event watch is given the address of this object, so it has to stay in one place while a
// window is open; the renderer holds it through a pointer.
struct SdlRenderer::State {
    OutputMode mode = OutputMode::Offscreen;
    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    bool videoInit = false;
    bool ttfInit = false;
    int width = 0, height = 0;
    std::map<std::string, Sprite, std::less<>> sprites;
    std::map<std::string, std::string, std::less<>> fonts;  // name -> file
    std::map<FontKey, TTF_Font*> openFonts;
    std::set<std::string, std::less<>> badFonts;             // files that did not open
    std::map<std::string, CachedText, std::less<>> texts;
    std::map<std::string, std::vector<TextSprite>, std::less<>> textSprites;  // sprite set -> its pictures
    std::set<std::string, std::less<>> logged;
    uint64_t frame = 0;
    FrameStats stats;
    std::vector<DrawnGraphic> drawn;
    Sprite missing;  // stands for an inline sprite whose picture is not there
    // This frame's calls, and those of the frame last shown in the window; a frame must be drawn when a
    // texture was made since (its address may be a freed one's) or the window asked to be drawn again.
    DrawCalls draw, shown;
    std::atomic<bool> mustDraw = true;  // set from SDL's event watch too
    bool watching = false;  // the window's events are watched for redraws

    // After these events the window may have lost its picture or need a new one, although the
    // frame's list is unchanged. Moving the window, or the pointer entering or leaving it, does
    // not alter its content. SDL ignores the value an event watch returns.
    static int WatchWindow(void* data, SDL_Event* e) {
        if (e->type == SDL_RENDER_TARGETS_RESET || e->type == SDL_RENDER_DEVICE_RESET ||
            (e->type == SDL_WINDOWEVENT && e->window.event != SDL_WINDOWEVENT_MOVED && e->window.event != SDL_WINDOWEVENT_ENTER &&
             e->window.event != SDL_WINDOWEVENT_LEAVE))
            static_cast<State*>(data)->mustDraw = true;
        return 0;
    }

    ~State() { Release(); }

    void Release() {
        // The watch goes first, since it points at this object. Textures go before their renderer,
        // the renderer before the surface or window it draws on, and fonts, closed in
        // DropTextures, before TTF_Quit. Steps that were not done are skipped, so it also cleans
        // up after a half-finished Open and may run twice.
        if (watching) SDL_DelEventWatch(&State::WatchWindow, this);
        watching = false;
        mustDraw = true;
        DropTextures();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
        if (window) SDL_DestroyWindow(window);
        renderer = nullptr;
        surface = nullptr;
        window = nullptr;
        if (ttfInit) TTF_Quit();
        if (videoInit) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        ttfInit = videoInit = false;
    }

    // Textures belong to one renderer: the text cache goes with it, sprites are made again from their pixels.
    void DropTextures() {
        for (auto& [k, t] : texts) SDL_DestroyTexture(t.texture);
        texts.clear();
        DropSpriteTextures();
        // Fonts are opened again on demand by Font. Forgetting the files that did not open gives
        // them another try.
        for (auto& [k, f] : openFonts) TTF_CloseFont(f);
        openFonts.clear();
        badFonts.clear();
    }

    void RemakeSpriteTextures() {
        for (auto& [k, s] : sprites) MakeTexture(s);
    }

    void DropSpriteTextures() {
        for (auto& [k, s] : sprites) {
            if (s.texture) SDL_DestroyTexture(s.texture);
            s.texture = nullptr;
        }
    }

    bool MakeTexture(Sprite& s) {
        // Without a renderer the sprite waits with its pixels; RemakeSpriteTextures gives it a
        // texture once an output is open.
        if (!renderer) return false;
        s.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, s.width, s.height);
        if (!s.texture) return false;
        mustDraw = true;
        SDL_UpdateTexture(s.texture, nullptr, s.pixels.data(), s.width * 4);
        SDL_SetTextureBlendMode(s.texture, SDL_BLENDMODE_BLEND);
        return true;
    }

    void LogOnce(const std::string& key, const std::string& text) {
        // insert tells whether the key is new, so a problem met in every frame gives one line. The
        // set is not emptied by Release, so reopening the output does not repeat the line.
        if (logged.insert(key).second) Log::EngineLog::Error(text);
    }

    bool MakeSurface(int w, int h) {
        // What belongs to the old renderer goes before the renderer, and the renderer before its
        // surface. After a failure renderer is null, and Draw, ReadPixel and SavePng then return
        // at once.
        DropTextures();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
        renderer = nullptr;
        // ARGB8888 is the format SDL's software blitters have their fast blending and tinting paths for.
        surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!surface) return false;
        renderer = SDL_CreateSoftwareRenderer(surface);
        width = w;
        height = h;
        if (!renderer) return false;
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        RemakeSpriteTextures();
        return true;
    }

    TTF_Font* Font(const std::string& path, int size) {
        // A file that failed at one size is not tried at another until DropTextures empties the
        // set. Without this, a bad file would be opened again for each text in each frame.
        if (badFonts.count(path)) return nullptr;
        FontKey key{path, size};
        if (auto it = openFonts.find(key); it != openFonts.end()) return it->second;
        TTF_Font* f = TTF_OpenFont(path.c_str(), size);
        if (!f) {
            badFonts.insert(path);
            return nullptr;
        }
        openFonts.emplace(key, f);
        return f;
    }

    CachedText* TextTexture(TTF_Font* font, int style, const std::string& text, const std::string& fontPath, int size) {
        // The colour is left out of the key: the word is rendered in white and tinted when it is
        // copied, so one texture serves it in different colours.
        const std::string key = fmt::format("{}|{}|{}|{}", fontPath, size, style, text);
        auto it = texts.find(key);
        if (it == texts.end()) {
            // The font object is shared by the styles of its size, and the layout may have left
            // another style set.
            TTF_SetFontStyle(font, style);
            SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
            if (!s) return nullptr;
            CachedText cached{SDL_CreateTextureFromSurface(renderer, s), s->w, s->h, frame};
            SDL_FreeSurface(s);
            if (!cached.texture) return nullptr;
            mustDraw = true;
            SDL_SetTextureBlendMode(cached.texture, SDL_BLENDMODE_BLEND);
            it = texts.emplace(key, cached).first;
        }
        // Marks the texture as used in this frame, so that TrimTextCache does not destroy it
        // before Replay draws it. The returned pointer stays good while the entry is in the map.
        it->second.lastFrame = frame;
        return &it->second;
    }

    void SetClip(const Rect& clip) {
        const SDL_Rect r = ClipToSdl(clip, height);
        draw.SetClipRect(&r);
    }

    void Fill(const SDL_FRect& r, Mathf::Color c, float alpha) {
        // Written as a negated comparison so that a NaN size is refused as well.
        if (!(r.w > 0) || !(r.h > 0)) return;
        const uint8_t a = Byte(c.a * alpha);
        // An opaque fill is a plain copy, far cheaper than blending in software.
        draw.SetDrawBlendMode(a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        draw.SetDrawColor(Byte(c.r), Byte(c.g), Byte(c.b), a);
        // Edges rounded to the nearest pixel, and never thinner than one: a far world-space graphic a pixel
        // or two across would otherwise fall between pixels and vanish.
        const auto edge = [](float v) { return static_cast<int>(std::lround(v)); };
        // An x of 10.1 and a width of 0.2 round to the edges 10 and 10, and the width of 0 becomes
        // 1. Fills that share an edge round it to the same pixel and so meet without a gap.
        const int x0 = edge(r.x), y0 = edge(r.y);
        const SDL_Rect pixels{x0, y0, std::max(1, edge(r.x + r.w) - x0), std::max(1, edge(r.y + r.h) - y0)};
        draw.FillRect(pixels);
    }

    // A magenta and black check: what a missing picture looks like.
    void Checker(const SDL_FRect& r, float alpha) {
        ++stats.standIns;
        // Cells are 8 pixels, cut at the right and bottom to stay inside the rectangle. Column
        // plus row decides the colour: cell (0, 0) is magenta, (1, 0) black and (1, 1) magenta
        // again.
        const float cell = 8;
        for (float y = 0; y < r.h; y += cell)
            for (float x = 0; x < r.w; x += cell) {
                const bool odd = (static_cast<int>(x / cell) + static_cast<int>(y / cell)) % 2 != 0;
                const SDL_FRect c{r.x + x, r.y + y, std::min(cell, r.w - x), std::min(cell, r.h - y)};
                Fill(c, odd ? Mathf::Color{0, 0, 0, 1} : Mathf::Color{1, 0, 1, 1}, alpha);
            }
    }

    void Frame(const SDL_FRect& r, Mathf::Color c, float alpha) {
        ++stats.standIns;
        const float t = 2;
        Fill({r.x, r.y, r.w, t}, c, alpha);
        Fill({r.x, r.y + r.h - t, r.w, t}, c, alpha);
        Fill({r.x, r.y, t, r.h}, c, alpha);
        Fill({r.x + r.w - t, r.y, t, r.h}, c, alpha);
    }

    void Blit(const Sprite& s, const SDL_Rect& src, const SDL_FRect& dst) {
        // Parts without area are dropped here, so the nine-part drawing needs no test of its own
        // for a border of 0 or a middle squeezed to nothing.
        if (src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0) return;
        draw.Copy(s.texture, &src, dst);
    }

    // The screen rectangle (from the bottom-left) of an SDL one.
    Rect FromSdl(const SDL_FRect& r) const { return {r.x, static_cast<float>(height) - r.y - r.h, r.w, r.h}; }

    void DrawImage(const UI::Image& image, const UI::CanvasGraphic& g, DrawnGraphic& record) {
        const SDL_FRect dst = ToSdl(g.rect, height);
        const Mathf::Color c = image.color;
        // The part of the rectangle that gets drawn. A horizontal fill keeps the left share,
        // another method the bottom share: with height 40 and a fill of 0.25 it is 10 high and
        // starts 30 below the top.
        SDL_FRect area = dst;
        float fill = 1;
        if (image.type == UI::ImageType::Filled) {
            fill = std::clamp(image.fillAmount, 0.0f, 1.0f);
            if (image.fillMethod == UI::FillMethod::Horizontal) {
                area.w = dst.w * fill;
            } else {
                area.h = dst.h * fill;
                area.y = dst.y + dst.h - area.h;
            }
        }
        record.extent = FromSdl(area);
        record.fill = fill;
        if (image.sprite.empty()) {
            Fill(area, c, g.alpha);
            return;
        }
        auto it = sprites.find(image.sprite);
        if (it == sprites.end() || !it->second.texture) {
            LogOnce("sprite:" + image.sprite, fmt::format("Render: no sprite '{}'; drawing a stand-in", image.sprite));
            Checker(area, g.alpha);
            record.standIn = true;
            return;
        }
        const Sprite& s = it->second;
        draw.TextureColor(s.texture, Byte(c.r), Byte(c.g), Byte(c.b));
        const uint8_t a = Byte(c.a * g.alpha);
        draw.TextureAlpha(s.texture, a);
        // Blending is left out when neither the pixels nor the fade let anything through. The mode
        // is recorded at each use, as the same sprite may be drawn faded elsewhere in the frame.
        draw.TextureBlend(s.texture, s.opaque && a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        const SpriteBorder b = s.border;
        const bool bordered = (b.left | b.right | b.top | b.bottom) != 0;
        // A filled plate (a bar's fill) is drawn in nine parts over the share it fills, so its rounded ends
        // keep their shape; a picture without borders shows the share of itself.
        if (image.type == UI::ImageType::Filled && !bordered) {
            // The source is cut by the same share as the target, so the picture is uncovered and
            // not squeezed: a vertical fill of 0.25 on a sprite 64 high takes its bottom 16 rows,
            // starting at row 48.
            SDL_Rect src{0, 0, s.width, s.height};
            if (image.fillMethod == UI::FillMethod::Horizontal) {
                src.w = static_cast<int>(std::lround(static_cast<float>(s.width) * fill));
            } else {
                src.h = static_cast<int>(std::lround(static_cast<float>(s.height) * fill));
                src.y = s.height - src.h;
            }
            Blit(s, src, area);
            return;
        }
        // A sprite with borders is a plate or a frame: drawn in nine parts whether the image asks for
        // sliced or simple drawing, so that its corners never stretch.
        if (!bordered) {
            Blit(s, {0, 0, s.width, s.height}, dst);
            return;
        }
        const SDL_FRect box = image.type == UI::ImageType::Filled ? area : dst;
        // Nine parts: the corners keep their size (in canvas units), the edges and the middle stretch.
        const float k = g.scale / std::max(0.01f, image.pixelsPerUnitMultiplier);
        // k turns the sprite's pixels into screen pixels: a border of 12 at scale 2 and multiplier
        // 1 is 24 wide. The lower bound on the multiplier keeps a 0 from dividing.
        float l = static_cast<float>(b.left) * k, r = static_cast<float>(b.right) * k;
        float t = static_cast<float>(b.top) * k, bo = static_cast<float>(b.bottom) * k;
        // When both ends do not fit, they shrink by one factor: 20 and 20 in a box 30 wide become
        // 15 and 15, and the middle disappears.
        if (l + r > box.w && l + r > 0) {
            const float f = box.w / (l + r);
            l *= f;
            r *= f;
        }
        if (t + bo > box.h && t + bo > 0) {
            const float f = box.h / (t + bo);
            t *= f;
            bo *= f;
        }
        // Cut lines in the sprite's pixels: column i runs from sx[i] to sx[i + 1]. dx and dy hold
        // the matching lines on the screen, so the same i and j pick source and target.
        const int sx[4] = {0, b.left, s.width - b.right, s.width};
        const int sy[4] = {0, b.top, s.height - b.bottom, s.height};
        // The parts meet on whole pixels: each part's edges rounded on their own left a pixel's gap between
        // neighbours at fractional places (a dark seam through a plate).
        const float dx[4] = {std::round(box.x), std::round(box.x + l), std::round(box.x + box.w - r), std::round(box.x + box.w)};
        const float dy[4] = {std::round(box.y), std::round(box.y + t), std::round(box.y + box.h - bo), std::round(box.y + box.h)};
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i)
                Blit(s, {sx[i], sy[j], sx[i + 1] - sx[i], sy[j + 1] - sy[j]},
                     {dx[i], dy[j], dx[i + 1] - dx[i], dy[j + 1] - dy[j]});
    }

    // The picture of an inline sprite tag, or none (logged once) when the text's set has no such entry.
    const Sprite* InlineSprite(const UI::Text& text, const SpriteTag& tag) {
        // The conditional yields a temporary string, and the const reference keeps it alive to the
        // end of the function.
        const std::string& set = text.spriteAsset.empty() ? std::string(DefaultTextSprites) : text.spriteAsset;
        const TextSprite* entry = nullptr;
        // A tag with a name is matched by the name, one without by its index. The loop does not
        // stop at a match, so the last of several equal entries is taken.
        if (auto it = textSprites.find(set); it != textSprites.end())
            for (const TextSprite& e : it->second)
                if (tag.name.empty() ? e.index == tag.index : e.name == tag.name) entry = &e;
        const std::string what = tag.name.empty() ? std::to_string(tag.index) : tag.name;
        if (!entry) {
            LogOnce("textsprite:" + set + ":" + what, fmt::format("Render: sprite set '{}' has no sprite {}", set, what));
            return nullptr;
        }
        auto it = sprites.find(entry->sprite);
        if (it == sprites.end() || !it->second.texture) {
            LogOnce("sprite:" + entry->sprite, fmt::format("Render: no sprite '{}'; drawing a stand-in", entry->sprite));
            // Not null, so that the layout still leaves room for the picture. DrawText knows it by
            // its address and draws the check there.
            return &missing;
        }
        return &it->second;
    }

    void DrawText(const UI::Text& text, const UI::CanvasGraphic& g, DrawnGraphic& record) {
        const SDL_FRect dst = ToSdl(g.rect, height);
        // An empty font name is the content's default font (registered under ""), else the system's.
        std::string path = DefaultFontPath;
        if (auto it = fonts.find(text.font); it != fonts.end()) {
            path = it->second;
        } else if (!text.font.empty()) {
            path.clear();
        }
        // Sizes are whole pixels after the canvas scale: 14 at scale 1.5 is 21. The lower bound of
        // 1 keeps a tiny scale from asking for a font of size 0.
        const int baseSize = std::max(1, static_cast<int>(std::lround(text.fontSize * g.scale)));
        TTF_Font* base = path.empty() ? nullptr : Font(path, baseSize);
        if (!base) {
            const std::string name = text.font.empty() ? path : text.font;
            LogOnce("font:" + name, fmt::format("Render: no font '{}'; drawing a stand-in", name));
            Frame(dst, {1, 0, 1, 1}, g.alpha);
            record.standIn = true;
            return;
        }
        ++stats.texts;
        // Words, each in its run's style, placed greedily on lines of the rectangle's width.
        std::vector<Line> lines(1);
        const float maxWidth = dst.w;
        // Puts a piece on the last line, or opens a new one for it. At width 100, words of 40 and
        // 50 with a space of 5 take 95; the next space makes 100, and a word of 30 then goes to a
        // new line while that space is removed. A word wider than the rectangle gets a line of its
        // own, since a line without pieces accepts it.
        auto place = [&](Piece piece, bool space) {
            Line& line = lines.back();
            if (text.wrap && !space && !line.pieces.empty() && static_cast<float>(line.width + piece.width) > maxWidth) {
                // A line does not end in the spaces before the break.
                while (!line.pieces.empty() && line.pieces.back().text == " ") {
                    line.width -= line.pieces.back().width;
                    line.pieces.pop_back();
                }
                lines.emplace_back();
            }
            Line& into = lines.back();
            // Spaces at the start of a later line are dropped; at the start of the first line they
            // stay and indent the text.
            if (space && into.pieces.empty() && lines.size() > 1) return;
            into.width += piece.width;
            into.pieces.push_back(std::move(piece));
        };
        for (const TextRun& run : ParseRichText(text.text, text.richText)) {
            // The run's own size, or else the text's, times the run's scale and the canvas scale:
            // a font size of 20 with a 50% tag at canvas scale 2 gives 20 pixels.
            const int size = run.size || run.sizeScale != 1
                                 ? std::max(1, static_cast<int>(std::lround(run.size.value_or(text.fontSize) * run.sizeScale * g.scale)))
                                 : baseSize;
            TTF_Font* font = Font(path, size);
            if (!font) continue;
            const int style = (run.bold ? TTF_STYLE_BOLD : 0) | (run.italic ? TTF_STYLE_ITALIC : 0);
            // Bold and italic change the widths of words, so the style is set before the measuring
            // below.
            TTF_SetFontStyle(font, style);
            Mathf::Color color = run.color.value_or(text.color);
            // The text's own alpha multiplies what a tag sets, so fading the text fades its
            // coloured runs too. An alpha tag replaces the alpha that a colour tag brought.
            if (run.color) color.a *= text.color.a;
            if (run.alpha) color.a = *run.alpha * text.color.a;
            const int ascent = TTF_FontAscent(font), skip = TTF_FontLineSkip(font);
            // The pixel size already holds the canvas scale, so an em value is multiplied by the
            // size alone; a plain value still needs the scale.
            const float raise = run.voffset.em ? run.voffset.value * static_cast<float>(size) : run.voffset.value * g.scale;
            if (run.sprite) {
                // An inline picture as high as the font's glyphs, as wide as its proportions make it.
                const Sprite* picture = InlineSprite(text, *run.sprite);
                if (!picture) continue;
                const int h = TTF_FontHeight(font);
                const int w = picture->height > 0 ? static_cast<int>(std::lround(static_cast<float>(h) * static_cast<float>(picture->width) /
                                                                                static_cast<float>(picture->height)))
                                                  : h;
                place({font, size, style, {}, color, w, ascent, raise, picture, h}, false);
                // Fetched after place, which may have opened a new line; a reference taken before
                // could point to the wrong line or to freed memory.
                Line& line = lines.back();
                line.height = std::max(line.height, skip);
                line.ascent = std::max(line.ascent, ascent);
                continue;
            }
            size_t i = 0;
            const std::string& s = run.text;
            while (i < s.size()) {
                if (s[i] == '\n') {
                    // The line being ended takes this font's height even when it holds no piece,
                    // so blank lines keep their space.
                    lines.back().height = std::max(lines.back().height, skip);
                    lines.back().ascent = std::max(lines.back().ascent, ascent);
                    lines.emplace_back();
                    ++i;
                    continue;
                }
                // Cuts the run into stretches of spaces and stretches of other characters; i is
                // the start of the stretch and j its end.
                const bool space = s[i] == ' ';
                size_t j = i;
                while (j < s.size() && s[j] != '\n' && (s[j] == ' ') == space) ++j;
                // Each space becomes a piece of its own, so that place can take them off one by
                // one at a break. For a word, k jumps by its whole length to j and the loop body
                // runs once.
                for (size_t k = i; k < j; k += space ? 1 : j - i) {
                    std::string word = space ? std::string(" ") : s.substr(i, j - i);
                    int w = 0, h = 0;
                    TTF_SizeUTF8(font, word.c_str(), &w, &h);
                    place({font, size, style, std::move(word), color, w, ascent, raise}, space);
                    Line& line = lines.back();
                    line.height = std::max(line.height, skip);
                    line.ascent = std::max(line.ascent, ascent);
                }
                i = j;
            }
        }
        int total = 0;
        for (const Line& l : lines) total += l.height > 0 ? l.height : TTF_FontLineSkip(base);
        // The alignment counts row by row from the top left. A value of 5 gives column 2 and row
        // 1, which is right-aligned and centred in height.
        const auto anchor = static_cast<int>(text.alignment);
        const int column = anchor % 3, row = anchor / 3;
        float y = dst.y;
        if (row == 1) y = dst.y + (dst.h - static_cast<float>(total)) / 2;
        if (row == 2) y = dst.y + dst.h - static_cast<float>(total);
        // A text shows only inside its rectangle.
        const Rect own = UI::Intersect(g.clip, g.rect);
        SetClip(own);
        // The box of the lines that hold something: from the first such line's top to the last one's glyphs.
        float left = dst.x + dst.w, right = dst.x, top0 = -1, bottom0 = -1;
        for (const Line& line : lines) {
            const int lineHeight = line.height > 0 ? line.height : TTF_FontLineSkip(base);
            float x = dst.x;
            if (column == 1) x = dst.x + (dst.w - static_cast<float>(line.width)) / 2;
            if (column == 2) x = dst.x + dst.w - static_cast<float>(line.width);
            if (line.width > 0) {
                left = std::min(left, x);
                right = std::max(right, x + static_cast<float>(line.width));
                if (top0 < 0) top0 = y;
                bottom0 = y + static_cast<float>(std::min(lineHeight, TTF_FontHeight(base)));
            }
            for (const Piece& p : line.pieces) {
                // Lowers a smaller piece so that the baselines meet: with a line ascent of 30 and
                // a piece ascent of 18 it starts 12 pixels below the line's top, less its raise.
                const float top = y + static_cast<float>(line.ascent - p.ascent) - p.raise;
                if (p.sprite == &missing) {
                    record.standIn = true;
                    Checker({x, top, static_cast<float>(p.width), static_cast<float>(p.height)}, g.alpha);
                } else if (p.sprite) {
                    // The tint is set back to white, as an image may have coloured the same
                    // texture earlier. The picture keeps its own colours and takes the alpha alone
                    // from the text.
                    draw.TextureColor(p.sprite->texture, 255, 255, 255);
                    const uint8_t a = Byte(p.color.a * g.alpha);
                    draw.TextureAlpha(p.sprite->texture, a);
                    draw.TextureBlend(p.sprite->texture, p.sprite->opaque && a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                    Blit(*p.sprite, {0, 0, p.sprite->width, p.sprite->height},
                         {x, top, static_cast<float>(p.width), static_cast<float>(p.height)});
                } else if (p.text != " ") {
                    // Spaces were placed for their width and have no texture. A word that could
                    // not be rendered is left out, while x still moves on by its measured width.
                    CachedText* t = TextTexture(p.font, p.style, p.text, path, p.size);
                    if (t) {
                        draw.TextureColor(t->texture, Byte(p.color.r), Byte(p.color.g), Byte(p.color.b));
                        draw.TextureAlpha(t->texture, Byte(p.color.a * g.alpha));
                        const SDL_FRect to{x, top, static_cast<float>(t->width),
                                           static_cast<float>(t->height)};
                        draw.Copy(t->texture, nullptr, to);
                    }
                }
                x += static_cast<float>(p.width);
            }
            y += static_cast<float>(lineHeight);
        }
        if (top0 >= 0) record.extent = FromSdl({left, top0, right - left, bottom0 - top0});
        else record.extent = {g.rect.x, g.rect.y, 0, 0};
    }

    // The ground's filled polygons, under everything else of the scene: a triangle fan per polygon, left
    // out when a corner lies behind the camera.
    void DrawPolygons(Engine::World& world, const Engine::Camera& camera) {
        std::vector<const Engine::PolygonRenderer*> polygons;
        for (Engine::GameObject* o : world.Objects()) {
            if (!o->activeInHierarchy()) continue;
            if (auto* p = o->GetComponent<Engine::PolygonRenderer>(); p && p->enabled() && p->points.size() > 2) polygons.push_back(p);
        }
        // Stable, so polygons of equal sorting order keep the order in which the world lists them.
        std::stable_sort(polygons.begin(), polygons.end(),
                         [](const auto* a, const auto* b) { return a->sortingOrder < b->sortingOrder; });
        for (const Engine::PolygonRenderer* p : polygons) {
            const Mathf::Color c = p->color;
            const SDL_Color col{Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
            std::vector<SDL_Vertex> v;
            bool behind = false;
            for (const Engine::Vector3& q : p->points) {
                const Engine::Vector3 s = camera.WorldToScreenPoint(q);
                behind = behind || s.z < camera.nearClipPlane;
                v.push_back({{s.x, static_cast<float>(height) - s.y}, col, {0, 0}});
            }
            if (behind) continue;
            std::vector<int> idx;
            // The fan turns round the first point: five points give the triangles 0 1 2, 0 2 3 and
            // 0 3 4, which fill a convex outline.
            for (int i = 1; i + 1 < static_cast<int>(v.size()); ++i) idx.insert(idx.end(), {0, i, i + 1});
            draw.SetDrawBlendMode(col.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            draw.Geometry(v, idx);
            ++stats.sceneObjects;
        }
    }

    // A line of some width: one quad a segment, at least a pixel and a half across, its joints
    // filled by the next quad's overlap.
    void DrawWideLine(const std::vector<SDL_FPoint>& pts, const std::vector<float>& halfWidths, SDL_Color col) {
        std::vector<SDL_Vertex> v;
        std::vector<int> idx;
        // pts and halfWidths run in step, with one entry for each point.
        for (size_t i = 0; i + 1 < pts.size(); ++i) {
            const SDL_FPoint a = pts[i], b = pts[i + 1];
            const float dx = b.x - a.x, dy = b.y - a.y;
            const float length = std::hypot(dx, dy);
            if (length <= 0) continue;
            // The unit normal of the segment. Both ends are pushed out along it by their own half
            // width, so a line can get narrower with distance.
            const float nx = -dy / length, ny = dx / length;
            const float ha = std::max(0.75f, halfWidths[i]), hb = std::max(0.75f, halfWidths[i + 1]);
            // Taken from the vertex count and not from i, because a segment without length is
            // skipped and adds no vertices.
            const int first = static_cast<int>(v.size());
            v.push_back({{a.x + nx * ha, a.y + ny * ha}, col, {0, 0}});
            v.push_back({{a.x - nx * ha, a.y - ny * ha}, col, {0, 0}});
            v.push_back({{b.x - nx * hb, b.y - ny * hb}, col, {0, 0}});
            v.push_back({{b.x + nx * hb, b.y + ny * hb}, col, {0, 0}});
            // The four corners go round the quad, so the triangles 0 1 2 and 0 2 3 share the
            // diagonal and cover it once.
            idx.insert(idx.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        }
        if (idx.empty()) return;
        draw.SetDrawBlendMode(col.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        draw.Geometry(v, idx);
    }

    void DrawScene(Engine::World& world, const Engine::Camera& camera) {
        struct Item {
            float depth;
            Engine::GameObject* object;
            Engine::Vector3 screen;
            float unit;  // pixels per world unit at the object
        };
        std::vector<Item> items;
        // One world unit to the camera's right. Projecting a point with and without it tells how
        // many pixels a unit covers at that depth.
        const Engine::Vector3 right = camera.transform().rotation() * Engine::Vector3{1, 0, 0};
        for (Engine::GameObject* o : world.Objects()) {
            if (&o->transform() == &camera.transform() || !o->activeInHierarchy()) continue;
            // What lies on a canvas is left out here and reaches the screen through DrawCanvases.
            if (dynamic_cast<Engine::RectTransform*>(&o->transform()) || UnderCanvas(*o)) continue;
            const bool drawable = o->GetComponent<Engine::Renderer>() || o->GetComponent<Engine::MeshRenderer>() ||
                                  o->GetComponent<Engine::SpriteRenderer>() || o->GetComponent<Engine::ParticleSystem>() ||
                                  o->GetComponent<Engine::LineRenderer>();
            if (!drawable) continue;
            const Engine::Vector3 p = o->transform().position();
            const Engine::Vector3 s = camera.WorldToScreenPoint(p);
            // An object with a line is exempt, since the line's points may be in view while the
            // object's own position is not; the points are tested one by one below.
            if (!o->GetComponent<Engine::LineRenderer>() && (s.z < camera.nearClipPlane || s.z > camera.farClipPlane)) continue;
            const Engine::Vector3 s1 = camera.WorldToScreenPoint(p + right);
            // If the object projects to x 400 and the point one unit to its right to 450, unit is
            // 50, and a shape of scale 2 is drawn 100 pixels wide.
            items.push_back({s.z, o, s, std::hypot(s1.x - s.x, s1.y - s.y)});
        }
        // Farther objects come first so that nearer ones paint over them, as there is no depth
        // buffer. Equal depths keep the world's order.
        std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.depth > b.depth; });
        const SDL_Rect all{0, 0, width, height};
        draw.SetClipRect(&all);
        DrawPolygons(world, camera);
        for (const Item& item : items) {
            Engine::GameObject& o = *item.object;
            const Engine::Matrix3 lin = o.transform().LocalToWorld().linear;
            // The length of a matrix column is the scale along that axis, whatever the rotation.
            // Shapes are therefore drawn upright at their scaled size.
            const float sx = std::hypot(lin.m[0][0], lin.m[1][0], lin.m[2][0]);
            const float sy = std::hypot(lin.m[0][1], lin.m[1][1], lin.m[2][1]);
            const float cx = item.screen.x, cy = static_cast<float>(height) - item.screen.y;
            bool drew = false;
            if (auto* line = o.GetComponent<Engine::LineRenderer>(); line && line->enabled() && line->positionCount() > 1) {
                std::vector<SDL_FPoint> pts;
                std::vector<float> halfWidths;  // pixels either side of each point
                for (const Engine::Vector3& q : line->positions()) {
                    const Engine::Vector3 w = line->useWorldSpace ? q : o.transform().TransformPoint(q);
                    const Engine::Vector3 s = camera.WorldToScreenPoint(w);
                    if (s.z < camera.nearClipPlane) continue;
                    pts.push_back({s.x, static_cast<float>(height) - s.y});
                    // The width is measured at the point's own depth, by projecting a second point
                    // one line width to the right. Half the distance goes to either side.
                    const Engine::Vector3 side = camera.WorldToScreenPoint(w + right * line->width);
                    halfWidths.push_back(std::hypot(side.x - s.x, side.y - s.y) / 2);
                }
                // A line has one colour, the first key of its gradient, or white when there is
                // none. Its alpha is multiplied by the first alpha key.
                const Mathf::Color c = line->colorGradient.colorKeys.empty() ? Mathf::Color{1, 1, 1, 1}
                                                                              : line->colorGradient.colorKeys.front().color;
                const float alpha = c.a * (line->colorGradient.alphaKeys.empty() ? 1.0f : line->colorGradient.alphaKeys.front().alpha);
                if (pts.size() > 1 && alpha > 0) {
                    if (line->width > 0) {
                        DrawWideLine(pts, halfWidths, {Byte(c.r), Byte(c.g), Byte(c.b), Byte(alpha)});
                    } else {
                        draw.SetDrawBlendMode(Byte(alpha) == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                        draw.SetDrawColor(Byte(c.r), Byte(c.g), Byte(c.b), Byte(alpha));
                        draw.Lines(pts);
                    }
                }
                drew = true;
            }
            // Just objects with a line component can get here, as the others were filtered out
            // when the list was made. Their own position has no usable place on the screen, so the
            // other shapes are left out.
            if (item.screen.z < camera.nearClipPlane) {
                stats.sceneObjects += drew ? 1 : 0;
                continue;
            }
            auto* mesh = o.GetComponent<Engine::MeshRenderer>();
            auto* renderer3 = o.GetComponent<Engine::Renderer>();
            if ((mesh && mesh->enabled()) || (renderer3 && renderer3->enabled())) {
                const std::string material = mesh ? mesh->sharedMaterial
                                             : (renderer3->materials.empty() ? std::string() : renderer3->materials.front());
                // A mesh is shown as a flat box in its material's colour, as wide and high as the
                // object's scale at this depth.
                const float w = sx * item.unit, h = sy * item.unit;
                const SDL_FRect r{cx - w / 2, cy - h / 2, w, h};
                Fill(r, MaterialColor(material), 1);
                draw.SetDrawColor(20, 20, 20, 255);
                draw.DrawRect(r);
                drew = true;
            }
            if (auto* sprite = o.GetComponent<Engine::SpriteRenderer>(); sprite && sprite->enabled()) {
                auto it = sprites.find(sprite->sprite);
                const float w = sx * item.unit;
                // The height follows the picture's proportions: 64 by 32 pixels on an unscaled
                // object at 50 pixels a unit gives 50 by 25. Without a known picture the shape
                // takes no proportions into account.
                const float h = sy * item.unit *
                                (it == sprites.end() || it->second.width == 0
                                     ? 1.0f
                                     : static_cast<float>(it->second.height) / static_cast<float>(it->second.width));
                const SDL_FRect r{cx - w / 2, cy - h / 2, w, h};
                if (sprite->sprite.empty()) {
                    // No picture named: a flat square of the tint, the battlefield's plain shapes, edged in a
                    // darker shade once it is big enough, so neighbouring tokens tell apart.
                    Fill(r, sprite->color, 1);
                    if (r.w >= 5 && r.h >= 5) {
                        const Mathf::Color c = sprite->color;
                        draw.SetDrawBlendMode(SDL_BLENDMODE_BLEND);
                        draw.SetDrawColor(Byte(c.r * 0.35f), Byte(c.g * 0.35f), Byte(c.b * 0.35f), Byte(c.a));
                        draw.DrawRect(r);
                    }
                } else if (it == sprites.end() || !it->second.texture) {
                    LogOnce("sprite:" + sprite->sprite, fmt::format("Render: no sprite '{}'; drawing a stand-in", sprite->sprite));
                    Checker(r, 1);
                } else {
                    const Mathf::Color c = sprite->color;
                    draw.TextureColor(it->second.texture, Byte(c.r), Byte(c.g), Byte(c.b));
                    draw.TextureAlpha(it->second.texture, Byte(c.a));
                    draw.TextureBlend(it->second.texture, it->second.opaque && Byte(c.a) == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                    Blit(it->second, {0, 0, it->second.width, it->second.height}, r);
                }
                drew = true;
            }
            if (auto* ps = o.GetComponent<Engine::ParticleSystem>();
                ps && ps->enabled() && (ps->isPlaying() || ps->hasParticles())) {
                // At least one pixel, so that a distant system stays visible.
                const float radius = std::max(1.0f, ps->startSize * sx * item.unit / 2);
                const Mathf::Color c = ps->startColor;
                const SDL_Color col{Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
                // The whole system is one disc of 16 triangles: vertex 0 is the centre and 1 to 16
                // the rim. The modulo closes the circle, as the last triangle is 0 16 1.
                constexpr int n = 16;
                std::vector<SDL_Vertex> v;
                std::vector<int> idx;
                v.push_back({{cx, cy}, col, {0, 0}});
                for (int i = 0; i < n; ++i) {
                    const float a = static_cast<float>(i) * 2 * static_cast<float>(M_PI) / n;
                    v.push_back({{cx + radius * std::cos(a), cy + radius * std::sin(a)}, col, {0, 0}});
                    idx.insert(idx.end(), {0, 1 + i, 1 + (i + 1) % n});
                }
                draw.SetDrawBlendMode(SDL_BLENDMODE_BLEND);
                draw.Geometry(v, idx);
                drew = true;
            }
            stats.sceneObjects += drew ? 1 : 0;
        }
    }

    void DrawCanvases(Engine::World& world, const Engine::Camera* camera) {
        for (const UI::CanvasGraphic& g : UI::CollectCanvasGraphics(world, camera)) {
            // A graphic that is faded out or clipped away is skipped before drawing, so it is
            // missing from the records of drawn graphics as well. The negated test also skips a
            // NaN alpha.
            const float alpha = g.alpha * g.graphic->color.a;
            if (!(alpha > 0) || g.clip.width <= 0 || g.clip.height <= 0) continue;
            if (UI::Intersect(g.clip, g.rect).width <= 0) continue;
            // Set anew for each graphic, because DrawText narrows the clip to its own rectangle
            // and leaves it so.
            SetClip(g.clip);
            DrawnGraphic record{g.graphic, g.rect, g.clip, g.rect, alpha, 1, g.scale};
            if (auto* image = dynamic_cast<UI::Image*>(g.graphic)) {
                DrawImage(*image, g, record);
            } else if (auto* text = dynamic_cast<UI::Text*>(g.graphic)) {
                DrawText(*text, g, record);
            } else {
                continue;
            }
            drawn.push_back(record);
            ++stats.graphics;
        }
    }

    // Drops the cached text pictures no frame has used for a while.
    void TrimTextCache() {
        for (auto it = texts.begin(); it != texts.end();) {
            // A text last used in frame 7 is kept through frame 9 and dropped in frame 10, where
            // the difference is 3.
            if (frame - it->second.lastFrame > 2) {
                SDL_DestroyTexture(it->second.texture);
                it = texts.erase(it);
            } else {
                ++it;
            }
        }
    }
};

SdlRenderer::SdlRenderer() : state_(std::make_unique<State>()) {}
// Defined here, where State is complete, as unique_ptr needs that to delete it.
SdlRenderer::~SdlRenderer() = default;

bool SdlRenderer::Open(OutputMode mode, int width, int height, const std::string& title) {
    // Releases what was open, so Open may be called again for another mode or size. Registered
    // sprites, fonts and sprite sets stay.
    Close();
    State& s = *state_;
    s.mode = mode;
    if (width <= 0 || height <= 0) {
        Log::EngineLog::Error(fmt::format("Render: cannot open an output of {}x{}", width, height));
        return false;
    }
    if (TTF_Init() != 0) {
        Log::EngineLog::Error(fmt::format("Render: font library: {}", TTF_GetError()));
        return false;
    }
    // Set right after the step it stands for succeeded, so that Close undoes the steps that were
    // done and no others; videoInit works the same way.
    s.ttfInit = true;
    if (mode == OutputMode::Offscreen) {
        // A memory surface and the software renderer need no video driver at all.
        if (!s.MakeSurface(width, height)) {
            Log::EngineLog::Error(fmt::format("Render: off-screen surface: {}", SDL_GetError()));
            Close();
            return false;
        }
    } else {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            Log::EngineLog::Error(fmt::format("Render: video: {}", SDL_GetError()));
            Close();
            return false;
        }
        s.videoInit = true;
        s.window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height,
                                    SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        // An accelerated renderer tied to the display's refresh is tried first, then SDL's
        // software one. Both need the window, so a window that failed leaves renderer null and
        // ends in the error below.
        if (s.window) s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (s.window && !s.renderer) s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_SOFTWARE);
        if (!s.renderer) {
            Log::EngineLog::Error(fmt::format("Render: window: {}", SDL_GetError()));
            Close();
            return false;
        }
        s.width = width;
        s.height = height;
        s.RemakeSpriteTextures();
        // Added last, when no later step can fail. Release removes it by the same function and
        // pointer.
        SDL_AddEventWatch(&State::WatchWindow, &s);
        s.watching = true;
    }
    SDL_SetRenderDrawBlendMode(s.renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(s.renderer, 0, 0, 0, 255);
    SDL_RenderClear(s.renderer);
    return true;
}

void SdlRenderer::Close() {
    state_->Release();
    state_->width = state_->height = 0;
}

bool SdlRenderer::isOpen() const { return state_->renderer != nullptr; }
OutputMode SdlRenderer::mode() const { return state_->mode; }
int SdlRenderer::width() const { return state_->width; }
int SdlRenderer::height() const { return state_->height; }
std::string SdlRenderer::GraphicsApiName() const {
    SDL_RendererInfo info{};
    if (state_->renderer == nullptr || SDL_GetRendererInfo(state_->renderer, &info) != 0 || info.name == nullptr) return "none";
    return info.name;
}
// Describes the last frame that was built, even one that DrawChangedFrame found unchanged and did
// not show.
const FrameStats& SdlRenderer::lastFrame() const { return state_->stats; }
// The records point at the world's graphics and may be used no longer than those exist. The next
// Draw empties the list.
const std::vector<DrawnGraphic>& SdlRenderer::lastDrawn() const { return state_->drawn; }

bool SdlRenderer::LoadSprite(const std::string& key, const std::string& pngPath, SpriteBorder border) {
    SDL_Surface* loaded = IMG_Load(pngPath.c_str());
    if (!loaded) {
        Log::EngineLog::Error(fmt::format("Render: cannot read sprite '{}' from {}: {}", key, pngPath, IMG_GetError()));
        return false;
    }
    // In this format a pixel read as a 32-bit number has red in its top byte and alpha in its
    // lowest, which is the form AddSprite takes.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA8888, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return false;
    std::vector<uint32_t> pixels(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h));
    // Copied row by row, because pitch counts a row's bytes in the surface and may include
    // padding, while the vector has none.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&pixels[static_cast<size_t>(y) * static_cast<size_t>(rgba->w)],
                    static_cast<uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    const int w = rgba->w, h = rgba->h;
    SDL_FreeSurface(rgba);
    return AddSprite(key, w, h, pixels, border);
}

int SdlRenderer::LoadSpriteSheet(const std::string& pngPath, std::span<const SheetSprite> sprites) {
    SDL_Surface* loaded = IMG_Load(pngPath.c_str());
    if (!loaded) {
        Log::EngineLog::Error(fmt::format("Render: cannot read the sprite sheet {}: {}", pngPath, IMG_GetError()));
        return 0;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA8888, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return 0;
    int added = 0;
    for (const SheetSprite& sprite : sprites) {
        // A rectangle reaching outside the sheet would make the copy below read beyond the
        // surface. It is logged and left out, and the other sprites are still loaded.
        if (sprite.w <= 0 || sprite.h <= 0 || sprite.x < 0 || sprite.y < 0 || sprite.x + sprite.w > rgba->w ||
            sprite.y + sprite.h > rgba->h) {
            Log::EngineLog::Error(fmt::format("Render: sprite '{}' lies outside its sheet {}", sprite.key, pngPath));
            continue;
        }
        std::vector<uint32_t> pixels(static_cast<size_t>(sprite.w) * static_cast<size_t>(sprite.h));
        for (int y = 0; y < sprite.h; ++y)
            std::memcpy(&pixels[static_cast<size_t>(y) * static_cast<size_t>(sprite.w)],
                        static_cast<uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(sprite.y + y) * rgba->pitch +
                            static_cast<ptrdiff_t>(sprite.x) * 4,
                        static_cast<size_t>(sprite.w) * 4);
        if (AddSprite(sprite.key, sprite.w, sprite.h, pixels, sprite.border)) ++added;
    }
    SDL_FreeSurface(rgba);
    return added;
}

bool SdlRenderer::AddSprite(const std::string& key, int width, int height, std::span<const uint32_t> rgba, SpriteBorder border) {
    State& s = *state_;
    // Tested before the map is touched, so a refused call leaves an earlier sprite of this key as
    // it was. Surplus pixels are accepted and ignored.
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * static_cast<size_t>(height)) {
        Log::EngineLog::Error(fmt::format("Render: sprite '{}' not added (wrong size or pixel count)", key));
        return false;
    }
    Sprite& sprite = s.sprites[key];
    // The assignment below overwrites the pointer, so the old texture has to be destroyed first.
    if (sprite.texture) SDL_DestroyTexture(sprite.texture);
    std::vector<uint32_t> argb(static_cast<size_t>(width) * static_cast<size_t>(height));
    bool opaque = true;
    for (size_t i = 0; i < argb.size(); ++i) {
        // Moves alpha from the lowest byte to the top one: 0x11223344 becomes 0x44112233.
        argb[i] = (rgba[i] >> 8) | (rgba[i] << 24);
        opaque = opaque && (rgba[i] & 0xffu) == 0xffu;
    }
    sprite = Sprite{std::move(argb), width, height, border, nullptr, opaque};
    return !s.renderer || s.MakeTexture(sprite);
}

// The file is not opened here, so a bad path shows when a text first uses the font. A name given
// again replaces its path.
void SdlRenderer::AddFont(const std::string& name, const std::string& ttfPath) { state_->fonts[name] = ttfPath; }

void SdlRenderer::SetTextSprites(const std::string& set, std::vector<TextSprite> sprites) {
    state_->textSprites[set] = std::move(sprites);
}

void SdlRenderer::DrawFrame(Engine::World& world) { DrawFrame(world, world.MainCamera()); }

void SdlRenderer::DrawFrame(Engine::World& world, const Engine::Camera* camera) { (void)Draw(world, camera, false); }

bool SdlRenderer::DrawChangedFrame(Engine::World& world) { return Draw(world, world.MainCamera(), true); }

// Both public ways to draw end here. True means the frame was drawn; false means that no output is
// open, that a resize failed or that an unchanged window frame was left as it is.
bool SdlRenderer::Draw(Engine::World& world, const Engine::Camera* camera, bool onlyChanged) {
    State& s = *state_;
    if (!s.renderer) return false;
    // Counts frames that are then skipped too, since the age of cached texts is measured by it.
    ++s.frame;
    s.stats = {};
    s.drawn.clear();
    const int w = world.screen.width, h = world.screen.height;
    // A world without a screen size leaves the output at the size it has.
    if (w > 0 && h > 0 && (w != s.width || h != s.height)) {
        if (s.mode == OutputMode::Offscreen) {
            if (!s.MakeSurface(w, h)) {
                Log::EngineLog::Error(fmt::format("Render: off-screen surface {}x{}: {}", w, h, SDL_GetError()));
                return false;
            }
        } else {
            // The window keeps its real size and SDL scales the world's size to it. The same calls
            // now give another picture, so the comparison below must not skip this frame.
            SDL_RenderSetLogicalSize(s.renderer, w, h);
            s.width = w;
            s.height = h;
            s.mustDraw = true;
        }
    }
    UI::LayoutScreenCanvases(world);
    s.draw.Clear();
    s.draw.SetClipRect(nullptr);
    s.draw.Clear(0, 0, 0, 255);
    s.draw.SetDrawBlendMode(SDL_BLENDMODE_BLEND);
    if (camera && camera->isActiveAndEnabled()) s.DrawScene(world, *camera);
    s.DrawCanvases(world, camera);
    s.draw.SetClipRect(nullptr);
    s.TrimTextCache();
    // Only a window keeps what it shows; an off-screen frame is read back, so it is always drawn.
    const bool windowed = s.mode == OutputMode::Windowed;
    // Tested after the list is built, because a texture made for a new word during that time sets
    // mustDraw as well.
    if (onlyChanged && windowed && !s.mustDraw && s.draw.SameAs(s.shown)) return false;
    s.draw.Replay(s.renderer);
    if (windowed) SDL_RenderPresent(s.renderer);
    // shown takes the list just drawn, and draw gets the older list's storage, which the next
    // frame clears and fills again.
    std::swap(s.draw, s.shown);
    s.mustDraw = false;
    return true;
}

// Works from the stored pixels and not from the screen, so what was drawn over the graphic does
// not matter. Gives 0 outside the extent or the clip and for a graphic that is no image. A flat
// rectangle or an unknown sprite counts with its whole alpha.
float SdlRenderer::CoverageAt(const DrawnGraphic& drawn, Engine::Vector2 at) const {
    const State& s = *state_;
    const auto* image = dynamic_cast<const UI::Image*>(drawn.graphic);
    if (!image || !UI::Contains(drawn.extent, at) || !UI::Contains(drawn.clip, at)) return 0;
    const float alpha = drawn.alpha;
    auto it = s.sprites.find(image->sprite);
    if (image->sprite.empty() || it == s.sprites.end() || it->second.width <= 0 || it->second.height <= 0) return alpha;
    const Sprite& sprite = it->second;
    // The point in the image's rectangle, from its top-left corner, mapped onto the sprite's pixels the
    // way DrawImage stretches them (a sliced sprite's borders keep their size; the middle stretches).
    const SpriteBorder b = sprite.border;
    const bool sliced = (b.left | b.right | b.top | b.bottom) != 0;
    // A filled sprite with borders was stretched over its extent. One without borders shows the
    // share that belongs to each place, so the whole rectangle is the right measure for it.
    const Rect& r = sliced && image->type == UI::ImageType::Filled ? drawn.extent : drawn.rect;
    const float fx = at.x - r.x, fy = r.yMax() - at.y;
    // Turns a distance along one side into a pixel column or row. With length 100, 40 pixels,
    // borders of 10 and k 1, distance 5 gives 5, distance 50 gives 10 + 40 / 80 * 20 = 20, and
    // distance 95 gives 30 + 5 = 35.
    auto axis = [](float p, float length, int pixels, int lo, int hi, float k) {
        if (length <= 0) return 0;
        float head = static_cast<float>(lo) * k, tail = static_cast<float>(hi) * k;
        if (head + tail > length && head + tail > 0) {
            const float f = length / (head + tail);
            head *= f;
            tail *= f;
        }
        float u;
        if (p < head) u = p / k;
        else if (p > length - tail) u = static_cast<float>(pixels - hi) + (p - (length - tail)) / k;
        else u = static_cast<float>(lo) + (p - head) / std::max(0.001f, length - head - tail) * static_cast<float>(pixels - lo - hi);
        return std::clamp(static_cast<int>(u), 0, pixels - 1);
    };
    // As DrawImage draws it: a bordered sprite in nine parts whatever the image's type (a filled one over the
    // share it filled).
    const float k = drawn.scale / std::max(0.01f, image->pixelsPerUnitMultiplier);
    int px, py;
    if (sliced) {
        px = axis(fx, r.width, sprite.width, b.left, b.right, k);
        py = axis(fy, r.height, sprite.height, b.top, b.bottom, k);
    } else {
        // A point 50 along a width of 200 on a sprite 64 wide falls on column 16. The clamp
        // catches the far edge, where the quotient would give 64.
        px = std::clamp(static_cast<int>(fx / std::max(0.001f, r.width) * static_cast<float>(sprite.width)), 0, sprite.width - 1);
        py = std::clamp(static_cast<int>(fy / std::max(0.001f, r.height) * static_cast<float>(sprite.height)), 0, sprite.height - 1);
    }
    const uint32_t argb = sprite.pixels[static_cast<size_t>(py) * static_cast<size_t>(sprite.width) + static_cast<size_t>(px)];
    return alpha * static_cast<float>(argb >> 24) / 255.0f;
}

Pixel SdlRenderer::ReadPixel(int x, int y) const {
    const State& s = *state_;
    // Coordinates count from the top left here. A place outside the output, or no output at all,
    // gives a default Pixel.
    if (!s.renderer || x < 0 || y < 0 || x >= s.width || y >= s.height) return {};
    uint32_t value = 0;
    const SDL_Rect r{x, y, 1, 1};
    if (SDL_RenderReadPixels(s.renderer, &r, SDL_PIXELFORMAT_RGBA8888, &value, 4) != 0) return {};
    // The format is defined on the 32-bit number, so the shifts find the channels on machines of
    // either byte order.
    return {static_cast<uint8_t>(value >> 24), static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 8),
            static_cast<uint8_t>(value)};
}

bool SdlRenderer::SavePng(const std::string& path) const {
    const State& s = *state_;
    if (!s.renderer) return false;
    // RGBA32 names the order of the bytes in memory, red first, whatever the machine's byte order.
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, s.width, s.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!shot) return false;
    // The file is written just when the reading worked, and the surface is freed in both cases.
    bool ok = SDL_RenderReadPixels(s.renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0 &&
              IMG_SavePNG(shot, path.c_str()) == 0;
    if (!ok) Log::EngineLog::Error(fmt::format("Render: cannot save {}: {}", path, SDL_GetError()));
    SDL_FreeSurface(shot);
    return ok;
}

} // namespace Halvrek::Render
