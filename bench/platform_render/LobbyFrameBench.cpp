// One off-screen frame of a lobby-sized canvas at 1920 x 1080: a full-screen background, a top bar of
// resources, a scroll view of 12 cards (sliced frames, names and levels), a battle button, a tab bar and a
// ticking timer text (one text that changes every frame), about 110 graphics of which 45 are texts. The
// budget is one 60 Hz frame, 16.7 ms.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include <fmt/format.h>

#include "platform/render/SdlRenderer.h"
#include "platform/tasks/Clocks.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Widgets.h"

namespace {

using namespace Halvrek;

// Builds a whole lobby in its constructor and then redraws it off-screen, changing one text before
// each draw. Ui makes a placed node, Image and Text put a graphic on such a node, and the
// constructor nests these under one canvas. The benchmark draws once untimed, then times the
// change of the timer text together with DrawFrame. It does not run the frame loop, so the figure
// holds drawing and no loop stages.
struct Lobby {
    // Declaration order matters here: the loop is built from both clocks and the world from the
    // loop, so each must exist before the next and outlive it.
    Tasks::ManualRealtimeClock realtime;
    Tasks::ManualWallClock wall;
    Tasks::FrameLoop loop{realtime, wall};
    Engine::World world{loop};
    Render::SdlRenderer renderer;
    UI::Text* timer = nullptr;
    int graphics = 0;

    // A null parent leaves the node at the root, which is how the canvas itself is made. The
    // parent is set before the position, because an anchored position is relative to the parent.
    // The cast relies on CreateUIObject giving its objects a RectTransform.
    Engine::GameObject& Ui(Engine::GameObject* parent, Engine::Vector2 at, Engine::Vector2 size) {
        auto& o = world.CreateUIObject("Node");
        if (parent) o.transform().SetParent(&parent->transform());
        auto& rect = static_cast<Engine::RectTransform&>(o.transform());
        rect.SetAnchoredPosition(at);
        rect.sizeDelta = size;
        return o;
    }
    // An empty sprite name leaves a plain coloured rectangle. The name must not be null, since its
    // first character is read to choose the sliced type.
    UI::Image& Image(Engine::GameObject& parent, Engine::Vector2 at, Engine::Vector2 size, Mathf::Color color,
                     const char* sprite = "") {
        auto& image = Ui(&parent, at, size).AddComponent<UI::Image>();
        image.color = color;
        image.sprite = sprite;
        if (*sprite) image.type = UI::ImageType::Sliced;
        ++graphics;
        return image;
    }
    // The graphic gets a node of its own below parent, so a caption over an image is its sibling
    // and not its child. The returned reference is what lets the constructor keep the timer text.
    UI::Text& Text(Engine::GameObject& parent, Engine::Vector2 at, Engine::Vector2 size, std::string s, float fontSize,
                   UI::TextAnchor anchor = UI::TextAnchor::MiddleCenter) {
        auto& text = Ui(&parent, at, size).AddComponent<UI::Text>();
        text.text = std::move(s);
        text.fontSize = fontSize;
        text.alignment = anchor;
        ++graphics;
        return text;
    }

    Lobby() {
        // Must come before Open, as SDL reads the variable when its video part starts. The dummy
        // driver needs no display, and the last argument replaces a value already set.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        world.screen.SetResolution(1920, 1080, true);
        if (!renderer.Open(Render::OutputMode::Offscreen, 1920, 1080)) std::abort();
        // A white square with a dark edge four pixels wide: rows and columns 0 to 3 and 28 to 31.
        // The width equals the borders of 4 given to AddSprite, so slicing keeps the edge apart
        // from the stretched middle.
        std::vector<uint32_t> frame(32 * 32, 0xffffffffu);
        for (int i = 0; i < 32; ++i)
            for (int j = 0; j < 32; ++j)
                if (i < 4 || j < 4 || i >= 28 || j >= 28) frame[static_cast<size_t>(i * 32 + j)] = 0x202020ffu;
        renderer.AddSprite("UI/Frame", 32, 32, frame, {4, 4, 4, 4});

        auto& canvas = Ui(nullptr, {}, {1920, 1080});
        canvas.AddComponent<UI::Canvas>();
        canvas.AddComponent<UI::CanvasScaler>();
        Image(canvas, {0, 0}, {1920, 1080}, {0.15f, 0.2f, 0.3f, 1});
        // Top bar: three resources.
        auto& bar = Ui(&canvas, {0, 500}, {1920, 80});
        Image(bar, {0, 0}, {1920, 80}, {0, 0, 0, 0.6f});
        for (int i = 0; i < 3; ++i) {
            // Panels are centred at -600, -200 and 200. The first spans -750 to -450, and its
            // icon, centred at -720 and 50 wide, spans -745 to -695, just inside the left edge.
            Image(bar, {-600.0f + 400 * i, 0}, {300, 60}, {0.3f, 0.3f, 0.35f, 1}, "UI/Frame");
            Image(bar, {-720.0f + 400 * i, 0}, {50, 50}, {1, 0.8f, 0.1f, 1});
            Text(bar, {-580.0f + 400 * i, 0}, {200, 60}, "<b>12,450</b>", 34);
        }
        timer = &Text(bar, {700, 0}, {300, 60}, "00:00", 34);
        // The cards.
        auto& view = Ui(&canvas, {0, 40}, {1700, 700});
        view.AddComponent<UI::Mask>();
        auto& content = Ui(&view, {-850, 350}, {2800, 700});
        // With the pivot at the top left, the position (-850, 350) is that corner's place: half of
        // the 1700 x 700 view to the left and up. The content then starts at the view's corner and
        // runs 1100 past its right side, which gives the scroll view something to scroll and the
        // mask something to cut.
        static_cast<Engine::RectTransform&>(content.transform()).pivot = {0, 1};
        auto& scroll = view.AddComponent<UI::ScrollRect>();
        scroll.content = &static_cast<Engine::RectTransform&>(content.transform());
        scroll.horizontal = true;
        for (int i = 0; i < 12; ++i) {
            // Centres run from 130 to 130 + 230 * 11 = 2660. Cards 210 wide leave gaps of 20, and
            // the last ends at 2765, within the content's 2800.
            auto& card = Ui(&content, {130.0f + 230 * i, -200}, {210, 300});
            Image(card, {0, 0}, {210, 300}, {0.8f, 0.75f, 0.6f, 1}, "UI/Frame");
            Image(card, {0, 30}, {170, 170}, {0.3f + 0.05f * static_cast<float>(i % 5), 0.4f, 0.5f, 1});
            Text(card, {0, -90}, {190, 40}, fmt::format("Card number {}", i + 1), 24);
            // Levels repeat after nine cards: i = 8 gives level 9 and i = 9 gives level 1 again.
            // The colour tag makes this a text with markup to parse.
            Text(card, {0, -125}, {190, 30}, fmt::format("<color=#ffd24a>Level {}</color>", 1 + i % 9), 22);
            Image(card, {80, 130}, {44, 44}, {0.2f, 0.4f, 1, 1});
            Text(card, {80, 130}, {44, 44}, fmt::format("{}", 2 + i % 6), 26);
        }
        // The battle button and a line of news under it.
        Image(canvas, {0, -360}, {500, 140}, {0.95f, 0.7f, 0.1f, 1}, "UI/Frame");
        Text(canvas, {0, -360}, {480, 120}, "<b>BATTLE</b>", 64);
        Text(canvas, {0, -260}, {1200, 50},
             "A long line of lobby news that wraps onto a second line when the rectangle is too narrow for it", 26);
        // The tab bar.
        auto& tabs = Ui(&canvas, {0, -490}, {1920, 100});
        Image(tabs, {0, 0}, {1920, 100}, {0, 0, 0, 0.7f});
        for (int i = 0; i < 5; ++i) {
            // Five steps of 384 fill the 1920 width, so the centres run from -768 to 768 and
            // buttons 360 wide leave gaps of 24.
            Image(tabs, {-768.0f + 384 * i, 0}, {360, 90}, {0.25f, 0.3f, 0.4f, 1}, "UI/Frame");
            Image(tabs, {-840.0f + 384 * i, 0}, {60, 60}, {0.9f, 0.9f, 0.9f, 1});
            Text(tabs, {-740.0f + 384 * i, 0}, {220, 80}, std::string("Tab ") + static_cast<char>('A' + i), 30);
        }
    }
};

void BM_LobbyFrameOffscreen(benchmark::State& state) {
    Lobby lobby;
    int tick = 0;
    lobby.renderer.DrawFrame(lobby.world, nullptr);  // warm the text pictures
    // HALVREK_LOBBY_PNG=<path> keeps a picture of the frame, to look at what is measured.
    if (const char* png = std::getenv("HALVREK_LOBBY_PNG")) lobby.renderer.SavePng(png);
    for (auto _ : state) {
        ++tick;
        // One tick per drawn frame, shown as if it were a second: tick 75 gives 01:15, and tick
        // 3600 wraps to 00:00. The string differs from the previous frame's each time, so this
        // text can't be served from the last picture.
        lobby.timer->text = fmt::format("{:02}:{:02}", tick / 60 % 60, tick % 60);
        lobby.renderer.DrawFrame(lobby.world, nullptr);
        benchmark::DoNotOptimize(lobby.renderer.lastFrame().graphics);
    }
    // Taken from the renderer's own count for the last frame, so the report shows what was drawn
    // and not what was created.
    state.counters["graphics"] = lobby.renderer.lastFrame().graphics;
    state.counters["texts"] = lobby.renderer.lastFrame().texts;
}
BENCHMARK(BM_LobbyFrameOffscreen)->Unit(benchmark::kMillisecond);

} // namespace
