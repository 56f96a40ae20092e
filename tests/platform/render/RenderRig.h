#pragma once
// An off-screen renderer over a world with one canvas laid out to a small screen.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/log/EngineLog.h"
#include "platform/render/SdlRenderer.h"
#include "platform/tasks/Clocks.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Render::Testing {

struct RenderRig {
    // The screen is 200 x 100 pixels; the canvas's scaler asks for 400 x 200 units, so one unit is half a pixel.
    RenderRig() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        world.screen.SetResolution(200, 100, false);
        EXPECT_TRUE(renderer.Open(OutputMode::Offscreen, 200, 100));
        auto& scaler = canvas.AddComponent<UI::CanvasScaler>();
        scaler.referenceResolution = {400, 200};
        canvas.AddComponent<UI::Canvas>();
    }
    Engine::GameObject& Ui(const char* name, Engine::GameObject* parent, Engine::Vector2 at, Engine::Vector2 size) {
        Engine::GameObject& o = world.CreateUIObject(name);
        o.transform().SetParent(&(parent ? *parent : canvas).transform());
        auto& rect = RectOf(o);
        rect.SetAnchoredPosition(at);
        rect.sizeDelta = size;
        return o;
    }
    UI::Image& ImageAt(Engine::Vector2 at, Engine::Vector2 size, Mathf::Color color, Engine::GameObject* parent = nullptr) {
        auto& image = Ui("Image", parent, at, size).AddComponent<UI::Image>();
        image.color = color;
        return image;
    }
    static Engine::RectTransform& RectOf(Engine::GameObject& o) { return static_cast<Engine::RectTransform&>(o.transform()); }
    void Draw() { renderer.DrawFrame(world); }
    [[nodiscard]] Pixel At(int x, int y) const { return renderer.ReadPixel(x, y); }
    [[nodiscard]] bool IsRed(int x, int y) const {
        const Pixel p = At(x, y);
        return p.r > 200 && p.g < 40 && p.b < 40;
    }
    [[nodiscard]] bool IsBlack(int x, int y) const {
        const Pixel p = At(x, y);
        return p.r == 0 && p.g == 0 && p.b == 0;
    }
    // Pixels that are not the black background, inside and outside a box [x0, x1) x [y0, y1) from the top-left.
    struct Lit {
        int inside = 0, outside = 0;
    };
    [[nodiscard]] Lit Count(int x0, int y0, int x1, int y1) const {
        Lit lit;
        for (int y = 0; y < renderer.height(); ++y)
            for (int x = 0; x < renderer.width(); ++x) {
                if (IsBlack(x, y)) continue;
                (x >= x0 && x < x1 && y >= y0 && y < y1 ? lit.inside : lit.outside)++;
            }
        return lit;
    }

    Log::ScopedLogCapture logs;
    Tasks::ManualRealtimeClock realtime;
    Tasks::ManualWallClock wall;
    Tasks::FrameLoop loop{realtime, wall};
    Engine::World world{loop};
    SdlRenderer renderer;
    Engine::GameObject& canvas = world.CreateUIObject("Canvas");
};

} // namespace Halvrek::Render::Testing
